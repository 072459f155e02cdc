; Unease in a town: cellos pace in five-four under a piano that keeps asking the same thing. Twenty bars in C minor.
#include "common/studio.inc"

Loop 60, -24
Room 0.8, 4200, 0.3
iEighth = 0.3

SFigures[] fillarray "C3 C3 G3 C3 Ab3 C3 C3 G3 Db3 C3", "Ab2 Ab2 Eb3 Ab2 G3 Ab2 Ab2 Eb3 D3 Ab2",
    "F2 F2 C3 F2 Ab3 F2 F2 G3 Db3 C3", "G2 G2 D3 G2 Ab3 G2 G2 F3 D3 B2"
iFigureOfBar[] fillarray 0, 0, 0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 0, 0, 1, 1, 2, 3, 0, 0
iBar = 0
while iBar < 20 do
  Phrase "Spiccato", iBar * 3, iEighth, 0.3 + 0.16 * sin(iBar * $M_PI / 20) ^ 2, 0.4, SFigures[iFigureOfBar[iBar]]
  iBar += 1
od

Phrase "Piano", 0, 6, 0.45, 0.5, "C2 C2 C2 Ab1 F2 G1 C2 Ab1 F2:0.5 G1:0.5 C2"
Phrase "Piano", 6, iEighth, 0.6, 0.62, "G5:3 Eb5:3 D5:14 G5:3 Eb5:3 Db5:14 C5:3 Eb5:3 G5:4 D5:10"
Phrase "Piano", 24, iEighth, 0.65, 0.62, "Ab5:3 G5:3 F5:4 C5:6 Db5:4 D5:3 F5:3 Ab5:4 B4,G5:10"
Phrase "Piano", 36, iEighth, 0.6, 0.62, "G5,G6:3 Eb5,Eb6:3 D5,D6:14 G5,G6:3 Eb5,Eb6:3 C5,C6:14 Db6:10 B5:10 C5"
Phrase "Strings", 18, 3, 0.13, 0.7, "C4,Eb4:2 C4,F4:2 B3,F4:2"
Phrase "Strings", 36, 3, 0.15, 0.7, "Eb4,G4:2 Eb4,Ab4:2 F4,Ab4 F4,B4 G4,C5:1.5", 0.6
Phrase "Taiko", 24, iEighth, 0.35, 0.5, "C2:20 C2:18 C2:2 C2:10 C2:10 C2:10 C2:10 C2:10 C2:8 C2:2 C2"
