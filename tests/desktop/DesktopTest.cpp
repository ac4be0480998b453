// The real player on a real desktop: an X server (Xvfb) with a window manager
// (openbox), both started here on a display of their own with key repeat
// switched off (xset), and the player driven and watched from outside with
// xdotool, xprop and xwininfo, as a user's clicks and the window manager
// would. It checks what offscreen tests cannot see: minimising and
// restoring, the compact round trip, where the first message box appears, a
// side window brought back to the front, the main window's Edit menu acting
// on the editor's name field, the menu bar's shortcuts from every side
// window, the alert of a quit that could not save (also after Ctrl+Q pressed
// twice at once, and ended by a signal), and the quit when the panel's font
// is missing.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <sys/prctl.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

namespace {

// Generous limits: the machine running the tests may be slow and busy.
constexpr int kStartMs = 30000;
constexpr int kActionMs = 10000;

QString Display();

// Runs a command of the X tools on the test's display; its standard output.
QString XTool(const QString& program, const QStringList& arguments, int* exitCode = nullptr) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", Display());
  process.setProcessEnvironment(env);
  process.start(program, arguments);
  if (!process.waitForFinished(kActionMs)) {
    process.kill();
    process.waitForFinished();
  }
  if (exitCode) *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Starts a process that ends with the test program, even when the test
// program is killed (a test run's time limit), so that no server is left.
void StartOwned(QProcess& process, const QString& program, const QStringList& arguments) {
  process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
  process.start(program, arguments);
}

bool WaitFor(const std::function<bool()>& done, int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > milliseconds) return false;
    QThread::msleep(100);
  }
  return true;
}

// What xwininfo and xprop tell of a top-level window.
struct WindowInfo {
  QRect geometry;  // the client area on screen
  bool viewable = false;
  bool iconic = false;
  QString transientFor;  // the window it is transient for, "" when none
};

WindowInfo Inspect(const QString& id) {
  WindowInfo info;
  const QString wininfo = XTool("xwininfo", {"-id", id});
  auto number = [&](const QString& label) {
    const QRegularExpression re(QRegularExpression::escape(label) + R"(:\s*(-?\d+))");
    return re.match(wininfo).captured(1).toInt();
  };
  info.geometry = QRect(number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"),
                        number("Height"));
  info.viewable = wininfo.contains("Map State: IsViewable");
  info.iconic = XTool("xprop", {"-id", id, "WM_STATE"}).contains("window state: Iconic");
  const QRegularExpression transient(R"(WM_TRANSIENT_FOR\(WINDOW\): window id # (0x[0-9a-f]+))");
  info.transientFor = transient.match(XTool("xprop", {"-id", id, "WM_TRANSIENT_FOR"})).captured(1);
  return info;
}

// The same window id as xwininfo and xprop write it.
QString Hex(const QString& decimal) { return "0x" + QString::number(decimal.toULongLong(), 16); }

// The X server and the window manager of the running test.
struct Desktop {
  QProcess server;
  QProcess manager;
  QString display;
};
Desktop* g_desktop = nullptr;

QString Display() { return g_desktop ? g_desktop->display : QString(); }

