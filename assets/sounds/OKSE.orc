; Confirm: a soft tap on a hollow block, with the ghost of a small bell.
#include "common/studio.inc"

Effect 0.4, -6
Room 0.55, 4000, 0.15

instr Glint
  Send Body(Mallet(3000), giBowl, p5, p3) * p4, p6
endin

schedule "Block", 0, 0.16, 1, Pitch("D5"), 0.5
schedule "Glint", 0.004, 0.38, 0.2, Pitch("A5"), 0.5
