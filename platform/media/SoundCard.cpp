/*
 * Reports a sound card when ALSA's first-card lookup gives an index.
 */
#include "platform/media/SoundCard.h"

#include <alsa/asoundlib.h>

namespace platform {

bool SoundCardPresent() {
  int card = -1;
  return snd_card_next(&card) == 0 && card >= 0;
}

}  // namespace platform
