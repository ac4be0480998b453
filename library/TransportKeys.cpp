// The transport and play-mode keys: PLAY, STOP, PREV, NEXT, NORM, SELECT, RND.

#include "app/Window1.h"
#include "library/KeyColours.h"
#include "platform/RoundRectangle.h"

using platform::Color;
using platform::RGB;
using platform::RoundRectangle;

bool Window1::PlayBtn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  return PressKey(*this, key, RGB(0, 160, 255));
}
void Window1::PlayBtn_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  ReleaseKey(*this, key, RGB(0, 0, 128));
}

bool Window1::PrevBtn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  return PressKey(*this, key, RGB(255, 255, 0));
}
void Window1::PrevBtn_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  ReleaseKey(*this, key, RGB(216, 190, 0));
}

bool Window1::NextButn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  return PressKey(*this, key, RGB(128, 255, 0));
}
void Window1::NextButn_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  ReleaseKey(*this, key, RGB(64, 128, 0));
}

bool Window1::StopBtn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  PressKey(*this, key, RGB(255, 0, 0));
  PressedStop = !PressedStop;
  return true;
}
void Window1::StopBtn_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  ReleaseKey(*this, key, RGB(128, 0, 0));
}

// The play-mode keys choose their mode already on MouseDown and light their
// own lamp.
bool Window1::NormalPlayBtn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  key.SetFillColor(RGB(128, 255, 0));
  Voiceboxmode(1)->SetFillColor(RGB(128, 255, 0));
  Voiceboxmode(2)->SetFillColor(RGB(216, 190, 0));
  Voiceboxmode(3)->SetFillColor(RGB(128, 0, 0));
  NormPlay = true;
  SelectPlay = false;
  RNDPlay = false;
  UpdateNow();
  return true;
}
void Window1::NormalPlayBtn_MouseUp(RoundRectangle&, int32_t, int32_t) {
  PlaySelectedBtn()->SetFillColor(RGB(216, 190, 0));
  RandomBtn()->SetFillColor(RGB(128, 0, 0));
  UpdateNow();
}

bool Window1::PlaySelectedBtn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  key.SetFillColor(RGB(255, 255, 0));
  Voiceboxmode(1)->SetFillColor(RGB(64, 128, 0));
  Voiceboxmode(2)->SetFillColor(RGB(255, 255, 0));
  Voiceboxmode(3)->SetFillColor(RGB(128, 0, 0));
  SelectPlay = true;
  NormPlay = false;
  RNDPlay = false;
  UpdateNow();
  return true;
}
void Window1::PlaySelectedBtn_MouseUp(RoundRectangle&, int32_t, int32_t) {
  CurrentSong = 0;
  NormalPlayBtn()->SetFillColor(RGB(64, 128, 0));
  RandomBtn()->SetFillColor(RGB(128, 0, 0));
  UpdateNow();
}

bool Window1::RandomBtn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  key.SetFillColor(RGB(255, 0, 0));
  Voiceboxmode(3)->SetFillColor(RGB(255, 0, 0));
  Voiceboxmode(2)->SetFillColor(RGB(216, 190, 0));
  Voiceboxmode(1)->SetFillColor(RGB(64, 128, 0));
  RNDPlay = true;
  NormPlay = false;
  SelectPlay = false;
  UpdateNow();
  return true;
}
void Window1::RandomBtn_MouseUp(RoundRectangle&, int32_t, int32_t) {
  NormalPlayBtn()->SetFillColor(RGB(64, 128, 0));
  PlaySelectedBtn()->SetFillColor(RGB(216, 190, 0));
  UpdateNow();
}
