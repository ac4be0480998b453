// Opens the main window offscreen, as a fresh start would, and writes
// pictures of it: the full panel and the compact mode.
//
//   vorn-snapshot <output folder>
//   vorn-snapshot --effects <output folder>
//
// writes <folder>/vorn-full.png, <folder>/vorn-compact.png and
// <folder>/vorn-playing.png (the panel in mid-track), and pictures of the
// preferences, About and help windows; with --effects, a picture of every
// visualizer effect and a contact sheet of them (tools/EffectPictures.h).
// The run uses
// a temporary home folder, so no settings or music of the user are read or
// written.

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

#include "app/StartUp.h"
#include "app/Window1.h"
#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/Label.h"
#include "platform/MemoryBlock.h"
#include "platform/MoviePlayer.h"
#include "platform/Oval.h"
#include "platform/Services.h"
#include "platform/Slider.h"
#include "platform/SoundTrack.h"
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

bool Grab(Window1& w, const QString& path) {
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
    QCoreApplication::processEvents();
    const QString path = out.filePath(QString::fromLatin1(file));
    const bool saved = window.Content()->grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    ok = saved && ok;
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
  return Grab(w, path);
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
  bool ok = Grab(w, out.filePath("vorn-full.png"));
  w.ConvertBtn()->Press(1, 1);
  w.ConvertBtn()->Release(1, 1);
  ok = Grab(w, out.filePath("vorn-compact.png")) && ok;
  w.ConvertBtn()->Press(1, 1);
  w.ConvertBtn()->Release(1, 1);
  ok = GrabPlaying(w, out.filePath("vorn-playing.png")) && ok;
  ok = GrabSideWindows(out) && ok;
  w.Close();
  Finalize();
  return ok ? 0 : 1;
}
