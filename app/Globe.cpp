#include "app/Globe.h"

namespace GLOBE {

// Zero until the main window's opening sequence gives them their defaults.
bool DeleteIt = false;
bool ScaniTunes = false;
bool ScanVORN = false;
bool VoiceOn = false;
platform::Color VoiceColor;
double StealthValue = 0.0;

}  // namespace GLOBE
