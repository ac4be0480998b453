/*
 * Chooses and provides the program's dialog and speech services. CurrentServices returns the set
 * last given to InstallServices, or a function-local DesktopServices while none is installed;
 * InstallServices hands back the previous pointer so a caller can restore it, and nullptr returns
 * to the desktop set. UnattendedServices writes messages and alerts to stderr instead of showing
 * them. DesktopServices shows modal Qt dialogs over the active window, gives nullopt when a file
 * or color dialog is cancelled, and speaks through espeak-ng when it is found.
 */
#include "platform/Services.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <cstdio>

namespace platform {
namespace {

// Not owned: nothing here deletes it, so the caller keeps it alive while installed.
Services* g_installed = nullptr;

// With no active window this is nullptr and the dialog has no parent.
QWidget* DialogParent() { return QApplication::activeWindow(); }

}  // namespace

Services& CurrentServices() {
  static DesktopServices desktop;
  return g_installed ? *g_installed : desktop;
}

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

void DesktopServices::MessageBox(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral(" "), QString::fromStdString(text),
                  QMessageBox::Ok, DialogParent());
  box.exec();
}

void DesktopServices::CautionAlert(const std::string& message, const std::string& buttonCaption) {
  QMessageBox box(DialogParent());
  box.setIcon(QMessageBox::Warning);
  box.setWindowTitle(QStringLiteral(" "));
  box.setText(QString::fromStdString(message));
  // The caption becomes the box's only button, which closes it with the accept role.
  box.addButton(QString::fromStdString(buttonCaption), QMessageBox::AcceptRole);
  box.exec();
}

std::optional<std::string> DesktopServices::ChooseFileToOpen(const std::string& /*fileTypeName*/) {
  // Every file type the program asks for ("any") accepts all files.
  const QString path = QFileDialog::getOpenFileName(DialogParent());
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

std::optional<Color> DesktopServices::SelectColor(Color initial, const std::string& prompt) {
  const QColor chosen = QColorDialog::getColor(QColor(initial.red, initial.green, initial.blue),
                                               DialogParent(), QString::fromStdString(prompt));
  if (!chosen.isValid()) return std::nullopt;
  // Qt gives each channel as an int from 0 to 255, so the casts lose nothing.
  return Color(static_cast<uint8_t>(chosen.red()), static_cast<uint8_t>(chosen.green()),
               static_cast<uint8_t>(chosen.blue()));
}

void DesktopServices::Speak(const std::string& voice, const std::string& text) {
  // The text goes to the program as one argument after "--": no shell ever
  // sees it, and a text that starts with "-" is not taken for an option.
  const QString program = QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
  // Looked up on each call, so a program installed later is still found.
  if (program.isEmpty()) return;  // no speech program: stay silent
  QProcess::startDetached(program, {QStringLiteral("-v"), QString::fromStdString(voice),
                                    QStringLiteral("--"), QString::fromStdString(text)});
}

}  // namespace platform
