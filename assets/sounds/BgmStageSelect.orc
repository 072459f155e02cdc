; The title theme: a lullaby in the miyako-bushi scale on E, on koto, then hummed, then left to a music box.
#include "common/studio.inc"

Loop 72, -33, 0.45
Room 0.88, 5000, 0.42

SCall = "E4 A4 B4:1.5 C5:0.5 B4 A4 F4:2 A4 B4 E5:1.5 C5:0.5 B4:4"
SReply = "C5 E5 F5:1.5 E5:0.5 C5 B4 A4:2 B4:1.5 A4:0.5 F4 A4 E4:4"

Phrase "TempleBell", 0.05, 36, 0.5, 0.5, "E2 A2"
Phrase "Koto", 4, 1, 0.75, 0.42, SCall
Phrase "Koto", 20, 1, 0.75, 0.42, SReply
Phrase "Piano", 4, 2, 0.3, 0.55, "A2 E3 F2 C3 D3 A3 E2 B2 A2 E3 F2 C3 D3 F3 E2 B2"

Phrase "Voice", 35.7, 1, 0.2, 0.55, SCall, 0.15
Phrase "Shakuhachi", 52, 1, 0.3, 0.6, "C5 E5 F5:1.5 E5:0.5 C5 B4 A4:2"
Phrase "Koto", 36, 0.5, 0.35, 0.3, "A3 E4 A4 B4 E5 B4 A4 E4 F3 C4 F4 A4 E5 A4 F4 C4 D3 A3 F4 A4 E5 A4 F4 A3 E3 B3 E4 A4 B4:4"
Phrase "Piano", 36, 4, 0.35, 0.55, "A2 F2 D2 E2 A2,E3 F2,C3 D3 E2,B2"
Phrase "Taiko", 34.5, 0.5, 0.35, 0.5, "A1:2 A1 A1:16 A1:16 A1"
Phrase "MusicBox", 60, 1, 0.33, 0.65, "B5:1.5 A5:0.5 F5 A5 E5:4 F5:2 E5", 0.12

Phrase "Strings", 4, 4, 0.06, 0.7, "E3,C4 F3,A3 F3,A3 E3,B3 E3,C4 F3,C4 F3,A3 E3,B3"
Phrase "Strings", 36, 4, 0.09, 0.7, "E3,C4 F3,C4 F3,D4 E3,B3 E3,C4 F3,A3 F3,B3 E3,B3 E3,F3"
Bed "Wind", 0.04, 450, 0.2
