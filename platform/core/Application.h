#pragma once
// The application object and its event loop. There is one application object,
// registered when it is made; Quit asks the event loop to end once it runs,
// closing every window first so that their Close events run, once however
// often it is asked for. An exception
// that no handler caught goes to Event_UnhandledException; when that declines
// it, the default report shows the error and ends the application.

#include <QApplication>
#include <exception>
#include <string>

namespace platform {

class MenuBar;

class Application {
 public:
  Application();
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The registered application object, or nullptr.
  static Application* Instance();

  void SetMenuBar(MenuBar* bar) { menuBar_ = bar; }
  MenuBar* GetMenuBar() const { return menuBar_; }

  // The running program file, and the folder it lies in.
  static std::string ExecutableFile();
  static std::string ExecutableFolder();

  // Requests the end of the event loop with `exitCode`. It takes effect once
  // the event loop gets a turn, also when requested before the loop started.
  // Someone is there to answer the alerts that closing the windows raises
  // (the user chose Quit, or answered the message that ends the program).
  // While a quit is on its way (until the main loop has ended) a further
  // request starts no second one; an alert of the first keeps waiting for
  // its answer. Its exit code only replaces a plain 0.
  static void Quit(int exitCode = 0);
  // The same for a quit that nobody watches, such as one asked for by a
  // termination signal: from then on messages and alerts go to standard
  // error instead of waiting for an answer. It also ends a quit the user
  // chose that is waiting on an alert: the alert goes away unanswered.
  static void QuitUnattended(int exitCode);
  static bool QuitRequested();
  static bool QuitIsUnattended();

  // An exception that no handler caught; return true when handled.
  virtual bool Event_UnhandledException(const std::exception& error);

  // Hands an uncaught exception to the application object, then to the
  // default report.
  static void ReportUnhandled(const std::exception& error);

 private:
  MenuBar* menuBar_ = nullptr;
};

// The process's event loop: a QApplication that routes exceptions escaping an
// event handler to the application object instead of ending the process.
class EventLoop : public QApplication {
 public:
  EventLoop(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
  // Runs until Quit; returns the exit code.
  int Run();
};

}  // namespace platform
