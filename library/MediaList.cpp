// The media list's events: its striped rows, its row count read-out and
// playing a row on a double-click.

#include <QCursor>

#include "app/Window1.h"
#include "platform/controls/Label.h"
#include "platform/controls/Listbox.h"
#include "platform/controls/RoundRectangle.h"
#include "platform/drawing/Graphics.h"
#include "platform/numbers/Format.h"

using platform::RGB;

bool Window1::ListBox2_CellClick(platform::Listbox&, int32_t, int32_t, int32_t, int32_t) {
  return false;
}

bool Window1::ListBox2_CellTextPaint(platform::Listbox&, platform::Graphics& g, int32_t, int32_t,
                                     int32_t, int32_t) {
  g.SetForeColor(platform::Color::FromHex(0xFFFFFF));
  return false;
}

// Striped rows, following the row numbers.
bool Window1::ListBox2_CellBackgroundPaint(platform::Listbox&, platform::Graphics& g, int32_t row,
                                           int32_t) {
  g.SetForeColor(platform::Color::FromHex(row % 2 == 0 ? 0x444444 : 0x545454));
  g.FillRect(0, 0, g.Width(), g.Height());
  return false;
}

void Window1::ListBox2_Change(platform::Listbox& list) {
  TotalMedia()->SetText(platform::Format(list.ListCount(), "00000#"));
}

// A double-click on a title plays its row.
void Window1::ListBox2_DoubleClick(platform::Listbox& list) {
  const QPoint at = list.mapFromGlobal(QCursor::pos());
  const int32_t row = list.RowFromXY(at.x(), at.y());
  const int32_t column = list.ColumnFromXY(at.x(), at.y());
  if (column != 1 || row < 0) return;
  OpenMedia(list.Cell(row, 3));
  CurrentSong = row;
  StopBtn()->SetFillColor(RGB(128, 0, 0));
}
