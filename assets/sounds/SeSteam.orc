; A train lets off its air: the valve knocks, the jet screams and sinks, and the doors roll open.
#include "common/studio.inc"

Effect 2.8, -6
Room 0.7, 6000, 0.2

instr Jet
  kPressure expseg 1, p3 * 0.4, 0.6, p3 * 0.6, 0.03
  kPitch = p5 * (0.55 + 0.45 * kPressure)
  aJet = Band(kPitch, 2800) + Band(kPitch * 0.72, 70) * 0.3 + Band(kPitch * 1.6, 200) * 0.25 + Band(700, 600) * 0.25
  Send aJet * kPressure * Drift(0.8, 1, 35) * Swell(0.025, 0.1) * p4, p6
endin

schedule "Metal", 0, 0.15, 0.5, 410, 0.5
schedule "Jet", 0.01, 0.18, 0.7, 3000, 0.5
schedule "Jet", 0.17, 2.2, 1, 4300, 0.35
schedule "Jet", 0.19, 2, 0.8, 5200, 0.65
schedule "Creak", 1, 1.1, 0.22, 85, 0.55, 22, 48
schedule "Thud", 2.08, 0.25, 0.35, 80, 0.6