// One run of the player with its own empty home folder: no settings, no
// music and no iTunes library, so it starts with the iTunes message.
class Player {
 public:
  // `prepare` may put files into the home folder before the player starts.
  explicit Player(const QString& executable, const std::function<void(const QString& home)>& prepare = {}) {
    if (prepare) prepare(home_.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", Display());
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("HOME", home_.path());
    env.insert("VORN_AUDIO_SINK", "fakesink");
    // On a real display Qt keeps a D-Bus connection on a thread of its own
    // that it never closes; in a sanitizer build the leak checker would count
    // its read buffer at exit and change the exit code this test checks.
    // Leaks are looked for by the in-process tests.
    env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":detect_leaks=0");
    env.remove("WAYLAND_DISPLAY");
    env.remove("XDG_CONFIG_HOME");
    env.remove("XDG_MUSIC_DIR");
    env.remove("XDG_DOCUMENTS_DIR");
    process_.setProcessEnvironment(env);
    // Nothing reads the player's output while the test waits: it goes
    // straight on (errors) or nowhere, never into a pipe that could fill.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.setStandardOutputFile(QProcess::nullDevice());
    StartOwned(process_, executable, {});
    process_.waitForStarted(kActionMs);
  }
  ~Player() {
    if (::testing::Test::HasFailure()) Describe();
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished(kActionMs);
    }
  }

  QProcess& Process() { return process_; }

  // What a failed test needs to know: whether the player still runs, and
  // each of its windows with its map state and owner.
  void Describe() {
    if (process_.state() != QProcess::Running) {
      std::fprintf(stderr, "the player has ended: %s, exit code %d\n",
                   process_.exitStatus() == QProcess::NormalExit ? "normally" : "by a signal", process_.exitCode());
      return;
    }
    const QString all = XTool("xdotool", {"search", "--pid", QString::number(process_.processId())});
    std::fprintf(stderr, "the player runs; its windows:\n");
    if (all.trimmed().isEmpty()) PrintStacks();
    for (const QString& line : all.split('\n', Qt::SkipEmptyParts)) {
      const QString id = Hex(line.trimmed());
      const WindowInfo info = Inspect(id);
      std::fprintf(stderr, "  %s %s%s at %d,%d %dx%d transient for \"%s\"\n", qPrintable(id),
                   info.viewable ? "viewable" : "not viewable", info.iconic ? " iconic" : "", info.geometry.x(),
                   info.geometry.y(), info.geometry.width(), info.geometry.height(), qPrintable(info.transientFor));
    }
  }

  // Where each of the player's threads is, for a player that has shown no
  // window at all: a debugger reads it from the running process.
  void PrintStacks() {
    if (QStandardPaths::findExecutable("gdb").isEmpty()) return;
    QProcess gdb;
    gdb.setProcessChannelMode(QProcess::MergedChannels);
    gdb.start("gdb", {"-batch", "-nx", "-p", QString::number(process_.processId()), "-ex",
                      "thread apply all bt 25"});
    if (!gdb.waitForFinished(60000)) gdb.kill();
    QByteArray out = gdb.readAll();
    std::fprintf(stderr, "--- the player's threads ---\n%s\n", out.right(12000).constData());
  }

  // The player's windows that are on screen.
  QStringList VisibleWindows() {
    if (process_.state() != QProcess::Running) return {};
    QStringList ids;
    const QString found =
        XTool("xdotool", {"search", "--onlyvisible", "--pid", QString::number(process_.processId())});
    for (const QString& line : found.split('\n', Qt::SkipEmptyParts)) ids << Hex(line.trimmed());
    return ids;
  }

  // The first message box or alert: a window transient for another.
  std::optional<QString> WaitForDialog() {
    std::optional<QString> dialog;
    WaitFor(
        [&] {
          for (const QString& id : VisibleWindows())
            if (!Inspect(id).transientFor.isEmpty()) dialog = id;
          return dialog.has_value();
        },
        kStartMs);
    return dialog;
  }

  // Answers the dialog with Return, again while it is still there (a key
  // sent before the dialog takes input is lost), until it has gone.
  bool Dismiss(const QString& dialog) {
    int tries = 0;
    return WaitFor(
        [&] {
          if (!VisibleWindows().contains(dialog)) return true;
          if (tries++ % 5 == 0) XTool("xdotool", {"key", "--window", dialog, "Return"});
          return false;
        },
        kActionMs);
  }

  // Starts up to the panel: the iTunes message answered, the main window on screen.
  std::optional<QString> MainWindowReady() {
    const auto dialog = WaitForDialog();
    if (!dialog) return std::nullopt;
    const QString main = Inspect(*dialog).transientFor;
    if (!Dismiss(*dialog)) return std::nullopt;
    if (!WaitFor([&] { return Inspect(main).viewable; }, kActionMs)) return std::nullopt;
    return main;
  }

 private:
  QTemporaryDir home_;
  QProcess process_;
};

// Waits until the window's geometry has stayed the same for half a second.
QRect SettledGeometry(const QString& id) {
  QRect last = Inspect(id).geometry;
  int same = 0;
  WaitFor(
      [&] {
        const QRect now = Inspect(id).geometry;
        same = now == last ? same + 1 : 0;
        last = now;
        return same >= 5;
      },
      kActionMs);
  return last;
}

