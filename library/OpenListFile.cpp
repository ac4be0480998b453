// The open-list file "List.vorn": the file references of the files the user
// opened by hand (Window1::Extras), so that they come back as rows of the
// media list at the next start.

#include <memory>

#include "app/Window1.h"
#include "library/DataFileFormats.h"
#include "library/DataFileGuard.h"
#include "library/DataFolder.h"
#include "library/Songs.h"
#include "platform/controls/Listbox.h"
#include "platform/dialogs/Services.h"
#include "platform/files/BinaryStream.h"

namespace {

void ShowMessage(const std::string& text) { platform::CurrentServices().MessageBox(text); }

}  // namespace

void Window1::SaveOpened() {
  platform::FolderItem folder = DataFolder();
  if (folder.IsNone()) {
    ShowMessage("NilObject in SaveOpened");
    return;
  }
  if (!MakeFolder(folder)) {
    ShowMessage("Error in  SaveOpened. " + std::to_string(folder.LastErrorCode()));
    return;
  }
  // A file that could not be read at start holds files this run never
  // restored: it stays as it is, and the user is told that nothing was saved.
  const platform::FolderItem file = folder.Child("List.vorn");
  if (DataFileGuard::SkipWrite(file, "The list of files opened by hand was not saved.")) return;
  // The new list replaces the old file only once it is complete; until then
  // (and when writing fails) the old file stays as it was.
  auto stream = platform::BinaryStream::Create(file);
  if (!stream) {
    ShowMessage("NilObject in SaveOpened");
    return;
  }
  for (const auto& song : Extras)
    if (song) datafiles::WriteOpenListRecord(*stream, song->Location);
  if (!stream->Close()) ShowMessage("NilObject in SaveOpened");
}

void Window1::GetSavedOpened() {
  const platform::FolderItem file = DataFolder().Child("List.vorn");
  if (file.IsNone()) {
    ShowMessage("NilObject in GetSaveOpened");
    return;
  }
  // Missing or empty: nothing to restore. One that is there but cannot be
  // read is reported and kept as it is for the rest of the run.
  const std::string unreadable = "NilObject in GetSaveOpened";
  auto stream = DataFileGuard::Open(file, unreadable);
  if (!stream) return;

  const bool complete = datafiles::ReadOpenList(*stream, [this](std::string reference) {
    // Records whose file has gone are dropped without a word; the next
    // write leaves them out.
    const platform::FolderItem item = platform::FolderItem::FromSaveInfo(reference);
    if (item.IsNone() || !item.Exists()) return;
    auto song = std::make_shared<Songs>();
    song->Location = item.GetSaveInfo();
    song->Name = item.Name();
    Extras.push_back(song);
    ListBox2()->AddRow({std::string(), song->Name, std::string(), song->Location});
  });
  stream->Close();
  if (!DataFileGuard::ReadWell(*stream, file, unreadable)) return;
  if (!complete) ShowMessage("Outbounds in SavedOpened");
}
