; High summer in the hills: a wall of cicadas, single callers near by, and a glass wind chime.
; It is repeated from 60 ms as an effect and from 120 ms as music.
#include "common/studio.inc"

Loop 48, -29.5, 0.12, 1
Room 0.7, 7000, 0.3

; A cicada's ribbed drum, buckling kRate times a second inside its hollow abdomen.
opcode Tymbal, a, kk
  kPitch, kRate xin
  aRibs = (1 - phasor:a(kRate * Drift(0.97, 1.03, 30))) ^ 3
  xout (oscili(0.7, kPitch * Drift(0.98, 1.02, 200)) + Band(kPitch * 1.1, 900) + Band(kPitch * 1.9, 1200) * 0.2) * aRibs
endop

; The aburazemi's steady frying.
instr Abura
  Send Tymbal(p5, random:i(70, 110)) * Drift(0.25, 1, 0.17) * BedFade() * p4, p6
endin

; The minminzemi: a long "miin", a run of short ones, and a last one that runs down.
instr Minmin
  kPhase phasor linseg:k(0.8, 1.2, 0.8, 0.05, 2.7, p3 - 3.2, 3, 0.05, 0.35, 2, 0.35)
  kCall = port((kPhase < 0.8 ? 0.35 + kPhase : 0.08), 0.012)
  kTire linseg 1, p3 - 1.5, 1, 1.5, 0.85
  Send Tymbal(p5 * (0.8 + kCall * 0.22) * kTire, 240 + kCall * 90) * kCall * Swell(0.8, 1.3) * p4, p6
endin

; The higurashi's "kana-kana", slowing and sinking.
instr Higurashi
  kPulse = (0.5 + oscili:k(0.5, line:k(8.5, p3, 5.5))) ^ 2
  Send Tymbal(p5 * line:k(1, p3, 0.88) * (0.94 + kPulse * 0.06), 480) * kPulse * Swell(0.5, p3 * 0.7) * p4, p6
endin

instr Chime
  schedule "Shard", 0, 1.8, p4, 2350, 0.75
  schedule "Shard", random:i(0.15, 0.3), 1.5, p4 * 0.5, 2350, 0.75
  schedule "Shard", random:i(0.6, 0.9), 2, p4 * 0.7, 2350, 0.75
endin

Bed "Abura", 0.25, 4600, 0.1
Bed "Abura", 0.2, 5300, 0.9
Bed "Abura", 0.15, 3900, 0.55
Bed "Wind", 0.12, 380, 0.4
schedule "Minmin", 1, 9, 0.8, 3500, 0.3
schedule "Minmin", 13, 7.5, 0.4, 3750, 0.8
schedule "Minmin", 22, 10, 0.7, 3400, 0.35
schedule "Minmin", 42, 8, 0.3, 3650, 0.7
schedule "Higurashi", 18, 6, 0.4, 4400, 0.15
schedule "Higurashi", 33, 7, 0.8, 4250, 0.7
schedule "Higurashi", 37, 6, 0.45, 4550, 0.2
schedule "Chime", 10.5, 1, 0.3
schedule "Chime", 31, 1, 0.2
schedule "Chime", 40, 1, 0.3
