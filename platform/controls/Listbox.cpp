/*
 * Listbox keeps its rows in a flat table model, shows them through a tree view without a tree, and
 * paints every cell through PaintCell via a delegate. Each row carries an id from a counter, so
 * the selected, last added and top rows can be found again after removals, moves and sorts.
 * Mutations raise mutating_ around model calls so the selection signal does not raise Change
 * midway; afterwards NoteSelection and NoteCount compare with the stored selected id and the
 * earlier count and raise Change or CountChanged only on a real difference. Column widths are
 * recomputed from the width text on every viewport resize.
 */
#include "platform/controls/Listbox.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPersistentModelIndex>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <unordered_map>

#include "platform/controls/ShapePainting.h"
#include "platform/core/Exceptions.h"
#include "platform/drawing/Fonts.h"
#include "platform/drawing/Graphics.h"
#include "platform/windows/PropertyStream.h"

namespace platform {

namespace {

// The alpha channel is dropped; only red, green and blue pass to Color.
Color FromQColor(const QColor& c) {
  return Color(static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()),
               static_cast<uint8_t>(c.blue()));
}

std::string Trim(std::string_view s) {
  // Only spaces and tabs are trimmed; an all-blank string gives an empty result.
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t");
  return std::string(s.substr(first, last - first + 1));
}

std::vector<std::string> Split(std::string_view s, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t end = s.find(separator, start);
    // Every separator adds a part: "a,,b" gives "a", "" and "b", and an empty input gives one
    // empty part.
    parts.emplace_back(s.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// A non-negative finite number that fills the whole text, or -1.
double ParseAmount(const std::string& text) {
  if (text.empty()) return -1;
  char* end = nullptr;
  // strtod must consume the whole text: "12px" stops at "p" and gives -1, as do negative, infinite
  // and NaN values.
  const double v = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || !std::isfinite(v) || v < 0) return -1;
  return v;
}

// Pixel widths of `columns` columns sharing `total` pixels as the width text
// says. Exact shares are rounded at their running sums, so the widths add up
// to the rounded total of the shares.
std::vector<int> ComputeColumnWidths(const std::string& widthText, int columns, int total) {
  enum class Kind { Share, Pixels, Percent };
  struct Entry {
    Kind kind = Kind::Share;
    double amount = 1;
  };
  // Every column starts as one share, so a missing, empty or unreadable entry splits the leftover
  // room evenly with the other shares.
  std::vector<Entry> entries(columns);
  if (!widthText.empty()) {
    const std::vector<std::string> parts = Split(widthText, ',');
    for (int c = 0; c < columns && c < static_cast<int>(parts.size()); ++c) {
      const std::string token = Trim(parts[c]);
      if (token.empty()) continue;
      Entry e;
      if (token.back() == '%') {
        e = {Kind::Percent, ParseAmount(token.substr(0, token.size() - 1))};
      } else if (token.back() == '*') {
        const std::string count = token.substr(0, token.size() - 1);
        // A bare "*" is one share; "2*" is two.
        e = {Kind::Share, count.empty() ? 1.0 : ParseAmount(count)};
      } else {
        e = {Kind::Pixels, ParseAmount(token)};
      }
      // An entry whose number did not parse (-1) leaves the column at its default single share.
      if (e.amount >= 0) entries[c] = e;
    }
  }
  double fixed = 0, shares = 0;
  for (const Entry& e : entries) {
    if (e.kind == Kind::Pixels) fixed += e.amount;
    if (e.kind == Kind::Percent) fixed += total * e.amount / 100.0;
    if (e.kind == Kind::Share) shares += e.amount;
  }
  // Pixel and percent widths are taken first; shares split what remains, and get nothing when
  // those widths already exceed the total.
  const double left = std::max(0.0, total - fixed);
  std::vector<int> widths(columns);
  double sum = 0;
  long previous = 0;
  for (int c = 0; c < columns; ++c) {
    const Entry& e = entries[c];
    double w = e.amount;
    if (e.kind == Kind::Percent) w = total * e.amount / 100.0;
    if (e.kind == Kind::Share) w = shares > 0 ? left * e.amount / shares : 0;
    sum += w;
    // Example: total 300 and text "100,*,2*" give fixed 100, left 200, 3 shares; widths 100,
    // 66.67, 133.33 have running sums 100, 166.67, 300, which round to 100, 167, 300 and give
    // columns 100, 67, 133 adding up to 300. The 1e9 cap keeps lround within range.
    const long edge = std::lround(std::min(sum, 1e9));
    widths[c] = static_cast<int>(std::max(0L, edge - previous));
    previous = edge;
  }
  return widths;
}

// The start of a cell's text that can show in `room` pixels. Every
// character that shows is at least one pixel wide and takes at most four
// bytes, so no more than 4 * room bytes can fit: only those are converted
// and measured, and a row costs the same to draw whatever the length of its
// text. A text cut here ends in an ellipsis, which eliding keeps or moves
// to where the text is cut for the room.
QString ShownStart(const std::string& text, int room) {
  // Example: room 10 gives a limit of 44 bytes; a 50-byte text is cut at or before byte 44 and
  // gets an ellipsis.
  const size_t limit = static_cast<size_t>(room) * 4 + 4;
  if (text.size() <= limit) return QString::fromStdString(text);
  size_t cut = limit;
  // Not inside a character: back to the start of the one that is cut.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  QString start = QString::fromUtf8(text.data(), static_cast<qsizetype>(cut));
  start.append(QChar(0x2026));
  return start;
}

// The key as the list's KeyDown event spells it.
std::string KeyText(const QKeyEvent& e) {
  switch (e.key()) {
    // Special keys map to fixed control characters; any other key gives the text Qt reports, which
    // is empty for keys such as Shift, and an empty key is not offered to KeyDown.
    case Qt::Key_Backspace: return "\x08";
    case Qt::Key_Delete: return "\x7F";
    case Qt::Key_Return:
    case Qt::Key_Enter: return "\r";
    case Qt::Key_Escape: return "\x1B";
    case Qt::Key_Tab: return "\t";
    case Qt::Key_Left: return "\x1C";
    case Qt::Key_Right: return "\x1D";
    case Qt::Key_Up: return "\x1E";
    case Qt::Key_Down: return "\x1F";
    case Qt::Key_Home: return "\x01";
    case Qt::Key_End: return "\x04";
    case Qt::Key_PageUp: return "\x0B";
    case Qt::Key_PageDown: return "\x0C";
    default: return e.text().toStdString();
  }
}

}  // namespace

// The rows, flat: every cell of a row (shown or not) and its check states.
// Each row has an id of its own, so the selected row can be followed.
class Listbox::Model : public QAbstractTableModel {
 public:
  // checks is indexed by column and may be shorter than the column count or the cells; missing
  // entries read as unchecked.
  struct Row {
    uint64_t id = 0;
    std::vector<std::string> cells;
    std::vector<bool> checks;
  };

  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    // A flat table: only the invisible root has children.
    return parent.isValid() ? 0 : static_cast<int>(rows.size());
  }
  int columnCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : columns;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    // Only display text is served; check boxes, colours and the drawn text come from the delegate
    // and PaintCell.
    if (!index.isValid() || role != Qt::DisplayRole) return {};
    return QString::fromStdString(Text(index.row(), index.column()));
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0) return {};
    // A column without a stored heading shows an empty one.
    return section < static_cast<int>(headings.size()) ? QString::fromStdString(headings[section])
                                                        : QString();
  }
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
  }

  const std::string& Text(int row, int column) const {
    static const std::string kEmpty;
    const Row& r = rows[row];
    // Rows store cells only up to the last one set; columns past that read as the shared static
    // empty string.
    return column < static_cast<int>(r.cells.size()) ? r.cells[column] : kEmpty;
  }

  // A new row with its own key, taking over the cells (at most kMaxColumns).
  Row NewRow(std::vector<std::string>&& cells) {
    Row row;
    // Ids start at 1 and only grow, so 0 can stand for no row in lastAddedId_ and selectedId_.
    row.id = nextId++;
    row.cells = std::move(cells);
    if (row.cells.size() > static_cast<size_t>(kMaxColumns)) row.cells.resize(kMaxColumns);
    return row;
  }
  void Append(Row row) {
    const int n = rowCount();
    beginInsertRows(QModelIndex(), n, n);
    rows.push_back(std::move(row));
    endInsertRows();
  }
  // Appends the rows in one insertion. The room grows as for single rows
  // (at least doubling), so that batch after batch does not copy every row
  // each time.
  void AppendMany(std::vector<Row>& batch) {
    if (batch.empty()) return;
    const int n = rowCount();
    const size_t needed = rows.size() + batch.size();
    // Example: 1000 rows with capacity 1024 and a batch of 100 need 1100, so the room grows to
    // 2048.
    if (rows.capacity() < needed) rows.reserve(std::max(needed, rows.capacity() * 2));
    beginInsertRows(QModelIndex(), n, n + static_cast<int>(batch.size()) - 1);
    for (Row& row : batch) rows.push_back(std::move(row));
    endInsertRows();
    batch.clear();
  }
  void Remove(int row) {
    beginRemoveRows(QModelIndex(), row, row);
    rows.erase(rows.begin() + row);
    endRemoveRows();
  }
  void Clear() {
    beginResetModel();
    rows.clear();
    endResetModel();
  }
  // Removes every row whose flag is set, in one pass, telling the view once.
  void RemoveFlagged(const std::vector<bool>& gone) {
    // gone holds one flag per row; first, last and count tell whether the flagged rows form one
    // block.
    int first = -1, last = -1, count = 0;
    for (int i = 0; i < static_cast<int>(gone.size()); ++i) {
      if (!gone[i]) continue;
      if (first < 0) first = i;
      last = i;
      ++count;
    }
    if (count == 0) return;
    if (last - first + 1 == count) {
      // One block of rows: the view is told which.
      beginRemoveRows(QModelIndex(), first, last);
      rows.erase(rows.begin() + first, rows.begin() + last + 1);
      endRemoveRows();
      return;
    }
    // Scattered rows: one reset replaces many removals, and kept rows are compacted in their
    // order. The reset loses the view's selection and scroll, which RemoveRows restores by id.
    beginResetModel();
    size_t kept = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
      if (gone[i]) continue;
      if (kept != i) rows[kept] = std::move(rows[i]);
      ++kept;
    }
    rows.resize(kept);
    endResetModel();
  }
  void Move(int from, int to) {
    // Qt's destination is the row before which the moved row goes, counted before the move, hence
    // to + 1 when moving down. Example: moving row 1 to 3 passes 4, and rotate turns rows 1 to 3
    // from A, B, C into B, C, A.
    beginMoveRows(QModelIndex(), from, from, QModelIndex(), to > from ? to + 1 : to);
    if (to > from) {
      std::rotate(rows.begin() + from, rows.begin() + from + 1, rows.begin() + to + 1);
    } else {
      std::rotate(rows.begin() + to, rows.begin() + from, rows.begin() + from + 1);
    }
    endMoveRows();
  }
  // New row i is old row order[i]; the selection and other persistent
  // indexes follow their rows.
  void Reorder(const std::vector<int>& order) {
    emit layoutAboutToBeChanged();
    std::vector<int> newRow(order.size());
    // newRow inverts the order: old row order[i] now sits at i, which the persistent indexes use
    // below.
    for (size_t i = 0; i < order.size(); ++i) newRow[order[i]] = static_cast<int>(i);
    // Row i takes the row at order[i]: each cycle of the permutation is
    // followed in place, so no second array of rows is made.
    std::vector<bool> placed(order.size(), false);
    for (size_t start = 0; start < order.size(); ++start) {
      if (placed[start]) continue;
      Row held = std::move(rows[start]);
      size_t at = start;
      // Example: order {2, 0, 1} holds row 0; row 0 takes row 2, row 2 takes row 1, and at row 1
      // order points back to 0, so row 1 takes the held row.
      while (static_cast<size_t>(order[at]) != start) {
        const size_t from = static_cast<size_t>(order[at]);
        rows[at] = std::move(rows[from]);
        placed[at] = true;
        at = from;
      }
      rows[at] = std::move(held);
      placed[at] = true;
    }
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    // Every persistent index, the selection's included, is pointed at its row's new place in the
    // same column.
    for (const QModelIndex& i : from) to.append(index(newRow[i.row()], i.column()));
    changePersistentIndexList(from, to);
    emit layoutChanged();
  }
  void SetColumns(int n) {
    // Columns are only a count: cells beyond it stay stored in the rows and show again when the
    // count grows.
    if (n > columns) {
      beginInsertColumns(QModelIndex(), columns, n - 1);
      columns = n;
      endInsertColumns();
    } else if (n < columns) {
      beginRemoveColumns(QModelIndex(), n, columns - 1);
      columns = n;
      endRemoveColumns();
    }
  }
  void SetHeading(int column, const std::string& text) {
    // Headings grow on demand and may outnumber the columns.
    if (column >= static_cast<int>(headings.size())) headings.resize(column + 1);
    headings[column] = text;
    emit headerDataChanged(Qt::Horizontal, column, column);
  }

  std::vector<Row> rows;
  std::vector<std::string> headings;
  int columns = 1;
  uint64_t nextId = 1;
};

