/*
 * Converts between a metering block and a LevelFrame. FromLevels copies channels times bands
 * levels as floats, and ToBlock writes the counts and levels back in the same layout.
 */
#include "instruments/LevelFrame.h"

#include "instruments/MeteringLevels.h"
#include "platform/core/MemoryBlock.h"

namespace instruments {

LevelFrame LevelFrame::FromLevels(const MeteringLevels& block, double time) {
  LevelFrame frame;
  frame.channels = block.Channels();
  frame.bands = block.Bands();
  frame.time = time;
  const int64_t count = int64_t{frame.channels} * frame.bands;
  frame.levels.reserve(static_cast<size_t>(count));
  // MeteringLevels::LevelAt takes a byte offset, hence 4 * i; invalid counts read as 0 by 0,
  // giving an empty frame.
  for (int64_t i = 0; i < count; ++i) frame.levels.push_back(static_cast<float>(block.LevelAt(4 * i)));
  return frame;
}

LevelFrame LevelFrame::FromBlock(const platform::MemoryBlock* block, double time) {
  return FromLevels(MeteringLevels(block), time);
}

platform::MemoryBlock LevelFrame::ToBlock() const {
  platform::MemoryBlock block(8 + 4 * levels.size());
  block.SetInt32Value(0, channels);
  block.SetInt32Value(4, bands);
  for (size_t i = 0; i < levels.size(); ++i) block.SetSingleValue(8 + 4 * i, levels[i]);
  return block;
}

}  // namespace instruments
