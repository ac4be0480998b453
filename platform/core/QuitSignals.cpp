#include "platform/core/QuitSignals.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdio>

#include "platform/core/Application.h"

namespace platform {
namespace {

// The handler only writes the signal's number into this socket; the event
// loop reads it and quits, outside the handler.
int g_signalSocket[2] = {-1, -1};

// The first signal of a kind asks for the quit; the same signal again ends
// the program at once, for a program that no longer answers.
void OnSignal(int signal) {
  const int saved = errno;
  const unsigned char number = static_cast<unsigned char>(signal);
  [[maybe_unused]] const ssize_t written = ::write(g_signalSocket[0], &number, 1);
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  ::sigaction(signal, &fallback, nullptr);
  errno = saved;
}

}  // namespace

void QuitOnTerminationSignals() {
  if (g_signalSocket[0] >= 0) return;
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalSocket) != 0) {
    std::perror("vorn: no quit on signals");
    return;
  }
  ::fcntl(g_signalSocket[0], F_SETFL, O_NONBLOCK);
  auto* notifier = new QSocketNotifier(g_signalSocket[1], QSocketNotifier::Read, qApp);
  QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
    unsigned char number = 0;
    if (::read(g_signalSocket[1], &number, 1) == 1) Application::QuitUnattended(128 + number);
  });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  // A signal that was ignored when the program started stays ignored, as a
  // program started in the background by a shell is meant to ignore Ctrl+C.
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction current {};
    if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
    ::sigaction(signal, &action, nullptr);
  }
}

}  // namespace platform
