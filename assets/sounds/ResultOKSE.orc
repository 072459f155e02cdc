; Something found: a sweep up the koto that ends on a prayer bell.
#include "common/studio.inc"

Effect 3, -6
Room 0.82, 7000, 0.35

Phrase "Koto", 0, 0.07, 0.6, 0.45, "D4 G4 A4 Bb4 D5:1.5 A5"
schedule "Rin", 0.4, 1, 0.55, Pitch("D6"), 0.6
