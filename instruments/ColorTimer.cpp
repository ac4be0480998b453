// The timed colour change of the visualizer effects.

#include "app/Window1.h"
#include "platform/numbers/Random.h"

void Window1::ChangeTimer_Action(platform::Timer&) {
  // The timer runs from the moment the window is built; until the opening
  // sequence has made the shared generator there is nothing to draw from.
  if (!Randy) return;
  // Red is drawn first, then green, then blue.
  const int32_t red = Randy->InRange(125, 255);
  const int32_t green = Randy->InRange(125, 255);
  const int32_t blue = Randy->InRange(125, 255);
  MasterColor = platform::RGB(red, green, blue);
}
