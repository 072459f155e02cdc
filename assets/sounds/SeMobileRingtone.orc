; An old mobile's FM jingle through its tiny speaker, and its vibrator on a table.
#include "common/studio.inc"

Loop 3.2, -22
Room 0.5, 5000, 0.12

instr Chip
  aTone foscili 1, p5, 1, 2, expon:k(1.8, p3, 0.5), -1
  Send butterhp(aTone, 700) * Decay(p3 * 5) * Swell(0.003, 0.02) * p4, 0.5
endin

instr Vibrator
  aRattle Body mpulse(1, 1 / linseg:k(90, 0.1, 155, 1, 155)), giPlank, 160, 0.03
  Send butterlp(aRattle, 1400) * Swell(0.05, 0.06) * p4, 0.5
endin

Phrase "Chip", 0.02, 0.125, 1, 0.5, "E6 B5 G6 E6 F#6 B5 A6:2 G6 E6 C6 E6 D#6 F#6 B5:3"
schedule "Vibrator", 0.03, 0.8, 0.25
schedule "Vibrator", 1.2, 0.8, 0.25
