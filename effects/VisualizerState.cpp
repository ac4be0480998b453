/*
 * Constructor and destructor are out of line so the unique_ptr members see Picture and Random as
 * complete types.
 */
#include "effects/VisualizerState.h"

#include "platform/drawing/Picture.h"
#include "platform/numbers/Random.h"

VisualizerState::VisualizerState() = default;
VisualizerState::~VisualizerState() = default;
