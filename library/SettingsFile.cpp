#include "library/SettingsFile.h"

#include "app/Globe.h"
#include "app/Window1.h"
#include "library/DataFileFormats.h"
#include "library/DataFileGuard.h"
#include "library/DataFolder.h"
#include "platform/dialogs/Services.h"
#include "platform/files/BinaryStream.h"

namespace SettingsFile {

namespace {

void ShowMessage(const std::string& text) { platform::CurrentServices().MessageBox(text); }

}  // namespace

platform::FolderItem Location() { return DataFolder().Child("Settings.vorn"); }

void Save(bool switchVizFX) {
  platform::FolderItem folder = DataFolder();
  if (folder.IsNone()) {
    ShowMessage("NilObject in Save pref");
    return;
  }
  if (!MakeFolder(folder)) {
    ShowMessage("Error in  Save Data. " + std::to_string(folder.LastErrorCode()));
    return;
  }
  // A file that could not be read holds settings this run never saw: it
  // stays as it is, and the user is told that nothing was saved.
  const platform::FolderItem file = folder.Child("Settings.vorn");
  if (DataFileGuard::SkipWrite(file, "The preferences were not saved.")) return;
  auto stream = platform::BinaryStream::Create(file);
  if (!stream) {
    ShowMessage("NilObject in Save pref");
    return;
  }
  datafiles::WriteSettings(*stream, {GLOBE::ScaniTunes, GLOBE::ScanVORN, GLOBE::VoiceColor,
                                     GLOBE::VoiceOn, switchVizFX});
  if (!stream->Close()) ShowMessage("NilObject in Save pref");
}

bool Load(bool& switchVizFX, bool readReserved) {
  const platform::FolderItem file = Location();
  if (file.IsNone()) {
    ShowMessage("NilObject in Get Prefs");
    return false;
  }
  // Missing or empty: the settings keep their values. One that is there
  // but cannot be read is reported (once) and kept as it is for the rest of
  // the run; the start-up goes on with the defaults.
  const std::string unreadable = "NilObject in Get Prefs";
  auto stream = DataFileGuard::Open(file, unreadable);
  if (!stream) return false;

  datafiles::StoredSettings settings{GLOBE::ScaniTunes, GLOBE::ScanVORN, GLOBE::VoiceColor,
                                     GLOBE::VoiceOn, switchVizFX};
  const bool complete = datafiles::ReadSettings(*stream, settings, readReserved);
  stream->Close();
  if (!DataFileGuard::ReadWell(*stream, file, unreadable)) return false;
  GLOBE::ScaniTunes = settings.scaniTunes;
  GLOBE::ScanVORN = settings.scanVORN;
  GLOBE::VoiceColor = settings.voiceColor;
  GLOBE::VoiceOn = settings.voiceOn;
  switchVizFX = settings.switchVizFX;
  if (!complete) ShowMessage("Outbounds in Get Prefs");
  return complete;
}

}  // namespace SettingsFile

void Window1::GetPrefs() {
  if (SettingsFile::Load(SwitchVizFX, false)) Refresh();
}
