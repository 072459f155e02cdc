; A camera hits the floor and bounces; its lens cap rolls away.
#include "common/studio.inc"

Effect 1.5, -10.5, 2.5
Room 0.6, 5000, 0.18

instr Bounce
  schedule "Wood", 0, 0.12, p4, random:i(170, 260), p6
  schedule "Metal", 0.002, 0.09, p4 * 0.6, random:i(750, 1100), p6
  schedule "Thud", 0, 0.14, p4 ^ 2 * 0.5, 88, p6
  Scatter "Click", 0.01, 0.06, 3, p4 * 0.3, 1400, 2800
endin

schedule "Bounce", 0, 0.1, 1, 0, 0.45
schedule "Bounce", 0.21, 0.1, 0.55, 0, 0.5
schedule "Bounce", 0.34, 0.1, 0.3, 0, 0.55
iTime = 0.42
iGap = 0.11
while iGap > 0.016 do
  schedule "Click", iTime, 0.03, 0.05 + iGap, 1650, 0.7
  iTime += iGap
  iGap *= 0.87
od