// Paints every cell through the list, and gives rows the list's height.
class Listbox::Delegate : public QStyledItemDelegate {
 public:
  explicit Delegate(Listbox& owner) : QStyledItemDelegate(&owner), owner_(owner) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    owner_.PaintCell(painter, option, index);
  }
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    // Width 0 leaves widths to the header sections; every row gets the list's row height.
    return QSize(0, owner_.RowHeight());
  }

 private:
  Listbox& owner_;
};

// The tree view without a tree: clicks go to CellClick first, keys to
// KeyDown, the copy key copies the selected row, a press and drag on a row
// reorders rows when the list allows it.
class Listbox::View : public QTreeView {
 public:
  // Set up as a flat, whole-row table with fixed-size columns whose widths ApplyColumnWidths sets;
  // the header stays hidden until HasHeading turns it on.
  explicit View(Listbox& owner) : QTreeView(&owner), owner_(owner) {
    setRootIsDecorated(false);
    setIndentation(0);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    setHeaderHidden(true);
    header()->setStretchLastSection(false);
    header()->setMinimumSectionSize(0);
    header()->setSectionsMovable(false);
    header()->setSectionResizeMode(QHeaderView::Fixed);
  }

  // The row at viewport height y, or -1.
  int RowAtY(int y) const {
    const int column = ShownColumn();
    if (column < 0) return -1;
    // The probe's x is the left edge of a column that has width, so it lands inside a cell of the
    // row at y.
    const QModelIndex index = indexAt(QPoint(header()->sectionViewportPosition(column), y));
    return index.isValid() ? index.row() : -1;
  }

