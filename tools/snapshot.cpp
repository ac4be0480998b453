// Opens the main window offscreen, as a fresh start would, and writes
// pictures of it: the full panel and the compact mode.
//
//   vorn-snapshot <output folder>
//   vorn-snapshot --effects <output folder>
//
// writes <folder>/vorn-full.png, <folder>/vorn-compact.png and
// <folder>/vorn-playing.png (the panel in mid-track), pictures of the
// preferences, About and help windows, and of the playlist editor and picker
// filled with a few rows (playlist-editor.png, playlist-picker.png); with
// --effects, a picture of every visualizer effect and a contact sheet of them
// (tools/EffectPictures.h). The run uses
// a temporary home folder, so no settings or music of the user are read or
// written.

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

#include "app/StartUp.h"
#include "app/Window1.h"
#include "instruments/LevelFrame.h"
#include "platform/controls/Canvas.h"
#include "platform/controls/Label.h"
#include "platform/controls/Listbox.h"
#include "platform/controls/Oval.h"
#include "platform/controls/Slider.h"
#include "platform/controls/TextField.h"
#include "platform/core/Application.h"
#include "platform/core/MemoryBlock.h"
#include "platform/dialogs/Services.h"
#include "platform/media/MoviePlayer.h"
#include "platform/media/SoundTrack.h"
#include "playlists/ListsWindow.h"
#include "playlists/PlaylistFiles.h"
#include "playlists/SelectListWindow.h"
#include "prefs/AboutWind.h"
#include "prefs/HelpWin.h"
#include "prefs/PrefsWnd.h"
#include "tools/EffectPictures.h"
#include "tools/MusicScript.h"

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

// The window's content area as it stands, saved to `path`.
bool GrabWindow(platform::Window& w, const QString& path) {
  QCoreApplication::processEvents();
  const bool ok = w.Content()->grab().save(path);
  std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
  return ok;
}

// The preferences, About and help windows, each as it first opens:
// <folder>/vorn-prefs.png, vorn-about.png and vorn-help.png.
bool GrabSideWindows(const QDir& out) {
  bool ok = true;
  const auto grab = [&](platform::Window& window, const char* file) {
    window.Show();
    ok = GrabWindow(window, out.filePath(QString::fromLatin1(file))) && ok;
    window.Close();
  };
  grab(PrefsWnd::Instance(), "vorn-prefs.png");
  grab(AboutWind::Instance(), "vorn-about.png");
  grab(HelpWin::Instance(), "vorn-help.png");
  return ok;
}

// The full panel in mid-track, with everything that moves held still: a
// stereo track with a fixed title, one frame of the music script for the
// levels, and fixed tone settings, play time and odometer.
bool GrabPlaying(Window1& w, const QString& path) {
  w.freqResults = std::make_shared<platform::MemoryBlock>(8 + 4 * 60);
  music_script::Fill(*w.freqResults, 4);
  w.levels = instruments::LevelFrame::FromBlock(w.freqResults.get());
  w.SoundTrack = std::make_shared<platform::SoundTrack>(std::weak_ptr<platform::Movie>(), 1, 2);
  w.NowPlaying = "--- Stereo Test Tone.ogg ---";
  w.XScroll = 6;
  w.StereoLight()->SetTextColor(platform::RGB(102, 204, 255));
  w.BassSlider()->SetValue(61);
  w.TrebSlider()->SetValue(-41);
  w.Volume()->SetValue(400);
  w.PlayTime()->SetText("003.07");
  w.mileage()->SetText("0000000000000062.05");
  w.AudioPlayer()->SetVisible(true);
  w.CurrentViz = 5;
  w.ShowViz = true;
  w.Viz()->SetVisible(true);
  return GrabWindow(w, path);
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
  if (argc > 2 && QByteArray(argv[1]) == "--effects") {
    QDir().mkpath(QString::fromLocal8Bit(argv[2]));
    return WriteEffectPictures(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
  }
  const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
  PrintedServices printed;
  platform::InstallServices(&printed);
  StartUp();
  Window1& w = Window1::Instance();
  bool ok = GrabWindow(w, out.filePath("vorn-full.png"));
  w.ConvertBtn()->Press(1, 1);
  w.ConvertBtn()->Release(1, 1);
  ok = GrabWindow(w, out.filePath("vorn-compact.png")) && ok;
  w.ConvertBtn()->Press(1, 1);
  w.ConvertBtn()->Release(1, 1);
  ok = GrabPlaying(w, out.filePath("vorn-playing.png")) && ok;
  ok = GrabSideWindows(out) && ok;
  ok = GrabPlaylistWindows(out) && ok;
  w.Close();
  Finalize();
  return ok ? 0 : 1;
}
