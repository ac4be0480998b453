#include "effects/VisualizerState.h"

#include "platform/Picture.h"
#include "platform/Random.h"

VisualizerState::VisualizerState() = default;
VisualizerState::~VisualizerState() = default;
