// The media list: striped rows, the sort, the file count, the double-click,
// and the keys that open the side windows.

#include <gtest/gtest.h>

#include <QCursor>
#include <functional>

#include "PlaybackFixture.h"
#include "platform/controls/Label.h"
#include "platform/controls/Listbox.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Graphics.h"
#include "playlists/ListsWindow.h"
#include "playlists/SelectListWindow.h"
#include "prefs/AboutWind.h"
#include "prefs/PrefsWnd.h"

using platform::RGB;

namespace {

QColor At(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

// The colour of row slot `row` of the list, away from any text.
QColor RowColour(platform::Listbox& list, int row) {
  const QImage image = list.grab().toImage();
  return At(image, list.Width() - 30, 2 + row * list.RowHeight() + list.RowHeight() / 2);
}

}  // namespace

TEST_F(PlaybackTest, RowsAreStripedDownToTheBottom) {
  platform::Listbox& list = *w->ListBox2();
  const QColor even(0x44, 0x44, 0x44), odd(0x54, 0x54, 0x54);
  for (int row = 0; row < 6; ++row) EXPECT_EQ(RowColour(list, row), row % 2 ? odd : even) << "empty slot " << row;
  AddSongs(4);
  list.MoveRow(0, 3);
  for (int row = 0; row < 8; ++row) EXPECT_EQ(RowColour(list, row), row % 2 ? odd : even) << "row " << row;

  // The text paint gives white text.
  QImage cell(10, 10, QImage::Format_RGB32);
  platform::Graphics g(&cell);
  EXPECT_FALSE(w->ListBox2_CellTextPaint(list, g, 1, 1, 0, 0));
  EXPECT_EQ(g.ForeColor(), RGB(255, 255, 255));
}

// iTunes entries (no file name) first, then files by name; check boxes keep
// to their rows.
TEST_F(PlaybackTest, SortPutsFilesInNameOrder) {
  platform::Listbox& list = *w->ListBox2();
  list.AddRow({"", "zebra", "zebra.mp3", "/music/zebra.mp3"});
  list.AddRow({"", "Artist - Tune", "", "file://localhost/music/tune.m4a"});
  list.AddRow({"", "apple", "apple.mp3", "/music/apple.mp3"});
  list.SetCellCheck(0, 0, true);
  list.SetColumnSortDirection(0, -1);
  list.SetSortedColumn(2);
  list.Sort();
  EXPECT_EQ(list.Cell(0, 1), "Artist - Tune");
  EXPECT_EQ(list.Cell(1, 1), "apple");
  EXPECT_EQ(list.Cell(2, 1), "zebra");
  EXPECT_TRUE(list.CellCheck(2, 0));
  EXPECT_FALSE(list.CellCheck(0, 0) || list.CellCheck(1, 0));
}

// The count shows the list's rows after every change of them, whether or
// not the selection changes with it.
TEST_F(PlaybackTest, FileCountFollowsTheRows) {
  AddSongs(3);
  w->ListBox2()->SetListIndex(1);
  EXPECT_EQ(w->TotalMedia()->Text(), "000003");
  AddSong("more.mp3");
  EXPECT_EQ(w->TotalMedia()->Text(), "000004");
  w->ListBox2()->RemoveRow(3);
  EXPECT_EQ(w->TotalMedia()->Text(), "000003");
  w->ListBox2()->SetListIndex(2);
  EXPECT_EQ(w->TotalMedia()->Text(), "000003");
}

// A double-click on a title plays its row; elsewhere it does nothing.
TEST_F(PlaybackTest, DoubleClickOnATitlePlaysIt) {
  AddSongs(6);
  platform::Listbox& list = *w->ListBox2();
  auto doubleClickAt = [&](int x, int y) {
    QCursor::setPos(list.mapToGlobal(QPoint(x, y)));
    w->ListBox2_DoubleClick(list);
  };
  const int titleX = list.ColumnWidth(0) + 40;
  const int rowY = [&](int row) { return 2 + row * list.RowHeight() + list.RowHeight() / 2; }(4);
  ASSERT_EQ(list.RowFromXY(titleX, rowY), 4);

  doubleClickAt(10, rowY);  // the check-box column
  doubleClickAt(titleX, 2 + 7 * list.RowHeight() + 5);  // below the last row
  EXPECT_TRUE(media.Opened().empty());

  w->StopBtn()->SetFillColor(RGB(255, 0, 0));
  doubleClickAt(titleX, rowY);
  EXPECT_EQ(LastOpened(), "song4.mp3");
  EXPECT_EQ(w->CurrentSong, 4);
  EXPECT_EQ(w->StopBtn()->FillColor(), RGB(128, 0, 0));
}

TEST_F(PlaybackTest, DoubleClickOnABadRowRemovesIt) {
  AddSong("a.mp3");
  AddSong("gone.mp3", Kind::Missing);
  AddSong("b.mp3");
  platform::Listbox& list = *w->ListBox2();
  list.SetListIndex(1);  // the click that began the double-click
  QCursor::setPos(list.mapToGlobal(QPoint(list.ColumnWidth(0) + 40, 2 + list.RowHeight() + 9)));
  w->ListBox2_DoubleClick(list);
  EXPECT_EQ(list.ListCount(), 2);
  EXPECT_EQ(list.Cell(1, 1), "b.mp3");
  EXPECT_EQ(w->CurrentSong, 1);
}

TEST_F(PlaybackTest, SideKeysBringUpOneWindowEach) {
  struct Key {
    bool (Window1::*down)(platform::RoundRectangle&, int32_t, int32_t);
    void (Window1::*up)(platform::RoundRectangle&, int32_t, int32_t);
    platform::RoundRectangle* key;
    platform::Color resting;
    std::function<platform::Window*()> open;
  };
  const Key keys[] = {
      {&Window1::SystemBtn_MouseDown, &Window1::SystemBtn_MouseUp, w->SystemBtn(), platform::Color::FromHex(0x999999),
       [] { return AboutWind::IfOpen(); }},
      {&Window1::PrefsBtn_MouseDown, &Window1::PrefsBtn_MouseUp, w->PrefsBtn(), platform::Color::FromHex(0x408000),
       [] { return PrefsWnd::IfOpen(); }},
      {&Window1::MakeList_Btn_MouseDown, &Window1::MakeList_Btn_MouseUp, w->MakeList_Btn(),
       platform::Color::FromHex(0x408000), [] { return ListsWindow::IfOpen(); }},
      {&Window1::LoadList_Btn_MouseDown, &Window1::LoadList_Btn_MouseUp, w->LoadList_Btn(),
       platform::Color::FromHex(0x999999), [] { return SelectListWindow::IfOpen(); }},
  };
  for (const Key& k : keys) {
    EXPECT_EQ(k.open(), nullptr);
    Press(k.down, k.up, k.key);
    platform::Window* first = k.open();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Visible());
    EXPECT_EQ(k.key->FillColor(), k.resting);
    Press(k.down, k.up, k.key);
    EXPECT_EQ(k.open(), first) << "the same window again";
  }
}

