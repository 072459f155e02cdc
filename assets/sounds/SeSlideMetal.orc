; A steel door is dragged along a gritty rail to its stop.
#include "common/studio.inc"

Effect 2.4, -5, 1.5
Room 0.76, 5500, 0.25

instr Rail
  kSpeed linseg 0.3, p3 * 0.3, 0.8, p3 * 0.2, 0.55, p3 * 0.5, 1
  aGrit = StickSlip(kSpeed * 130) * 0.25 + White() * 0.03
  aSqueal = oscili(Drift(0, 0.4, 5) ^ 2, 2100 + kSpeed * 500 + Drift(-25, 25, 40))
  aPanel = Body(aGrit, giSteel, 310, 0.3) + Body(aGrit, giSteel, 873, 0.2)
  Send (aPanel + aSqueal) * kSpeed * Swell(0.08, 0.03) * p4, line:k(0.3, p3, 0.7)
endin

schedule "Rail", 0, 1.4, 0.7
schedule "Metal", 1.38, 1, 1, 187, 0.7
schedule "Thud", 1.38, 0.3, 0.5, 70, 0.7
