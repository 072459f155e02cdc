; The reading room: a quiet piano piece in A minor over a wall clock. Sixteen bars of four seconds.
#include "common/studio.inc"

Loop 64, -34
Room 0.8, 4000, 0.3

Phrase "Piano", 0, 1, 0.4, 0.4, "A2 E3 B3 C4 F2 C3 A3 E4 D3 A3 E4 F4 E2 B2 A3 G#3"
Phrase "Piano", 16, 1, 0.4, 0.4, "A2 E3 B3 C4 G2 E3 B3 D4 F2 C3 A3 B3 E2 B2 E3:2"
Phrase "Piano", 32, 1, 0.42, 0.4, "D3 A3 C4 F4 C3 G3 B3 E4 Bb2 F3 A3 D4 A2 E3 A3 C4"
Phrase "Piano", 48, 1, 0.36, 0.4, "F2 C3 A3 E4 D3 A3 B3 F4 E2 B2 F3 A3 E2 B2 G#3:2"

Phrase "Piano", 0, 1, 0.7, 0.58, "r E5 B4 C5 A4:3 r:0.5 C5:0.5 F5:1.5 E5:0.5 D5 A4 B4:4"
Phrase "Piano", 16, 1, 0.7, 0.58, "r E5 B4 C5 G5:2 E5:2 A5:1.5 F5:0.5 E5 C5 B4,E5:4"
Phrase "Piano", 32, 1, 0.8, 0.58, "F5 A5 C6:1.5 B5:0.5 G5:2 E5:2 D5 F5 A5:1.5 F5:0.5 C5,E5:4"
Phrase "Piano", 48, 1, 0.6, 0.58, "r C5 E5 A4 B4:3 D5 B4:2 A4:2 B4:4"
Phrase "Strings", 32, 4, 0.07, 0.65, "F4,A4 E4,G4 D4,F4 C4,E4 A3,C4 B3,D4"

iSecond = 0
while iSecond < 64 do
  schedule "Wood", iSecond + 0.5, 0.04, 0.035, 720 - (iSecond % 2) * 130, 0.85
  iSecond += 1
od
