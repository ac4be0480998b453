// Opens the main window offscreen, as a fresh start would, and writes
// pictures of it: the full panel and the compact mode.
//
//   vorn-snapshot <output folder>
//
// writes <folder>/vorn-full.png and <folder>/vorn-compact.png, and pictures
// of the playlist editor and picker filled with a few rows
// (<folder>/playlist-editor.png, <folder>/playlist-picker.png). The run uses
// a temporary home folder, so no settings or music of the user are read or
// written.

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

#include "app/StartUp.h"
#include "app/Window1.h"
#include "platform/Application.h"
#include "platform/Listbox.h"
#include "platform/Oval.h"
#include "platform/Services.h"
#include "platform/TextField.h"
#include "playlists/ListsWindow.h"
#include "playlists/PlaylistFiles.h"
#include "playlists/SelectListWindow.h"

namespace {

// Nobody answers dialogs in an offscreen run: messages and speech are printed.
class PrintedServices : public platform::Services {
 public:
  void MessageBox(const std::string& text) override { std::printf("message: %s\n", text.c_str()); }
  void CautionAlert(const std::string& text, const std::string&) override {
    std::printf("alert: %s\n", text.c_str());
  }
  std::optional<std::string> ChooseFileToOpen(const std::string&) override { return std::nullopt; }
  std::optional<platform::Color> SelectColor(platform::Color, const std::string&) override {
    return std::nullopt;
  }
  void Speak(const std::string&, const std::string& text) override {
    std::printf("spoken: %s\n", text.c_str());
  }
};

bool Grab(Window1& w, const QString& path) {
  QCoreApplication::processEvents();
  const bool ok = w.Content()->grab().save(path);
  std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
  return ok;
}

bool GrabWindow(platform::Window& w, const QString& path) {
  QCoreApplication::processEvents();
  const bool ok = w.Content()->grab().save(path);
  std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
  return ok;
}

// The playlist editor with a few songs, some ticked and some added, and the
// picker with three saved playlists, the second one clicked.
bool GrabPlaylistWindows(const QDir& out) {
  const std::vector<playlistformat::Entry> songs{
      {"The Lamplighters - Northern Lights", "", "file://localhost/Music/northern.mp3"},
      {"Quiet Harbour - Tidewater", "", "file://localhost/Music/tidewater.mp3"},
      {"01 Morning Drive.ogg", "01 Morning Drive.ogg", "/Music/VORN/01 Morning Drive.ogg"},
      {"02 Long Road Home.ogg", "02 Long Road Home.ogg", "/Music/VORN/02 Long Road Home.ogg"},
      {"03 Static On The Radio.flac", "03 Static On The Radio.flac", "/Music/VORN/03.flac"},
      {"04 Headlights.mp3", "04 Headlights.mp3", "/Music/VORN/04 Headlights.mp3"},
  };
  ListsWindow& editor = ListsWindow::Instance();
  for (size_t i = 0; i < songs.size(); ++i) {
    const playlistformat::Entry& song = songs[i];
    editor.MasterListbox()->AddRow({std::string(), song.title, song.fileName, song.location});
    if (i % 2 == 0) {
      editor.MasterListbox()->SetCellCheck(editor.MasterListbox()->LastIndex(), 0, true);
      editor.PlayListbox()->AddRow({std::string(), song.title, song.fileName, song.location});
    }
  }
  editor.playlistname()->SetText("Road trip");
  editor.SetVisible(true);
  bool ok = GrabWindow(editor, out.filePath("playlist-editor.png"));
  editor.Close();

  platform::FolderItem folder = playlistfiles::PlaylistFolder();
  QDir().mkpath(folder.QtPath());
  playlistfiles::WritePlaylist(folder.Child("Road trip"), {songs[0], songs[2], songs[4]});
  playlistfiles::WritePlaylist(folder.Child("Late night"), {songs[1], songs[3]});
  playlistfiles::WritePlaylist(folder.Child("Everything"), songs);
  SelectListWindow& picker = SelectListWindow::Instance();
  platform::Listbox& lists = *picker.PlayLists();
  lists.CellClick(lists, 1, 0, 1, 1);
  lists.SetListIndex(1);
  ok = GrabWindow(picker, out.filePath("playlist-picker.png")) && ok;
  picker.Close();
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  qputenv("HOME", home.path().toUtf8());
  platform::EventLoop loop(argc, argv);
  const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
  PrintedServices printed;
  platform::InstallServices(&printed);
  StartUp();
  Window1& w = Window1::Instance();
  bool ok = Grab(w, out.filePath("vorn-full.png"));
  w.ConvertBtn()->Press(1, 1);
  w.ConvertBtn()->Release(1, 1);
  ok = Grab(w, out.filePath("vorn-compact.png")) && ok;
  ok = GrabPlaylistWindows(out) && ok;
  w.Close();
  Finalize();
  return ok ? 0 : 1;
}
