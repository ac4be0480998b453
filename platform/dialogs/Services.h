#pragma once
// The user-facing services that block or reach outside the process: message
// boxes, the caution alert, the file-open dialog, the colour picker and the
// speech command. All of them go through one replaceable object so that tests
// can record what would be shown or spoken and answer modal dialogs without
// blocking.

#include <optional>
#include <string>

#include "platform/drawing/Color.h"

namespace platform {

class Services {
 public:
  virtual ~Services() = default;

  // A plain message box with the text and an OK button (MsgBox).
  virtual void MessageBox(const std::string& text) = 0;
  // A modal caution alert with one action button.
  virtual void CautionAlert(const std::string& message, const std::string& buttonCaption) = 0;
  // The file-open dialog for a file type name ("any"); nullopt when cancelled.
  virtual std::optional<std::string> ChooseFileToOpen(const std::string& fileTypeName) = 0;
  // The colour picker; nullopt when cancelled.
  virtual std::optional<Color> SelectColor(Color initial, const std::string& prompt) = 0;
  // Starts speaking `text` with `voice` and returns at once.
  virtual void Speak(const std::string& voice, const std::string& text) = 0;
};

class Window;

// The window that dialogs sit over (transient for it, centred on it) when no
// other window of the program is active: the main window. A dialog raised
// while this window is still being built shows the window first.
void SetDialogOwner(Window* owner);

// The services in use; the desktop ones unless a test installed others.
Services& CurrentServices();
// Installs `services` (not owned) and returns the ones it replaced; nullptr
// restores the desktop services.
Services* InstallServices(Services* services);

// For programs that run without anyone to answer: every dialog is cancelled
// at once and nothing is spoken; messages go to standard error.
class UnattendedServices : public Services {
 public:
  void MessageBox(const std::string& text) override;
  void CautionAlert(const std::string& message, const std::string& buttonCaption) override;
  std::optional<std::string> ChooseFileToOpen(const std::string&) override { return std::nullopt; }
  std::optional<Color> SelectColor(Color, const std::string&) override { return std::nullopt; }
  void Speak(const std::string&, const std::string&) override {}
};

// The desktop implementation: Qt dialogs and the espeak-ng speech program.
// Once the application has been asked to quit, message boxes and alerts are
// no longer shown (their text goes to standard error), so that nothing waits
// for an answer while the program ends.
class DesktopServices : public Services {
 public:
  void MessageBox(const std::string& text) override;
  void CautionAlert(const std::string& message, const std::string& buttonCaption) override;
  std::optional<std::string> ChooseFileToOpen(const std::string& fileTypeName) override;
  std::optional<Color> SelectColor(Color initial, const std::string& prompt) override;
  void Speak(const std::string& voice, const std::string& text) override;
};

}  // namespace platform