// Every test has an X server and a window manager of its own, so that
// nothing one test leaves behind (a stuck grab, a window manager that went
// away) decides the next one.
class DesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "openbox", "xdotool", "xprop", "xwininfo", "xset"})
      ASSERT_FALSE(QStandardPaths::findExecutable(tool).isEmpty())
          << tool << " is missing: tools/install-deps installs it";
    ASSERT_TRUE(logs_.isValid());
    g_desktop = new Desktop;
    // The server picks a free display number and writes it to its output.
    // It keeps its settings when its last client leaves (as the tools below
    // do, one after the other). The logs are shown when a test fails.
    g_desktop->server.setStandardErrorFile(logs_.filePath("Xvfb.log"));
    StartOwned(g_desktop->server, "Xvfb",
               {"-displayfd", "1", "-screen", "0", "1920x1080x24", "-nolisten", "tcp", "-noreset"});
    ASSERT_TRUE(WaitFor(
        [] {
          g_desktop->server.waitForReadyRead(100);
          const QString out = QString::fromLatin1(g_desktop->server.readAllStandardOutput()).trimmed();
          if (!out.isEmpty()) g_desktop->display = ":" + out;
          return !g_desktop->display.isEmpty() || g_desktop->server.state() == QProcess::NotRunning;
        },
        kStartMs));
    ASSERT_FALSE(g_desktop->display.isEmpty()) << "Xvfb did not start";
    // The window manager starts once the server answers a client; on a busy
    // machine the server may name its display a moment before that.
    ASSERT_TRUE(WaitFor(
        [] {
          int code = -1;
          XTool("xprop", {"-root", "-len", "0", "_NET_SUPPORTING_WM_CHECK"}, &code);
          return code == 0;
        },
        kStartMs))
        << "Xvfb does not answer";
    // No key repeat: a key whose release comes late on a busy machine (or is
    // lost) must not repeat into the next dialog or menu. The server's
    // -ardelay cannot put repeat off far enough, as it keeps the delay in 16
    // bits of milliseconds (at most about a minute); switching it off can.
    XTool("xset", {"r", "off"});
    ASSERT_TRUE(XTool("xset", {"q"}).contains(QRegularExpression(R"(auto repeat:\s+off)")))
        << "key repeat is still on";
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", g_desktop->display);
    g_desktop->manager.setProcessEnvironment(env);
    g_desktop->manager.setStandardOutputFile(logs_.filePath("openbox.log"), QIODevice::Append);
    g_desktop->manager.setStandardErrorFile(logs_.filePath("openbox.log"), QIODevice::Append);
    // The window manager is up once it has announced itself on the root
    // window. On a busy machine openbox has been seen to fail to reach the
    // server it was just given, and then to hang instead of ending: one that
    // has not announced itself within a third of the time is ended and
    // started again.
    bool announced = false;
    for (int attempt = 0; attempt < 3 && !announced; ++attempt) {
      if (g_desktop->manager.state() != QProcess::NotRunning) {
        g_desktop->manager.kill();
        g_desktop->manager.waitForFinished(kActionMs);
      }
      StartOwned(g_desktop->manager, "openbox", {"--sm-disable"});
      ASSERT_TRUE(g_desktop->manager.waitForStarted(kActionMs));
      announced = WaitFor(
          [] { return XTool("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id"); }, kStartMs / 3);
    }
    ASSERT_TRUE(announced) << "openbox did not start";
  }

  void TearDown() override {
    if (!g_desktop) return;
    if (HasFailure()) {
      std::fprintf(stderr, "desktop after the failure: X server %s, window manager %s\n",
                   g_desktop->server.state() == QProcess::Running ? "running" : "ended",
                   g_desktop->manager.state() == QProcess::Running ? "running" : "ended");
      for (const char* log : {"Xvfb.log", "openbox.log"}) {
        QFile file(logs_.filePath(log));
        if (file.open(QIODevice::ReadOnly) && file.size() > 0)
          std::fprintf(stderr, "--- %s ---\n%s\n", log, file.readAll().right(4000).constData());
      }
    }
    for (QProcess* p : {&g_desktop->manager, &g_desktop->server}) {
      if (p->state() == QProcess::NotRunning) continue;
      p->terminate();
      if (!p->waitForFinished(kActionMs)) {
        p->kill();
        p->waitForFinished(kActionMs);
      }
    }
    delete g_desktop;
    g_desktop = nullptr;
  }

 private:
  QTemporaryDir logs_;

 protected:
  static QString Vorn() { return QCoreApplication::applicationDirPath() + "/vorn"; }
};

