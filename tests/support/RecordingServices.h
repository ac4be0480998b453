#pragma once
// Stands in for the desktop's dialogs and speech in tests: records every
// message, alert and sentence, and answers the file and colour dialogs from
// queues the test fills.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs/Services.h"

namespace testing_support {

class RecordingServices : public platform::Services {
 public:
  struct Event {
    std::string kind;  // "message", "alert", "speech", "open-dialog", "color-dialog"
    std::string text;
  };

  RecordingServices();
  ~RecordingServices() override;

  void MessageBox(const std::string& text) override;
  void CautionAlert(const std::string& message, const std::string& buttonCaption) override;
  std::optional<std::string> ChooseFileToOpen(const std::string& fileTypeName) override;
  std::optional<platform::Color> SelectColor(platform::Color initial, const std::string& prompt) override;
  void Speak(const std::string& voice, const std::string& text) override;

  std::vector<std::string> Texts(const std::string& kind) const;
  void Clear() { events.clear(); }

  std::vector<Event> events;
  std::string lastVoice;
  std::string lastAlertButton;
  std::deque<std::optional<std::string>> fileAnswers;
  std::deque<std::optional<platform::Color>> colorAnswers;

 private:
  platform::Services* previous_ = nullptr;
};

}  // namespace testing_support
