; One knuckle on a wooden door. Its length is the pace of the knocks when it is played two or three times over.
#include "common/studio.inc"

Effect 0.32, -3.5, 1.8
Room 0.5, 3500, 0.16

schedule "Wood", 0, 0.24, 1, 164, 0.5
schedule "Block", 0.001, 0.08, 0.4, 640, 0.5
schedule "Thud", 0, 0.12, 0.25, 90, 0.5