 protected:
  // A removed row that held the current item leaves no current item: the
  // view would otherwise select the next row in its place.
  void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override {
    const QModelIndex current = currentIndex();
    if (current.isValid() && current.row() >= start && current.row() <= end) {
      selectionModel()->clearCurrentIndex();
    }
    QTreeView::rowsAboutToBeRemoved(parent, start, end);
  }

  // The copy key stays with the list, as the editing keys stay with a text
  // field, although the menu bar's Copy takes it in every window.
  bool event(QEvent* event) override {
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
      event->accept();
      return true;
    }
    return QTreeView::event(event);
  }

  bool viewportEvent(QEvent* event) override {
    const bool result = QTreeView::viewportEvent(event);
    // Each viewport resize recomputes the widths, so shares and percents follow the visible width.
    if (event->type() == QEvent::Resize) owner_.ApplyColumnWidths();
    return result;
  }

  void mousePressEvent(QMouseEvent* event) override {
    pressRow_ = -1;
    dragging_ = false;
    const QPoint pos = event->position().toPoint();
    // Persistent, so it turns invalid if a handler run during the press removes its row.
    const QPersistentModelIndex index = indexAt(pos);
    if (event->button() != Qt::LeftButton || !index.isValid()) {
      QTreeView::mousePressEvent(event);
      return;
    }
    const QRect cell = visualRect(index);
    // The cell coordinates go to CellClick relative to the cell's top left; a handler returning
    // true consumes the press: no selection, no check toggle, no drag.
    if (owner_.ClickCell(index.row(), index.column(), pos.x() - cell.x(), pos.y() - cell.y())) {
      event->accept();
      return;
    }
    if (!index.isValid()) return;  // the handler removed the row
    QTreeView::mousePressEvent(event);
    // Selecting the row in the view's press can raise Change, whose handler may remove the row as
    // well.
    if (!index.isValid()) return;
    const int row = index.row(), column = index.column();
    if (owner_.ColumnType(column) == kTypeCheckBox) {
      // A press anywhere in a check-box cell flips its check, after the row has been selected.
      owner_.SetCellCheck(row, column, !owner_.CellCheck(row, column));
    }
    pressRow_ = row;
    pressPos_ = pos;
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    if (pressRow_ < 0 || !owner_.dragReorder_ || !(event->buttons() & Qt::LeftButton)) {
      QTreeView::mouseMoveEvent(event);
      return;
    }
    const QPoint pos = event->position().toPoint();
    // Within Qt's start-drag distance the press is not yet a drag, and the move is not passed to
    // the view either.
    if (!dragging_ && (pos - pressPos_).manhattanLength() < QApplication::startDragDistance()) {
      return;
    }
    dragging_ = true;
    QScrollBar* bar = verticalScrollBar();
    // Dragging above or below the viewport scrolls one step per move event.
    if (pos.y() < 0) bar->setValue(bar->value() - bar->singleStep());
    if (pos.y() >= viewport()->height()) bar->setValue(bar->value() + bar->singleStep());
    dropGap_ = GapAt(pos.y());
    viewport()->update();
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    if (dragging_) {
      dragging_ = false;
      const int count = model()->rowCount();
      const int from = pressRow_;
      // Gaps after the dragged row count it once too many. Example: dragging row 1 to gap 4 moves
      // it to row 3; gap 1 or 2 gives row 1 and leaves it in place.
      const int to = dropGap_ > from ? dropGap_ - 1 : dropGap_;
      viewport()->update();
      if (from >= 0 && from < count && to >= 0 && to < count && to != from) {
        owner_.MoveRow(from, to);
      }
    }
    pressRow_ = -1;
    QTreeView::mouseReleaseEvent(event);
  }

  void mouseDoubleClickEvent(QMouseEvent* event) override {
    QTreeView::mouseDoubleClickEvent(event);
    // The view handles the double click first; DoubleClick then fires for the left button wherever
    // it landed in the view.
    if (event->button() == Qt::LeftButton && owner_.DoubleClick) owner_.DoubleClick(owner_);
  }

  void keyPressEvent(QKeyEvent* event) override {
    const std::string key = KeyText(*event);
    // A KeyDown handler returning true takes the key before the copy key and the view's own
    // navigation.
    if (!key.empty() && owner_.KeyDown && owner_.KeyDown(owner_, key)) {
      event->accept();
      return;
    }
    if (event->matches(QKeySequence::Copy)) {
      CopySelectedRow();
      event->accept();
      return;
    }
    QTreeView::keyPressEvent(event);
  }

  void paintEvent(QPaintEvent* event) override {
    QTreeView::paintEvent(event);
    PaintBelowRows();
    if (!dragging_) return;
    const int count = model()->rowCount();
    const int column = ShownColumn();
    if (count == 0 || column < 0) return;
    // The drop line lies at the top of the row after the gap, or just below the last row for the
    // end gap, two pixels thick.
    const int y = dropGap_ < count ? visualRect(model()->index(dropGap_, column)).top()
                                   : visualRect(model()->index(count - 1, column)).bottom() + 1;
    QPainter p(viewport());
    p.fillRect(QRect(0, y - 1, viewport()->width(), 2), palette().color(QPalette::Highlight));
  }

 private:
  // The room below the last row, in row slots numbered on from ListCount.
  void PaintBelowRows() {
    const int count = model()->rowCount();
    const int height = owner_.RowHeight();
    if (height <= 0) return;
    int y = 0;
    if (count > 0) {
      const int column = ShownColumn();
      if (column < 0) return;
      y = visualRect(model()->index(count - 1, column)).bottom() + 1;
    }
    if (y >= viewport()->height()) return;
    QPainter p(viewport());
    // Slots one row height apart are painted down to the viewport's bottom, each shown column
    // through PaintEmptyCell.
    for (int row = count; y < viewport()->height(); ++row, y += height) {
      for (int c = 0; c < header()->count(); ++c) {
        const int width = header()->sectionSize(c);
        if (width <= 0 || header()->isSectionHidden(c)) continue;
        owner_.PaintEmptyCell(&p, QRect(header()->sectionViewportPosition(c), y, width, height), row, c);
      }
    }
  }

  // Puts the text the selected row shows on the clipboard: the texts of the
  // shown columns, left to right, a tab between two, empty ones passed over
  // and line breaks as the blanks drawn for them. The item view's own copy
  // would take the current cell alone, which may be an empty check-box one.
  // With no row selected, or nothing shown in it, the clipboard stays.
  void CopySelectedRow() const {
    const int row = owner_.ListIndex();
    if (row < 0) return;
    QStringList texts;
    for (int c = 0; c < header()->count(); ++c) {
      if (header()->sectionSize(c) <= 0 || header()->isSectionHidden(c)) continue;
      QString text = QString::fromStdString(owner_.model_->Text(row, c));
      if (text.isEmpty()) continue;
      text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
      texts.append(text);
    }
    if (!texts.isEmpty()) QGuiApplication::clipboard()->setText(texts.join(QLatin1Char('\t')));
  }

  // A shown column with some width, for finding rows by height.
  int ShownColumn() const {
    for (int c = 0; c < header()->count(); ++c) {
      if (header()->sectionSize(c) > 0 && !header()->isSectionHidden(c)) return c;
    }
    return -1;
  }

  // The gap between rows nearest to viewport height y: 0 above the first
  // row, ListCount below the last.
  int GapAt(int y) const {
    const int count = model()->rowCount();
    const int row = RowAtY(y);
    if (row >= 0) {
      const QRect r = visualRect(model()->index(row, ShownColumn()));
      // The upper half of a row gives the gap above it, the lower half the gap below: a point in
      // the lower half of row 2 gives gap 3.
      return y < r.center().y() ? row : row + 1;
    }
    // Above the viewport the gap before the top visible row is used; anywhere else without a row,
    // the end gap.
    if (y < 0) return std::max(RowAtY(0), 0);
    return count;
  }

  Listbox& owner_;
  int pressRow_ = -1;
  QPoint pressPos_;
  bool dragging_ = false;
  int dropGap_ = 0;
};

