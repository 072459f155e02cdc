; A pull cord, the starter's pings, and a fluorescent tube that catches.
#include "common/studio.inc"

Effect 1.5, -6, 2
Room 0.55, 6000, 0.15

instr Tube
  aBuzz = butterhp(vco2(1, 100, 2, 0.06), 250)
  Send butterlp(aBuzz, 3500) * Swell(0.004, p3 * 0.7) * p4, 0.5
  schedule "Shard", 0, 0.1, p4, random:i(2900, 3300), 0.55
endin

schedule "Click", 0, 0.05, 0.8, 1100, 0.5
schedule "Click", 0.11, 0.06, 1, 820, 0.5
schedule "Tube", 0.3, 0.06, 0.2
schedule "Tube", 0.45, 0.09, 0.25
schedule "Tube", 0.66, 0.8, 0.2
