#pragma once
// Whether the machine has a sound card at all.

namespace platform {

// Asks ALSA whether any sound card is there. It only looks for the cards'
// control devices: no sound device is opened and no configuration is read,
// so the answer is quick and nothing is printed, whatever the machine has.
bool SoundCardPresent();

}  // namespace platform
