; A dial telephone: a clapper swings between two gongs sixteen times a second, one second in every three.
#include "common/studio.inc"

Loop 3, -22
Room 0.62, 5000, 0.2

instr Gong
  aClapper = mpulse(Drift(0.6, 1, 30), 1 / 16) * linseg:k(1, 1.05, 1, 0.001, 0)
  aGong = Body(aClapper, giBowl, p5, 1.5) + Body(aClapper, giSteel, p5 * 1.9, 0.25) * 0.5
  Send (aGong + Body(aClapper, giPlank, 310, 0.03) * 0.3) * p4, p6
endin

schedule "Gong", 0.03, 2.9, 1, 1043, 0.45
schedule "Gong", 0.03 + 1 / 32, 2.9, 0.9, 1291, 0.55
