#include "platform/core/Application.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QTimer>
#include <cstdio>
#include <typeinfo>

#include "platform/core/Exceptions.h"
#include "platform/dialogs/Services.h"
#include "platform/drawing/Fonts.h"
#include "platform/windows/Window.h"

namespace platform {
namespace {

Application* g_app = nullptr;

// Where a quit stands. Once asked for, a quit goes its way to the end and is
// not asked for again until the main loop has ended: a second Ctrl+Q that
// reached the window before the first was carried out would otherwise be
// carried out inside the loop of the alert that closing a window raised, and
// end that loop before anyone answered.
enum class QuitStage {
  kNone,
  kAsked,    // the windows close once the event loop gets a turn
  kClosing,  // the windows are closing; an alert may wait for an answer
  kEnded,    // the windows are closed and the event loops told to end
};
QuitStage g_quitStage = QuitStage::kNone;
bool g_quitUnattended = false;
int g_exitCode = 0;

// Closes every window (each one runs its Close event) and ends the event
// loops that are running. A quit carried out inside a nested loop, before the
// main loop has started, is remembered, so that the main loop does not start.
void CarryOutQuit() {
  if (g_quitStage != QuitStage::kAsked) return;
  g_quitStage = QuitStage::kClosing;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* win = qobject_cast<Window*>(w); win && !win->IsClosed()) win->close();
  g_quitStage = QuitStage::kEnded;
  QCoreApplication::exit(g_exitCode);
}

// The main loop has ended: the next quit starts afresh.
void ForgetQuit() {
  g_quitStage = QuitStage::kNone;
  g_quitUnattended = false;
}

// A request while a quit is on its way: the quit goes on as it is, but an
// error's or a signal's exit code replaces a plain 0.
void KeepFirstQuit(int exitCode) {
  if (g_exitCode == 0) g_exitCode = exitCode;
}

std::string KindOf(const std::exception& error) {
  if (auto* rt = dynamic_cast<const RuntimeException*>(&error)) return rt->KindName();
  return typeid(error).name();
}

}  // namespace

Application::Application() { g_app = this; }

Application::~Application() {
  if (g_app == this) g_app = nullptr;
}

Application* Application::Instance() { return g_app; }

std::string Application::ExecutableFile() {
  return QCoreApplication::applicationFilePath().toStdString();
}

std::string Application::ExecutableFolder() {
  return QCoreApplication::applicationDirPath().toStdString();
}

void Application::Quit(int exitCode) {
  if (g_quitStage != QuitStage::kNone) {
    KeepFirstQuit(exitCode);
    return;
  }
  g_quitStage = QuitStage::kAsked;
  g_exitCode = exitCode;
  QMetaObject::invokeMethod(qApp, [] { CarryOutQuit(); }, Qt::QueuedConnection);
}

void Application::QuitUnattended(int exitCode) {
  g_quitUnattended = true;
  if (g_quitStage == QuitStage::kNone) {
    Quit(exitCode);
    return;
  }
  KeepFirstQuit(exitCode);
  // A quit the user chose may be waiting on an alert that closing a window
  // raised. Whoever chose it may be gone (a closed session), and the signal
  // must end the program all the same: the loops end now, so the alert goes
  // away unanswered, and the windows still to close write their alerts to
  // standard error.
  if (g_quitStage == QuitStage::kClosing) QCoreApplication::exit(g_exitCode);
}

bool Application::QuitRequested() { return g_quitStage != QuitStage::kNone; }

bool Application::QuitIsUnattended() { return QuitRequested() && g_quitUnattended; }

bool Application::Event_UnhandledException(const std::exception&) { return false; }

void Application::ReportUnhandled(const std::exception& error) {
  if (g_app && g_app->Event_UnhandledException(error)) return;
  const std::string text = "An exception of class " + KindOf(error) +
                           " was not handled. The application must shut down.\n" + error.what();
  std::fprintf(stderr, "%s\n", text.c_str());
  CurrentServices().MessageBox(text);
  Quit(1);
}

EventLoop::EventLoop(int& argc, char** argv) : QApplication(argc, argv) {
  // The bundle's own fonts answer to their file names: Fonts/Digital.ttf is
  // the font "Digital".
  const QDir fonts(applicationDirPath() + QStringLiteral("/../Resources/Fonts"));
  for (const QFileInfo& file : fonts.entryInfoList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files))
    RegisterFontFile(file.absoluteFilePath(), file.completeBaseName().toStdString());
  // The main loop may also be run by QCoreApplication::exec() itself, which
  // announces its end once it has returned.
  connect(this, &QCoreApplication::aboutToQuit, this, [] { ForgetQuit(); });
}

bool EventLoop::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    Application::ReportUnhandled(error);
  } catch (...) {
    Application::ReportUnhandled(std::runtime_error("unknown error"));
  }
  return false;
}

int EventLoop::Run() {
  // A quit requested before the loop started may already have been carried
  // out inside a dialog's own loop, where ending the loops could not reach
  // the main loop that had not started yet: then the main loop does not run.
  if (g_quitStage == QuitStage::kEnded) {
    const int code = g_exitCode;
    ForgetQuit();
    return code;
  }
  const int code = exec();
  ForgetQuit();
  return code;
}

}  // namespace platform
