; Shoes break into a run and carry on into the distance.
#include "common/studio.inc"

Effect 3.6, -5, 2
Room 0.72, 4500, 0.25

iStep = 0
iTime = 0
while iStep < 15 do
  iNear = random:i(0.8, 1) / (1 + (iStep / 7) ^ 3)
  iPan = 0.42 + iStep * 0.025
  schedule "Thud", iTime, 0.1, iNear * 0.55, 95 + (iStep % 2) * 14, iPan
  schedule "Wood", iTime, 0.045, iNear * 0.7, 280 + (iStep % 2) * 45, iPan
  schedule "Scuff", iTime + 0.02, 0.09, iNear * 0.35, random:i(1700, 2600) - iStep * 60, iPan
  iTime += 0.195 + 0.1 / (1 + iStep) + random:i(-0.012, 0.012)
  iStep += 1
od
