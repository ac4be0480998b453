#pragma once
// Process-wide settings that every window reads and writes directly: the four
// stored user settings, the main window's opacity for this run (never
// stored) and the answer of the delete confirmation window.

#include "platform/drawing/Color.h"

namespace GLOBE {

extern bool DeleteIt;
extern bool ScaniTunes;
extern bool ScanVORN;
extern bool VoiceOn;
extern platform::Color VoiceColor;
extern double StealthValue;

}  // namespace GLOBE
