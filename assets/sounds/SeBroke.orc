; A seal gives way: a crack, the burst, and the pieces settling.
#include "common/studio.inc"

Effect 1.8, -10.5, 2
Room 0.72, 8000, 0.22

schedule "Click", 0, 0.04, 0.6, 2100, 0.5
schedule "Wood", 0.05, 0.12, 0.8, 240, 0.5
schedule "Thud", 0.05, 0.2, 0.4, 90, 0.5
schedule "Click", 0.05, 0.45, 0.7, 1900, 0.5
Scatter "Shard", 0.05, 0.15, 14, 0.55, 1100, 4200
Scatter "Shard", 0.15, 1.1, 38, 0.3, 2000, 6800