Listbox::Listbox(QWidget* parent)
    : RectControl(parent), model_(std::make_unique<Model>()) {
  // View and delegate are children of the control; the model is held by model_, and the destructor
  // deletes the view before it.
  view_ = new View(*this);
  delegate_ = new Delegate(*this);
  view_->setModel(model_.get());
  view_->setItemDelegate(delegate_);
  view_->setFrameStyle(QFrame::Box | QFrame::Plain);
  QPalette palette = view_->palette();
  palette.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0x80));
  view_->setPalette(palette);
  // Selection changes made by the user reach NoteSelection here; changes made inside the list's
  // own mutations are held back by mutating_ and noted once afterwards.
  connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    if (mutating_ == 0) NoteSelection();
  });
  connect(view_->header(), &QHeaderView::sectionClicked, this, [this](int column) {
    if (!hasHeading_) return;
    // A click on the sorted column's heading flips its direction; a click on another column sorts
    // by it in that column's stored direction.
    if (column == sortedColumn_) {
      SetColumnSortDirection(column, ColumnSortDirection(column) == kSortDescending
                                         ? kSortAscending
                                         : kSortDescending);
    }
    SetSortedColumn(column);
    Sort();
  });
  // The font and scroll bar policy are applied to the view before it fills the control.
  TextStyleChanged();
  ApplyScrollBars();
  FillWith(view_);
}

Listbox::~Listbox() {
  // The view goes before the model it shows; no Change is raised meanwhile.
  ++mutating_;
  delete view_;
}

void Listbox::CheckRow(int32_t row, const char* operation) const {
  // Any row outside 0 to ListCount - 1 throws OutOfBoundsException naming the operation, the row
  // and the row count.
  if (row < 0 || row >= ListCount()) {
    throw OutOfBoundsException(std::string("Listbox.") + operation + ": row " +
                               std::to_string(row) + " of " + std::to_string(ListCount()) +
                               " rows");
  }
}

