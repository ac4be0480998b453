#pragma once
// A 334 x 230 visualizer picture with the effect state the main window keeps
// (generator, colours, counters, star positions), and one paint of a frame:
// the picture is wiped and an effect is run once per band of both channels
// of a metering block, as the visualizer's paint does. The effect pictures
// and the effect benchmark paint through it.

#include <cstdint>
#include <string>
#include <vector>

#include "effects/EffectContext.h"
#include "effects/EffectTable.h"
#include "effects/UnlistedEffects.h"
#include "instruments/MeteringLevels.h"
#include "instruments/VisualizerDispatch.h"
#include "platform/core/MemoryBlock.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/Picture.h"
#include "platform/numbers/Random.h"

namespace effect_stage {

class EffectStage {
 public:
  static constexpr int kWidth = 334;
  static constexpr int kHeight = 230;

  // A fresh stage whose generators start from `seed`.
  explicit EffectStage(double seed)
      : picture_(kWidth, kHeight), randy_(seed), starX_(101), starY_(101) {
    platform::SeedRnd(static_cast<int64_t>(seed));
    for (int k = 0; k <= 100; ++k) {
      starX_[k] = randy_.InRange(0, kWidth - 1);
      starY_[k] = randy_.InRange(0, kHeight - 1);
    }
  }

  // One frame of table effect `number` through the dispatcher.
  void PaintTableEffect(int32_t number, const platform::MemoryBlock& block) {
    Wipe();
    instruments::RunVisualizerPasses(instruments::MeteringLevels(&block), true, number,
                                     effects::EffectTable(), fx_,
                                     {channel_, band_, nCounter_, freqValue_, lastPeek_, name_});
  }

  // One frame of an unlisted effect through the dispatcher, as if it were
  // the selected entry of a table of its own.
  void PaintUnlistedEffect(const effects::UnlistedEffect& effect,
                           const platform::MemoryBlock& block) {
    Wipe();
    const effects::EffectEntry entry = effects::AsTableEntry(effect, 1);
    instruments::RunVisualizerPasses(instruments::MeteringLevels(&block), true, 1,
                                     std::span<const effects::EffectEntry>(&entry, 1), fx_,
                                     {channel_, band_, nCounter_, freqValue_, lastPeek_, name_});
  }

  const platform::Picture& Picture() const { return picture_; }

 private:
  void Wipe() {
    picture_.Graphics().SetForeColor(platform::RGB(0, 0, 0));
    picture_.Graphics().FillRect(0, 0, kWidth, kHeight);
  }

  platform::Picture picture_;
  platform::Random randy_;
  platform::Color master_ = platform::RGB(170, 200, 255), last_ = platform::RGB(255, 255, 255);
  double lastPeek_ = 0, lastx_ = 1, lasty_ = 1, freqValue_ = 0;
  std::vector<int32_t> starX_, starY_;
  int32_t channel_ = 0, band_ = 0, nCounter_ = 0;
  std::string name_;
  effects::EffectContext fx_{picture_.Graphics(), picture_.RGBSurface(), randy_, master_,
                             last_,               lastPeek_,             lastx_, lasty_,
                             starX_,              starY_,                kWidth, kHeight};
};

}  // namespace effect_stage
