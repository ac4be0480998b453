#include "platform/dialogs/Services.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QProcess>
#include <QPointer>
#include <QStandardPaths>
#include <QWindow>
#include <cstdio>

#include "platform/core/Application.h"
#include "platform/dialogs/AlertBox.h"
#include "platform/media/MediaBackend.h"
#include "platform/windows/Window.h"

namespace platform {
namespace {

Services* g_installed = nullptr;
QPointer<Window> g_owner;

constexpr int kMapWaitMs = 3000;

// The active window, else the dialog owner. An owner that is not on screen
// yet (a dialog raised from its opening sequence) is shown and given time to
// be mapped, so that the dialog appears over it and not on an empty screen.
// Events run while it waits, and a quit (a signal, say) may close and delete
// the owner meanwhile: it is held by a guarded pointer and checked after
// every turn.
QWidget* DialogParent() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  QPointer<Window> owner = g_owner;
  if (!owner || owner->IsClosed()) return nullptr;
  if (!owner->isVisible() && owner->Visible()) {
    owner->show();
    QElapsedTimer waited;
    waited.start();
    while (owner && !owner->IsClosed() && !(owner->windowHandle() && owner->windowHandle()->isExposed()) &&
           waited.elapsed() < kMapWaitMs && !Application::QuitRequested())
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 50);
  }
  if (!owner || owner->IsClosed()) return nullptr;
  return owner.data();
}

// The user's music folder, or the home folder when there is none.
QString MusicFolder() {
  const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
  return !music.isEmpty() && QDir(music).exists() ? music : QDir::homePath();
}

}  // namespace

Services& CurrentServices() {
  static DesktopServices desktop;
  return g_installed ? *g_installed : desktop;
}

void SetDialogOwner(Window* owner) { g_owner = owner; }

Services* InstallServices(Services* services) {
  Services* previous = g_installed;
  g_installed = services;
  return previous;
}

void UnattendedServices::MessageBox(const std::string& text) {
  std::fprintf(stderr, "message: %s\n", text.c_str());
}

void UnattendedServices::CautionAlert(const std::string& message, const std::string&) {
  std::fprintf(stderr, "alert: %s\n", message.c_str());
}

namespace {

// Once a quit that nobody watches (a termination signal) has been asked
// for, before or while the owner was being shown, nobody answers a box any
// more: its text goes to standard error. A quit the user chose still shows
// its alerts, and goes on once they are answered.
bool WrittenOutForQuit(const char* kind, const std::string& text) {
  if (!Application::QuitIsUnattended()) return false;
  std::fprintf(stderr, "%s: %s\n", kind, text.c_str());
  return true;
}

}  // namespace

void DesktopServices::MessageBox(const std::string& text) {
  if (WrittenOutForQuit("message", text)) return;
  QWidget* parent = DialogParent();
  if (WrittenOutForQuit("message", text)) return;
  const auto box = NewAlertBox(parent, QMessageBox::NoIcon, text);
  box->setStandardButtons(QMessageBox::Ok);
  box->exec();
}

void DesktopServices::CautionAlert(const std::string& message, const std::string& buttonCaption) {
  if (WrittenOutForQuit("alert", message)) return;
  QWidget* parent = DialogParent();
  if (WrittenOutForQuit("alert", message)) return;
  const auto box = NewAlertBox(parent, QMessageBox::Warning, message);
  box->addButton(QString::fromStdString(buttonCaption), QMessageBox::AcceptRole);
  box->exec();
}

std::optional<std::string> DesktopServices::ChooseFileToOpen(const std::string& /*fileTypeName*/) {
  // Every file type the program asks for ("any") accepts all files.
  const QString path = QFileDialog::getOpenFileName(DialogParent(), QString(), MusicFolder());
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

std::optional<Color> DesktopServices::SelectColor(Color initial, const std::string& prompt) {
  const QColor chosen = QColorDialog::getColor(QColor(initial.red, initial.green, initial.blue),
                                               DialogParent(), QString::fromStdString(prompt));
  if (!chosen.isValid()) return std::nullopt;
  return Color(static_cast<uint8_t>(chosen.red()), static_cast<uint8_t>(chosen.green()),
               static_cast<uint8_t>(chosen.blue()));
}

void DesktopServices::Speak(const std::string& voice, const std::string& text) {
  // The text goes to the program as one argument after "--": no shell ever
  // sees it, and a text that starts with "-" is not taken for an option.
  const QString program = QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
  if (program.isEmpty()) return;  // no speech program: stay silent
  const QStringList arguments{QStringLiteral("-v"), QString::fromStdString(voice), QStringLiteral("--"),
                              QString::fromStdString(text)};
  // The speech program plays on the sound device itself. Where there is none
  // it has nothing to be heard on, and only prints ALSA's complaints and its
  // own error on the terminal, twice for every sentence; so the sentence
  // waits until the player knows whether there is a device, and goes unsaid
  // when there is none, as the player's sound goes to a silent sink then.
  WhenSoundDeviceKnown([program, arguments](bool missing) {
    if (!missing) QProcess::startDetached(program, arguments);
  });
}

}  // namespace platform
