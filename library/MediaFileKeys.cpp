// The keys that add to the media list: OPEN (a file chosen by hand), LIST ALL
// (the list scanned anew) and the iTunes scan key.

#include <filesystem>
#include <memory>
#include <optional>

#include "app/Globe.h"
#include "app/Vorn.h"
#include "app/Window1.h"
#include "library/Scanners.h"
#include "library/Songs.h"
#include "platform/controls/Listbox.h"
#include "platform/controls/RoundRectangle.h"
#include "platform/dialogs/Services.h"
#include "platform/windows/KeyPress.h"

using platform::RGB;
using platform::RoundRectangle;

bool Window1::Openbtn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  return PressKey(*this, key, RGB(255, 255, 255));
}

// The chosen file gets a row, which is selected and played at once, and a
// record, so that it comes back at the next start. A failure to play is
// OpenMedia's to report (it removes the selected row, the new one); the
// record is kept all the same.
void Window1::Openbtn_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  const std::optional<std::string> chosen = platform::CurrentServices().ChooseFileToOpen("any");
  const platform::FolderItem file =
      chosen && !chosen->empty() ? platform::FolderItem(std::filesystem::path(*chosen)) : platform::FolderItem();
  if (!file.IsNone() && file.Exists()) {
    auto song = std::make_shared<Songs>();
    song->Name = file.DisplayName();
    song->Location = file.GetSaveInfo();
    song->Artist = file.Name();
    platform::Listbox& list = *ListBox2();
    list.AddRow({std::string(), song->Name, std::string(), song->Location});
    const int32_t row = list.LastIndex();
    list.SetListIndex(row);
    OpenMedia(song->Location);
    Extras.push_back(song);
    SaveOpened();
    CurrentSong = row;
  }
  ReleaseKey(*this, key, RGB(153, 153, 153));
}

bool Window1::Scanbtn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  return PressKey(*this, key, RGB(255, 255, 255));
}
void Window1::Scanbtn_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  ScaniTunes();
  ReleaseKey(*this, key, RGB(179, 179, 179));
}

void Window1::ScaniTunes() {}

bool Window1::ListALL_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  return PressKey(*this, key, RGB(255, 255, 255));
}

// Rebuilds the media list from the scans the settings allow, then sorts it.
// Files opened by hand are not put back (they return at the next start).
void Window1::ListALL_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  platform::Listbox& list = *ListBox2();
  list.DeleteAllRows();
  if (GLOBE::ScaniTunes) GLOBE::ScaniTunesFolder(list);
  if (GLOBE::ScanVORN) {
    const platform::FolderItem folder = VORNMusicFolder();
    if (folder.IsNone() || !folder.Exists()) {
      // The key stays lit and the list unsorted: the user has to act.
      if (GLOBE::VoiceOn) VORN::Say("I'm unable to locate my music folder.");
      AlertMessage("Unable to locate VORN music folder.");
      return;
    }
    GLOBE::ScanMusicFolder(folder, list);
  }
  list.SetColumnSortDirection(0, -1);
  list.SetSortedColumn(2);
  list.Sort();
  ReleaseKey(*this, key, RGB(153, 153, 153));
}
