// The delete keys: DELETE takes the selected row off the media list, DELETE
// SELECT every row whose check box is set, each after the user has said YES
// in the confirmation window. The rows are those the user chose when
// releasing the key, whatever happens while the window is open. A file
// opened by hand is forgotten with its row: its records go from Extras and
// from the open-list file. No file on disk is ever deleted.

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/Globe.h"
#include "app/Window1.h"
#include "library/AskWind.h"
#include "library/Songs.h"
#include "platform/controls/Canvas.h"
#include "platform/controls/Listbox.h"
#include "platform/controls/RoundRectangle.h"
#include "platform/files/FolderItem.h"
#include "platform/windows/KeyPress.h"

using platform::RGB;
using platform::RoundRectangle;

namespace {

// The file a location string names, as one text: its path, or the text
// itself when it names none. A file URL and a file reference of the same
// file give the same text.
std::string FileOf(const std::string& location) {
  const platform::FolderItem item = platform::FolderItem::FromLocation(location);
  return item.IsNone() ? "\n" + location : item.NativePath();
}

// Removes every record of a file at one of `locations`, the last first;
// returns how many went. Records are matched by their file, not their
// title, so a row that merely shares a title with a file opened by hand
// leaves that file alone.
size_t ForgetRecords(std::vector<std::shared_ptr<Songs>>& extras, const std::vector<std::string>& locations) {
  std::unordered_set<std::string> files;
  for (const std::string& location : locations) files.insert(FileOf(location));
  size_t removed = 0;
  for (size_t i = extras.size(); i-- > 0;) {
    if (extras[i] && files.count(FileOf(extras[i]->Location))) {
      extras.erase(extras.begin() + static_cast<std::ptrdiff_t>(i));
      ++removed;
    }
  }
  return removed;
}

// The rows a delete key takes, as the user saw them when pressing it: while
// the confirmation window is open a track may end and the next one be
// selected, or a row that failed to play be removed, so the rows are
// followed by their keys, and their files remembered.
struct TakenRows {
  std::vector<uint64_t> keys;
  std::vector<std::string> locations;

  void Take(const platform::Listbox& list, int32_t row) {
    keys.push_back(list.RowKey(row));
    locations.push_back(list.Cell(row, 3));
  }
};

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
  platform::Listbox& list = *ListBox2();
  TakenRows taken;
  if (list.ListIndex() >= 0) taken.Take(list, list.ListIndex());
  if (Confirmed()) {
    if (!taken.keys.empty()) {
      // The open-list file is written once, after the records are gone; the
      // file is replaced whole, so a crash leaves the old or the new list.
      if (ForgetRecords(Extras, taken.locations) > 0) SaveOpened();
      list.RemoveRows(list.RowsOfKeys(taken.keys));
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
  TakenRows taken;
  for (int32_t row = 0; row < list.ListCount(); ++row)
    if (list.CellCheck(row, 0)) taken.Take(list, row);
  if (Confirmed()) {
    // All rows go at once: removing them one by one would move the rows
    // below each of them up, again and again.
    ForgetRecords(Extras, taken.locations);
    list.RemoveRows(list.RowsOfKeys(taken.keys));
    SaveOpened();
    GLOBE::DeleteIt = false;
  }
  list.Refresh();
  ZeroOut(Viz()->GetGraphics());
  ReleaseKey(*this, key, RGB(179, 179, 179));
}
