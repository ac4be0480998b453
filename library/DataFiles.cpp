// The settings, odometer and open-list files of the main window.

#include "app/Window1.h"
#include "library/Scanners.h"
#include "platform/Listbox.h"
#include "platform/SpecialFolder.h"

void Window1::GetPrefs() {}


void Window1::GetSavedOpened() {}


void Window1::ScanVORNMusic() {
  platform::FolderItem folder = platform::SpecialFolder::Music().Child("VORN");
  if (!folder.Exists()) {
    folder.CreateAsFolder();
    return;
  }
  GLOBE::ScanMusicFolder(folder, *ListBox2());
}
