; Facing mirrors: a line on rubbed glass is met by its own inversion, and every bell is heard backwards first.
#include "common/studio.inc"

Loop 60, -34
Room 0.9, 6500, 0.5

; A bell that swells up to its own stroke, then repeats from side to side, smaller and flatter each time.
instr Reflection
  p3 = 2.5
  aBackwards = oscili(0.5, p5) * expon:a(0.01, p3, 1) + oscili(0.3, p5 * 2.71) * expon:a(0.0001, p3, 1)
  Send aBackwards * Swell(0.1, 0.02) * p4, p6
  iImage = 0
  while iImage < 7 do
    schedule "MusicBox", p3 + iImage * 0.47, 1, p4 * 0.68 ^ iImage, p5 * 0.994 ^ iImage, 0.15 + (iImage % 2) * 0.7
    iImage += 1
  od
endin

Phrase "Glass", 0, 3, 0.2, 0.25, "F#4:2 G4 A#4:2 C5 C#5:2 E5:2 E5:2 C#5:2 C5 A#4:2 G4 F#4:2"
Phrase "Glass", 3, 3, 0.18, 0.75, "F#4:2 F4 D4:2 C4 B3:2 G#3:2 G#3:2 B3:2 C4 D4:2 F4 F#4"
Phrase "Reflection", 4, 1, 0.4, 0.5, "F#5:9 C6:8 G5:5 C#6:4 E6:4 C#6:5 G5:8 C6:7 F#5"
Phrase "Strings", 0, 15, 0.08, 0.5, "F#2 F#2,C3 F#2,G2 F#2"
schedule "Whisper", 27, 3.5, 0.08, 4.5, 0.1
schedule "Whisper", 31, 3.5, 0.08, 4.5, 0.9
Bed "Air", 0.04, 150, 0.5
