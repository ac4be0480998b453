// The preferences window: building it from its layout rows, connecting its
// control events, and its control accessors.

#include "prefs/PrefsWnd.h"

#include <string_view>
#include <utility>

#include "platform/controls/Label.h"
#include "platform/controls/Rectangle.h"
#include "platform/controls/RoundRectangle.h"
#include "platform/controls/Slider.h"
#include "platform/windows/ConnectEvent.h"
#include "platform/windows/LayoutRow.h"
#include "prefs/layout/PrefsWndLayout.h"

using platform::ControlClass;
using platform::RoundRectangle;
using platform::Slider;

namespace {

using Connector = void (*)(PrefsWnd&, platform::Control&);

// Each control's events, in the order they are connected.
constexpr std::pair<std::string_view, Connector> kConnectors[] = {
    // clang-format off
    {"ItunesBtn", [](PrefsWnd& w, platform::Control& c) {
       // Each lambda connects one control's handlers, and the order of its Connect calls is the
       // order of connection. The first three keys connect MouseUp, MouseDown, then Open.
       platform::Connect(w, c, &RoundRectangle::MouseUp, "MouseUp", &PrefsWnd::ItunesBtn_MouseUp);
       platform::Connect(w, c, &RoundRectangle::MouseDown, "MouseDown", &PrefsWnd::ItunesBtn_MouseDown);
       // Open lets the key show the setting in force as it opens; the window's Event_Open shows
       // the settings again after reading the settings file.
       platform::Connect(w, c, &RoundRectangle::Open, "Open", &PrefsWnd::ItunesBtn_Open); }},
    {"VORNbtn", [](PrefsWnd& w, platform::Control& c) {
       platform::Connect(w, c, &RoundRectangle::MouseUp, "MouseUp", &PrefsWnd::VORNbtn_MouseUp);
       platform::Connect(w, c, &RoundRectangle::MouseDown, "MouseDown", &PrefsWnd::VORNbtn_MouseDown);
       platform::Connect(w, c, &RoundRectangle::Open, "Open", &PrefsWnd::VORNbtn_Open); }},
    {"ColorBtn", [](PrefsWnd& w, platform::Control& c) {
       platform::Connect(w, c, &RoundRectangle::MouseUp, "MouseUp", &PrefsWnd::ColorBtn_MouseUp);
       platform::Connect(w, c, &RoundRectangle::MouseDown, "MouseDown", &PrefsWnd::ColorBtn_MouseDown);
       platform::Connect(w, c, &RoundRectangle::Open, "Open", &PrefsWnd::ColorBtn_Open); }},
    {"SaveBtn", [](PrefsWnd& w, platform::Control& c) {
       platform::Connect(w, c, &RoundRectangle::MouseUp, "MouseUp", &PrefsWnd::SaveBtn_MouseUp);
       // SAVE and CANCEL get no Open handler; their colours change only on press and release.
       platform::Connect(w, c, &RoundRectangle::MouseDown, "MouseDown", &PrefsWnd::SaveBtn_MouseDown); }},
    {"CancelBtn", [](PrefsWnd& w, platform::Control& c) {
       platform::Connect(w, c, &RoundRectangle::MouseUp, "MouseUp", &PrefsWnd::CancelBtn_MouseUp);
       platform::Connect(w, c, &RoundRectangle::MouseDown, "MouseDown", &PrefsWnd::CancelBtn_MouseDown); }},
    {"ChangeVizBtn", [](PrefsWnd& w, platform::Control& c) {
       // These two keys connect MouseDown first, then Open, then MouseUp.
       platform::Connect(w, c, &RoundRectangle::MouseDown, "MouseDown", &PrefsWnd::ChangeVizBtn_MouseDown);
       platform::Connect(w, c, &RoundRectangle::Open, "Open", &PrefsWnd::ChangeVizBtn_Open);
       platform::Connect(w, c, &RoundRectangle::MouseUp, "MouseUp", &PrefsWnd::ChangeVizBtn_MouseUp); }},
    {"TransSlider", [](PrefsWnd& w, platform::Control& c) {
       // The slider has only ValueChanged, which changes the main window's opacity at once.
       platform::Connect(w, c, &Slider::ValueChanged, "ValueChanged", &PrefsWnd::TransSlider_ValueChanged); }},
    {"VoiceBtn", [](PrefsWnd& w, platform::Control& c) {
       platform::Connect(w, c, &RoundRectangle::MouseDown, "MouseDown", &PrefsWnd::VoiceBtn_MouseDown);
       platform::Connect(w, c, &RoundRectangle::Open, "Open", &PrefsWnd::VoiceBtn_Open);
       platform::Connect(w, c, &RoundRectangle::MouseUp, "MouseUp", &PrefsWnd::VoiceBtn_MouseUp); }},
    // clang-format on
};

}  // namespace

PrefsWnd& PrefsWnd::Instance() { return platform::ImplicitInstance<PrefsWnd>(); }
PrefsWnd* PrefsWnd::IfOpen() { return platform::OpenInstance<PrefsWnd>(); }