void Listbox::CheckColumn(int32_t column, const char* operation) {
  // Columns are checked against kMaxColumns, not ColumnCount, so cells and checks of columns
  // beyond the count can still be read and set.
  if (column < 0 || column >= kMaxColumns) {
    throw OutOfBoundsException(std::string("Listbox.") + operation + ": column " +
                               std::to_string(column));
  }
}

// Rows.

int32_t Listbox::ListCount() const { return static_cast<int32_t>(model_->rows.size()); }

int32_t Listbox::LastIndex() const {
  const auto& rows = model_->rows;
  // The last added row is followed by id; when it is still at the end the scan is skipped. -1 once
  // it was removed or nothing was added.
  if (lastAddedId_ == 0 || rows.empty()) return -1;
  if (rows.back().id == lastAddedId_) return ListCount() - 1;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].id == lastAddedId_) return static_cast<int32_t>(i);
  }
  return -1;
}

void Listbox::AddRow(const std::string& text) { AddRow(std::vector<std::string>{text}); }

// The cells are copied into the moving overload.
void Listbox::AddRow(const std::vector<std::string>& cells) { AddRow(std::vector<std::string>(cells)); }

void Listbox::AddRow(std::vector<std::string>&& cells) {
  const int32_t before = ListCount();
  Model::Row row = model_->NewRow(std::move(cells));
  lastAddedId_ = row.id;
  // mutating_ keeps the insert from raising Change; NoteCount then raises CountChanged because the
  // count grew.
  ++mutating_;
  model_->Append(std::move(row));
  --mutating_;
  NoteCount(before);
}

void Listbox::AddRows(std::vector<std::vector<std::string>>& rows) {
  if (rows.empty()) return;
  const int32_t before = ListCount();
  std::vector<Model::Row> batch;
  batch.reserve(rows.size());
  // The cell vectors are moved out and rows is cleared afterwards, so the caller gets back an
  // empty vector.
  for (std::vector<std::string>& cells : rows) batch.push_back(model_->NewRow(std::move(cells)));
  // Only the batch's last row becomes LastIndex.
  lastAddedId_ = batch.back().id;
  rows.clear();
  ++mutating_;
  model_->AppendMany(batch);
  --mutating_;
  NoteCount(before);
}

// Only reserves room; nothing is added and no event fires.
void Listbox::ReserveRows(size_t more) { model_->rows.reserve(model_->rows.size() + more); }

void Listbox::RemoveRow(int32_t row) {
  CheckRow(row, "RemoveRow");
  const int32_t before = ListCount();
  ++mutating_;
  model_->Remove(row);
  --mutating_;
  // The removed row may have been the selected one, so the selection is noted before the count.
  NoteSelection();
  NoteCount(before);
}

