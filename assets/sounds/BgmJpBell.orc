; The temple: the great bell three times, a wooden fish that gathers pace, and monks on a single note.
#include "common/studio.inc"

Loop 60, -36
Room 0.88, 4000, 0.4

Phrase "TempleBell", 0.1, 20, 1, 0.45, "E2 E2 E2"
Phrase "Rin", 9, 1, 0.22, 0.7, "B5:6 F5:19 B5:17 C6:1.5 B5"
Phrase "Voice", 12, 1, 0.16, 0.35, "E3:5 E3:4 F3:2 E3:4 r E3:4 A3:3 F3:2 E3:6 r D3:3 E3:5", 0.35
Phrase "Voice", 22, 1, 0.13, 0.65, "B2:6 B2:5 C3:4 B2:6 r A2:3 B2:5", 0.15

iTime = 10
iGap = 1.15
while iTime < 50 do
  schedule "Block", iTime, 0.2, random:i(0.2, 0.26) * min((iTime - 7) / 12, 1), random:i(326, 332), 0.62
  iTime += iGap
  iGap = max(iGap * 0.982, 0.42)
od
Bed "Wind", 0.05, 420, 0.25
Bed "Wind", 0.04, 560, 0.8
