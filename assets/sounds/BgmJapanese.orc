; The inn: two koto and a shakuhachi in the miyako-bushi scale on D. Four strains of sixteen beats.
#include "common/studio.inc"

Loop 57.6, -34, 0.03
Room 0.8, 5000, 0.3
iBeat = 0.9

Phrase "Koto", 0, iBeat, 0.8, 0.4, "D4 G4 A4:1.5 Bb4:0.5 A4 G4:0.5 Eb4:0.5 D4:2 D5 Bb4:0.5 A4:0.5 G4 A4 Eb4:1.5 D4:0.5"
Phrase "Koto", 14 * iBeat, iBeat, 0.8, 0.4, "G4", 2
Phrase "Koto", 16 * iBeat, iBeat, 0.85, 0.4, "A4 D5 Eb5:1.5 D5:0.5 G5 Eb5:0.5 D5:0.5 Bb4:2 A4:0.5 Bb4:0.5 D5 A4 G4 Eb4 G4"
Phrase "Koto", 30 * iBeat, 0.08, 0.5, 0.4, "Eb5 D5 Bb4 A4 G4 Eb4 D4"

; The flute takes the tune while the koto keeps a bouncing-ball figure.
Phrase "Shakuhachi", 32 * iBeat, iBeat, 0.38, 0.6, "A4:3 Bb4 D5:3 r Eb5:2 D5 Bb4 A4:3 r G4:2 A4 Eb4 D4:4"
Phrase "Koto", 32 * iBeat, iBeat / 2, 0.4, 0.35, "D4 r A4 G4 D4 r A4 r D4 r Bb4 A4 G4 r D4 r"
Phrase "Koto", 40 * iBeat, iBeat / 2, 0.4, 0.35, "Eb4 r Bb4 G4 Eb4 r G4 r D4 r A4 G4 Eb4 r D4 r"
Phrase "Koto", 54 * iBeat, iBeat, 0.6, 0.4, "D5:0.5 D5:0.5 Bb4 A4:1.5 G4:0.5 Eb4:2 D4,A4:2"
Phrase "Koto", 62 * iBeat, iBeat, 0.5, 0.4, "D4", 1

Phrase "Koto", 0, iBeat * 2, 0.55, 0.62, "D3 A3 G3 D3 G3 D3 Eb3 A2 D3 A3 G3 Eb3 D3 G3 Eb3 D3"
Phrase "Koto", 32 * iBeat, iBeat * 4, 0.55, 0.62, "D3 G2 Eb3 A2 G2 D3 Eb3 A2"
Phrase "Taiko", 0, iBeat, 0.3, 0.5, "D2:16 D2:15 D2 D2:16 D2"
Phrase "Rin", 31 * iBeat, iBeat, 0.1, 0.8, "D6:30 A5"
Bed "Air", 0.02, 300, 0.5
