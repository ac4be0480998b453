#pragma once
// What the instruments own: the metering block the media engine fills, the
// frame the last tick handed over, the counters of the passes over a frame
// (left as the last pass leaves them) and the ticker's position.

#include <cstdint>
#include <memory>

#include "instruments/LevelFrame.h"

namespace platform {
class MemoryBlock;
}

struct MeterState {
  // The metering block: channel count, band count, then one level per band
  // and channel; nil until a file is opened with metering.
  std::shared_ptr<platform::MemoryBlock> freqResults;
  // The levels the instruments and the visualizer draw.
  instruments::LevelFrame levels;
  int32_t band = 0;
  int32_t channel = 0;
  double freqValue = 0;
  int32_t nCounter = 0;
  double rpmtot = 0;
  int32_t XScroll = 0;
  int32_t YScroll = 0;
};
