// The bass, treble and volume sliders and their read-outs.

#include "app/Window1.h"
#include "platform/Format.h"
#include "platform/Label.h"
#include "platform/Slider.h"

namespace {

std::string ToneReadOut(int32_t value) {
  const double percent = value / 255.0 * 100.0;
  return platform::Format(percent, value < 0 ? "-##0" : "##0");
}

}  // namespace

void Window1::TrebSlider_ValueChanged(platform::Slider& slider) {
  TrebleValue()->SetText(ToneReadOut(slider.Value()));
}

void Window1::BassSlider_ValueChanged(platform::Slider& slider) {
  BassValue()->SetText(ToneReadOut(slider.Value()));
}

void Window1::Volume_ValueChanged(platform::Slider& slider) {
  if (!SoundTrack) return;
  VolumeValue()->SetText(platform::Format(slider.Value() / 512.0 * 100.0, "##0"));
}
