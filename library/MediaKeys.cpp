// The media list's keys and the side-window keys: each paints its pressed
// colour on MouseDown and takes the click, and acts on MouseUp.

#include "app/Window1.h"
#include "platform/RoundRectangle.h"

using platform::Color;
using platform::RGB;
using platform::RoundRectangle;

namespace {

// MouseDown of a key: the pressed colour, drawn at once.
bool Press(Window1& w, RoundRectangle& key, Color pressed) {
  // The colour is drawn at once, so the key shows as pressed before the MouseUp action runs;
  // returning true takes the click, so this key's MouseUp follows.
  key.SetFillColor(pressed);
  w.UpdateNow();
  return true;
}

// The end of a key's MouseUp: its resting colour, drawn at once.
void Release(Window1& w, RoundRectangle& key, Color resting) {
  // Every MouseUp below calls this last, after its own work, so the key looks pressed for as long
  // as that work runs.
  key.SetFillColor(resting);
  w.UpdateNow();
}

}  // namespace

bool Window1::Openbtn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  return Press(*this, key, RGB(255, 255, 255));
}
void Window1::Openbtn_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  Release(*this, key, RGB(153, 153, 153));
}

bool Window1::DeleteBtn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  return Press(*this, key, RGB(255, 128, 0));
}
void Window1::DeleteBtn_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  Release(*this, key, RGB(190, 91, 0));
}

bool Window1::DeleteSelectBtn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  return Press(*this, key, RGB(255, 255, 255));
}
void Window1::DeleteSelectBtn_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  Release(*this, key, RGB(179, 179, 179));
}

bool Window1::PlayBtn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  return Press(*this, key, RGB(0, 160, 255));
}
void Window1::PlayBtn_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  Release(*this, key, RGB(0, 0, 128));
}

bool Window1::PrevBtn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  return Press(*this, key, RGB(255, 255, 0));
}
void Window1::PrevBtn_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  Release(*this, key, RGB(216, 190, 0));
}

bool Window1::NextButn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  return Press(*this, key, RGB(128, 255, 0));
}
void Window1::NextButn_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  Release(*this, key, RGB(64, 128, 0));
}

bool Window1::StopBtn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  Press(*this, key, RGB(255, 0, 0));
  // The flag flips on every press, so two presses bring it back. It changes on MouseDown, so it
  // has already changed before the MouseUp runs.
  PressedStop = !PressedStop;
  return true;
}
void Window1::StopBtn_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  Release(*this, key, RGB(128, 0, 0));
}

// The play-mode keys choose their mode already on MouseDown and light their
// own lamp.
bool Window1::NormalPlayBtn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  // Normal mode lights its own key and its first lamp bright green. Lamps 2 and 3 go to the
  // resting yellow and red, the same colours that the other two mode keys rest in.
  key.SetFillColor(RGB(128, 255, 0));
  Voiceboxmode(1)->SetFillColor(RGB(128, 255, 0));
  Voiceboxmode(2)->SetFillColor(RGB(216, 190, 0));
  Voiceboxmode(3)->SetFillColor(RGB(128, 0, 0));
  // Exactly one of the three mode flags is true after any mode key is pressed. Each of these
  // MouseDowns sets all three.
  NormPlay = true;
  SelectPlay = false;
  RNDPlay = false;
  UpdateNow();
  return true;
}
void Window1::NormalPlayBtn_MouseUp(RoundRectangle&, int32_t, int32_t) {
  // The key pressed stays bright because its MouseUp does not restore it. Only the other two mode
  // keys are set to their resting colours, so the lit key marks the current mode.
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
  // Choosing selected-play mode starts again from song 0. Normal and random mode leave CurrentSong
  // as it was.
  CurrentSong = 0;
  NormalPlayBtn()->SetFillColor(RGB(64, 128, 0));
  RandomBtn()->SetFillColor(RGB(128, 0, 0));
  UpdateNow();
}

bool Window1::RandomBtn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  key.SetFillColor(RGB(255, 0, 0));
  // Random mode lights lamp 3 and key bright red, and rests lamps 2 and 1 the same way the other
  // mode keys do.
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
  // As in the other mode keys, only the two keys not chosen go back to their resting colours.
  NormalPlayBtn()->SetFillColor(RGB(64, 128, 0));
  PlaySelectedBtn()->SetFillColor(RGB(216, 190, 0));
  UpdateNow();
}

bool Window1::Scanbtn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  return Press(*this, key, RGB(255, 255, 255));
}
void Window1::Scanbtn_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  Release(*this, key, RGB(179, 179, 179));
}

bool Window1::SystemBtn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  return Press(*this, key, RGB(255, 255, 255));
}
void Window1::SystemBtn_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  // 0x999999 is RGB(153, 153, 153), the same grey written as one hex number.
  Release(*this, key, Color::FromHex(0x999999));
}

bool Window1::PrefsBtn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  return Press(*this, key, RGB(128, 255, 0));
}
void Window1::PrefsBtn_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  // The action runs before Release, so the key stays in its pressed green until the action
  // returns.
  _Prefs_Action();
  Release(*this, key, Color::FromHex(0x408000));
}

bool Window1::MakeList_Btn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  return Press(*this, key, RGB(128, 255, 0));
}
void Window1::MakeList_Btn_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  Release(*this, key, Color::FromHex(0x408000));
}

bool Window1::LoadList_Btn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  return Press(*this, key, RGB(255, 255, 255));
}
void Window1::LoadList_Btn_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  Release(*this, key, Color::FromHex(0x999999));
}

bool Window1::ListALL_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  return Press(*this, key, RGB(255, 255, 255));
}
void Window1::ListALL_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  Release(*this, key, RGB(153, 153, 153));
}
