; A girl's laugh, shadowed by a voice too low to be hers.
#include "common/studio.inc"

Effect 3.4, -7
Room 0.83, 5000, 0.35

; One "fu" or "ha": breath first, then a voiced fall. p7: how far the mouth opens.
instr Syllable
  kPitch = p5 * linseg:k(0.9, p3 * 0.4, 1.08, p3 * 0.6, 0.82) * Drift(0.98, 1.02, 90)
  aVoiced linseg 0, p3 * 0.22, 0, p3 * 0.15, 1, p3 * 0.25, 0.7, p3 * 0.3, 0, 1, 0
  aBreath = White() * Swell(p3 * 0.15, p3 * 0.7)
  aFolds = tone(vco2(1, kPitch), 2500) * aVoiced
  aSound Mouth aFolds + aBreath * 0.6, 470 + p7 * 520, 1500 + p7 * 150
  Send (aSound + butterlp(aFolds, 600) * 0.25) * p4, p6
endin

; A run of syllables on one breath, sinking and slowing.
opcode Peal, 0, iiii
  iTime, iCount, iPitch, iOpen xin
  iSyllable = 0
  while iSyllable < iCount do
    iAmp = 1 - 0.7 * iSyllable / iCount
    iLength = 0.14 + iSyllable * 0.007 + random:i(0, 0.015)
    schedule "Syllable", iTime, iLength, iAmp, iPitch, 0.45, iOpen
    schedule "Syllable", iTime + 0.03, iLength, iAmp * 0.25, iPitch * 0.47, 0.7, iOpen * 0.5
    iPitch *= random:i(0.93, 0.98)
    iTime += iLength + 0.012
    iSyllable += 1
  od
endop

Peal 0, 4, 480, 0.05
schedule "Whisper", 0.7, 0.28, 0.2, 3, 0.45
Peal 1.02, 8, 620, 0.7
