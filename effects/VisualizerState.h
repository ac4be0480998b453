#pragma once
// What the visualizer owns: the selected effect, its colours and positions,
// the star field, the shared random generator and the off-screen picture.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/drawing/Color.h"

namespace platform {
class Graphics;
class Picture;
class Random;
class RGBSurface;
}  // namespace platform

struct VisualizerState {
  VisualizerState();
  ~VisualizerState();
  VisualizerState(const VisualizerState&) = delete;
  VisualizerState& operator=(const VisualizerState&) = delete;

  double lastx = 0;
  double lasty = 0;
  std::unique_ptr<platform::Random> Randy;
  int32_t CurrentViz = 0;
  platform::Color MasterColor;
  bool ShowViz = false;
  int32_t MaxVizuals = 0;
  std::string VizualFxName;
  std::vector<int32_t> StarPositionX;
  std::vector<int32_t> StarPositionY;
  bool SwitchVizFX = false;
  double LastPeek = 0;
  platform::Color LastColor;
  std::unique_ptr<platform::Picture> myPicture;
  platform::Graphics* gfx = nullptr;
  platform::RGBSurface* surf = nullptr;
};
