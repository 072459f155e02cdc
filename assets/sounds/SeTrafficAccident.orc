; A horn, locked tyres, the impact, and glass on the road.
#include "common/studio.inc"

Effect 4.2, -4.5, 2
Room 0.72, 5000, 0.2

instr Horn
  kPitch = p5 * linseg:k(1.03, p3 * 0.7, 1.02, p3 * 0.3, 0.97)
  aHorn butterbp tanh(vco2(2, kPitch) + vco2(2, kPitch * 1.24)), 1500, 2200
  Send aHorn * line:a(0.4, p3, 1) * Swell(0.02, 0.03) * p4, p6
endin

instr Tyre
  kPitch = p5 * line:k(1.1, p3, 0.85) * Drift(0.95, 1.05, 38)
  aSqueal = oscili(0.6, kPitch, giFlute) + Band(kPitch * 2, 250) * 0.6 + Band(500, 700) * 0.4
  Send aSqueal * Drift(0.5, 1, 24) * Swell(p3 * 0.5, 0.03) * p4, p6
endin

instr Crumple
  aTear = White() * Drift(0, 1, 70) ^ 3 * Decay(p3)
  Send tanh(Body(aTear * 0.3, giSteel, p5, 0.2) + butterlp(aTear, 4000) * 4) * p4, p6
endin

schedule "Horn", 0, 1.2, 0.4, 405, 0.35
schedule "Tyre", 0.25, 1.25, 0.35, 1080, 0.35
schedule "Tyre", 0.4, 1.1, 0.3, 1370, 0.55
schedule "Thud", 1.48, 0.9, 0.9, 50, 0.5
schedule "Crumple", 1.48, 1.3, 0.6, 143, 0.4
schedule "Crumple", 1.52, 1.1, 0.5, 219, 0.6
Scatter "Metal", 1.55, 1.1, 10, 0.35, 200, 800
Scatter "Shard", 1.56, 2, 60, 0.22, 2200, 6500