void Listbox::RemoveRows(const std::vector<int32_t>& rows) {
  const int32_t before = ListCount();
  std::vector<bool> gone(static_cast<size_t>(before), false);
  bool any = false;
  for (int32_t row : rows) {
    // Out-of-range and repeated rows are ignored; when none is valid nothing changes and no event
    // fires.
    if (row < 0 || row >= before) continue;
    gone[static_cast<size_t>(row)] = true;
    any = true;
  }
  if (!any) return;
  // The selected row and the row shown at the top are found again by their
  // ids afterwards: a reset of the view forgets both.
  const uint64_t selected = selectedId_;
  const int32_t top = ScrollPosition();
  uint64_t topId = 0;
  // The first surviving row at or below the old top is the one to scroll back to: with top 5 and
  // rows 5 and 6 removed, row 7's id is taken.
  for (int32_t row = top; row < before && topId == 0; ++row)
    if (!gone[static_cast<size_t>(row)]) topId = model_->rows[static_cast<size_t>(row)].id;
  ++mutating_;
  model_->RemoveFlagged(gone);
  // When the removal left no selection although a row was selected, that row is found by id and
  // selected again if it survived, still inside mutating_ so the drop raises no Change.
  if (selected != 0 && ListIndex() < 0) {
    for (int32_t row = 0; row < ListCount(); ++row) {
      if (model_->rows[static_cast<size_t>(row)].id != selected) continue;
      view_->selectionModel()->setCurrentIndex(model_->index(row, 0),
                                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
      break;
    }
  }
  --mutating_;
  if (topId != 0) {
    for (int32_t row = 0; row < ListCount(); ++row) {
      if (model_->rows[static_cast<size_t>(row)].id != topId) continue;
      SetScrollPosition(row);
      break;
    }
  }
  NoteSelection();
  NoteCount(before);
}

void Listbox::DeleteAllRows() {
  const int32_t before = ListCount();
  ++mutating_;
  model_->Clear();
  --mutating_;
  NoteSelection();
  NoteCount(before);
}

void Listbox::NoteCount(int32_t before) {
  if (ListCount() != before && CountChanged) CountChanged(*this);
}

// Keys are the row ids, which stay the same through moves, sorts and other rows' removal.
uint64_t Listbox::RowKey(int32_t row) const {
  CheckRow(row, "RowKey");
  return model_->rows[static_cast<size_t>(row)].id;
}

std::vector<int32_t> Listbox::RowsOfKeys(const std::vector<uint64_t>& keys) const {
  std::unordered_map<uint64_t, int32_t> rowOf;
  rowOf.reserve(keys.size());
  // One pass over the rows maps each wanted key to its row. Keys no longer present stay at -1 and
  // are left out, so the result follows the keys' order, may be shorter, and lists a row twice for
  // a duplicate key.
  for (uint64_t key : keys) rowOf.emplace(key, -1);
  for (int32_t row = 0; row < ListCount(); ++row) {
    const auto it = rowOf.find(model_->rows[static_cast<size_t>(row)].id);
    if (it != rowOf.end()) it->second = row;
  }
  std::vector<int32_t> rows;
  rows.reserve(keys.size());
  for (uint64_t key : keys) {
    const int32_t row = rowOf[key];
    if (row >= 0) rows.push_back(row);
  }
  return rows;
}

void Listbox::MoveRow(int32_t from, int32_t to) {
  CheckRow(from, "MoveRow");
  CheckRow(to, "MoveRow");
  if (from == to) return;
  ++mutating_;
  model_->Move(from, to);
  --mutating_;
  NoteSelection();
  RefreshRows();
}

// Cells.

std::string Listbox::Cell(int32_t row, int32_t column) const {
  CheckRow(row, "Cell");
  CheckColumn(column, "Cell");
  return model_->Text(row, column);
}

void Listbox::SetCell(int32_t row, int32_t column, const std::string& text) {
  CheckRow(row, "Cell");
  CheckColumn(column, "Cell");
  auto& cells = model_->rows[row].cells;
  if (column >= static_cast<int32_t>(cells.size())) {
    // Clearing a cell past the row's stored cells stores nothing, since it already reads as empty.
    if (text.empty()) return;
    cells.resize(column + 1);
  }
  cells[column] = text;
  // The view's own per-cell update looks rows up one by one; one repaint of
  // the rows' area later costs the same for one cell or thousands.
  if (column < ColumnCount()) RefreshRows();
}

bool Listbox::CellCheck(int32_t row, int32_t column) const {
  CheckRow(row, "CellCheck");
  CheckColumn(column, "CellCheck");
  const auto& checks = model_->rows[row].checks;
  return column < static_cast<int32_t>(checks.size()) && checks[column];
}

void Listbox::SetCellCheck(int32_t row, int32_t column, bool checked) {
  CheckRow(row, "CellCheck");
  CheckColumn(column, "CellCheck");
  auto& checks = model_->rows[row].checks;
  if (column >= static_cast<int32_t>(checks.size())) {
    // Unchecking a column with no stored check stores nothing.
    if (!checked) return;
    checks.resize(column + 1);
  }
  checks[column] = checked;
  if (column < ColumnCount()) RefreshRows();
}

// Selection.

int32_t Listbox::ListIndex() const {
  const QItemSelection selection = view_->selectionModel()->selection();
  int32_t row = -1;
  for (const QItemSelectionRange& range : selection) {
    // The topmost selected row, with extended selection too; -1 with none.
    if (range.isValid() && (row < 0 || range.top() < row)) row = range.top();
  }
  return row;
}

void Listbox::SetListIndex(int32_t row) {
  QItemSelectionModel* selection = view_->selectionModel();
  // -1 clears the selection; any other value outside the rows throws through CheckRow.
  if (row == -1) {
    ++mutating_;
    selection->clearSelection();
    --mutating_;
  } else {
    CheckRow(row, "ListIndex");
    const QModelIndex index = model_->index(row, 0);
    ++mutating_;
    // The row becomes current and the only selection inside mutating_, so Change comes once from
    // NoteSelection below.
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    --mutating_;
    // A list not yet shown has no height to scroll within.
    if (view_->isVisible()) view_->scrollTo(index);
  }
  NoteSelection();
}

bool Listbox::Selected(int32_t row) const {
  CheckRow(row, "Selected");
  return view_->selectionModel()->isSelected(model_->index(row, 0));
}

uint64_t Listbox::SelectedId() const {
  const int32_t row = ListIndex();
  // 0 when nothing is selected, since ids start at 1.
  return row >= 0 && row < ListCount() ? model_->rows[row].id : 0;
}

void Listbox::NoteSelection() {
  const uint64_t id = SelectedId();
  // Change fires only when the selected row's id differs, so a selection that travels with its row
  // through a sort or move stays silent.
  if (id == selectedId_) return;
  selectedId_ = id;
  if (Change) Change(*this);
}

// Columns.

int32_t Listbox::ColumnCount() const { return model_->columns; }

void Listbox::SetColumnCount(int32_t count) {
  // Example: 0 becomes 1, and any count past kMaxColumns becomes kMaxColumns.
  count = std::clamp(count, 1, kMaxColumns);
  ++mutating_;
  model_->SetColumns(count);
  --mutating_;
  view_->header()->setSectionResizeMode(columnsResizable_ ? QHeaderView::Interactive
                                                          : QHeaderView::Fixed);
  // New columns take their widths from the width text at once.
  ApplyColumnWidths();
  NoteSelection();
}

void Listbox::SetColumnWidths(const std::string& widths) {
  columnWidths_ = widths;
  ApplyColumnWidths();
}

void Listbox::ApplyColumnWidths() {
  const std::vector<int> widths =
      ComputeColumnWidths(columnWidths_, ColumnCount(), view_->viewport()->width());
  for (int c = 0; c < static_cast<int>(widths.size()); ++c) {
    view_->header()->resizeSection(c, widths[c]);
  }
}

int32_t Listbox::ColumnWidth(int32_t column) const {
  CheckColumn(column, "ColumnWidth");
  // A valid column beyond the column count reads as width 0.
  return column < ColumnCount() ? view_->header()->sectionSize(column) : 0;
}

int32_t Listbox::ColumnType(int32_t column) const {
  CheckColumn(column, "ColumnType");
  // Types are stored only up to the highest column set; an unset column is kTypeDefault.
  return column < static_cast<int32_t>(columnTypes_.size()) ? columnTypes_[column] : kTypeDefault;
}

void Listbox::SetColumnType(int32_t column, int32_t type) {
  CheckColumn(column, "ColumnType");
  if (column >= static_cast<int32_t>(columnTypes_.size())) columnTypes_.resize(column + 1, kTypeDefault);
  columnTypes_[column] = type;
  // A check-box column draws its cells differently, so the rows repaint.
  RefreshRows();
}

void Listbox::SetHasHeading(bool on) {
  hasHeading_ = on;
  view_->setHeaderHidden(!on);
  // The sort arrow shows only with a heading and a sorted column.
  view_->header()->setSortIndicatorShown(on && sortedColumn_ >= 0);
}

std::string Listbox::Heading(int32_t column) const {
  CheckColumn(column, "Heading");
  const auto& headings = model_->headings;
  return column < static_cast<int32_t>(headings.size()) ? headings[column] : std::string();
}

void Listbox::SetHeading(int32_t column, const std::string& text) {
  CheckColumn(column, "Heading");
  model_->SetHeading(column, text);
}

// Sorting.

int32_t Listbox::ColumnSortDirection(int32_t column) const {
  CheckColumn(column, "ColumnSortDirection");
  return column < static_cast<int32_t>(sortDirections_.size()) ? sortDirections_[column]
                                                               : kSortAscending;
}

void Listbox::SetColumnSortDirection(int32_t column, int32_t direction) {
  CheckColumn(column, "ColumnSortDirection");
  if (column >= static_cast<int32_t>(sortDirections_.size())) {
    sortDirections_.resize(column + 1, kSortAscending);
  }
  // Any negative direction is descending, any positive one ascending, and 0 none.
  sortDirections_[column] = direction < 0 ? kSortDescending : direction > 0 ? kSortAscending : kSortNone;
}

void Listbox::SetSortedColumn(int32_t column) {
  // -1 means no sorted column; any other value out of range throws.
  if (column != -1) CheckColumn(column, "SortedColumn");
  sortedColumn_ = column;
  QHeaderView* header = view_->header();
  header->setSortIndicatorShown(hasHeading_ && column >= 0);
  if (column >= 0) {
    header->setSortIndicator(column, ColumnSortDirection(column) == kSortDescending
                                         ? Qt::DescendingOrder
                                         : Qt::AscendingOrder);
  }
}

void Listbox::Sort() {
  const int32_t column = sortedColumn_;
  const size_t n = model_->rows.size();
  if (column < 0 || n < 2) return;
  const int32_t direction = ColumnSortDirection(column);
  if (direction == kSortNone) return;
  std::vector<QString> keys(n);
  for (size_t i = 0; i < n; ++i) {
    // Keys are case-folded once per row before sorting, so the comparisons convert no text;
    // QString compares them by code unit.
    keys[i] = QString::fromStdString(model_->Text(static_cast<int>(i), column)).toCaseFolded();
  }
  std::vector<int> order(n);
  std::iota(order.begin(), order.end(), 0);
  if (direction == kSortAscending) {
    // stable_sort keeps rows with equal keys in their current order, so ties keep the order of an
    // earlier sort.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] < keys[b]; });
  } else {
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[b] < keys[a]; });
  }
  bool unchanged = true;
  for (size_t i = 0; i < n && unchanged; ++i) unchanged = order[i] == static_cast<int>(i);
  // An order already in place changes nothing and raises no layout change.
  if (unchanged) return;
  ++mutating_;
  // Reorder moves the selection with its row, so NoteSelection finds the same id.
  model_->Reorder(order);
  --mutating_;
  NoteSelection();
  RefreshRows();
}

