; The question is put: a drum, the theatre's clappers and a bell that hangs in the air.
#include "common/studio.inc"

Effect 2.8, -2, 1
Room 0.84, 6000, 0.4

schedule "Taiko", 0, 1, 0.8, 82, 0.5
schedule "Block", 0, 0.12, 0.7, 1480, 0.4
schedule "Block", 0.2, 0.16, 0.9, 1520, 0.6
schedule "Rin", 0.2, 1, 0.35, Pitch("A5"), 0.4
schedule "Rin", 0.21, 1, 0.2, Pitch("Eb6"), 0.65
