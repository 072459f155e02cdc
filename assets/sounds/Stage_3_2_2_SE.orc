; The receiver leaves its cradle: resin knocks, the hook springs up and the gongs are jogged.
#include "common/studio.inc"

Effect 0.9, -8, 2
Room 0.55, 5000, 0.15

schedule "Wood", 0, 0.06, 0.6, 390, 0.5
schedule "Scuff", 0.01, 0.1, 0.2, 1700, 0.5
schedule "Click", 0.07, 0.05, 0.6, 1400, 0.5
schedule "Wood", 0.12, 0.09, 1, 290, 0.5
schedule "Click", 0.135, 0.07, 0.8, 950, 0.5
schedule "Shard", 0.14, 0.75, 0.14, 1043, 0.45
schedule "Wood", 0.21, 0.05, 0.25, 450, 0.55
schedule "Scuff", 0.25, 0.3, 0.06, 2400, 0.6