// Hit testing.

int32_t Listbox::RowFromXY(int32_t x, int32_t y) const {
  const QWidget* viewport = view_->viewport();
  // x and y are in the control's coordinates; points on the frame, heading or scroll bars fall
  // outside the viewport and give -1.
  const QPoint p = viewport->mapFrom(this, QPoint(x, y));
  if (!viewport->rect().contains(p)) return -1;
  return view_->RowAtY(p.y());
}

int32_t Listbox::ColumnFromXY(int32_t x, int32_t y) const {
  const QWidget* viewport = view_->viewport();
  const QPoint p = viewport->mapFrom(this, QPoint(x, y));
  if (!viewport->rect().contains(p)) return -1;
  // logicalIndexAt gives -1 past the last column.
  return view_->header()->logicalIndexAt(p.x());
}

// The row at the viewport's top, or 0 with an empty list.
int32_t Listbox::ScrollPosition() const { return std::max(view_->RowAtY(0), 0); }

void Listbox::SetScrollPosition(int32_t row) {
  if (ListCount() == 0) return;
  // Rows outside the list are clamped: -5 becomes 0, and a row past the end becomes the last row.
  row = std::clamp(row, 0, ListCount() - 1);
  view_->scrollTo(model_->index(row, 0), QAbstractItemView::PositionAtTop);
}

// Appearance.

void Listbox::SetDefaultRowHeight(int32_t height) {
  defaultRowHeight_ = height;
  // The view lays its rows out again, since every row's height comes from RowHeight through the
  // delegate.
  view_->doItemsLayout();
}

int32_t Listbox::RowHeight() const {
  if (defaultRowHeight_ > 0) return defaultRowHeight_;
  // A height of 0 or less falls back to the view font's line height plus 4 pixels.
  return QFontMetrics(view_->font()).height() + 4;
}

void Listbox::TextStyleChanged() {
  view_->setFont(Font());
  view_->doItemsLayout();
}

void Listbox::ApplyScrollBars() {
  auto policy = [this](bool on) {
    // A bar switched off never shows; one switched on shows when needed with AutoHideScrollbars,
    // otherwise always.
    if (!on) return Qt::ScrollBarAlwaysOff;
    return autoHideScrollbars_ ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOn;
  };
  view_->setHorizontalScrollBarPolicy(policy(scrollH_));
  view_->setVerticalScrollBarPolicy(policy(scrollV_));
}

void Listbox::ApplyInitialValue(const std::string& text) {
  initialValue_ = text;
  if (text.empty()) return;
  std::string lines = text;
  // LF becomes CR, so CRLF, CR and LF all end lines; CRLF leaves an empty line, which adds no row.
  std::replace(lines.begin(), lines.end(), '\n', '\r');
  bool first = true;
  for (const std::string& line : Split(lines, '\r')) {
    const std::vector<std::string> cells = Split(line, '\t');
    // With a heading, the first line names the columns instead of adding a row.
    if (first && hasHeading_) {
      for (int c = 0; c < static_cast<int>(cells.size()) && c < kMaxColumns; ++c) SetHeading(c, cells[c]);
    } else if (!line.empty()) {
      AddRow(cells);
    }
    first = false;
  }
}

void Listbox::RefreshRows() { view_->viewport()->update(); }

bool Listbox::ClickCell(int32_t row, int32_t column, int32_t x, int32_t y) {
  return CellClick && CellClick(*this, row, column, x, y);
}

