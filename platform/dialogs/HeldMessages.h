#pragma once
// Holds back the message boxes, caution alerts and speech of a stretch of
// work, such as a window's opening sequence, and gives them out afterwards,
// in the order they came, so that they appear over the finished window and
// not over one that is still being set up. A sentence spoken with a message
// stays next to it. The dialogs that return an answer (the file-open dialog,
// the colour picker) are never held: their caller needs the answer at once.
//
// While it lives, the object stands in for the services in use; it puts them
// back when it goes. Its owner gives the held messages out with Release(),
// also on the way out of an error; whatever is still held when the object
// goes is dropped, as a destructor must not wait for the user.

#include <functional>
#include <string>
#include <vector>

#include "platform/dialogs/Services.h"

namespace platform {

class HeldMessages : public Services {
 public:
  HeldMessages();
  ~HeldMessages() override;
  HeldMessages(const HeldMessages&) = delete;
  HeldMessages& operator=(const HeldMessages&) = delete;

  // Gives out everything held so far, in order, through the services this
  // object stands in for; later messages are held again.
  void Release();
  // How many messages and sentences are waiting.
  size_t Held() const { return held_.size(); }

  void MessageBox(const std::string& text) override;
  void CautionAlert(const std::string& message, const std::string& buttonCaption) override;
  std::optional<std::string> ChooseFileToOpen(const std::string& fileTypeName) override;
  std::optional<Color> SelectColor(Color initial, const std::string& prompt) override;
  void Speak(const std::string& voice, const std::string& text) override;

 private:
  // Runs `call` on the services this object stands in for.
  template <class Call>
  auto Through(Call call);

  Services* replaced_;
  std::vector<std::function<void(Services&)>> held_;
};

}  // namespace platform
