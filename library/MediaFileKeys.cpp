// The keys that change the media list: OPEN, DELETE, DELETE SELECT, LIST ALL
// and the iTunes scan key.

#include "app/Window1.h"
#include "library/KeyColours.h"
#include "platform/RoundRectangle.h"

using platform::Color;
using platform::RGB;
using platform::RoundRectangle;

bool Window1::Openbtn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  return PressKey(*this, key, RGB(255, 255, 255));
}
void Window1::Openbtn_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  ReleaseKey(*this, key, RGB(153, 153, 153));
}

bool Window1::DeleteBtn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  return PressKey(*this, key, RGB(255, 128, 0));
}
void Window1::DeleteBtn_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  ReleaseKey(*this, key, RGB(190, 91, 0));
}

bool Window1::DeleteSelectBtn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  return PressKey(*this, key, RGB(255, 255, 255));
}
void Window1::DeleteSelectBtn_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  ReleaseKey(*this, key, RGB(179, 179, 179));
}

bool Window1::Scanbtn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  return PressKey(*this, key, RGB(255, 255, 255));
}
void Window1::Scanbtn_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  ReleaseKey(*this, key, RGB(179, 179, 179));
}

bool Window1::ListALL_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  return PressKey(*this, key, RGB(255, 255, 255));
}
void Window1::ListALL_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  ReleaseKey(*this, key, RGB(153, 153, 153));
}
