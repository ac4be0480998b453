#pragma once
// What playback owns: the current row and play mode, the track that plays,
// its time and the odometer, and the files opened by hand.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class SoundTrack;
}
struct Songs;

struct PlaybackState {
  // One record per file opened by hand with OPEN, the restored ones first.
  std::vector<std::shared_ptr<Songs>> Extras;
  // The sound track of the current media; nil while nothing is loaded.
  std::shared_ptr<platform::SoundTrack> SoundTrack;
  bool hasvideo = false;
  double totsec = 0;
  double minutes = 0;
  double seconds = 0;
  bool NormPlay = false;
  bool SelectPlay = false;
  bool RNDPlay = false;
  int32_t CurrentSong = 0;
  bool HasStopped = false;
  double Miles = 0;
  bool PressedStop = false;
  // The ticker text: the title of the track that plays.
  std::string NowPlaying;
  double TotalPastSeconds = 0;
};
