; A body trips and goes down: knee, trunk, arms, and a short slide.
#include "common/studio.inc"

Effect 1.4, -3.5, 2
Room 0.6, 3500, 0.2

schedule "Scuff", 0, 0.14, 0.35, 1700, 0.4
schedule "Thud", 0.09, 0.2, 0.55, 98, 0.45
schedule "Wood", 0.09, 0.1, 0.4, 170, 0.45
schedule "Thud", 0.27, 0.45, 1, 60, 0.5
schedule "Wood", 0.275, 0.25, 0.7, 96, 0.5
schedule "Scuff", 0.27, 0.5, 0.35, 1100, 0.55
schedule "Thud", 0.43, 0.18, 0.45, 115, 0.6
schedule "Wood", 0.55, 0.1, 0.25, 210, 0.62
Scatter "Click", 0.3, 0.5, 7, 0.1, 700, 2200
