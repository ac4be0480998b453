// The visualizer canvas and its keys: next and previous effect, on and off.

#include "app/Window1.h"
#include "platform/Canvas.h"
#include "platform/Label.h"
#include "platform/PushButton.h"
#include "platform/RoundRectangle.h"
#include "platform/TextField.h"

using platform::RGB;

void Window1::Viz_Paint(platform::Canvas&, platform::Graphics&) {}

bool Window1::NextViz_MouseDown(platform::RoundRectangle& key, int32_t, int32_t) {
  key.SetFillColor(RGB(255, 255, 255));
  UpdateNow();
  return true;
}

void Window1::NextViz_MouseUp(platform::RoundRectangle& key, int32_t, int32_t) {
  CurrentViz += 1;
  if (CurrentViz > MaxVizuals) CurrentViz = 1;
  key.SetFillColor(RGB(179, 179, 179));
  UpdateNow();
}

bool Window1::PreViz_MouseDown(platform::RoundRectangle& key, int32_t, int32_t) {
  key.SetFillColor(RGB(255, 255, 255));
  UpdateNow();
  return true;
}

void Window1::PreViz_MouseUp(platform::RoundRectangle& key, int32_t, int32_t) {
  CurrentViz -= 1;
  if (CurrentViz < 1) CurrentViz = MaxVizuals;
  key.SetFillColor(RGB(179, 179, 179));
  UpdateNow();
}

void Window1::VizOn_Btn_Open(platform::RoundRectangle& key) {
  key.SetFillColor(RGB(128, 255, 0));
  UpdateNow();
}

bool Window1::VizOn_Btn_MouseDown(platform::RoundRectangle&, int32_t, int32_t) { return true; }

void Window1::VizOn_Btn_MouseUp(platform::RoundRectangle& key, int32_t, int32_t) {
  if (ShowViz) {
    ShowViz = false;
    VIzOn_TxT()->SetText("OFF");
    key.SetFillColor(platform::Color::FromHex(0x408000));
    Viz()->SetEnabled(false);
  } else {
    ShowViz = true;
    VIzOn_TxT()->SetText("ON");
    key.SetFillColor(RGB(128, 255, 0));
    Viz()->SetEnabled(true);
  }
  UpdateNow();
}

void Window1::GoTo_Viz_Action(platform::PushButton&) {}
