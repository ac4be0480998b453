#pragma once
// The settings file "Settings.vorn" of the data folder: whether the iTunes
// library and the music folder are scanned, the voice colour, whether the
// voice is on, and whether each new audio track picks a random effect. The
// first four live in GLOBE; the fifth is the main window's SwitchVizFX, which
// the callers pass in. The window opacity and the delete answer are never
// stored. The byte layout is in DataFileFormats.h.
//
// The main window reads the file once at start (Window1::GetPrefs); the
// preferences window writes it when the user saves and reads it back when it
// opens and when the user cancels:
//   PrefsWnd::SavePref: SettingsFile::Save(Window1::Instance().SwitchVizFX);
//   PrefsWnd::GetPrefs: if (SettingsFile::Load(Window1::Instance().SwitchVizFX, true)) Refresh();

#include "platform/files/FolderItem.h"

namespace SettingsFile {

// "Settings.vorn" in the data folder.
platform::FolderItem Location();

// Writes the current settings as a new file, which replaces the old one only
// once it is complete (a crash or a full disk leaves the old file). Creates
// the data folder when it is missing. Shows "Error in  Save Data. " and the
// error number when the folder cannot be made, "NilObject in Save pref" when
// the file cannot be written; nothing is changed then. A file that was found
// but could not be read in this run is left as it is, and an alert says that
// the preferences were not saved, naming the file and why it was kept.
void Save(bool switchVizFX);

// Reads the file into the GLOBE settings and `switchVizFX` (with
// `readReserved`, also the two reserved bytes, which are dropped). Returns
// true when every field was read; the caller then redraws its window.
// A missing or empty file changes nothing and shows nothing. A file that is
// there but cannot be read changes nothing either and shows "NilObject in
// Get Prefs", the first time in a run only. A file that ends early keeps the fields it holds, leaves the others as they
// were and shows "Outbounds in Get Prefs".
bool Load(bool& switchVizFX, bool readReserved);

}  // namespace SettingsFile
