/*
 * Exercises the Listbox control through its own API and through synthetic Qt input sent to its
 * inner item view. It covers string cells (including columns beyond ColumnCount), check-box cells,
 * and the selection with its Change, CountChanged and CellClick callbacks. It also covers bulk
 * adds and removals, lasting row keys, sorting, column widths from width text, hit testing, drag
 * reordering, paint hooks, keys, copying, and a timed fill and sort of 50,000 rows. The fixture
 * lays out a shown 331 x 245 list before each test, and its helpers assume the list is scrolled to
 * the top.
 */
#include "platform/controls/Listbox.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/drawing/Graphics.h"

namespace platform {
namespace {

// Must match the SetDefaultRowHeight call in SetUp: every y coordinate and row crop below is a
// multiple of it.
constexpr int kRowHeight = 18;
// Gap between list coordinates and the rows' area. RowFromXY and the image crops work in list
// coordinates, while Mouse and CellCentre use viewport coordinates, which start inside the border.
constexpr int kBorder = 1;

// A list of songs: a check box, the title, the file name and a hidden
// location column, 331 x 245 with a 1-pixel border.
class ListboxTest : public ::testing::Test {
 protected:
  // Column 0 holds check boxes, and the width text names only two columns, so column 2 gets no
  // width (see ColumnWidthsComeFromTheWidthText); column 3 lies beyond ColumnCount altogether, yet
  // its cells are still stored.
  void SetUp() override {
    window_.resize(400, 300);
    list_ = new Listbox(&window_);
    list_->resize(331, 245);
    list_->SetColumnCount(3);
    list_->SetDefaultRowHeight(kRowHeight);
    list_->SetColumnType(0, Listbox::kTypeCheckBox);
    list_->SetColumnWidths("7%,93%");
    // Every test counts Change calls through changes_, including those caused by selections made
    // in helpers and by synthetic clicks.
    list_->Change = [this](Listbox&) { ++changes_; };
    // Showing the window and processing events first gives the view its real size, which the
    // width, hit-test and grab checks rely on.
    window_.show();
    QApplication::processEvents();
  }

  // Appends an empty row and fills columns 1 to 3, leaving check-box cell 0 empty; column 3 is
  // built from the title so tests can confirm that a row's hidden cell moved with it.
  void AddSong(const std::string& title, const std::string& file) {
    list_->AddRow("");
    const int row = list_->LastIndex();
    list_->SetCell(row, 1, title);
    list_->SetCell(row, 2, file);
    list_->SetCell(row, 3, "/music/" + title);
  }

  // Reads one column top to bottom through Cell, so it also reads hidden columns.
  std::vector<std::string> Column(int column) const {
    std::vector<std::string> texts;
    for (int r = 0; r < list_->ListCount(); ++r) texts.push_back(list_->Cell(r, column));
    return texts;
  }

  // Mouse events go to the viewport of the first QAbstractItemView inside the Listbox, since item
  // views take their mouse input there.
  QWidget* Viewport() const { return list_->findChild<QAbstractItemView*>()->viewport(); }