TEST_F(DesktopTest, FirstMessageBoxSitsOverTheMappedMainWindow) {
  Player vorn(Vorn());
  const auto dialog = vorn.WaitForDialog();
  ASSERT_TRUE(dialog) << "no message box appeared";
  const WindowInfo box = Inspect(*dialog);
  const WindowInfo main = Inspect(box.transientFor);
  EXPECT_TRUE(main.viewable) << "the panel is on screen before the message";
  EXPECT_EQ(main.geometry.width(), 1480);
  EXPECT_LE(std::abs(box.geometry.center().x() - main.geometry.center().x()), 40);
  EXPECT_LE(std::abs(box.geometry.center().y() - main.geometry.center().y()), 40);
  EXPECT_TRUE(vorn.Dismiss(*dialog));
}

TEST_F(DesktopTest, MinimisedStaysIconicAndRestoresWhereItWas) {
  Player vorn(Vorn());
  const auto main = vorn.MainWindowReady();
  ASSERT_TRUE(main) << "the panel did not come up after the first message";
  const QRect before = SettledGeometry(*main);
  XTool("xdotool", {"windowminimize", *main});
  ASSERT_TRUE(WaitFor([&] { return Inspect(*main).iconic; }, kActionMs));
  // It stays minimised: nothing maps it again.
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 2000) {
    const WindowInfo now = Inspect(*main);
    ASSERT_TRUE(now.iconic && !now.viewable) << "restored itself after " << clock.elapsed() << " ms";
    QThread::msleep(100);
  }
  XTool("xdotool", {"windowactivate", *main});
  ASSERT_TRUE(WaitFor([&] { return Inspect(*main).viewable; }, kActionMs));
  EXPECT_EQ(SettledGeometry(*main), before);
}

TEST_F(DesktopTest, CompactModeThereAndBackKeepsThePlace) {
  Player vorn(Vorn());
  const auto main = vorn.MainWindowReady();
  ASSERT_TRUE(main) << "the panel did not come up after the first message";
  const QRect full = SettledGeometry(*main);
  // The "C" key's middle, below the menu bar.
  const int menuBar = full.height() - 410;
  const QStringList clickC = {"mousemove", "--window", *main, "148", QString::number(menuBar + 388), "click", "1"};
  XTool("xdotool", clickC);
  ASSERT_TRUE(WaitFor([&] { return Inspect(*main).geometry.width() == 297; }, kActionMs));
  const QRect compact = SettledGeometry(*main);
  EXPECT_EQ(compact.top(), full.top());
  EXPECT_LE(std::abs(compact.center().x() - full.center().x()), 1);
  XTool("xdotool", clickC);
  ASSERT_TRUE(WaitFor([&] { return Inspect(*main).geometry.width() == 1480; }, kActionMs));
  EXPECT_EQ(SettledGeometry(*main), full);
}

// The window that has the keyboard, as the window manager says.
QString ActiveWindow() { return Hex(XTool("xdotool", {"getactivewindow"}).trimmed()); }

