#pragma once
// Read access to the metering block that the media engine fills on every
// tick: the channel count (32-bit integer at byte 0), the band count (at
// byte 4), then one 32-bit float level per band, channel after channel, from
// byte 8 on.
//
// The instruments read the counts again at every loop test, as the panel's
// loops are written; reading is cheap. A missing block, negative counts, or
// counts that promise more levels than the block holds read as no channels
// and no bands, so no loop can run past the block or for billions of turns.

#include <cstdint>
#include <memory>

#include "platform/core/MemoryBlock.h"

namespace instruments {

class MeteringLevels {
 public:
  explicit MeteringLevels(const platform::MemoryBlock* block) : block_(block) {}
  explicit MeteringLevels(const std::shared_ptr<platform::MemoryBlock>& block)
      : block_(block.get()) {}

  int32_t Channels() const { return Valid() ? block_->Int32Value(0) : 0; }
  int32_t Bands() const { return Valid() ? block_->Int32Value(4) : 0; }

  // The level at byte `offset` counted from the first level (byte 8), as a
  // double; 0 outside the block.
  double LevelAt(int64_t offset) const {
    if (!block_ || offset < 0) return 0;
    return block_->SingleValue(static_cast<size_t>(offset) + 8);
  }
  // The level of band `band` of channel `channel`.
  double Level(int32_t channel, int32_t band) const {
    return LevelAt(4 * (int64_t{channel} * Bands() + band));
  }

 private:
  bool Valid() const {
    if (!block_ || block_->Size() < 8) return false;
    const int64_t channels = block_->Int32Value(0), bands = block_->Int32Value(4);
    if (channels < 0 || bands < 0) return false;
    return channels * bands <= (static_cast<int64_t>(block_->Size()) - 8) / 4;
  }

  const platform::MemoryBlock* block_;
};

}  // namespace instruments
