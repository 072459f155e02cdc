; Bare wet feet, unhurried and uneven, coming nearer.
#include "common/studio.inc"

Effect 4.4, -10.5, 2.5
Room 0.72, 4500, 0.22

iStep = 0
while iStep < 7 do
  iLimp = iStep % 2
  schedule "WetStep", iStep * 0.58 + iLimp * random:i(0.05, 0.11), 0.4, (0.4 + iStep * 0.1) * (1 - iLimp * 0.2),
      105 + iLimp * 18, 0.3 + iStep * 0.025 + iLimp * 0.08
  iStep += 1
od
