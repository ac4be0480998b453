#include "platform/dialogs/HeldMessages.h"

#include <utility>

namespace platform {

HeldMessages::HeldMessages() : replaced_(InstallServices(this)) {}

HeldMessages::~HeldMessages() { InstallServices(replaced_); }

template <class Call>
auto HeldMessages::Through(Call call) {
  // The replaced services are put back for the call: a dialog's own event
  // loop may raise messages of its own, and those are not held.
  Services* self = InstallServices(replaced_);
  struct Restore {
    Services* self;
    ~Restore() { InstallServices(self); }
  } restore{self};
  return call(CurrentServices());
}

void HeldMessages::Release() {
  // Taken out first, so that a message given out twice is impossible even
  // if giving one out ends in an exception.
  std::vector<std::function<void(Services&)>> waiting = std::move(held_);
  held_.clear();
  for (auto& give : waiting) Through(give);
}

void HeldMessages::MessageBox(const std::string& text) {
  held_.push_back([text](Services& s) { s.MessageBox(text); });
}

void HeldMessages::CautionAlert(const std::string& message, const std::string& buttonCaption) {
  held_.push_back([message, buttonCaption](Services& s) { s.CautionAlert(message, buttonCaption); });
}

void HeldMessages::Speak(const std::string& voice, const std::string& text) {
  held_.push_back([voice, text](Services& s) { s.Speak(voice, text); });
}

std::optional<std::string> HeldMessages::ChooseFileToOpen(const std::string& fileTypeName) {
  return Through([&](Services& s) { return s.ChooseFileToOpen(fileTypeName); });
}

std::optional<Color> HeldMessages::SelectColor(Color initial, const std::string& prompt) {
  return Through([&](Services& s) { return s.SelectColor(initial, prompt); });
}

}  // namespace platform
