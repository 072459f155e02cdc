; Nowhere, at night: wind round a building, iron under strain, and low voices that never settle on a chord.
#include "common/studio.inc"

Loop 68, -35
Room 0.9, 3200, 0.45

Bed "Wind", 0.13, 340, 0.15
Bed "Wind", 0.1, 520, 0.85
Bed "Air", 0.07, 70, 0.5
Phrase "Strings", 0, 17, 0.13, 0.5, "B1,F#2 C2,F#2 B1,F2 Bb1,F2"
Phrase "Voice", 9, 1, 0.13, 0.35, "B2:7 C3:6 r:9 D3:6 C3:5 F3:7 r:5 C3:5 B2:6", 0.2
Phrase "Voice", 13, 1, 0.1, 0.68, "F3:6 F#3:5 r:10 G#3:7 A3:5 B3,C4:7", 0.6
Phrase "Piano", 2, 1, 0.45, 0.45, "B1,C3:22 B1,F3:1.5 C3:27.5 Bb1,B2"
Phrase "Piano", 18, 1, 0.16, 0.75, "F6:0.7 C6:1.6 B5:38 F6:0.7 C6:2.4 Bb5"
schedule "Groan", 5, 7, 0.5, 173, 0.8
schedule "Groan", 27, 8, 0.55, 131, 0.2
schedule "Groan", 44, 6, 0.35, 392, 0.7
schedule "Groan", 61, 9, 0.45, 208, 0.35
Phrase "Taiko", 35, 0.9, 0.22, 0.8, "G1 G1 G1:21 G1"
