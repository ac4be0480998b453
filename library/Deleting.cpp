// The delete keys: DELETE takes the selected row off the media list, DELETE
// SELECT every row whose check box is set, each after the user has said YES
// in the confirmation window. A file opened by hand is forgotten with its
// row: its records go from Extras and from the open-list file. No file on
// disk is ever deleted.

#include <memory>
#include <vector>

#include "app/Globe.h"
#include "app/Window1.h"
#include "library/AskWind.h"
#include "library/KeyColours.h"
#include "library/Songs.h"
#include "platform/Canvas.h"
#include "platform/FolderItem.h"
#include "platform/Listbox.h"
#include "platform/RoundRectangle.h"

using platform::RGB;
using platform::RoundRectangle;

namespace {

// Whether two location strings name the same file: the same text, or two
// forms (a file URL and a file reference) of the same path.
bool SameFile(const std::string& a, const std::string& b) {
  if (a == b) return true;
  const platform::FolderItem first = platform::FolderItem::FromLocation(a);
  return !first.IsNone() && first == platform::FolderItem::FromLocation(b);
}

// Removes every record of the file at `location`, the last first; returns
// how many went. Records are matched by their file, not their title, so a
// row that merely shares a title with a file opened by hand leaves that
// file alone.
size_t ForgetRecords(std::vector<std::shared_ptr<Songs>>& extras, const std::string& location) {
  size_t removed = 0;
  for (size_t i = extras.size(); i-- > 0;) {
    if (extras[i] && SameFile(extras[i]->Location, location)) {
      extras.erase(extras.begin() + static_cast<std::ptrdiff_t>(i));
      ++removed;
    }
  }
  return removed;
}

// Shows the confirmation window and waits for its answer.
bool Confirmed() {
  AskWind::Instance().ShowModal();
  return GLOBE::DeleteIt;
}

}  // namespace

bool Window1::DeleteBtn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  return PressKey(*this, key, RGB(255, 128, 0));
}

void Window1::DeleteBtn_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  if (Confirmed()) {
    platform::Listbox& list = *ListBox2();
    const int32_t row = list.ListIndex();
    if (row >= 0) {
      // The open-list file is written once, after the records are gone; the
      // file is replaced whole, so a crash leaves the old or the new list.
      if (ForgetRecords(Extras, list.Cell(row, 3)) > 0) SaveOpened();
      list.RemoveRow(row);
    }
    GLOBE::DeleteIt = false;
  }
  ZeroOut(Viz()->GetGraphics());
  ReleaseKey(*this, key, RGB(190, 91, 0));
}

bool Window1::DeleteSelectBtn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  return PressKey(*this, key, RGB(255, 255, 255));
}

void Window1::DeleteSelectBtn_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  platform::Listbox& list = *ListBox2();
  if (Confirmed()) {
    for (int32_t row = list.ListCount() - 1; row >= 0; --row) {
      if (!list.CellCheck(row, 0)) continue;
      ForgetRecords(Extras, list.Cell(row, 3));
      list.RemoveRow(row);
    }
    SaveOpened();
    GLOBE::DeleteIt = false;
  }
  list.Refresh();
  ZeroOut(Viz()->GetGraphics());
  ReleaseKey(*this, key, RGB(179, 179, 179));
}
