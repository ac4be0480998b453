/*
 * Builds the confirmation window from its layout rows, wires each round button's press and release
 * to its handlers, and records the answer in GLOBE::DeleteIt. A press only recolours its key;
 * CANCEL also speaks its line on the press. The release stores the answer, recolours the key and
 * closes the window. The question is spoken when the window opens, and every line is spoken only
 * while GLOBE::VoiceOn is set.
 */
#include "library/AskWind.h"

#include <QPointer>

#include "app/Globe.h"
#include "app/Vorn.h"
#include "library/layout/AskWindLayout.h"
#include "platform/controls/Label.h"
#include "platform/controls/RoundRectangle.h"
#include "platform/windows/LayoutRow.h"

using platform::RGB;
using platform::RoundRectangle;

namespace {

constexpr const char* kQuestion = "Are you sure you want me to delete ?";

void Say(const char* text) {
  if (GLOBE::VoiceOn) VORN::Say(text);
}

// A round button's two mouse events, calling the window's handlers while the
// window exists.
void ConnectKey(AskWind& window, RoundRectangle& key,
                void (AskWind::*up)(RoundRectangle&, int32_t, int32_t),
                bool (AskWind::*down)(RoundRectangle&, int32_t, int32_t)) {
  // The handlers reach the window through a QPointer, so a key event that arrives after the window
  // is destroyed calls nothing, and its MouseDown then reports false.
  QPointer<AskWind> guard(&window);
  key.MouseUp = [guard, up](RoundRectangle& sender, int32_t x, int32_t y) {
    if (guard) ((*guard).*up)(sender, x, y);
  };
  window.RecordConnection(key, "MouseUp");
  key.MouseDown = [guard, down](RoundRectangle& sender, int32_t x, int32_t y) {
    return guard && ((*guard).*down)(sender, x, y);
  };
  window.RecordConnection(key, "MouseDown");
}

}  // namespace

AskWind& AskWind::Instance() { return platform::ImplicitInstance<AskWind>(); }
AskWind* AskWind::IfOpen() { return platform::OpenInstance<AskWind>(); }

AskWind::AskWind() {
  // Modal from the start, so that it never shows as an ordinary window.
  setWindowModality(Qt::ApplicationModal);
}

void AskWind::Layout() { ApplyStream(platform::EncodeRow(layout::AskWindRow())); }

void AskWind::CreateControls() { _CreateControls0(); }

void AskWind::_CreateControls0() {
  for (const platform::ControlRow& row : layout::AskWindControls()) {
    const std::string stream = platform::EncodeRow(row);
    // Every row that is not a label becomes a round button, and any button name other than NoBtn
    // gets the YES handlers.
    if (row.cls == platform::ControlClass::Label) {
      CreateControl<platform::Label>(row.name, row.index, stream, row.textSize, true);
      continue;
    }
    RoundRectangle& key = CreateControl<RoundRectangle>(row.name, row.index, stream);
    if (row.name == "NoBtn")
      ConnectKey(*this, key, &AskWind::NoBtn_MouseUp, &AskWind::NoBtn_MouseDown);
    else
      ConnectKey(*this, key, &AskWind::Yesbtn_MouseUp, &AskWind::Yesbtn_MouseDown);
  }
}

platform::Label* AskWind::StaticText1() const { return Find<platform::Label>("StaticText1"); }
RoundRectangle* AskWind::NoBtn() const { return Find<RoundRectangle>("NoBtn"); }
platform::Label* AskWind::StaticText2() const { return Find<platform::Label>("StaticText2"); }
RoundRectangle* AskWind::Yesbtn() const { return Find<RoundRectangle>("Yesbtn"); }
platform::Label* AskWind::StaticText3() const { return Find<platform::Label>("StaticText3"); }

void AskWind::Event_Open() { Say(kQuestion); }

// The cancel line is spoken at the press, before the release decides.
bool AskWind::NoBtn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  key.SetFillColor(RGB(255, 0, 0));
  // The key is repainted at once, before the cancel line is started.
  UpdateNow();
  Say("Ok, delete canceled.");
  return true;
}

void AskWind::NoBtn_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  // The answer is written before Close, so the code waiting on the modal window finds it set once
  // the window has closed.
  GLOBE::DeleteIt = false;
  key.SetFillColor(RGB(156, 0, 0));
  UpdateNow();
  Close();
}

bool AskWind::Yesbtn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  key.SetFillColor(RGB(0, 255, 0));
  UpdateNow();
  return true;
}

void AskWind::Yesbtn_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  GLOBE::DeleteIt = true;
  key.SetFillColor(RGB(0, 111, 0));
  UpdateNow();
  // Unlike CANCEL, YES speaks on the release, after the answer has been stored.
  Say("Very well, deleting.");
  Close();
}