// Below the last row a list paints row slots through its background handler;
// a handler that looks at cells of such a row leaves the slot plain.
TEST(ListRoom, SlotsBelowTheRowsUseTheBackgroundHandler) {
  QWidget parent;
  platform::Listbox list(&parent);
  list.resize(200, 100);
  list.SetDefaultRowHeight(18);
  list.AddRow(std::vector<std::string>{"a"});
  list.CellBackgroundPaint = [](platform::Listbox& l, platform::Graphics& g, int32_t row, int32_t column) {
    (void)l.Cell(row, column);  // throws for every slot below the last row
    g.SetForeColor(platform::Color::FromHex(0x102030));
    g.FillRect(0, 0, g.Width(), g.Height());
    return false;
  };
  QImage shown = list.grab().toImage();
  EXPECT_EQ(shown.pixelColor(100, 2 + 9), QColor(0x10, 0x20, 0x30)) << "the row itself";
  EXPECT_NE(shown.pixelColor(100, 2 + 18 + 9), QColor(0x10, 0x20, 0x30)) << "a plain slot";

  list.CellBackgroundPaint = [](platform::Listbox&, platform::Graphics& g, int32_t row, int32_t) {
    g.SetForeColor(platform::Color::FromHex(row == 3 ? 0x00FF00 : 0x000000));
    g.FillRect(0, 0, g.Width(), g.Height());
    return false;
  };
  shown = list.grab().toImage();
  EXPECT_EQ(shown.pixelColor(100, 2 + 3 * 18 + 9), QColor(0, 255, 0)) << "slot 3";
}
