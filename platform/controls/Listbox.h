#pragma once
// A list of rows and columns: text cells, check-box columns, a sort on one
// column, cell paint events (striped rows), and reordering of whole rows by
// dragging them.
//
// Rows and columns count from 0. A row keeps a text and a check state for
// any column below kMaxColumns, also for columns at or beyond ColumnCount:
// those travel with the row (through sorting, dragging and removals) but are
// never drawn. A row number outside 0..ListCount-1, or a column outside
// 0..kMaxColumns-1, throws OutOfBoundsException.
//
// Selection is one row or none. Change is raised whenever the selected row
// becomes another row or none, whether by a click, the keyboard, ListIndex or
// the removal of the selected row; adding, sorting or dragging rows leaves the
// selected row selected and raises nothing. The copy key (Ctrl+C) with the
// keyboard in the list, after KeyDown has passed it on, puts the texts the
// selected row shows on the clipboard (the shown columns' non-empty texts,
// tab-separated); the menu bar's Copy does not take it from the list.
//
// Sort compares the texts of the sorted column without regard to letter case
// (Unicode case folding, then code-unit order) and keeps rows with equal
// texts in their previous order, in either direction.
//
// Each visible cell is painted in this order: the plain background, the
// CellBackgroundPaint handler (on a Graphics the size of the cell), the
// selection highlight unless that handler returned true, the check box of a
// check-box column, the CellTextPaint handler (which may change the Graphics'
// ForeColor), and the cell text in that colour unless that handler returned
// true. The room below the last row is painted in row slots too, numbered on
// from ListCount: the plain background and CellBackgroundPaint only, so a
// striped list looks striped down to its bottom edge, also when empty. A
// handler that throws for such a row (it looked at cells that do not exist)
// leaves that slot plain.

#include <QImage>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/Control.h"
#include "platform/controls/TextStyled.h"

class QModelIndex;
class QPainter;
class QStyleOptionViewItem;

namespace platform {

class Graphics;

class Listbox : public RectControl, public TextStyled {
  Q_OBJECT
 public:
  static constexpr int32_t kMaxColumns = 256;
  // Column types.
  static constexpr int32_t kTypeDefault = 0;
  static constexpr int32_t kTypeNormal = 1;
  static constexpr int32_t kTypeCheckBox = 2;
  // Column sort directions; a column with kSortNone is never reordered by Sort.
  static constexpr int32_t kSortDescending = -1;
  static constexpr int32_t kSortNone = 0;
  static constexpr int32_t kSortAscending = 1;

  explicit Listbox(QWidget* parent);
  ~Listbox() override;
  std::string_view ClassName() const override { return "Listbox"; }

  // Rows.
  int32_t ListCount() const;
  // The number of the row added last by AddRow (followed as rows move), or
  // -1 when that row is gone or none has been added.
  int32_t LastIndex() const;
  // Appends a row whose column 0 is `text`; every other cell is empty and
  // every check box clear.
  void AddRow(const std::string& text);
  // Appends a row with the given cells from column 0 on.
  void AddRow(const std::vector<std::string>& cells);
  // The same, taking over the cells instead of copying them.
  void AddRow(std::vector<std::string>&& cells);
  // Appends many rows at once, as AddRow would one after another, taking
  // over their cells (`rows` is left empty); the view and CountChanged hear
  // of them once.
  void AddRows(std::vector<std::vector<std::string>>& rows);
  // Makes room for `more` rows beyond those there, for a caller about to add
  // that many.
  void ReserveRows(size_t more);
  // Removes the row; the later rows move up by one.
  void RemoveRow(int32_t row);
  // Removes the given rows (in any order; numbers out of range and repeats
  // are passed over) in one pass: the time taken grows with the number of
  // rows in the list, however many go.
  void RemoveRows(const std::vector<int32_t>& rows);
  void DeleteAllRows();
  // Moves a whole row so that it ends up with the number `to`.
  void MoveRow(int32_t from, int32_t to);
  // A key that names the row for as long as it is in the list, wherever it
  // moves; keys are never used twice.
  uint64_t RowKey(int32_t row) const;
  // The rows that the keys name now, in the order of the keys; a key whose
  // row is gone is passed over. One pass over the list.
  std::vector<int32_t> RowsOfKeys(const std::vector<uint64_t>& keys) const;

  // Cells.
  std::string Cell(int32_t row, int32_t column) const;
  void SetCell(int32_t row, int32_t column, const std::string& text);
  bool CellCheck(int32_t row, int32_t column) const;
  void SetCellCheck(int32_t row, int32_t column, bool checked);

  // Selection: the selected row, -1 for none.
  int32_t ListIndex() const;
  void SetListIndex(int32_t row);
  bool Selected(int32_t row) const;

