// The visualizer's keys: next and previous effect, the on/off switch and the
// hidden "Go" button.

#include <QString>

#include "app/Window1.h"
#include "platform/numbers/Conversion.h"
#include "platform/controls/Canvas.h"
#include "platform/controls/Label.h"
#include "platform/controls/PushButton.h"
#include "platform/controls/RoundRectangle.h"
#include "platform/controls/TextField.h"

using platform::RGB;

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
  ShowViz = true;
  key.SetFillColor(RGB(128, 255, 0));
  UpdateNow();
}

bool Window1::VizOn_Btn_MouseDown(platform::RoundRectangle&, int32_t, int32_t) { return true; }

void Window1::VizOn_Btn_MouseUp(platform::RoundRectangle& key, int32_t, int32_t) {
  // The switch decides by its caption, the state the user sees: opening an
  // audio track turns ShowViz on but leaves an "OFF" caption (and so a dark
  // canvas), and one press must then still turn the visualizer on.
  const bool on = QString::fromStdString(VIzOn_TxT()->Text()).compare("OFF", Qt::CaseInsensitive) != 0;
  if (on) {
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

void Window1::GoTo_Viz_Action(platform::PushButton&) {
  // The number typed into the field, unchecked: a number outside the table
  // selects no effect. Text that is not a number reads as 0.
  bool ok = false;
  const double typed = QString::fromStdString(viz_num()->Text()).trimmed().toDouble(&ok);
  CurrentViz = ok ? platform::Int32Or(typed, 0) : 0;
}
