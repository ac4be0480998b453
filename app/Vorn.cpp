/*
 * Speaks text through the current services in the player's fixed voice.
 */
#include "app/Vorn.h"

#include "platform/dialogs/Services.h"

namespace VORN {

void Say(const std::string& text) { platform::CurrentServices().Speak(kVoice, text); }

}  // namespace VORN