PrefsWnd::PrefsWnd() { HandlePaint(); }

void PrefsWnd::Layout() { ApplyStream(platform::EncodeRow(layout::PrefsWndRow())); }

void PrefsWnd::CreateControls() { _CreateControls0(); }

// For each layout row, creates the control and then scans all eight kConnectors entries for its
// name. Rows without an entry, the labels and rectangles, get no handlers. An entry whose name no
// row carries is never used, and its handlers are never connected.
void PrefsWnd::_CreateControls0() {
  for (const platform::ControlRow& row : layout::PrefsWndControls()) {
    using enum ControlClass;
    // CreateRowControl is given the classes this window may hold and a description of the window;
    // rows are created in layout order.
    platform::Control& control =
        CreateRowControl(row, {Label, Rectangle, RoundRectangle, Slider}, "the preferences window");
    // A plain comparison between the string_view key and the row's name, so case and spelling must
    // match the layout exactly.
    for (const auto& [name, connect] : kConnectors)
      if (name == row.name) connect(*this, control);
  }
}

// clang-format off
platform::Rectangle* PrefsWnd::Rectangle6() const { return Find<platform::Rectangle>("Rectangle6"); }
// Each accessor looks its control up by name on every call, so no result is cached.
platform::Rectangle* PrefsWnd::Rectangle2() const { return Find<platform::Rectangle>("Rectangle2"); }
platform::Label* PrefsWnd::VORNtxt() const { return Find<platform::Label>("VORNtxt"); }
platform::Rectangle* PrefsWnd::Rectangle1() const { return Find<platform::Rectangle>("Rectangle1"); }
platform::Label* PrefsWnd::iTunesTxt() const { return Find<platform::Label>("iTunesTxt"); }
// The events code dereferences ItunesBtn, VORNbtn, ChangeVizBtn, VoiceBtn, ColorBtn and
// TransSlider without checking them. Their names here, in the layout and in kConnectors must
// therefore stay the same.
RoundRectangle* PrefsWnd::ItunesBtn() const { return Find<RoundRectangle>("ItunesBtn"); }
platform::Label* PrefsWnd::StaticText3() const { return Find<platform::Label>("StaticText3"); }
RoundRectangle* PrefsWnd::VORNbtn() const { return Find<RoundRectangle>("VORNbtn"); }
platform::Label* PrefsWnd::StaticText4() const { return Find<platform::Label>("StaticText4"); }
RoundRectangle* PrefsWnd::ColorBtn() const { return Find<RoundRectangle>("ColorBtn"); }
platform::Label* PrefsWnd::StaticText5() const { return Find<platform::Label>("StaticText5"); }
platform::Rectangle* PrefsWnd::Rectangle3() const { return Find<platform::Rectangle>("Rectangle3"); }
platform::Label* PrefsWnd::StaticText1() const { return Find<platform::Label>("StaticText1"); }
RoundRectangle* PrefsWnd::SaveBtn() const { return Find<RoundRectangle>("SaveBtn"); }
platform::Label* PrefsWnd::StaticText6() const { return Find<platform::Label>("StaticText6"); }
RoundRectangle* PrefsWnd::CancelBtn() const { return Find<RoundRectangle>("CancelBtn"); }
platform::Label* PrefsWnd::StaticText7() const { return Find<platform::Label>("StaticText7"); }
platform::Label* PrefsWnd::StaticText8() const { return Find<platform::Label>("StaticText8"); }
RoundRectangle* PrefsWnd::ChangeVizBtn() const { return Find<RoundRectangle>("ChangeVizBtn"); }
platform::Label* PrefsWnd::StaticText9() const { return Find<platform::Label>("StaticText9"); }
platform::Rectangle* PrefsWnd::Rectangle4() const { return Find<platform::Rectangle>("Rectangle4"); }
platform::Label* PrefsWnd::ChangeVizTxt() const { return Find<platform::Label>("ChangeVizTxt"); }
// Its Value is in tenths of opacity: the events code divides it by 10.0, so a value of 7 gives
// 0.7. Opening sets it from the kept opacity times ten, with 10 as the fallback.
Slider* PrefsWnd::TransSlider() const { return Find<Slider>("TransSlider"); }
platform::Label* PrefsWnd::StaticText10() const { return Find<platform::Label>("StaticText10"); }
platform::Label* PrefsWnd::StaticText11() const { return Find<platform::Label>("StaticText11"); }
RoundRectangle* PrefsWnd::VoiceBtn() const { return Find<RoundRectangle>("VoiceBtn"); }
platform::Label* PrefsWnd::StaticText12() const { return Find<platform::Label>("StaticText12"); }
platform::Rectangle* PrefsWnd::Rectangle5() const { return Find<platform::Rectangle>("Rectangle5"); }
// VoiceTxt is the voice switch's readout; the events code finds readouts through the Switch
// table's names rather than through these accessors.
platform::Label* PrefsWnd::VoiceTxt() const { return Find<platform::Label>("VoiceTxt"); }
// clang-format on
