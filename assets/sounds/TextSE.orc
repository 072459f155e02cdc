; A type bar on paper, over within one frame.
#include "common/studio.inc"

Effect 0.04, -7, 1.5
Room 0.3, 4000, 0

schedule "Click", 0, 0.035, 1, 1250, 0.5
schedule "Wood", 0.002, 0.03, 0.7, 380, 0.5
