// Start-up, the implicit main window, quitting, alerts and speech.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "RecordingServices.h"
#include "WindowFixture.h"
#include "app/App.h"
#include "app/FileTypes.h"
#include "app/Vorn.h"
#include "app/Window1.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/windows/MenuItem.h"
#include "platform/windows/Timer.h"
#include "platform/dialogs/Services.h"

namespace {

TEST(FileTypes, AreRegisteredInOrderWithTheirCodes) {
  FileTypes::_Initialize();
  ASSERT_TRUE(FileTypes::pText && FileTypes::pAny && FileTypes::pMOLF && FileTypes::pVORN);
  EXPECT_EQ(FileTypes::pAny->Name, "any");
  EXPECT_EQ(FileTypes::pMOLF->Extensions, ".vorn");
  EXPECT_EQ(FileTypes::pMOLF->MacType, "BINX");
  EXPECT_EQ(FileTypes::pVORN->Name, "VORN");
  EXPECT_TRUE(FileTypes::pVORN->Extensions.empty() && FileTypes::pVORN->MacType.empty() &&
              FileTypes::pVORN->MacCreator.empty());
  FileTypes::_Finalize();
  EXPECT_FALSE(FileTypes::pText);
}

TEST_F(MainWindowTest, ImplicitInstanceIsSharedUntilTheWindowCloses) {
  Window1& first = Window1::Instance();
  EXPECT_EQ(&Window1::Instance(), &first);
  EXPECT_EQ(Window1::IfOpen(), &first);
  first.Close();
  EXPECT_EQ(Window1::IfOpen(), nullptr);
  Window1& second = Window1::Instance();
  EXPECT_NE(&second, &first);
  EXPECT_FALSE(second.IsClosed());
}

TEST_F(MainWindowTest, MainWindowTakesItsOwnStream) {
  Window1& w = Window1::Instance();
  EXPECT_EQ(w.Width(), 1480);
  EXPECT_EQ(w.Height(), 410);
  EXPECT_EQ(w.Title(), " ");
  EXPECT_EQ(w.windowTitle(), " ");
  EXPECT_TRUE(w.HasBackColor());
  EXPECT_EQ(w.BackColor(), platform::Color::FromHex(0x000000));
  EXPECT_EQ(w.GetMenuBar()->Count(), 3);
}

// A window that asks to quit while it opens, as the font check does.
class QuittingWindow : public platform::Window {
 public:
  int* closes;
  explicit QuittingWindow(int* counter) : closes(counter) {}

 protected:
  void Event_Open() override { platform::Application::Quit(0); }
  void Event_Close() override { ++*closes; }
};

TEST_F(MainWindowTest, QuitDuringOpeningTakesEffectOnceTheLoopRunsAndClosesWindows) {
  int closes = 0;
  auto* w = new QuittingWindow(&closes);
  w->Build();
  EXPECT_FALSE(w->IsClosed());  // nothing happens before the loop runs
  EXPECT_EQ(closes, 0);
  // Guard against a hang if the quit were lost.
  QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
  const int code = QCoreApplication::exec();
  EXPECT_EQ(code, 0);
  EXPECT_EQ(closes, 1);
}

// A quit requested while the window opens, whose queued call then runs
// inside the loop of the next dialog before the main loop starts: the main
// loop must not start, and the exit code is the one asked for.
TEST_F(MainWindowTest, QuitCarriedOutInsideADialogLoopStillEndsTheProgram) {
  // A fresh start: an earlier test's ended main loop would end nested loops at once.
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
  int closes = 0;
  auto* w = new QuittingWindow(&closes);
  w->Build();
  // Guards against a hang if the quit were lost; gone with the test.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  guard.start(5000);
  QEventLoop dialog;  // a modal dialog's own loop
  EXPECT_EQ(dialog.exec(), 0);
  EXPECT_EQ(closes, 1);
  guard.start(5000);
  EXPECT_EQ(static_cast<platform::EventLoop*>(qApp)->Run(), 0);
}

// An exception that escapes an event handler reaches the application object,
// which declines it; the default report shows it and ends the event loop.
TEST_F(MainWindowTest, UnhandledExceptionGoesToTheDefaultReport) {
  App app;
  ASSERT_EQ(App::Instance(), &app);
  platform::Timer timer(nullptr);
  timer.Action = [](platform::Timer&) { throw platform::NilObjectException("no such thing"); };
  timer.SetPeriod(1);
  timer.SetMode(platform::Timer::kModeSingle);
  QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
  EXPECT_EQ(QCoreApplication::exec(), 1);
  ASSERT_EQ(services.Texts("message").size(), 1u);
  EXPECT_NE(services.Texts("message")[0].find("NilObjectException"), std::string::npos);
}

TEST_F(MainWindowTest, AlertMessageShowsACautionBoxWithOk) {
  Window1::Instance().AlertMessage("Unable to locate VORN music folder.");
  ASSERT_EQ(services.Texts("alert"), std::vector<std::string>{"Unable to locate VORN music folder."});
  EXPECT_EQ(services.lastAlertButton, "Ok");
}

TEST(Speech, SayUsesTheFemaleEnglishVoice) {
  testing_support::RecordingServices services;
  VORN::Say("I'm unable to locate my music folder.");
  ASSERT_EQ(services.Texts("speech"), std::vector<std::string>{"I'm unable to locate my music folder."});
  EXPECT_EQ(services.lastVoice, VORN::kVoice);
}

// The real speech service with a stand-in speech program on PATH that records
// its arguments one per line.
class DesktopSpeech : public ::testing::Test {
 protected:
  void SetUp() override {
    oldPath_ = qgetenv("PATH");
    const QString script = dir_.filePath("espeak-ng");
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args.tmp\"\n"
            "mv \"$0.args.tmp\" \"$0.args\"\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", dir_.path().toUtf8() + ":/usr/bin:/bin");
  }
  void TearDown() override { qputenv("PATH", oldPath_); }

  QStringList WaitForArguments() {
    QFile args(dir_.filePath("espeak-ng.args"));
    QElapsedTimer clock;
    clock.start();
    while (!args.exists() && clock.elapsed() < 5000) testing_support::ProcessEvents(20);
    if (!args.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(args.readAll());
    text.chop(1);
    return text.split('\n');
  }

  QTemporaryDir dir_;
  QByteArray oldPath_;
};

TEST_F(DesktopSpeech, PassesTheTextAsOneArgumentWithoutAShell) {
  const std::string hostile = "it's \"$(touch pwned)\" `touch pwned2`; -v";
  platform::DesktopServices().Speak("en-us+f3", hostile);
  const QStringList args = WaitForArguments();
  EXPECT_EQ(args, (QStringList{"-v", "en-us+f3", "--", QString::fromStdString(hostile)}));
  EXPECT_FALSE(QFile::exists(dir_.filePath("pwned")));
  EXPECT_FALSE(QFile::exists(QDir::current().filePath("pwned")));
}

TEST(DesktopSpeechMissing, AMissingSpeechProgramIsSilent) {
  QTemporaryDir empty;
  const QByteArray oldPath = qgetenv("PATH");
  qputenv("PATH", empty.path().toUtf8());
  EXPECT_NO_THROW(platform::DesktopServices().Speak("en-us+f3", "hello"));
  qputenv("PATH", oldPath);
}

}  // namespace
