// Opens the main window offscreen, as a fresh start would, and writes
// pictures of it: the full panel and the compact mode.
//
//   vorn-snapshot <output folder>
//   vorn-snapshot --effects <output folder>
//
// writes <folder>/vorn-full.png and <folder>/vorn-compact.png, and pictures
// of the preferences, About and help windows; with
// --effects, a picture of every visualizer effect and a contact sheet of
// them (tools/EffectPictures.h). The run uses
// a temporary home folder, so no settings or music of the user are read or
// written.

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

#include "app/StartUp.h"
#include "app/Window1.h"
#include "platform/Application.h"
#include "platform/Oval.h"
#include "platform/Services.h"
#include "prefs/AboutWind.h"
#include "prefs/HelpWin.h"
#include "prefs/PrefsWnd.h"
#include "tools/EffectPictures.h"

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
  ok = GrabSideWindows(out) && ok;
  w.Close();
  Finalize();
  return ok ? 0 : 1;
}