  // The changed button is LeftButton for presses, releases and double clicks, and NoButton for
  // moves; callers pass the held buttons, and pass NoButton on release because nothing is held
  // once it ends.
  void Mouse(QEvent::Type type, QPoint at, Qt::MouseButtons buttons = Qt::LeftButton) {
    QWidget* viewport = Viewport();
    QMouseEvent event(type, at, viewport->mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
  }

  // The middle of a cell, in viewport coordinates.
  QPoint CellCentre(int row, int column) const {
    // Adds up the widths of the earlier columns and ignores scrolling; with widths 23 and 306,
    // CellCentre(1, 0) is (11, 27) and CellCentre(0, 1) is (176, 9).
    int x = 0;
    for (int c = 0; c < column; ++c) x += list_->ColumnWidth(c);
    return QPoint(x + list_->ColumnWidth(column) / 2, row * kRowHeight + kRowHeight / 2);
  }

  QWidget window_;
  // Created in SetUp with window_ as its Qt parent; the fixture keeps only this pointer.
  Listbox* list_ = nullptr;
  int changes_ = 0;
};

TEST_F(ListboxTest, RowsKeepEveryCellIncludingColumnsNotShown) {
  AddSong("One", "1.mp3");
  AddSong("Two", "2.mp3");
  EXPECT_EQ(list_->ListCount(), 2);
  EXPECT_EQ(list_->LastIndex(), 1);
  EXPECT_EQ(list_->ColumnCount(), 3);
  // Column 3 keeps its text although ColumnCount is 3, and an unset column such as 200 reads as
  // empty instead of throwing, unlike the negative or kMaxColumns columns in the next test.
  EXPECT_EQ(list_->Cell(1, 3), "/music/Two");
  EXPECT_EQ(list_->Cell(1, 0), "");
  EXPECT_EQ(list_->Cell(0, 200), "");
  // Check state is per row: checking row 1 leaves row 0 unchecked.
  EXPECT_FALSE(list_->CellCheck(1, 0));
  list_->SetCellCheck(1, 0, true);
  EXPECT_TRUE(list_->CellCheck(1, 0));
  EXPECT_FALSE(list_->CellCheck(0, 0));
}

TEST_F(ListboxTest, OutOfRangeRowsAndColumnsThrow) {
  AddSong("One", "1.mp3");
  // With one row, row 1 is already out of range. Each failing call throws OutOfBoundsException
  // and, as the last check shows, leaves the row in place.
  EXPECT_THROW(list_->Cell(1, 0), OutOfBoundsException);
  EXPECT_THROW(list_->Cell(-1, 0), OutOfBoundsException);
  EXPECT_THROW(list_->Cell(0, -1), OutOfBoundsException);
  EXPECT_THROW(list_->SetCell(0, Listbox::kMaxColumns, "x"), OutOfBoundsException);
  EXPECT_THROW(list_->CellCheck(2, 0), OutOfBoundsException);
  EXPECT_THROW(list_->RemoveRow(1), OutOfBoundsException);
  EXPECT_THROW(list_->RemoveRow(-1), OutOfBoundsException);
  EXPECT_THROW(list_->SetListIndex(1), OutOfBoundsException);
  EXPECT_EQ(list_->ListCount(), 1);
}

TEST_F(ListboxTest, RemovingRowsMovesLaterRowsUpAndFollowsTheSelection) {
  for (const char* t : {"A", "B", "C", "D"}) AddSong(t, t);
  list_->SetCellCheck(3, 0, true);
  // Selecting C fires Change once.
  list_->SetListIndex(2);
  EXPECT_EQ(changes_, 1);
  list_->RemoveRow(0);  // before the selected row: it stays selected
  EXPECT_EQ(Column(1), (std::vector<std::string>{"B", "C", "D"}));
  EXPECT_EQ(list_->Cell(2, 3), "/music/D");
  EXPECT_TRUE(list_->CellCheck(2, 0));
  // The index drops from 2 to 1 with no Change, since the selected row is the same.
  EXPECT_EQ(list_->ListIndex(), 1);
  EXPECT_EQ(changes_, 1);
  AddSong("E", "E");  // adding leaves the selection alone
  EXPECT_EQ(changes_, 1);
  list_->RemoveRow(1);  // the selected row itself
  EXPECT_EQ(list_->ListIndex(), -1);
  // Losing the selection fires Change, bringing the count to 2.
  EXPECT_EQ(changes_, 2);
  EXPECT_EQ(list_->LastIndex(), 2);
  list_->SetListIndex(0);
  list_->DeleteAllRows();
  EXPECT_EQ(list_->ListCount(), 0);
  EXPECT_EQ(list_->ListIndex(), -1);
  EXPECT_EQ(list_->LastIndex(), -1);
  // SetListIndex(0) and the selection lost in DeleteAllRows add one Change each: 2 + 2 = 4.
  EXPECT_EQ(changes_, 4);
}

// Removing many rows at once: exactly those rows go, in one pass (the view
// is told once), the selected row stays selected where it survives, and
// CountChanged follows every change of the number of rows.
TEST_F(ListboxTest, RemoveRowsTakesManyRowsInOnePass) {
  struct Case {
    const char* label;
    std::vector<int32_t> rows;
    std::vector<std::string> left;
    int32_t selectedAfter;
  };
  // Every case starts from rows A to F with C selected and E checked. Removing 1, 2 and 3 takes B,
  // C and D and the selection with them. The second case removes F, A and D and ignores the
  // repeated 3, the -1 and the 99, leaving C at index 1. An empty list changes nothing.
  const Case cases[] = {
      {"a block", {1, 2, 3}, {"A", "E", "F"}, -1},
      {"scattered, in any order, with repeats and strays", {5, 0, 3, 3, -1, 99}, {"B", "C", "E"}, 1},
      {"none", {}, {"A", "B", "C", "D", "E", "F"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    list_->DeleteAllRows();
    for (const char* t : {"A", "B", "C", "D", "E", "F"}) AddSong(t, t);
    list_->SetCellCheck(4, 0, true);
    list_->SetListIndex(2);
    int counts = 0, told = 0;
    // The count must already show the whole removal when the callback runs, so it is called after
    // the pass, not once per row.
    list_->CountChanged = [&](Listbox& l) {
      ++counts;
      EXPECT_EQ(l.ListCount(), static_cast<int32_t>(c.left.size()));
    };
    // The removal may reach the view as one rowsRemoved or as one modelReset; both are counted,
    // and exactly one signal is expected.
    QAbstractItemModel* model = list_->findChild<QAbstractItemView*>()->model();
    const auto removed = QObject::connect(model, &QAbstractItemModel::rowsRemoved, [&] { ++told; });
    const auto reset = QObject::connect(model, &QAbstractItemModel::modelReset, [&] { ++told; });
    const int changesBefore = changes_;
    list_->RemoveRows(c.rows);
    QObject::disconnect(removed);
    QObject::disconnect(reset);
    // The callback captures this iteration's locals by reference, so it is cleared before they go
    // out of scope.
    list_->CountChanged = nullptr;
    // Fewer than six rows left means some row was removed.
    const bool any = c.left.size() < 6;
    EXPECT_EQ(Column(1), c.left);
    EXPECT_EQ(told, any ? 1 : 0);
    EXPECT_EQ(counts, any ? 1 : 0);
    EXPECT_EQ(list_->ListIndex(), c.selectedAfter);
    // Change fires only when the selected row itself was removed.
    EXPECT_EQ(changes_ - changesBefore, c.selectedAfter < 0 ? 1 : 0);
    for (int32_t row = 0; row < list_->ListCount(); ++row) {
      EXPECT_EQ(list_->Cell(row, 3), "/music/" + list_->Cell(row, 1));
      // The hidden column 3 and the check on E must have moved with their rows.
      EXPECT_EQ(list_->CellCheck(row, 0), list_->Cell(row, 1) == "E");
    }
  }
}

// Adding many rows at once leaves the list as adding them one by one would,
// and tells the view and CountChanged once.
TEST_F(ListboxTest, AddRowsAppendsLikeAddRowAndTellsOnce) {
  AddSong("A", "A");
  const int32_t selected = 0;
  list_->SetListIndex(selected);
  // Each inner vector gives cells from column 0 on; the short {"", "C"} leaves C's columns 2 and 3
  // empty, as the check on Cell(2, 3) shows.
  std::vector<std::vector<std::string>> rows = {
      {"", "B", "", "/music/B"}, {"", "C"}, {"", "D", "", "/music/D"}};
  int counts = 0, told = 0;
  list_->CountChanged = [&](Listbox& l) {
    ++counts;
    EXPECT_EQ(l.ListCount(), 4);
  };
  QAbstractItemModel* model = list_->findChild<QAbstractItemView*>()->model();
  const auto inserted = QObject::connect(model, &QAbstractItemModel::rowsInserted, [&] { ++told; });
  list_->ReserveRows(3);
  list_->AddRows(rows);
  QObject::disconnect(inserted);
  list_->CountChanged = nullptr;
  // AddRows empties the vector it is given, which is why the second call below has nothing to add.
  EXPECT_TRUE(rows.empty());
  EXPECT_EQ(Column(1), (std::vector<std::string>{"A", "B", "C", "D"}));
  EXPECT_EQ(list_->Cell(3, 3), "/music/D");
  EXPECT_EQ(list_->Cell(2, 3), "");
  EXPECT_EQ(list_->LastIndex(), 3);
  // Appending after the selected row leaves the selection at 0.
  EXPECT_EQ(list_->ListIndex(), selected);
  EXPECT_EQ(counts, 1);
  EXPECT_EQ(told, 1);
  list_->AddRows(rows);  // nothing to add: nothing happens
  EXPECT_EQ(list_->ListCount(), 4);
}

TEST_F(ListboxTest, RowKeysFollowTheirRowsUntilTheyGo) {
  for (const char* t : {"A", "B", "C", "D"}) AddSong(t, t);
  // The keys of D, B and A, in that order.
  const std::vector<uint64_t> keys = {list_->RowKey(3), list_->RowKey(1), list_->RowKey(0)};
  list_->MoveRow(3, 0);  // D A B C
  list_->RemoveRow(1);   // D B C
  // After the move and the removal the rows are D B C; A's key no longer maps to a row and is left
  // out, while D is at 0 and B at 1.
  EXPECT_EQ(list_->RowsOfKeys(keys), (std::vector<int32_t>{0, 1}));
  AddSong("E", "E");
  // The new row E gets a fresh key, not the one the removed A held.
  EXPECT_NE(list_->RowKey(3), keys[2]);  // a key is never used again
  int counts = 0;
  list_->CountChanged = [&](Listbox&) { ++counts; };
  AddSong("F", "F");
  list_->RemoveRow(0);
  list_->DeleteAllRows();
  list_->DeleteAllRows();  // no rows, no change
  // Adding F, removing row 0 and the first DeleteAllRows each change the count once; the SetCell
  // calls inside AddSong and the second, empty DeleteAllRows do not.
  EXPECT_EQ(counts, 3);
}

// A title of any length draws as its start does: only the start that can
// fit is converted and measured, so that a row costs the same to draw
// whatever its title (bench_listbox_paint times it).
TEST_F(ListboxTest, AHugeTitleDrawsLikeItsStart) {
  // UTF-8 text with multibyte characters and a CR LF pair, repeated to build both titles.
  const std::string words = "Bl\xC3\xA4" "ck \xE2\x80\x94 title\r\nwith breaks ";
  std::string start;
  for (int i = 0; i < 10; ++i) start += words;  // more than fits, converted whole
  std::string huge;
  // Reserves 64 << 20 bytes (64 MiB) up front so the loop builds the title without repeated
  // reallocation.
  huge.reserve(64 << 20);
  while (huge.size() < (64u << 20)) huge += words;
  AddSong(huge, "huge");
  AddSong(start, "start");
  AddSong("x", "x");
  // Row 2 holds text that is not valid UTF-8; it is painted in the same grab, which must still
  // finish.
  list_->SetCell(2, 1, std::string(1000, '\xE2') + "end");  // broken UTF-8
  const QImage image = list_->grab().toImage();
  // Crops the first 300 pixels of rows 0 and 1 inside the border, covering the check box and most
  // of the 306-pixel title column; neither row is selected, so only a difference in the drawn
  // titles could make them differ.
  const QImage hugeRow = image.copy(kBorder, kBorder, 300, kRowHeight);
  const QImage startRow = image.copy(kBorder, kBorder + kRowHeight, 300, kRowHeight);
  EXPECT_TRUE(hugeRow == startRow);
}

struct SortCase {
  int direction;
  std::vector<std::string> files;
};

// Runs the sort test once per SortCase, with the same fixture setup as ListboxTest.
class ListboxSortTest : public ListboxTest, public ::testing::WithParamInterface<SortCase> {};

// Letter case is ignored and rows with equal texts keep their order.
TEST_P(ListboxSortTest, SortsOnTheSortedColumnAndRowsMoveWhole) {
  // "A.mp3" is added before "a.mp3", and the expected orders keep A first in both directions, so
  // texts equal apart from letter case keep their added order instead of being reversed.
  const std::vector<std::string> added = {"b.mp3", "", "A.mp3", "a.mp3", "C.mp3"};
  for (const std::string& f : added) AddSong("title " + f, f);
  list_->SetCellCheck(0, 0, true);  // the "b.mp3" row
  list_->SetListIndex(4);           // the "C.mp3" row
  const int changesBefore = changes_;
  // The direction is set on column 2, the column being sorted.
  list_->SetColumnSortDirection(2, GetParam().direction);
  list_->SetSortedColumn(2);
  list_->Sort();
  EXPECT_EQ(Column(2), GetParam().files);
  for (int r = 0; r < list_->ListCount(); ++r) {
    const std::string file = list_->Cell(r, 2);
    EXPECT_EQ(list_->Cell(r, 1), "title " + file);
    EXPECT_EQ(list_->Cell(r, 3), "/music/title " + file);
    EXPECT_EQ(list_->CellCheck(r, 0), file == "b.mp3");
    EXPECT_EQ(list_->Selected(r), file == "C.mp3");
  }
  // Sorting moves the selected and checked rows with their data and fires no Change.
  EXPECT_EQ(changes_, changesBefore);
}

// Ascending puts the empty file name first; descending reverses that, except that the A/a pair
// stays in added order.
INSTANTIATE_TEST_SUITE_P(
    BothDirections, ListboxSortTest,
    ::testing::Values(SortCase{Listbox::kSortAscending, {"", "A.mp3", "a.mp3", "b.mp3", "C.mp3"}},
                      SortCase{Listbox::kSortDescending, {"C.mp3", "b.mp3", "A.mp3", "a.mp3", ""}}));

TEST_F(ListboxTest, SortUsesTheSortedColumnsOwnDirection) {
  for (const char* f : {"z.mp3", "", "m.mp3"}) AddSong(f, f);
  // A direction set on column 0 does not affect sorting on column 2, which sorts ascending here.
  list_->SetColumnSortDirection(0, Listbox::kSortDescending);
  list_->SetSortedColumn(2);
  list_->Sort();
  EXPECT_EQ(Column(2), (std::vector<std::string>{"", "m.mp3", "z.mp3"}));
}

struct WidthCase {
  const char* widths;
  std::vector<int> expected;
};

// The rows' area is 331 - 2 border pixels = 329 wide.
TEST_F(ListboxTest, ColumnWidthsComeFromTheWidthText) {
  // For example, "7%,93%" gives 7% of 329 = 23 and 306 for the rest. No text splits 329 three ways
  // as 110 + 109 + 110. "40,*,2*" leaves 289 after the fixed 40, shared 1:2 as 96 and 193. "50%"
  // takes 165, and the two unnamed columns share the remaining 164 as 82 each.
  const WidthCase cases[] = {
      {"7%,93%", {23, 306, 0}},
      {"100%,0%", {329, 0, 0}},
      {"", {110, 109, 110}},
      {"40,*,2*", {40, 96, 193}},
      {"50%", {165, 82, 82}},
  };
  for (const WidthCase& c : cases) {
    list_->SetColumnWidths(c.widths);
    std::vector<int> got;
    for (int col = 0; col < 3; ++col) got.push_back(list_->ColumnWidth(col));
    EXPECT_EQ(got, c.expected) << "widths \"" << c.widths << "\"";
  }
}

TEST_F(ListboxTest, ColumnWidthsFollowTheVisibleWidth) {
  list_->resize(201, 245);
  QApplication::processEvents();
  // At width 201 the rows' area is 199; 7% of 199 is 13.93, giving 14, and columns 0 and 1
  // together fill all 199 pixels.
  EXPECT_EQ(list_->ColumnWidth(0) + list_->ColumnWidth(1), 199);
  EXPECT_EQ(list_->ColumnWidth(0), 14);
  // Enough rows for the vertical scroll bar: the columns share what is left.
  for (int i = 0; i < 40; ++i) AddSong("song", "f");
  // Layout first, then the scroll bar, which appears on a queued call.
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_EQ(list_->ColumnWidth(0) + list_->ColumnWidth(1) + list_->ColumnWidth(2),
            Viewport()->width());
  // Forty 18-pixel rows exceed the list height, so the scroll bar takes part of the 199, and the
  // three columns together fill exactly the narrower viewport.
  EXPECT_LT(Viewport()->width(), 199);
}

TEST_F(ListboxTest, RowAndColumnFromPointsInListCoordinates) {
  for (const char* t : {"A", "B", "C"}) AddSong(t, t);
  struct Case {
    int x, y, row, column;
  };
  // Points are in list coordinates, border included. Below the last row the column is still found;
  // on the border or outside the list both results are -1, and y = 400 lies past the list's
  // 245-pixel height.
  const Case cases[] = {
      {kBorder + 5, kBorder + 2, 0, 0},
      {kBorder + 30, kBorder + 2 * kRowHeight + 5, 2, 1},
      {kBorder + 30, kBorder + 3 * kRowHeight + 5, -1, 1},  // below the last row
      {0, kBorder + 2, -1, -1},                             // on the border
      {-10, -10, -1, -1},
      {kBorder + 30, 400, -1, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(list_->RowFromXY(c.x, c.y), c.row) << c.x << "," << c.y;
    EXPECT_EQ(list_->ColumnFromXY(c.x, c.y), c.column) << c.x << "," << c.y;
  }
}

TEST_F(ListboxTest, AClickSelectsTheRowAndTogglesItsCheckBox) {
  for (const char* t : {"A", "B"}) AddSong(t, t);
  std::vector<std::vector<int>> clicks;
  // Records each call and returns false, so the click goes on to select the row and toggle its
  // box.
  list_->CellClick = [&](Listbox&, int32_t row, int32_t column, int32_t x, int32_t y) {
    clicks.push_back({row, column, x, y});
    return false;
  };
  Mouse(QEvent::MouseButtonPress, CellCentre(1, 0));
  Mouse(QEvent::MouseButtonRelease, CellCentre(1, 0), Qt::NoButton);
  ASSERT_EQ(clicks.size(), 1u);
  // Row 1, column 0, at a point relative to the cell: half of the 23-pixel column is 11, and half
  // the row height is 9.
  EXPECT_EQ(clicks[0], (std::vector<int>{1, 0, 11, kRowHeight / 2}));
  EXPECT_EQ(list_->ListIndex(), 1);
  EXPECT_TRUE(list_->CellCheck(1, 0));
  // The press and release on row 1 give one CellClick and one Change.
  EXPECT_EQ(changes_, 1);
  // A click on the title selects without touching the box.
  Mouse(QEvent::MouseButtonPress, CellCentre(0, 1));
  Mouse(QEvent::MouseButtonRelease, CellCentre(0, 1), Qt::NoButton);
  EXPECT_EQ(list_->ListIndex(), 0);
  EXPECT_FALSE(list_->CellCheck(0, 0));
}

TEST_F(ListboxTest, ACellClickHandlerThatReturnsTrueTakesTheClick) {
  AddSong("A", "A");
  list_->CellClick = [](Listbox&, int32_t, int32_t, int32_t, int32_t) { return true; };
  Mouse(QEvent::MouseButtonPress, CellCentre(0, 0));
  Mouse(QEvent::MouseButtonRelease, CellCentre(0, 0), Qt::NoButton);
  // Returning true stops both the selection and the toggle, so Change never fires.
  EXPECT_EQ(list_->ListIndex(), -1);
  EXPECT_FALSE(list_->CellCheck(0, 0));
  EXPECT_EQ(changes_, 0);
}

TEST_F(ListboxTest, DraggingARowMovesItWholeWithItsHiddenCells) {
  for (const char* t : {"A", "B", "C", "D", "E"}) AddSong(t, t);
  list_->SetCellCheck(0, 0, true);
  // Presses in the title column, makes a first small move, then moves to the target height and
  // releases there.
  auto drag = [&](int fromRow, int toY) {
    const QPoint start = CellCentre(fromRow, 1);
    Mouse(QEvent::MouseButtonPress, start);
    Mouse(QEvent::MouseMove, start + QPoint(0, 10));
    Mouse(QEvent::MouseMove, QPoint(start.x(), toY));
    Mouse(QEvent::MouseButtonRelease, QPoint(start.x(), toY), Qt::NoButton);
  };
  // y = 2 * 18 + 14 = 50 is in the lower part of row C (36 to 54), so the drop lands after C.
  drag(0, 2 * kRowHeight + 14);  // row A into the gap below row C
  EXPECT_EQ(Column(1), (std::vector<std::string>{"A", "B", "C", "D", "E"}));  // reorder is off

  list_->SetEnableDragReorder(true);
  drag(0, 2 * kRowHeight + 14);
  EXPECT_EQ(Column(1), (std::vector<std::string>{"B", "C", "A", "D", "E"}));
  for (int r = 0; r < list_->ListCount(); ++r) {
    EXPECT_EQ(list_->Cell(r, 3), "/music/" + list_->Cell(r, 1));
    EXPECT_EQ(list_->CellCheck(r, 0), list_->Cell(r, 1) == "A");
  }
  // A lands at index 2 and keeps the selection.
  EXPECT_EQ(list_->ListIndex(), 2);  // the dragged row stays selected
  const int changesAfterPress = changes_;
  // y = 2 is in the upper part of row 0, so E lands first.
  drag(4, 2);  // row E to the top
  EXPECT_EQ(Column(1), (std::vector<std::string>{"E", "B", "C", "A", "D"}));
  EXPECT_EQ(changes_, changesAfterPress + 1);  // only the press on E changed the selection
  // MoveRow(0, 4) moves E from the top back to the last place.
  list_->MoveRow(0, 4);
  EXPECT_EQ(Column(1), (std::vector<std::string>{"B", "C", "A", "D", "E"}));
}

TEST_F(ListboxTest, PaintHandlersDrawStripedRowsWithWhiteText) {
  for (const char* t : {"A", "B", "C"}) AddSong(t, t);
  std::vector<int> backgroundRows;
  // Fills each cell with one of two greys chosen by row parity and returns false, so the default
  // drawing continues.
  list_->CellBackgroundPaint = [&](Listbox&, Graphics& g, int32_t row, int32_t) {
    backgroundRows.push_back(row);
    g.SetForeColor(row % 2 == 0 ? Color::FromHex(0x444444) : Color::FromHex(0x545454));
    g.FillRect(0, 0, g.Width(), g.Height());
    return false;
  };
  int textCalls = 0;
  // Sets the text colour to white and returns false, so the default text drawing uses that colour.
  list_->CellTextPaint = [&](Listbox&, Graphics& g, int32_t, int32_t, int32_t x, int32_t y) {
    ++textCalls;
    EXPECT_GT(x, 0);
    EXPECT_GT(y, 0);
    g.SetForeColor(Color::FromHex(0xFFFFFF));
    return false;
  };
  // Row 2 is selected so that its background can be checked against the stripe it would otherwise
  // get.
  list_->SetListIndex(2);
  const QImage image = list_->grab().toImage();
  EXPECT_FALSE(backgroundRows.empty());
  EXPECT_GT(textCalls, 0);
  const int x = kBorder + 300;  // right of any title text
  // Samples one pixel below each row's top edge; the mask drops the alpha byte of the QRgb value.
  auto at = [&](int row) { return image.pixel(x, kBorder + row * kRowHeight + 1) & 0xFFFFFF; };
  EXPECT_EQ(at(0), 0x444444u);
  EXPECT_EQ(at(1), 0x545454u);
  EXPECT_NE(at(2), 0x444444u);  // the selected row shows the highlight
  // The title of row 0 is drawn in white.
  bool white = false;
  // Scans a strip of row 0's title column, which starts at kBorder + 23.
  for (int px = kBorder + 25; px < kBorder + 60; ++px) {
    for (int py = kBorder; py < kBorder + kRowHeight; ++py) {
      white = white || (image.pixel(px, py) & 0xFFFFFF) == 0xFFFFFF;
    }
  }
  EXPECT_TRUE(white);
}

TEST_F(ListboxTest, KeyDownGetsDeleteKeysAsControlCharacters) {
  for (const char* t : {"A", "B"}) AddSong(t, t);
  list_->SetListIndex(0);
  std::vector<std::string> keys;
  // A delete key removes the selected row.
  list_->KeyDown = [&](Listbox& l, const std::string& key) {
    keys.push_back(key);
    // A backspace (8) or delete (127) character removes the selected row; the later "x" is only
    // recorded, and by then nothing is selected.
    if ((key[0] == 8 || key[0] == 127) && l.ListIndex() >= 0) l.RemoveRow(l.ListIndex());
    return false;
  };
  QWidget* view = list_->findChild<QAbstractItemView*>();
  // Each press carries the text the handler receives, so Backspace arrives as "\b".
  for (auto [code, text] : {std::pair{Qt::Key_Backspace, "\b"}, std::pair{Qt::Key_X, "x"}}) {
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, QString::fromLatin1(text));
    QApplication::sendEvent(view, &press);
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"\x08", "x"}));
  // Only A, the selected row, was removed.
  EXPECT_EQ(Column(1), (std::vector<std::string>{"B"}));
}

// The copy key copies what the selected row shows: the texts of the columns
// with some width, tab-separated, the empty check-box cell and the columns
// not shown left out, a line break as the blank drawn for it.
TEST_F(ListboxTest, TheCopyKeyCopiesWhatTheSelectedRowShows) {
  AddSong("One", "1.mp3");
  // The line break in this title is copied as a space.
  AddSong("Two\nlines", "2.mp3");
  list_->SetListIndex(1);
  QWidget* view = list_->findChild<QAbstractItemView*>();
  // With "7%,93%" column 2 has no width and is left out; with three widths it is shown and follows
  // a tab.
  for (auto [widths, copied] :
       {std::pair{"7%,93%", "Two lines"}, std::pair{"7%,50%,43%", "Two lines\t2.mp3"}}) {
    SCOPED_TRACE(widths);
    list_->SetColumnWidths(widths);
    // Seeding the clipboard means a key press that copied nothing would leave "before" and fail
    // the check.
    QApplication::clipboard()->setText("before");
    QKeyEvent press(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"));
    QApplication::sendEvent(view, &press);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), copied);
  }
}

TEST_F(ListboxTest, DoubleClickIsRaisedAlsoBelowTheRows) {
  AddSong("A", "A");
  int doubleClicks = 0;
  list_->DoubleClick = [&](Listbox&) { ++doubleClicks; };
  // The second point, y = 90, lies below the only row, which spans 0 to 18.
  for (QPoint at : {CellCentre(0, 1), QPoint(50, 5 * kRowHeight)}) {
    Mouse(QEvent::MouseButtonPress, at);
    Mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
    // Each round follows the order in which Qt delivers a double click: press, release,
    // double-click event, release.
    Mouse(QEvent::MouseButtonDblClick, at);
    Mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
  }
  EXPECT_EQ(doubleClicks, 2);
}

// 50,000 rows filled cell by cell, then sorted on the file name.
TEST_F(ListboxTest, FiftyThousandRowsFillAndSortQuickly) {
  using Clock = std::chrono::steady_clock;
  constexpr int kRows = 50000;
  const auto start = Clock::now();
  for (int i = 0; i < kRows; ++i) {
    // 7919 is divisible by neither 2 nor 5, so i * 7919 mod 50000 visits each number from 0 to
    // 49999 once, in scrambled order; the largest product, about 396 million, fits in an int.
    const std::string n = std::to_string((i * 7919) % kRows);
    AddSong("Song " + n, "file " + n + ".mp3");
  }
  // Processing events inside the timing counts the view updates that the fill queued.
  QApplication::processEvents();
  const auto filled = Clock::now();
  list_->SetSortedColumn(2);
  list_->Sort();
  QApplication::processEvents();
  const auto sorted = Clock::now();
  // grab paints the visible part of the list with all 50,000 rows present, and that paint is what
  // gets timed.
  list_->grab();
  const auto painted = Clock::now();
  auto ms = [](auto d) { return std::chrono::duration<double, std::milli>(d).count(); };
  std::printf("[ perf ] %d rows: fill %.0f ms, sort %.0f ms, paint %.0f ms\n", kRows,
              ms(filled - start), ms(sorted - filled), ms(painted - sorted));
  EXPECT_EQ(list_->ListCount(), kRows);
  // Sorting compares text, so "file 0.mp3" comes first.
  EXPECT_EQ(list_->Cell(0, 2), "file 0.mp3");
  // "file 9999.mp3" comes last: after "file 999" its next character '9' sorts above the '.' of
  // "file 999.mp3", and no larger number starts with 9.
  EXPECT_EQ(list_->Cell(kRows - 1, 2), "file 9999.mp3");
#ifndef __SANITIZE_ADDRESS__  // under the sanitizers every allocation records its whole call stack
  EXPECT_LT(ms(filled - start), 5000);
  EXPECT_LT(ms(sorted - filled), 5000);
#endif
}

}  // namespace
}  // namespace platform
