; Inside a night train: motors, rail joints under both bogies, a level crossing, and a long curve.
#include "common/studio.inc"

Loop 56, -35
Room 0.6, 3000, 0.25

instr Joint
  schedule "Thud", 0, 0.22, p4 * 0.3, p5, p6
  aWheel = Body(Mallet(1500), giSteel, p5 * 2.7, 0.3) + Body(Mallet(2000), giPlank, p5 * 1.9, 0.2) * 0.6
  Send tanh(aWheel * 2.5) * p4 * 0.5, p6
endin

instr Motor
  kPitch = p5 * (1 + oscili:k(0.035, 1 / giLength))
  Send (oscili(1, kPitch, giReed) + oscili(0.22, kPitch * 7.3)) * Drift(0.6, 1, 1.3) * BedFade() * p4, p6
endin

; The bell rises out of the distance and drops in pitch as it passes.
instr Crossing
  iStroke = 0
  while iStroke < 20 do
    iAway = (iStroke - 10) / 2.5
    iDistance = sqrt(1 + iAway ^ 2)
    iDoppler = 1 - 0.05 * iAway / iDistance
    schedule "CrossingBell", iStroke * 0.46, 0.7, p4 / iDistance ^ 1.6, p5 * iDoppler, 0.5 + 0.4 * iAway / iDistance
    iStroke += 1
  od
endin

instr CrossingBell
  aBlow Mallet 2500
  Send (Body(aBlow, giBowl, p5, p3 * 1.3) + Body(aBlow, giBowl, p5 * 1.07, p3 * 1.3)) * Swell(0.002, 0.1) * p4, p6
endin

iRail = 0
while iRail < 32 do
  iTime = iRail * 1.75 + 0.3 + 0.5 * (1 - cos(iRail * $M_PI / 16))
  iForce = random:i(0.6, 0.85)
  schedule "Joint", iTime, 0.3, iForce * 0.7, 84, 0.4
  schedule "Joint", iTime + 0.15, 0.3, iForce, 70, 0.42
  schedule "Joint", iTime + 0.56, 0.3, iForce * 0.45, 78, 0.6
  schedule "Joint", iTime + 0.71, 0.3, iForce * 0.6, 64, 0.62
  Scatter "Click", iTime + 0.17, 0.4, 3, 0.04, 800, 1900
  iRail += 1
od
Bed "Air", 0.14, 95, 0.3
Bed "Air", 0.14, 130, 0.7
Bed "Air", 0.05, 650, 0.5
Bed "Motor", 0.045, 88, 0.5
schedule "Crossing", 13, 1, 0.3, 700
schedule "Groan", 36, 7, 0.06, 1480, 0.75
schedule "Creak", 35, 1.5, 0.07, 210, 0.2, 18, 70
schedule "Creak", 43, 1.2, 0.06, 230, 0.2, 18, 55
schedule "Glass", 47, 2, 0.03, 622, 0.7
