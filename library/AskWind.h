#pragma once
// The delete confirmation window: asks "Are you sure you want me to
// delete ?" (aloud too while the voice is on) and offers CANCEL and YES. Its
// answer goes to GLOBE::DeleteIt (False for CANCEL, True for YES) and the
// window closes as soon as either key is released. The delete keys show it
// with ShowModal and read the answer once it has closed.
//
// At most one exists: Instance() returns the open one or builds a new one,
// which starts with the design colours and speaks the question again. It has
// no close box and handles no keys.

#include <cstdint>

#include "platform/windows/Window.h"

namespace platform {
class Label;
class RoundRectangle;
}  // namespace platform

class AskWind : public platform::Window {
  Q_OBJECT
 public:
  static AskWind& Instance();
  static AskWind* IfOpen();

  AskWind();

  void Layout() override;
  void CreateControls() override;
  void _CreateControls0();

  platform::Label* StaticText1() const;
  platform::RoundRectangle* NoBtn() const;
  platform::Label* StaticText2() const;
  platform::RoundRectangle* Yesbtn() const;
  platform::Label* StaticText3() const;

  void NoBtn_MouseUp(platform::RoundRectangle& key, int32_t x, int32_t y);
  bool NoBtn_MouseDown(platform::RoundRectangle& key, int32_t x, int32_t y);
  void Yesbtn_MouseUp(platform::RoundRectangle& key, int32_t x, int32_t y);
  bool Yesbtn_MouseDown(platform::RoundRectangle& key, int32_t x, int32_t y);
  void Event_Open() override;
};
