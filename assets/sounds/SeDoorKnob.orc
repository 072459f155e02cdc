; Someone tries a locked door's knob, and tries harder.
#include "common/studio.inc"

Effect 1.7, -5, 2.2
Room 0.62, 5500, 0.2

instr Twist
  schedule "Scuff", 0, 0.07, p4 * 0.2, 3300, 0.5
  schedule "Click", 0.01, 0.05, p4 * 0.5, random:i(1300, 1500), 0.5
  schedule "Metal", 0.06, 0.13, p4, random:i(690, 740), 0.5
  schedule "Wood", 0.063, 0.13, p4 * 0.6, 135, 0.5
  Scatter "Click", 0.08, 0.1, 4, p4 * 0.3, 900, 2300
endin

schedule "Twist", 0, 0.1, 0.55
schedule "Twist", 0.27, 0.1, 0.5
schedule "Twist", 0.72, 0.1, 0.9
schedule "Twist", 0.9, 0.1, 0.8
schedule "Twist", 1.07, 0.1, 1
