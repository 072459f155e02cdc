; Great shears open, sweep through the air and close.
#include "common/studio.inc"

Effect 2.2, -2, 2
Room 0.8, 7000, 0.3

instr Blades
  kContact expon p5, p3, p5 * 2.6
  aGrind = Band(kContact, 500) * Drift(0.5, 1.3, 180) + Body(White() * 0.02, giSteel, 1900, 0.3)
  Send aGrind * Swell(p3 * 0.8, p3 * 0.1) * p4, p6
endin

schedule "Blades", 0, 0.16, 0.35, 1900, 0.65
schedule "Scuff", 0.12, 0.25, 0.6, 700, 0.6
schedule "Blades", 0.2, 0.15, 0.9, 2700, 0.5
schedule "Metal", 0.34, 1.3, 0.9, 1730, 0.45
schedule "Click", 0.34, 0.09, 1, 900, 0.5
schedule "Thud", 0.34, 0.6, 0.6, 60, 0.5
schedule "Shriek", 0.35, 1.6, 0.16, 1245, 0.3, -1
schedule "Shriek", 0.35, 1.6, 0.16, 1319, 0.7, 1
