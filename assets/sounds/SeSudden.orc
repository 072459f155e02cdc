; The fright: drum, sheet metal and a cluster of shrieking strings at once.
#include "common/studio.inc"

Effect 3, -2, 3
Room 0.85, 6000, 0.35

schedule "Taiko", 0, 1, 1, 55, 0.5
schedule "Metal", 0, 2.5, 0.6, 233, 0.4
Phrase "Piano", 0, 1, 0.4, 0.5, "C2,Db2,G2"
Phrase "Shriek", 0, 2.4, 0.3, 0.3, "F#4,C6,F#6", 1.2
Phrase "Shriek", 0, 2.4, 0.3, 0.7, "G4,Db6,F6", -0.8
