; A reflex camera: mirror up, two curtains, mirror down, and the film wound on.
#include "common/studio.inc"

Effect 0.8, -4, 2
Room 0.45, 6000, 0.08

schedule "Click", 0, 0.05, 0.7, 1700, 0.5
schedule "Wood", 0.004, 0.04, 0.6, 430, 0.5
schedule "Scuff", 0.015, 0.07, 0.4, 4200, 0.5
schedule "Click", 0.085, 0.04, 0.7, 2500, 0.5
schedule "Click", 0.11, 0.09, 1, 1250, 0.5
schedule "Wood", 0.112, 0.06, 0.7, 330, 0.5
schedule "Metal", 0.115, 0.2, 0.12, 3100, 0.5
iTooth = 0
while iTooth < 11 do
  schedule "Click", 0.36 + iTooth * 0.021, 0.02, random:i(0.12, 0.22), 2000 + iTooth * 60, 0.55
  iTooth += 1
od
schedule "Click", 0.61, 0.05, 0.35, 1400, 0.55
