; Refusal: two dull blocks, the second a tritone lower.
#include "common/studio.inc"

Effect 0.5, -7, 1
Room 0.5, 3000, 0.12

schedule "Block", 0, 0.18, 0.9, Pitch("Eb4"), 0.5
schedule "Wood", 0, 0.1, 0.3, 156, 0.5
schedule "Block", 0.12, 0.3, 1, Pitch("A3"), 0.5
schedule "Wood", 0.12, 0.16, 0.45, 110, 0.5