TEST_F(DesktopTest, MakeBringsACoveredEditorBackToTheFront) {
  Player vorn(Vorn());
  const auto main = vorn.MainWindowReady();
  ASSERT_TRUE(main) << "the panel did not come up after the first message";
  const QRect full = SettledGeometry(*main);
  const int menuBar = full.height() - 410;
  // The MAKE key's middle.
  const QStringList clickMake = {"mousemove", "--window", *main, "399", QString::number(menuBar + 371), "click", "1"};
  XTool("xdotool", clickMake);
  // The new editor tells of the missing iTunes library first.
  const auto message = vorn.WaitForDialog();
  ASSERT_TRUE(message) << "no message from the new editor";
  ASSERT_TRUE(vorn.Dismiss(*message));
  QString editor;
  ASSERT_TRUE(WaitFor(
      [&] {
        for (const QString& id : vorn.VisibleWindows())
          if (id != *main && Inspect(id).transientFor.isEmpty()) editor = id;
        return !editor.isEmpty();
      },
      kActionMs))
      << "the editor did not come up";
  ASSERT_TRUE(WaitFor([&] { return ActiveWindow() == editor; }, kActionMs));

  // A click on the panel's empty middle puts the main window in front.
  XTool("xdotool", {"mousemove", "--window", *main, "740", QString::number(menuBar + 20), "click", "1"});
  ASSERT_TRUE(WaitFor([&] { return ActiveWindow() == *main; }, kActionMs));
  XTool("xdotool", clickMake);
  EXPECT_TRUE(WaitFor([&] { return ActiveWindow() == editor; }, kActionMs))
      << "the editor stayed behind the main window";
}

// The text on the clipboard, as another program reads it.
QString Clipboard() { return XTool("xclip", {"-selection", "clipboard", "-o"}); }

// Opens the playlist editor with MAKE and answers its first message; the
// editor's window id, or "" when it did not come up.
QString OpenEditor(Player& vorn, const QString& main, int menuBar) {
  XTool("xdotool", {"mousemove", "--window", main, "399", QString::number(menuBar + 371), "click", "1"});
  const auto message = vorn.WaitForDialog();
  if (!message || !vorn.Dismiss(*message)) return {};
  QString editor;
  WaitFor(
      [&] {
        for (const QString& id : vorn.VisibleWindows())
          if (id != main && Inspect(id).transientFor.isEmpty()) editor = id;
        return !editor.isEmpty() && ActiveWindow() == editor;
      },
      kActionMs);
  return editor;
}

TEST_F(DesktopTest, EditMenuOfTheMainWindowActsOnTheEditorsNameField) {
  ASSERT_FALSE(QStandardPaths::findExecutable("xclip").isEmpty()) << "xclip is missing: tools/install-deps installs it";
  Player vorn(Vorn());
  const auto main = vorn.MainWindowReady();
  ASSERT_TRUE(main) << "the panel did not come up after the first message";
  const int menuBar = SettledGeometry(*main).height() - 410;
  const QString editor = OpenEditor(vorn, *main, menuBar);
  ASSERT_FALSE(editor.isEmpty()) << "the editor did not come up";

  // Out of the way of the main window's menu bar, and still in front.
  const QRect panel = Inspect(*main).geometry;
  XTool("xdotool", {"windowmove", "--sync", editor, "0", QString::number(panel.top() + menuBar + 20)});
  const QRect menuStrip(panel.topLeft(), QSize(panel.width(), menuBar));
  ASSERT_TRUE(WaitFor([&] { return !Inspect(editor).geometry.intersects(menuStrip); }, kActionMs));
  ASSERT_EQ(ActiveWindow().toStdString(), editor.toStdString());

  // The editor's keyboard starts in the name field.
  XTool("xdotool", {"type", "--delay", "50", "Road Mix"});
  XTool("xdotool", {"key", "ctrl+a"});
  // Edit > Cut from the main window's menu bar: a click on its first menu
  // title, then to the next menu and the item's access key.
  const auto pick = [&](const char* accessKey) {
    const QStringList before = vorn.VisibleWindows();
    XTool("xdotool", {"mousemove", "--window", *main, "16", QString::number(menuBar / 2), "click", "1"});
    // A menu is a window of its own while it is open.
    const auto openMenuLeft = [&]() -> std::optional<int> {
      for (const QString& id : vorn.VisibleWindows())
        if (!before.contains(id)) return Inspect(id).geometry.left();
      return std::nullopt;
    };
    std::optional<int> fileMenu;
    ASSERT_TRUE(WaitFor([&] { return (fileMenu = openMenuLeft()).has_value(); }, kActionMs)) << "no menu opened";
    // Right goes on to the Edit menu; the access key is sent once that menu
    // is on screen, to the right of where the File menu was (a key sent
    // while the menus change over would be lost on a slow machine).
    XTool("xdotool", {"key", "Right"});
    ASSERT_TRUE(WaitFor(
        [&] {
          const std::optional<int> left = openMenuLeft();
          return left && *left > *fileMenu;
        },
        kActionMs))
        << "the Edit menu did not open";
    XTool("xdotool", {"key", accessKey});
    ASSERT_TRUE(WaitFor([&] { return vorn.VisibleWindows().size() == before.size(); }, kActionMs))
        << "the menu stayed open";
  };
  pick("t");
  ASSERT_EQ(ActiveWindow().toStdString(), main->toStdString());
  EXPECT_TRUE(WaitFor([] { return Clipboard() == "Road Mix"; }, kActionMs)) << Clipboard().toStdString();
  pick("p");
  pick("p");

  // What the field holds now, copied from within the editor.
  XTool("xdotool", {"windowactivate", "--sync", editor});
  ASSERT_TRUE(WaitFor([&] { return ActiveWindow() == editor; }, kActionMs));
  XTool("xdotool", {"key", "ctrl+a", "ctrl+c"});
  EXPECT_TRUE(WaitFor([] { return Clipboard() == "Road MixRoad Mix"; }, kActionMs)) << Clipboard().toStdString();
}

