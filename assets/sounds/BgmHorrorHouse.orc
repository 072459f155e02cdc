; An empty house: a music box plays a waltz in E minor, runs down, and is wound again by nobody.
#include "common/studio.inc"

Loop 66, -34
Room 0.85, 4500, 0.42
iBeat = 0.6
iWorn = 0.22

Phrase "MusicBox", 0, iBeat, 0.6, 0.55, "B5:2 G5 F#5 E5 G5 C6:2 A5 B5:3 E6:2 B5 A#5 B5 G5 F#5:2 A5 D#5:3", iWorn
Phrase "MusicBox", 0, iBeat, 0.3, 0.4, "E4 G4 B4 E4 G4 B4 E4 A4 C5 E4 G4 B4 G4 B4 E5 E4 G4 C#5 D#4 A4 C5 B3 F#4 A4", iWorn
Phrase "MusicBox", 14.4, iBeat, 0.6, 0.55, "B5:2 G5 F#5 E5 G5 F6:2 E6 C6:3 B5 G5 E5 F#5:2 D#5 E5:6", iWorn
Phrase "MusicBox", 14.4, iBeat, 0.3, 0.4, "E4 G4 B4 E4 G4 B4 F4 A4 C5 F4 A4 C5 E4 G4 B4 B3 F#4 A4 E4 G4 B4 E4", iWorn
Phrase "MusicBox", 28.8, iBeat, 0.6, 0.55, "G6:2 E6 C6 E6 G6 F#6:2 D#6 B5:3 E6:2 C6 A5 C6 E6 A#5:3 B5:3", iWorn
Phrase "MusicBox", 28.8, iBeat, 0.3, 0.4, "C4 G4 E5 C4 G4 E5 B3 F#4 D#5 B3 F#4 A4 A3 E4 C5 A3 E4 C5 C4 E4 G4 B3 F#4 A4",
    iWorn

; The spring gives out.
Phrase "MusicBox", 43.2, iBeat, 0.55, 0.55, "B5:2.1 G5:1.2 F#5:1.3 E5:1.5 G5:1.7 C6:4.4 A5:3.4 A#5", 0.45
Phrase "MusicBox", 43.2, iBeat, 0.27, 0.4, "E4 G4:1.1 B4:1.2 E4:1.3 G4:1.5 B4:1.7 E4:2 A4:2.4 C5", 0.45
iTooth = 0
while iTooth < 24 do
  schedule "Click", 61.5 + int(iTooth / 8) * 1.2 + (iTooth % 8) * 0.07, 0.03, 0.12, random:i(1500, 1700), 0.55
  iTooth += 1
od

Phrase "Reed", 14.4, iBeat * 3, 0.1, 0.45, "E2,B2:2 F2,C3:2 B2:2 E2,B2:2 C3,G3:2 B2,F#3:2 A2,E3:2 C3 B2 E2,B2:4 E2,F3:5"
schedule "Creak", 11, 1.2, 0.1, 130, 0.15, 14, 45
schedule "Creak", 40, 0.9, 0.1, 150, 0.85, 16, 60
schedule "Creak", 56, 2.2, 0.16, 170, 0.25, 15, 140
Phrase "Wood", 57.5, 0.3, 0.12, 0.7, "F2 r:2 F#2 r:2 F2"
Bed "Wind", 0.05, 300, 0.3
Bed "Air", 0.04, 110, 0.7
