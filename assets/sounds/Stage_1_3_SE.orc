; A radio left between stations at night: static, hum, stray carriers, and now and then something like speech.
#include "common/studio.inc"

Loop 44, -36
Room 0.7, 4000, 0.2

instr Static
  kFading = Drift(0.25, 1, 0.3) * Drift(0.75, 1, 14)
  aHiss = Band(p5 * Drift(0.6, 1.4, 0.2), 1600)
  aHiss += vdelay(aHiss, a(Drift(0.4, 3, 0.15)), 5)
  aCrackle = butterbp(dust2:a(5, Drift(1, 7, 1) ^ 2), 1900, 2200)
  Send butterlp(aHiss * kFading * 0.6 + aCrackle, 5000) * BedFade() * p4, p6
endin

instr Hum
  Send oscili(Drift(0.6, 1, 0.3), p5, giReed) * BedFade() * p4, p6
endin

; A carrier that is tuned past, from p5 to p7 Hz.
instr Carrier
  Send oscili(Drift(0.3, 1, 3), expon:k(p5, p3, p7) * Drift(0.98, 1.02, 1.5)) * Swell(p3 * 0.4, p3 * 0.4) * p4, p6
endin

; A far station's interval signal, off its frequency.
instr Signal
  p3 = 1.6
  Send oscili(1, p5) * oscili:a(1, 31) * Decay(2.2) * Drift(0.3, 1, 11) * Swell(0.01, 0.3) * p4, p6
endin

Bed "Static", 0.5, 1400, 0.25
Bed "Static", 0.5, 1900, 0.75
Bed "Hum", 0.13, 50, 0.5
schedule "Carrier", 3, 6, 0.09, 2400, 0.4, 420
schedule "Carrier", 19, 5, 0.07, 600, 0.65, 1900
schedule "Carrier", 37, 8, 0.06, 1250, 0.5, 1100
Phrase "Signal", 10, 0.8, 0.3, 0.5, "A5 G5 A5:2 E5 F5 E5:2"
Phrase "Signal", 31, 1, 0.25, 0.5, "Ab5 Gb5 Ab5:2 Eb5"
schedule "Whisper", 15, 4, 0.45, 5, 0.4
schedule "Whisper", 25, 5, 0.7, 4, 0.6
schedule "Voice", 27, 2, 0.15, 139, 0.6, 0.3
