; Steady rain on an estate: drops near and far, a leaking gutter, thunder over the river, and a few piano notes.
#include "common/studio.inc"

Loop 56, -36
Room 0.72, 6000, 0.25

instr Rain
  kShower Drift 0.3, 1, 0.15
  aFar = Band(p5, 4000) * 0.17 + Band(600, 700) * 0.08
  aPatter = butterbp(dust2:a(2.2, 450 * kShower), p5 * 0.9, 3500)
  aUmbrella = Body(dust:a(0.3, 17 * kShower), giPlank, p5 / 9, 0.025)
  Send butterlp(aFar * kShower + aPatter + aUmbrella, 8500) * BedFade() * p4, p6
endin

instr Thunder
  kRoll = port(Drift(0.1, 1, 5) ^ 2, 0.03)
  aRumble butterlp Band(90, 200), expon:k(600, p3, 90)
  Send aRumble * kRoll * Swell(0.5, p3 * 0.85) * p4, p6
endin

Bed "Rain", 0.5, 2800, 0.1
Bed "Rain", 0.5, 3400, 0.9
iDrop = 0
while iDrop < 260 do
  schedule "Drip", random:i(0, 56), 0.1, random:i(0.02, 0.12), random:i(900, 3000), random:i(0.1, 0.9)
  iDrop += 1
od
iTime = 0.4
while iTime < 55.6 do
  schedule "Drip", iTime, 0.1, random:i(0.12, 0.22), random:i(560, 680), 0.75
  schedule "Metal", iTime, 0.2, 0.04, 830, 0.75
  iTime += random:i(0.7, 1.3)
od
schedule "Thunder", 14, 9, 1, 0, 0.3
schedule "Thunder", 43, 11, 0.7, 0, 0.7
Phrase "Piano", 4, 1.4, 0.17, 0.45, "B3,F#5 D5 C#5:3 F#4:9 G3,F#5 D5 B4:2 A#4:7 E3,G4 B4 C5:3 F#3,C#5:2 B4"
