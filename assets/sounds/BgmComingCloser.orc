; Pursuit: a pulse that quickens, steps that drag nearer, and strings that climb by semitones. Then it begins again.
#include "common/studio.inc"

Loop 40, -32
Room 0.78, 4000, 0.3

iTime = 0.05
iBeat = 0
while iTime < 36 do
  iNear = iTime / 36
  iGap = 1 - 0.56 * iNear
  schedule "Heartbeat", iTime, iGap, 0.35 + 0.3 * iNear, 58, 0.5
  schedule "Spiccato", iTime, 1, 0.18 + 0.25 * iNear, Pitch("C#3"), 0.35
  schedule "Spiccato", iTime + iGap / 2, 1, 0.06 + 0.35 * iNear, Pitch("C#3") * semitone(iBeat % 4 == 3 ? 6 : 1), 0.65
  if iBeat % 2 == 1 then
    schedule "Wood", iTime, 0.2, 0.06 + 0.5 * iNear ^ 2, 105, 0.9 - 0.4 * iNear
    schedule "Scuff", iTime + 0.12, iGap, 0.03 + 0.2 * iNear ^ 2, 500 + 1100 * iNear, 0.9 - 0.4 * iNear
  endif
  iTime += iGap
  iBeat += 1
od

Phrase "Strings", 0, 6, 0.13, 0.5, "C#2,G#2 C#2,G2 C#2,G#2 C#2,A2 C#2,G2 C#2,D2"
Phrase "Strings", 8, 4, 0.1, 0.25, "G4,G#4 G#4,A4 A4,A#4", 0.8
Phrase "Strings", 20, 3, 0.16, 0.75, "A#4,B4 B4,C5 C5,C#5", 0.8
Phrase "Strings", 29, 2.2, 0.22, 0.4, "C#5,D5,G5 D5,D#5,G#5 D#5,E5,A5", 0.9
schedule "Taiko", 36.2, 1, 0.8, 52, 0.5
schedule "Groan", 35, 6, 0.25, 277, 0.6
schedule "Whisper", 36.8, 2.2, 0.25, 3, 0.2
Phrase "Heartbeat", 37.6, 1.2, 0.3, 0.5, "A#1 A#1"
Bed "Air", 0.08, 120, 0.5
