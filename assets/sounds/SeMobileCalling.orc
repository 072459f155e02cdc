; The ringing tone in the earpiece: 400 Hz fluttering at 16 Hz, one second in every three, on a faintly live line.
#include "common/studio.inc"

Loop 3, -23
Room 0.3, 3000, 0

instr Tone
  aTone = oscili(1, 400) * (0.58 + oscili:a(0.42, 16))
  Send butterhp(tanh(aTone * 1.4), 300) * Swell(0.008, 0.012), 0.5
endin

schedule "Tone", 0.05, 1
Bed "Air", 0.008, 1300, 0.5
