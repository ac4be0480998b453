// The media list's events, the playback timer and the players' events.

#include "app/Window1.h"
#include "platform/Format.h"
#include "platform/Graphics.h"
#include "platform/Label.h"
#include "platform/Listbox.h"
#include "platform/MoviePlayer.h"
#include "platform/Timer.h"

bool Window1::ListBox2_CellClick(platform::Listbox&, int32_t, int32_t, int32_t, int32_t) {
  return false;
}

// Returns false after setting white as the fore colour, so the list draws each cell's text itself,
// in white.
bool Window1::ListBox2_CellTextPaint(platform::Listbox&, platform::Graphics& g, int32_t, int32_t,
                                     int32_t, int32_t) {
  g.SetForeColor(platform::Color::FromHex(0xFFFFFF));
  return false;
}

// The stripes follow the row number, not the content: rows 0, 2, 4 are filled 0x444444 and rows 1,
// 3, 5 are filled 0x545454. The fill covers the whole cell.
bool Window1::ListBox2_CellBackgroundPaint(platform::Listbox&, platform::Graphics& g, int32_t row,
                                           int32_t) {
  g.SetForeColor(platform::Color::FromHex(row % 2 == 0 ? 0x444444 : 0x545454));
  g.FillRect(0, 0, g.Width(), g.Height());
  return false;
}

// The count is padded to six places, so 42 rows read "000042". The read-out is refreshed on each
// change of the list.
void Window1::ListBox2_Change(platform::Listbox& list) {
  TotalMedia()->SetText(platform::Format(list.ListCount(), "00000#"));
}

void Window1::ListBox2_DoubleClick(platform::Listbox&) {}

void Window1::Timer1_Action(platform::Timer&) {}

void Window1::AudioPlayer_Play(platform::MoviePlayer&) {}
void Window1::AudioPlayer_Stop(platform::MoviePlayer&) {}
void Window1::VideoPlayer_Play(platform::MoviePlayer&) {}
void Window1::VideoPlayer_Stop(platform::MoviePlayer&) {}
