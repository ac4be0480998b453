#pragma once
// The About window: the product's name and version in large "Digital" text
// with a rights line below, and a CLOSE key, the only way to close it (the
// window asks for no close box). When it opens with the voice on, the system
// introduces itself aloud.
//
// At most one exists: Instance() returns the open one or builds a new one,
// hidden; the SYS key shows it. A new window starts with the design colours
// and speaks again.

#include <cstdint>

#include "platform/windows/Window.h"

namespace platform {
class Graphics;
class Label;
class RoundRectangle;
}  // namespace platform

class AboutWind : public platform::Window {
  Q_OBJECT
 public:
  static AboutWind& Instance();
  static AboutWind* IfOpen();

  AboutWind();

  void Layout() override;
  void CreateControls() override;
  void _CreateControls0();

  platform::Label* StaticText1() const;
  platform::RoundRectangle* RoundRectangle1() const;
  platform::Label* StaticText2() const;

  void RoundRectangle1_MouseEnter(platform::RoundRectangle& key);
  void RoundRectangle1_MouseExit(platform::RoundRectangle& key);
  bool RoundRectangle1_MouseDown(platform::RoundRectangle& key, int32_t x, int32_t y);
  void RoundRectangle1_MouseUp(platform::RoundRectangle& key, int32_t x, int32_t y);

  // A click outside the key is not taken.
  bool Event_MouseDown(int32_t x, int32_t y);
  void Event_Open() override;
  void Event_Paint(platform::Graphics& g) override;
};
