/*
 * Builds the About window from its layout rows and gives its round key hover and press colours.
 * Each row is encoded to a stream and handed to CreateControl. Label rows also pass their textSize
 * and a true flag, and every other row becomes a RoundRectangle wired to the four RoundRectangle1_
 * mouse handlers. Those handlers only recolour the key, and releasing it closes the window.
 * Opening the window speaks an introduction when the voice is on, and painting draws the grey
 * frame.
 */
#include "prefs/AboutWind.h"

#include "app/Globe.h"
#include "app/GreyFrame.h"
#include "app/Vorn.h"
#include "platform/controls/Label.h"
#include "platform/controls/RoundRectangle.h"
#include "platform/drawing/Graphics.h"
#include "platform/windows/ConnectEvent.h"
#include "platform/windows/LayoutRow.h"
#include "prefs/layout/AboutWindLayout.h"

using platform::Color;
using platform::RGB;
using platform::RoundRectangle;

AboutWind& AboutWind::Instance() { return platform::ImplicitInstance<AboutWind>(); }
AboutWind* AboutWind::IfOpen() { return platform::OpenInstance<AboutWind>(); }

AboutWind::AboutWind() { HandlePaint(); }

void AboutWind::Layout() { ApplyStream(platform::EncodeRow(layout::AboutWindRow())); }

void AboutWind::CreateControls() { _CreateControls0(); }

void AboutWind::_CreateControls0() {
  for (const platform::ControlRow& row : layout::AboutWindControls()) {
    const std::string stream = platform::EncodeRow(row);
    // Any row that is not a Label is created as a RoundRectangle, so a row of another class added
    // to the layout would be built as a key.
    if (row.cls == platform::ControlClass::Label) {
      CreateControl<platform::Label>(row.name, row.index, stream, row.textSize, true);
      continue;
    }
    // All keys share the same four handlers, which act on the key passed in.
    RoundRectangle& key = CreateControl<RoundRectangle>(row.name, row.index, stream);
    platform::Connect(*this, key, &RoundRectangle::MouseEnter, "MouseEnter",
                   &AboutWind::RoundRectangle1_MouseEnter);
    platform::Connect(*this, key, &RoundRectangle::MouseExit, "MouseExit",
                   &AboutWind::RoundRectangle1_MouseExit);
    platform::Connect(*this, key, &RoundRectangle::MouseDown, "MouseDown",
                   &AboutWind::RoundRectangle1_MouseDown);
    platform::Connect(*this, key, &RoundRectangle::MouseUp, "MouseUp",
                   &AboutWind::RoundRectangle1_MouseUp);
  }
}

// Each accessor searches by name on every call; the names must match the layout rows.
platform::Label* AboutWind::StaticText1() const { return Find<platform::Label>("StaticText1"); }
RoundRectangle* AboutWind::RoundRectangle1() const { return Find<RoundRectangle>("RoundRectangle1"); }
platform::Label* AboutWind::StaticText2() const { return Find<platform::Label>("StaticText2"); }

// The CLOSE key follows the mouse; its colours show at the next redraw.
void AboutWind::RoundRectangle1_MouseEnter(RoundRectangle& key) { key.SetFillColor(RGB(50, 50, 50)); }

void AboutWind::RoundRectangle1_MouseExit(RoundRectangle& key) {
  key.SetFillColor(Color::FromHex(0x191919));
}

// Returns true to take the press, unlike Event_MouseDown, which returns false for clicks
// elsewhere.
bool AboutWind::RoundRectangle1_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  key.SetFillColor(RGB(100, 100, 100));
  return true;
}

// Wherever the button is let go.
void AboutWind::RoundRectangle1_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  key.SetFillColor(Color::FromHex(0x191919));
  Close();
}

bool AboutWind::Event_MouseDown(int32_t, int32_t) { return false; }

void AboutWind::Event_Open() {
  if (GLOBE::VoiceOn)
    VORN::Say(
        "I am the Vocal Operating Relay Network. You may call me VORN, if you prefer.");
}

void AboutWind::Event_Paint(platform::Graphics& g) { DrawGreyFrame(*this, g); }
