; Failure: a fist on the piano's low keys, and strings that sag.
#include "common/studio.inc"

Effect 3.4, -2, 1.5
Room 0.85, 3500, 0.4

Phrase "Piano", 0, 2, 0.6, 0.5, "D2,Eb2,A2,Eb3,Ab3,D4"
schedule "Taiko", 0.01, 1, 0.7, 58, 0.5
schedule "Shriek", 0.05, 3, 0.2, 311, 0.3, -5
schedule "Shriek", 0.05, 3, 0.2, 440, 0.7, -6
