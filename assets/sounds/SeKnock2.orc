; A fist pounds a door, which rattles in its frame.
#include "common/studio.inc"

Effect 1.7, -3.5, 2.8
Room 0.68, 3500, 0.25

instr Pound
  schedule "Wood", 0, 0.3, p4, random:i(98, 110), 0.5
  schedule "Thud", 0, 0.25, p4 * 0.6, 66, 0.5
  schedule "Wood", 0.028, 0.1, p4 * 0.4, 235, 0.55
  Scatter "Click", 0.03, 0.11, 4, p4 * 0.2, 600, 1400
endin

schedule "Pound", 0, 0.1, 0.85
schedule "Pound", 0.27, 0.1, 0.8
schedule "Pound", 0.52, 0.1, 0.9
schedule "Pound", 0.8, 0.1, 1
