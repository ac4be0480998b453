#pragma once
// What one tick metered: the channel and band counts, one level per band of
// every channel (channel after channel), and the track time it was taken at.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {
class MemoryBlock;
}

namespace instruments {

class MeteringLevels;

struct LevelFrame {
  int32_t channels = 0;
  int32_t bands = 0;
  // channels * bands levels, channel 0's bands first.
  std::vector<float> levels;
  double time = 0;

  // The frame a metering block holds; a block whose counts do not fit it
  // (see MeteringLevels) holds no channels and no bands.
  static LevelFrame FromLevels(const MeteringLevels& block, double time = 0);
  static LevelFrame FromBlock(const platform::MemoryBlock* block, double time = 0);

  // The metering block of this frame: the counts, then the levels.
  platform::MemoryBlock ToBlock() const;

  // The level `index` places from the first (0 past the last), as the
  // passes read it: a reading position runs on from one channel's levels
  // into the next one's.
  double LevelAt(int64_t index) const {
    if (index < 0 || index >= static_cast<int64_t>(levels.size())) return 0;
    return levels[static_cast<size_t>(index)];
  }
  double Level(int32_t channel, int32_t band) const {
    return LevelAt(int64_t{channel} * bands + band);
  }
};

}  // namespace instruments
