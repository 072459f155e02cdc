; A dry hinge turned very slowly: single ticks gather into a whine and fall apart again.
#include "common/studio.inc"

Effect 3.4, -6
Room 0.74, 4500, 0.25

schedule "Creak", 0, 1.2, 1, 190, 0.45, 13, 60
schedule "Creak", 0.9, 1.8, 0.65, 245, 0.5, 70, 520
schedule "Creak", 2.4, 0.7, 0.7, 180, 0.55, 11, 34
