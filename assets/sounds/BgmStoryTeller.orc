; A tale by candlelight: a biwa speaks in short sentences, a low flute answers, and a sho breathes behind them.
; More chapters use it than any other track, so it is the longest and leaves the most room.
#include "common/studio.inc"

Loop 84, -35, 0.06
Room 0.86, 4200, 0.38

Phrase "Biwa", 0.1, 1, 0.7, 0.4, "A2:0.09 E3:0.09 A3:2.8 A3 Bb3:0.5 A3:1.5 F3 E3:3"
Phrase "Biwa", 10, 1, 0.65, 0.4, "D3", 2
Phrase "Shakuhachi", 12.5, 1, 0.27, 0.62, "E4:3 F4 A4:3.5 r:0.5 Bb4 A4:0.5 F4 E4:3.5"
Phrase "Biwa", 26, 1, 0.7, 0.4, "A2:0.09 E3:0.09 D4:1.8 E4 F4:0.5 E4:0.5 D4:1.5 Bb3:0.5 A3:2.5"
Phrase "Biwa", 35, 1, 0.65, 0.4, "A3:2.5 E3", 1
Phrase "Shakuhachi", 39, 1, 0.29, 0.62, "A4:2 D5 E5:3.5 r:0.5 F5:0.7 E5:0.8 D5 Bb4:2 A4:3.5"

; The tale comes to its point: one string, faster and faster.
Phrase "Biwa", 53, 1, 0.45, 0.4, "E3:0.9 E3:0.7 E3:0.5 E3:0.4 E3:0.3 E3:0.22 E3:0.17 E3:0.14 E3:0.12 E3:0.12 E3"
Phrase "Biwa", 57.3, 1, 0.65, 0.4, "Bb2:0.07 F3:0.07 Bb3:0.07 E4:3.8 D4 Bb3 A3:2"
Phrase "Shakuhachi", 65, 1, 0.25, 0.62, "F4:2 E4 D4:2.5 r:0.5 E4:5"
Phrase "Biwa", 74, 1, 0.5, 0.4, "F3:1.5 E3:1.5 Bb2:2.5 A2"

Phrase "Reed", 4, 1, 0.035, 0.7, "A4,B4,E5:11 r:9 A4,D5,E5,A5:13 r:12 Bb4,D5,E5,A5:12 r:9 A4,B4,E5:12"
Phrase "Strings", 0, 12, 0.07, 0.45, "A2,E3 A2,E3 D2,A2 A2,D3 Bb2,F3 D2,A2 A2,E3"
Phrase "Taiko", 25, 1, 0.25, 0.5, "A1:32.3 A1"
Phrase "Rin", 23, 1, 0.09, 0.8, "E6:58 A5"
Bed "Air", 0.03, 260, 0.3
