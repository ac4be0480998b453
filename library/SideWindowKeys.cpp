// The keys that open the side windows: SYS, PREF, MAKE and LOAD.

#include "app/Window1.h"
#include "platform/controls/RoundRectangle.h"
#include "platform/windows/KeyPress.h"
#include "playlists/ListsWindow.h"
#include "playlists/SelectListWindow.h"
#include "prefs/AboutWind.h"
#include "prefs/PrefsWnd.h"

using platform::Color;
using platform::RGB;
using platform::RoundRectangle;

bool Window1::SystemBtn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  return PressKey(*this, key, RGB(255, 255, 255));
}
void Window1::SystemBtn_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  AboutWind::Instance().Show();
  ReleaseKey(*this, key, Color::FromHex(0x999999));
}

bool Window1::PrefsBtn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  return PressKey(*this, key, RGB(128, 255, 0));
}
void Window1::PrefsBtn_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  PrefsWnd::Instance().Show();
  ReleaseKey(*this, key, Color::FromHex(0x408000));
}

bool Window1::MakeList_Btn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  return PressKey(*this, key, RGB(128, 255, 0));
}
void Window1::MakeList_Btn_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  // Shown, raised and made active, as the other side windows are: an editor
  // that another window covers comes back to the front.
  ListsWindow::Instance().Show();
  ReleaseKey(*this, key, Color::FromHex(0x408000));
}

bool Window1::LoadList_Btn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  return PressKey(*this, key, RGB(255, 255, 255));
}
void Window1::LoadList_Btn_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  SelectListWindow::Instance().Show();
  ReleaseKey(*this, key, Color::FromHex(0x999999));
}