// The player's new window that is not a message (answering the messages
// that come first with Return) once it has the keyboard; "" when none came.
QString NewWindowInFront(Player& vorn, const QStringList& before) {
  QString window;
  WaitFor(
      [&] {
        for (const QString& id : vorn.VisibleWindows()) {
          if (before.contains(id)) continue;
          if (Inspect(id).transientFor.isEmpty())
            window = id;
          else
            XTool("xdotool", {"key", "--window", id, "Return"});
        }
        return !window.isEmpty() && ActiveWindow() == window;
      },
      kActionMs);
  return window;
}

// The menu bar's shortcuts work in every window: Ctrl+Q (File > Quit) from
// each side window ends the player as the Quit item does.
TEST_F(DesktopTest, QuitShortcutWorksFromEverySideWindow) {
  struct Side {
    const char* name;
    std::function<void(const QString& main, int menuBar)> open;
  };
  const auto key = [](int x, int y) {
    return [x, y](const QString& main, int menuBar) {
      XTool("xdotool", {"mousemove", "--window", main, QString::number(x), QString::number(menuBar + y), "click", "1"});
    };
  };
  const Side sides[] = {
      {"about (SYS)", key(347, 332)},
      {"preferences (PREF)", key(399, 332)},
      {"playlist editor (MAKE)", key(399, 371)},
      {"playlist picker (LOAD)", key(347, 371)},
      // Help > V.O.R.N Help: the File menu, Left round to the last menu, then
      // its first item.
      {"help page",
       [](const QString& main, int menuBar) {
         XTool("xdotool", {"mousemove", "--window", main, "16", QString::number(menuBar / 2), "click", "1"});
         QThread::msleep(300);
         XTool("xdotool", {"key", "Left"});
         QThread::msleep(300);
         XTool("xdotool", {"key", "Return"});
       }},
  };
  for (const Side& side : sides) {
    SCOPED_TRACE(side.name);
    Player vorn(Vorn());
    const auto main = vorn.MainWindowReady();
    ASSERT_TRUE(main) << "the panel did not come up after the first message";
    const int menuBar = SettledGeometry(*main).height() - 410;
    const QStringList before = vorn.VisibleWindows();
    side.open(*main, menuBar);
    const QString window = NewWindowInFront(vorn, before);
    ASSERT_FALSE(window.isEmpty()) << "the side window did not come up in front";
    XTool("xdotool", {"key", "ctrl+q"});
    ASSERT_TRUE(vorn.Process().waitForFinished(5000)) << "still running 5 s after Ctrl+Q";
    EXPECT_EQ(vorn.Process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(vorn.Process().exitCode(), 0);
  }
}

// An odometer file that could not be read at start is left as it is; the
// user who quits is told so on screen, and the player ends once the alert
// is answered. Ctrl+Q pressed twice at once quits once: the alert stays until
// it is answered. A termination signal while the alert waits ends the player
// all the same, as its Ctrl+C does.
TEST_F(DesktopTest, QuitShowsThatTheOdometerWasNotSavedAndEndsOnceAnswered) {
  struct Case {
    const char* what;
    QStringList keys;
    int signal;  // sent while the alert waits, instead of an answer; 0 for none
  };
  for (const Case& c : {Case{"Ctrl+Q", {"ctrl+q"}, 0}, Case{"Ctrl+Q twice at once", {"ctrl+q", "ctrl+q"}, 0},
                        Case{"a termination signal while the alert waits", {"ctrl+q"}, SIGTERM}}) {
    SCOPED_TRACE(c.what);
    QString odometer;
    Player vorn(Vorn(), [&](const QString& home) {
      odometer = home + "/.config/VORN/Mileage.vorn";
      QDir().mkpath(odometer);  // a folder where the file belongs
    });
    // The start's messages: the unreadable odometer, the missing iTunes library.
    std::optional<QString> main;
    for (int i = 0; i < 2; ++i) {
      const auto dialog = vorn.WaitForDialog();
      ASSERT_TRUE(dialog) << "start message " << i + 1 << " did not appear";
      main = Inspect(*dialog).transientFor;
      ASSERT_TRUE(vorn.Dismiss(*dialog));
    }
    ASSERT_TRUE(WaitFor([&] { return Inspect(*main).viewable && ActiveWindow() == *main; }, kActionMs));
    // The presses reach the player together, as they do when its window
    // thread is busy: it is stopped while they are sent.
    const auto pid = static_cast<pid_t>(vorn.Process().processId());
    ::kill(pid, SIGSTOP);
    XTool("xdotool", QStringList{"key", "--delay", "0"} + c.keys);
    ::kill(pid, SIGCONT);
    const auto alert = vorn.WaitForDialog();
    ASSERT_TRUE(alert) << "no alert on Quit";
    // It stays on screen, and the player with it, until it is answered.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 2000) {
      ASSERT_TRUE(vorn.VisibleWindows().contains(*alert)) << "the alert went away unanswered";
      ASSERT_EQ(vorn.Process().state(), QProcess::Running) << "ended before the alert was answered";
      ASSERT_FALSE(vorn.Process().waitForFinished(100)) << "ended before the alert was answered";
    }
    if (c.signal) {
      ::kill(pid, c.signal);
      ASSERT_TRUE(vorn.Process().waitForFinished(kActionMs)) << "still running after the signal";
    } else {
      ASSERT_TRUE(vorn.Dismiss(*alert));
      ASSERT_TRUE(vorn.Process().waitForFinished(5000)) << "still running 5 s after the alert";
    }
    EXPECT_EQ(vorn.Process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(vorn.Process().exitCode(), c.signal ? 128 + c.signal : 0);
    EXPECT_TRUE(QFileInfo(odometer).isDir()) << "the unreadable odometer was replaced";
  }
}

TEST_F(DesktopTest, MissingPanelFontEndsWithExitCodeZero) {
  // A copy of the bundle without Resources/Fonts/Digital.ttf.
  QTemporaryDir bundle;
  ASSERT_TRUE(QDir(bundle.path()).mkpath("bin") && QDir(bundle.path()).mkpath("Resources"));
  ASSERT_TRUE(QFile::copy(Vorn(), bundle.filePath("bin/vorn")));
  QFile::copy(QCoreApplication::applicationDirPath() + "/../Resources/BGDash.png",
              bundle.filePath("Resources/BGDash.png"));
  Player vorn(bundle.filePath("bin/vorn"));
  const auto alert = vorn.WaitForDialog();
  ASSERT_TRUE(alert) << "no alert appeared";
  ASSERT_TRUE(vorn.Dismiss(*alert));
  ASSERT_TRUE(vorn.Process().waitForFinished(5000)) << "still running 5 s after the alert";
  EXPECT_EQ(vorn.Process().exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(vorn.Process().exitCode(), 0);
}

}  // namespace