  // Columns shown (1 to kMaxColumns).
  int32_t ColumnCount() const;
  void SetColumnCount(int32_t count);
  // Widths as text, one entry per column separated by commas: "25%" a share
  // of the visible width, "40" pixels, "*" or "2*" a share of what the others
  // leave; a missing or empty entry counts as "*". Recomputed whenever the
  // visible width changes. "" gives every column the same width.
  const std::string& ColumnWidths() const { return columnWidths_; }
  void SetColumnWidths(const std::string& widths);
  // The width in pixels that a shown column has now.
  int32_t ColumnWidth(int32_t column) const;
  int32_t ColumnType(int32_t column) const;
  void SetColumnType(int32_t column, int32_t type);
  bool HasHeading() const { return hasHeading_; }
  void SetHasHeading(bool on);
  std::string Heading(int32_t column) const;
  void SetHeading(int32_t column, const std::string& text);

  // Sorting.
  int32_t ColumnSortDirection(int32_t column) const;
  void SetColumnSortDirection(int32_t column, int32_t direction);
  // The column Sort orders by, -1 for none (HeadingIndex in the design data).
  int32_t SortedColumn() const { return sortedColumn_; }
  void SetSortedColumn(int32_t column);
  void Sort();

  // The row and the column under a point given relative to the list's top
  // left corner. RowFromXY is -1 below the last row; ColumnFromXY gives the
  // column under x at any height and -1 right of the last column. Both are
  // -1 outside the rows' area (on the border, the heading or a scroll bar).
  int32_t RowFromXY(int32_t x, int32_t y) const;
  int32_t ColumnFromXY(int32_t x, int32_t y) const;

  // The first row shown at the top.
  int32_t ScrollPosition() const;
  void SetScrollPosition(int32_t row);

  bool EnableDragReorder() const { return dragReorder_; }
  void SetEnableDragReorder(bool on) { dragReorder_ = on; }
  // Row height in pixels from the design data; -1 follows the font.
  int32_t DefaultRowHeight() const { return defaultRowHeight_; }
  void SetDefaultRowHeight(int32_t height);
  // The row height in use.
  int32_t RowHeight() const;


  bool SetProperty(const std::string& name, const PropertyValue& value) override;

  // Events; each handler gets the list first. A handler with a result that
  // returns false leaves the list its own handling.
  std::function<void(Listbox&)> Change;
  // Raised whenever rows were added or removed (ListCount changed).
  std::function<void(Listbox&)> CountChanged;
  std::function<void(Listbox&)> DoubleClick;
  // The key as text: the typed character, or a control character for
  // Backspace (8), Delete (127), Return (13), Escape (27), Tab (9), the
  // arrows (28 left, 29 right, 30 up, 31 down), Home (1), End (4), Page Up
  // (11) and Page Down (12).
  std::function<bool(Listbox&, const std::string&)> KeyDown;
  // Graphics the size of the cell; row, column.
  std::function<bool(Listbox&, Graphics&, int32_t, int32_t)> CellBackgroundPaint;
  // Graphics the size of the cell; row, column, and the x, y of the text's
  // baseline start within the cell.
  std::function<bool(Listbox&, Graphics&, int32_t, int32_t, int32_t, int32_t)> CellTextPaint;
  // Row, column, and the x, y of the press within the cell. True takes the
  // click: the row is then neither selected nor its check box toggled.
  std::function<bool(Listbox&, int32_t, int32_t, int32_t, int32_t)> CellClick;

 protected:
  void TextStyleChanged() override;

 private:
  class Model;
  class View;
  class Delegate;

  void CheckRow(int32_t row, const char* operation) const;
  static void CheckColumn(int32_t column, const char* operation);
  void ApplyColumnWidths();
  void ApplyScrollBars();
  void ApplyInitialValue(const std::string& text);
  void RefreshRows();
  // Raises Change when the selected row is another one than last time.
  void NoteSelection();
  void NoteCount(int32_t before);
  uint64_t SelectedId() const;
  void PaintCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index);
  // A row slot below the last row.
  void PaintEmptyCell(QPainter* painter, const QRect& r, int32_t row, int32_t column);
  bool ClickCell(int32_t row, int32_t column, int32_t x, int32_t y);

  std::unique_ptr<Model> model_;
  View* view_;
  Delegate* delegate_;
  QImage cellImage_;

  std::string columnWidths_;
  std::vector<int32_t> columnTypes_;
  std::vector<int32_t> sortDirections_;
  int32_t sortedColumn_ = -1;
  bool hasHeading_ = false;
  bool dragReorder_ = false;
  int32_t defaultRowHeight_ = -1;
  bool scrollH_ = false, scrollV_ = true, autoHideScrollbars_ = true;
  int32_t gridH_ = 0, gridV_ = 0;
  int32_t scrollWidth_ = -1;
  bool border_ = true, useFocusRing_ = true, hierarchical_ = false, enableDrag_ = false;
  bool requiresSelection_ = false, columnsResizable_ = false;
  int32_t selectionType_ = 0;
  std::string initialValue_;

  uint64_t lastAddedId_ = 0;
  uint64_t selectedId_ = 0;
  int mutating_ = 0;
};

}  // namespace platform
