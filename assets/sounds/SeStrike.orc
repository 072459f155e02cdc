; A swing and a heavy blow.
#include "common/studio.inc"

Effect 0.9, -3.5, 3
Room 0.6, 3500, 0.2

schedule "Scuff", 0, 0.16, 0.3, 900, 0.35
schedule "Thud", 0.11, 0.45, 1, 62, 0.5
schedule "Wood", 0.11, 0.12, 0.9, 175, 0.5
schedule "Click", 0.112, 0.12, 0.6, 620, 0.5
