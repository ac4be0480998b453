#include "library/Scanners.h"

#include <QPointer>
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/Globe.h"
#include "app/Vorn.h"
#include "app/Window1.h"
#include "library/BackgroundTurns.h"
#include "library/DataFolder.h"
#include "library/ITunesLibrary.h"
#include "library/WholeFile.h"
#include "platform/controls/Listbox.h"
#include "platform/core/Exceptions.h"
#include "platform/dialogs/Services.h"
#include "platform/files/WellKnownFolder.h"

namespace {

// A library file beyond this size is not read at all (it is read into
// memory whole); real libraries stay far below it.
constexpr int64_t kMaxLibraryBytes = int64_t{1} << 30;

// The endings of the files the music folder scan leaves out: the video,
// book, app and library files that share a music folder with the music.
constexpr std::array<std::string_view, 9> kSkippedEndings = {"m4v", "epub", "ipa", "xml", "itdb",
                                                             "itl", "itc", "txt", "rtf"};

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EndsWithNoCase(std::string_view text, std::string_view ending) {
  if (text.size() < ending.size()) return false;
  const std::string_view tail = text.substr(text.size() - ending.size());
  for (size_t i = 0; i < ending.size(); ++i)
    if (LowerAscii(tail[i]) != ending[i]) return false;
  return true;
}

bool IsSkipped(std::string_view displayName) {
  for (std::string_view ending : kSkippedEndings)
    if (EndsWithNoCase(displayName, ending)) return true;
  return false;
}

struct FolderRow {
  std::string title;
  std::string name;
  std::string location;
};

void CollectFolder(const platform::FolderItem& folder, std::vector<FolderRow>& rows,
                   BackgroundTurns& turns) {
  using Kind = platform::FolderItem::EntryKind;
  for (const platform::FolderItem& item : folder.Items()) {
    // Folders and plain files are known from the folder's own listing; links
    // and entries of unknown kind are asked what they are.
    const Kind kind = item.ListedKind();
    if (kind == Kind::Folder) {
      CollectFolder(item, rows, turns);
    } else if (kind == Kind::File) {
      if (item.Visible()) {
        std::string title = item.DisplayName();
        if (!IsSkipped(title)) rows.push_back({std::move(title), item.Name(), item.GetSaveInfo()});
      }
    } else if (item.Directory()) {
      if (!item.IsSymlink()) CollectFolder(item, rows, turns);
    } else if (item.Visible()) {
      std::string title = item.DisplayName();
      if (!IsSkipped(title) && (!item.IsSymlink() || item.Exists()))
        rows.push_back({std::move(title), item.Name(), item.GetSaveInfo()});
    }
    turns.Turn();
  }
}

// Adds a scan's rows to the list in batches: the list and its view take a
// batch at a time, and the event loop may have a turn between batches. Room
// for every row is made at the start.
class RowBatches {
 public:
  RowBatches(platform::Listbox& list, size_t total) : list_(list) {
    list_.ReserveRows(total);
    batch_.reserve(std::min(total, kRows));
  }
  void Add(std::vector<std::string>&& cells, BackgroundTurns& turns) {
    batch_.push_back(std::move(cells));
    if (batch_.size() < kRows) return;
    Flush();
    turns.Turn();
  }
  void Flush() { list_.AddRows(batch_); }

 private:
  static constexpr size_t kRows = 2048;
  platform::Listbox& list_;
  std::vector<std::vector<std::string>> batch_;
};

}  // namespace

platform::FolderItem VORNMusicFolder() { return platform::WellKnownFolder::Music().Child("VORN"); }

namespace GLOBE {

void ScaniTunesFolder(platform::Listbox& list) {
  try {
    const platform::FolderItem file =
        platform::WellKnownFolder::Music().Child("iTunes").Child("iTunes Music Library.xml");
    if (file.IsNone() || !file.Exists()) {
      const std::string text = "Unable to find iTunes XML. Music from iTunes will not be loaded";
      if (VoiceOn) VORN::Say(text);
      platform::CurrentServices().MessageBox(text);
      return;
    }
    // The event loop runs during the scan: the list may go with its window.
    QPointer<platform::Listbox> target(&list);
    BackgroundTurns turns;
    const WholeFile bytes(file, kMaxLibraryBytes);
    turns.Turn();
    std::vector<LibraryTrack> tracks = ParseiTunesLibrary(bytes.Text(), [&turns] { turns.Turn(); });
    // Rows are only ever appended, so the event loop may run between them.
    if (!target) return;
    RowBatches batches(*target, tracks.size());
    for (LibraryTrack& track : tracks) {
      if (!target) return;
      batches.Add({std::string(), std::move(track.title), std::string(), std::move(track.location)}, turns);
    }
    if (target) batches.Flush();
  } catch (...) {
    // Whatever goes wrong, the start-up and the other scans go on.
  }
}

void ScanMusicFolder(const platform::FolderItem& folder, platform::Listbox& list) {
  if (folder.IsNone()) throw platform::NilObjectException("ScanMusicFolder: no folder");
  QPointer<platform::Listbox> target(&list);
  std::vector<FolderRow> rows;
  BackgroundTurns turns;
  CollectFolder(folder, rows, turns);
  if (!target) return;
  RowBatches batches(*target, rows.size());
  for (FolderRow& row : rows) {
    if (!target) return;
    batches.Add({std::string(), std::move(row.title), std::move(row.name), std::move(row.location)}, turns);
  }
  if (target) batches.Flush();
}

}  // namespace GLOBE

// At start: the music folder's files, or, the first time, a new empty music
// folder (with the user's music folder itself when even that is missing).
void Window1::ScanVORNMusic() {
  platform::FolderItem folder = VORNMusicFolder();
  if (folder.IsNone()) return;
  if (!folder.Exists()) {
    MakeFolder(folder);
    return;
  }
  GLOBE::ScanMusicFolder(folder, *ListBox2());
}