void Listbox::PaintCell(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) {
  const QRect r = option.rect;
  const int row = index.row(), column = index.column();
  if (r.width() <= 0 || r.height() <= 0 || row < 0 || row >= ListCount()) return;
  const bool selected = option.state & QStyle::State_Selected;
  const QPalette& palette = view_->palette();
  const QPalette::ColorGroup group = view_->hasFocus() ? QPalette::Active : QPalette::Inactive;

  // Each cell is drawn into one reused offscreen image, reallocated only when the cell size
  // changes, so handlers get a Graphics made on an image of exactly the cell's size.
  if (cellImage_.size() != r.size()) cellImage_ = QImage(r.size(), QImage::Format_RGB32);
  cellImage_.fill(palette.color(QPalette::Base));
  Graphics g(&cellImage_);
  const bool backgroundDone = CellBackgroundPaint && CellBackgroundPaint(*this, g, row, column);
  // Selection highlighting replaces the base fill unless CellBackgroundPaint returned true.
  if (!backgroundDone && selected) cellImage_.fill(palette.color(group, QPalette::Highlight));

  const std::string& text = model_->Text(row, column);
  int textX = 2;
  if (ColumnType(column) == kTypeCheckBox) {
    QStyle* style = view_->style();
    const int bw = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, view_);
    const int bh = style->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, view_);
    QStyleOptionButton box;
    // A check box in a cell without text is centred; with text it sits at the left and the text
    // starts 5 pixels after it.
    box.rect = QRect(text.empty() ? std::max(2, (r.width() - bw) / 2) : 2, (r.height() - bh) / 2, bw, bh);
    box.state = QStyle::State_Enabled | (CellCheck(row, column) ? QStyle::State_On : QStyle::State_Off);
    box.palette = palette;
    QPainter boxPainter(&cellImage_);
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &boxPainter, view_);
    textX = box.rect.right() + 5;
  }

  const QFont& font = view_->font();
  const QFontMetrics metrics(font);
  // The baseline centres one line of the view's font in the cell.
  const int baseline = (r.height() - metrics.height()) / 2 + metrics.ascent();
  g.SetTextFont(TextFont());
  g.SetTextSize(TextSize());
  g.SetBold(Bold());
  g.SetItalic(Italic());
  g.SetUnderline(Underline());
  g.SetForeColor(FromQColor(palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text)));
  const bool textDone = CellTextPaint && CellTextPaint(*this, g, row, column, textX, baseline);

  // The image, with anything the handlers drew, goes onto the view before the grid lines and the
  // default text.
  painter->drawImage(r.topLeft(), cellImage_);
  if (gridH_ > 0 || gridV_ > 0) {
    painter->setPen(palette.color(QPalette::Mid));
    if (gridH_ > 0) painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    if (gridV_ > 0) painter->drawLine(r.right(), r.top(), r.right(), r.bottom());
  }
  // A CellTextPaint handler returning true replaces the cell's own text.
  if (textDone || text.empty()) return;
  // Example: a 100-pixel cell without a check box leaves 96 pixels of room, 2 on each side.
  const int room = r.width() - textX - 2;
  if (room <= 0) return;
  QString shown = ShownStart(text, room);
  shown.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  painter->save();
  painter->setClipRect(r);
  painter->setFont(font);
  // Drawn in the colour g holds after CellTextPaint, which a handler may have changed.
  painter->setPen(ToQColor(g.ForeColor()));
  painter->drawText(r.x() + textX, r.y() + baseline, metrics.elidedText(shown, Qt::ElideRight, room));
  painter->restore();
}

void Listbox::PaintEmptyCell(QPainter* painter, const QRect& r, int32_t row, int32_t column) {
  // Without a CellBackgroundPaint handler the empty slots stay as the view painted them.
  if (!CellBackgroundPaint || r.width() <= 0 || r.height() <= 0) return;
  if (cellImage_.size() != r.size()) cellImage_ = QImage(r.size(), QImage::Format_RGB32);
  cellImage_.fill(view_->palette().color(QPalette::Base));
  Graphics g(&cellImage_);
  try {
    CellBackgroundPaint(*this, g, row, column);
  } catch (const std::exception&) {
    // A handler that looked at the row's cells: the slot stays plain.
    return;
  }
  painter->drawImage(r.topLeft(), cellImage_);
}

bool Listbox::SetProperty(const std::string& name, const PropertyValue& value) {
  // RectControl, text style and data binding properties are tried first; whichever accepts the
  // name ends the search.
  if (RectControl::SetProperty(name, value) || SetTextStyleProperty(name, value) ||
      SetDataBindingProperty(name, value))
    return true;
  if (name == "Border") {
    border_ = value.AsBool();
    view_->setFrameStyle(border_ ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
  } else if (name == "ColumnCount") {
    SetColumnCount(value.AsInt());
  } else if (name == "ColumnWidths") {
    SetColumnWidths(value.AsString());
  } else if (name == "HasHeading") {
    SetHasHeading(value.AsBool());
  } else if (name == "UseFocusRing") {
    useFocusRing_ = value.AsBool();
  } else if (name == "InitialValue") {
    ApplyInitialValue(value.AsString());
  } else if (name == "HeadingIndex") {
    const int32_t column = value.AsInt();
    // An out-of-range HeadingIndex means no sorted column instead of throwing.
    SetSortedColumn(column >= 0 && column < kMaxColumns ? column : -1);
  } else if (name == "ScrollbarHorizontal") {
    scrollH_ = value.AsBool();
    ApplyScrollBars();
  } else if (name == "ScrollBarVertical") {
    scrollV_ = value.AsBool();
    ApplyScrollBars();
  } else if (name == "AutoHideScrollbars") {
    autoHideScrollbars_ = value.AsBool();
    ApplyScrollBars();
  } else if (name == "GridLinesHorizontal") {
    gridH_ = value.AsInt();
    RefreshRows();
  } else if (name == "GridLinesVertical") {
    gridV_ = value.AsInt();
    RefreshRows();
  } else if (name == "DefaultRowHeight") {
    SetDefaultRowHeight(value.AsInt());
  } else if (name == "_ScrollWidth") {
    scrollWidth_ = value.AsInt();
  } else if (name == "Hierarchical") {
    hierarchical_ = value.AsBool();
  } else if (name == "EnableDrag") {
    enableDrag_ = value.AsBool();
  } else if (name == "EnableDragReorder") {
    SetEnableDragReorder(value.AsBool());
  } else if (name == "RequiresSelection") {
    requiresSelection_ = value.AsBool();
  } else if (name == "SelectionType") {
    selectionType_ = value.AsInt();
    // SelectionType 0 is single selection; any other value allows extended selection.
    view_->setSelectionMode(selectionType_ == 0 ? QAbstractItemView::SingleSelection
                                                : QAbstractItemView::ExtendedSelection);
  } else if (name == "ColumnsResizable") {
    columnsResizable_ = value.AsBool();
    view_->header()->setSectionResizeMode(columnsResizable_ ? QHeaderView::Interactive
                                                            : QHeaderView::Fixed);
  } else {
    return false;
  }
  return true;
}

}  // namespace platform
