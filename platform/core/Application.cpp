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
bool g_quitRequested = false;
bool g_quitCarriedOut = false;
bool g_quitUnattended = false;
int g_exitCode = 0;

// Closes every window (each one runs its Close event) and ends the event
// loops that are running. A quit carried out inside a nested loop, before the
// main loop has started, is remembered, so that the main loop does not start.
void CarryOutQuit() {
  if (!g_quitCarriedOut) {
    g_quitCarriedOut = true;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* win = qobject_cast<Window*>(w); win && !win->IsClosed()) win->close();
  }
  QCoreApplication::exit(g_exitCode);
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
  g_quitRequested = true;
  g_quitCarriedOut = false;
  g_exitCode = exitCode;
  QMetaObject::invokeMethod(qApp, [] { CarryOutQuit(); }, Qt::QueuedConnection);
}

void Application::QuitUnattended(int exitCode) {
  g_quitUnattended = true;
  Quit(exitCode);
}

bool Application::QuitRequested() { return g_quitRequested; }

bool Application::QuitIsUnattended() { return g_quitRequested && g_quitUnattended; }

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
  if (g_quitRequested && g_quitCarriedOut) {
    g_quitRequested = g_quitUnattended = false;
    return g_exitCode;
  }
  const int code = exec();
  g_quitRequested = g_quitUnattended = false;
  return code;
}

}  // namespace platform
