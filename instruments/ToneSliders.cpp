// The bass, treble and volume sliders: they set the current sound track's
// tone and volume and show their setting as a percentage.

#include "app/Window1.h"
#include "instruments/PanelRules.h"
#include "platform/controls/Label.h"
#include "platform/controls/Slider.h"
#include "platform/media/SoundTrack.h"

void Window1::TrebSlider_ValueChanged(platform::Slider& slider) {
  if (SoundTrack) SoundTrack->SetTreble(slider.Value());
  TrebleValue()->SetText(instruments::ToneReadOut(slider.Value()));
}

void Window1::BassSlider_ValueChanged(platform::Slider& slider) {
  if (SoundTrack) SoundTrack->SetBass(slider.Value());
  BassValue()->SetText(instruments::ToneReadOut(slider.Value()));
}

void Window1::Volume_ValueChanged(platform::Slider& slider) {
  // With nothing loaded nothing happens, not even the read-out.
  if (!SoundTrack) return;
  SoundTrack->SetVolume(slider.Value());
  VolumeValue()->SetText(instruments::VolumeReadOut(slider.Value()));
}
