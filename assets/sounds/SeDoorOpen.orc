; The latch draws back and a door swings to its stop.
#include "common/studio.inc"

Effect 2, -5, 1.5
Room 0.68, 4500, 0.22

schedule "Click", 0, 0.08, 0.5, 1150, 0.45
schedule "Metal", 0.13, 0.14, 0.7, 640, 0.45
schedule "Wood", 0.14, 0.18, 0.8, 125, 0.45
schedule "Creak", 0.3, 1.1, 0.5, 260, 0.55, 45, 330
schedule "Scuff", 0.25, 1.2, 0.12, 260, 0.55
schedule "Wood", 1.42, 0.25, 0.4, 92, 0.65
