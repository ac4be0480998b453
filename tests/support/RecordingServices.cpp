/*
 * Fake desktop services that append each call to events as a kind and a text, and answer dialogs
 * from queues the test fills.
 */
#include "RecordingServices.h"

namespace testing_support {

// Installing returns the services that were in place, which the destructor puts back.
RecordingServices::RecordingServices() { previous_ = platform::InstallServices(this); }
RecordingServices::~RecordingServices() { platform::InstallServices(previous_); }

void RecordingServices::MessageBox(const std::string& text) { events.push_back({"message", text}); }

void RecordingServices::CautionAlert(const std::string& message, const std::string& buttonCaption) {
  lastAlertButton = buttonCaption;
  events.push_back({"alert", message});
}

std::optional<std::string> RecordingServices::ChooseFileToOpen(const std::string& fileTypeName) {
  events.push_back({"open-dialog", fileTypeName});
  // An empty queue answers as if the dialog were cancelled; a queued nullopt does the same for one
  // call.
  if (fileAnswers.empty()) return std::nullopt;
  auto answer = fileAnswers.front();
  fileAnswers.pop_front();
  return answer;
}

std::optional<platform::Color> RecordingServices::SelectColor(platform::Color, const std::string& prompt) {
  events.push_back({"color-dialog", prompt});
  if (colorAnswers.empty()) return std::nullopt;
  auto answer = colorAnswers.front();
  colorAnswers.pop_front();
  return answer;
}

void RecordingServices::Speak(const std::string& voice, const std::string& text) {
  lastVoice = voice;
  events.push_back({"speech", text});
}

// The texts of one kind, in the order they were recorded.
std::vector<std::string> RecordingServices::Texts(const std::string& kind) const {
  std::vector<std::string> out;
  for (const auto& e : events)
    if (e.kind == kind) out.push_back(e.text);
  return out;
}

}  // namespace testing_support
