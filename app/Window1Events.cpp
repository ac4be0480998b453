// Connecting the main window's control events to its handler methods.

#include <functional>
#include <map>
#include <string_view>

#include "app/Window1.h"
#include "platform/controls/Canvas.h"
#include "platform/controls/Listbox.h"
#include "platform/controls/Oval.h"
#include "platform/controls/PushButton.h"
#include "platform/controls/RoundRectangle.h"
#include "platform/controls/Slider.h"
#include "platform/media/MoviePlayer.h"
#include "platform/windows/ConnectEvent.h"
#include "platform/windows/Timer.h"

namespace {

using platform::Connect;

using Connector = void (*)(Window1&, platform::Control&);

// Each control's events, in the order they are connected (a key's MouseUp
// before its MouseDown).
const std::map<std::string_view, Connector>& Connectors() {
  // clang-format off
  static const std::map<std::string_view, Connector> connectors{
      {"EQR", [](Window1& w, platform::Control& c) { Connect(w, c, &platform::Canvas::Paint, "Paint", &Window1::EQR_Paint); }},
      {"ConvertBtn", [](Window1& w, platform::Control& c) { Connect(w, c, &platform::Oval::MouseUp, "MouseUp", &Window1::ConvertBtn_MouseUp); Connect(w, c, &platform::Oval::MouseDown, "MouseDown", &Window1::ConvertBtn_MouseDown); }},
      {"Canvas3", [](Window1& w, platform::Control& c) { Connect(w, c, &platform::Canvas::Paint, "Paint", &Window1::Canvas3_Paint); }},
      {"Canvas4", [](Window1& w, platform::Control& c) { Connect(w, c, &platform::Canvas::Paint, "Paint", &Window1::Canvas4_Paint); }},
      {"Canvas5", [](Window1& w, platform::Control& c) { Connect(w, c, &platform::Canvas::Paint, "Paint", &Window1::Canvas5_Paint); }},
      {"EQL", [](Window1& w, platform::Control& c) { Connect(w, c, &platform::Canvas::Paint, "Paint", &Window1::EQL_Paint); }},
      {"ListBox2", [](Window1& w, platform::Control& c) { Connect(w, c, &platform::Listbox::CellClick, "CellClick", &Window1::ListBox2_CellClick); Connect(w, c, &platform::Listbox::CellTextPaint, "CellTextPaint", &Window1::ListBox2_CellTextPaint); Connect(w, c, &platform::Listbox::CellBackgroundPaint, "CellBackgroundPaint", &Window1::ListBox2_CellBackgroundPaint); Connect(w, c, &platform::Listbox::Change, "Change", &Window1::ListBox2_Change); Connect(w, c, &platform::Listbox::DoubleClick, "DoubleClick", &Window1::ListBox2_DoubleClick); }},
      {"rpmvalue", [](Window1& w, platform::Control& c) { Connect(w, c, &platform::Canvas::Paint, "Paint", &Window1::rpmvalue_Paint); }},
      {"Openbtn", [](Window1& w, platform::Control& c) { Connect(w, c, &platform::RoundRectangle::MouseUp, "MouseUp", &Window1::Openbtn_MouseUp); Connect(w, c, &platform::RoundRectangle::MouseDown, "MouseDown", &Window1::Openbtn_MouseDown); }},
      {"NextViz", [](Window1& w, platform::Control& c) { Connect(w, c, &platform::RoundRectangle::MouseUp, "MouseUp", &Window1::NextViz_MouseUp); Connect(w, c, &platform::RoundRectangle::MouseDown, "MouseDown", &Window1::NextViz_MouseDown); }},
      {"DeleteBtn", [](Window1& w, platform::Control& c) { Connect(w, c, &platform::RoundRectangle::MouseUp, "MouseUp", &Window1::DeleteBtn_MouseUp); Connect(w, c, &platform::RoundRectangle::MouseDown, "MouseDown", &Window1::DeleteBtn_MouseDown); }},
      {"NormalPlayBtn", [](Window1& w, platform::Control& c) { Connect(w, c, &platform::RoundRectangle::MouseUp, "MouseUp", &Window1::NormalPlayBtn_MouseUp); Connect(w, c, &platform::RoundRectangle::MouseDown, "MouseDown", &Window1::NormalPlayBtn_MouseDown); }},
      {"PlaySelectedBtn", [](Window1& w, platform::Control& c) { Connect(w, c, &platform::RoundRectangle::MouseUp, "MouseUp", &Window1::PlaySelectedBtn_MouseUp); Connect(w, c, &platform::RoundRectangle::MouseDown, "MouseDown", &Window1::PlaySelectedBtn_MouseDown); }},
      {"RandomBtn", [](Window1& w, platform::Control& c) { Connect(w, c, &platform::RoundRectangle::MouseUp, "MouseUp", &Window1::RandomBtn_MouseUp); Connect(w, c, &platform::RoundRectangle::MouseDown, "MouseDown", &Window1::RandomBtn_MouseDown); }},
      {"DeleteSelectBtn", [](Window1& w, platform::Control& c) { Connect(w, c, &platform::RoundRectangle::MouseUp, "MouseUp", &Window1::DeleteSelectBtn_MouseUp); Connect(w, c, &platform::RoundRectangle::MouseDown, "MouseDown", &Window1::DeleteSelectBtn_MouseDown); }},
      {"PlayBtn", [](Window1& w, platform::Control& c) { Connect(w, c, &platform::RoundRectangle::MouseUp, "MouseUp", &Window1::PlayBtn_MouseUp); Connect(w, c, &platform::RoundRectangle::MouseDown, "MouseDown", &Window1::PlayBtn_MouseDown); }},
      {"PrevBtn", [](Window1& w, platform::Control& c) { Connect(w, c, &platform::RoundRectangle::MouseUp, "MouseUp", &Window1::PrevBtn_MouseUp); Connect(w, c, &platform::RoundRectangle::MouseDown, "MouseDown", &Window1::PrevBtn_MouseDown); }},
      {"NextButn", [](Window1& w, platform::Control& c) { Connect(w, c, &platform::RoundRectangle::MouseUp, "MouseUp", &Window1::NextButn_MouseUp); Connect(w, c, &platform::RoundRectangle::MouseDown, "MouseDown", &Window1::NextButn_MouseDown); }},
      {"StopBtn", [](Window1& w, platform::Control& c) { Connect(w, c, &platform::RoundRectangle::MouseUp, "MouseUp", &Window1::StopBtn_MouseUp); Connect(w, c, &platform::RoundRectangle::MouseDown, "MouseDown", &Window1::StopBtn_MouseDown); }},
      {"PreViz", [](Window1& w, platform::Control& c) { Connect(w, c, &platform::RoundRectangle::MouseUp, "MouseUp", &Window1::PreViz_MouseUp); Connect(w, c, &platform::RoundRectangle::MouseDown, "MouseDown", &Window1::PreViz_MouseDown); }},
      {"Timer1", [](Window1& w, platform::Control& c) { Connect(w, c, &platform::Timer::Action, "Action", &Window1::Timer1_Action); }},
      {"Scanbtn", [](Window1& w, platform::Control& c) { Connect(w, c, &platform::RoundRectangle::MouseUp, "MouseUp", &Window1::Scanbtn_MouseUp); Connect(w, c, &platform::RoundRectangle::MouseDown, "MouseDown", &Window1::Scanbtn_MouseDown); }},
      {"ChangeTimer", [](Window1& w, platform::Control& c) { Connect(w, c, &platform::Timer::Action, "Action", &Window1::ChangeTimer_Action); }},
      {"AudioPlayer", [](Window1& w, platform::Control& c) { Connect(w, c, &platform::MoviePlayer::StopEvent, "Stop", &Window1::AudioPlayer_Stop); Connect(w, c, &platform::MoviePlayer::PlayEvent, "Play", &Window1::AudioPlayer_Play); }},
      {"VideoPlayer", [](Window1& w, platform::Control& c) { Connect(w, c, &platform::MoviePlayer::StopEvent, "Stop", &Window1::VideoPlayer_Stop); Connect(w, c, &platform::MoviePlayer::PlayEvent, "Play", &Window1::VideoPlayer_Play); }},
      {"TrebSlider", [](Window1& w, platform::Control& c) { Connect(w, c, &platform::Slider::ValueChanged, "ValueChanged", &Window1::TrebSlider_ValueChanged); }},
      {"BassSlider", [](Window1& w, platform::Control& c) { Connect(w, c, &platform::Slider::ValueChanged, "ValueChanged", &Window1::BassSlider_ValueChanged); }},
      {"Volume", [](Window1& w, platform::Control& c) { Connect(w, c, &platform::Slider::ValueChanged, "ValueChanged", &Window1::Volume_ValueChanged); }},
      {"SystemBtn", [](Window1& w, platform::Control& c) { Connect(w, c, &platform::RoundRectangle::MouseUp, "MouseUp", &Window1::SystemBtn_MouseUp); Connect(w, c, &platform::RoundRectangle::MouseDown, "MouseDown", &Window1::SystemBtn_MouseDown); }},
      {"Scroller", [](Window1& w, platform::Control& c) { Connect(w, c, &platform::Canvas::Paint, "Paint", &Window1::Scroller_Paint); }},
      {"miniScroller", [](Window1& w, platform::Control& c) { Connect(w, c, &platform::Canvas::Paint, "Paint", &Window1::miniScroller_Paint); }},
      {"PrefsBtn", [](Window1& w, platform::Control& c) { Connect(w, c, &platform::RoundRectangle::MouseUp, "MouseUp", &Window1::PrefsBtn_MouseUp); Connect(w, c, &platform::RoundRectangle::MouseDown, "MouseDown", &Window1::PrefsBtn_MouseDown); }},
      {"Viz", [](Window1& w, platform::Control& c) { Connect(w, c, &platform::Canvas::Paint, "Paint", &Window1::Viz_Paint); }},
      {"GoTo_Viz", [](Window1& w, platform::Control& c) { Connect(w, c, &platform::PushButton::Action, "Action", &Window1::GoTo_Viz_Action); }},
      {"MakeList_Btn", [](Window1& w, platform::Control& c) { Connect(w, c, &platform::RoundRectangle::MouseUp, "MouseUp", &Window1::MakeList_Btn_MouseUp); Connect(w, c, &platform::RoundRectangle::MouseDown, "MouseDown", &Window1::MakeList_Btn_MouseDown); }},
      {"LoadList_Btn", [](Window1& w, platform::Control& c) { Connect(w, c, &platform::RoundRectangle::MouseUp, "MouseUp", &Window1::LoadList_Btn_MouseUp); Connect(w, c, &platform::RoundRectangle::MouseDown, "MouseDown", &Window1::LoadList_Btn_MouseDown); }},
      {"ListALL", [](Window1& w, platform::Control& c) { Connect(w, c, &platform::RoundRectangle::MouseUp, "MouseUp", &Window1::ListALL_MouseUp); Connect(w, c, &platform::RoundRectangle::MouseDown, "MouseDown", &Window1::ListALL_MouseDown); }},
      {"VizOn_Btn", [](Window1& w, platform::Control& c) { Connect(w, c, &platform::RoundRectangle::MouseUp, "MouseUp", &Window1::VizOn_Btn_MouseUp); Connect(w, c, &platform::RoundRectangle::MouseDown, "MouseDown", &Window1::VizOn_Btn_MouseDown); Connect(w, c, &platform::RoundRectangle::Open, "Open", &Window1::VizOn_Btn_Open); }},
  };
  // clang-format on
  return connectors;
}

}  // namespace

// Looks the control's name up in the Connectors() table and, on a match, calls that entry's
// function. The entry makes one Connect call per event, passing the platform event member, the
// event's name and the Window1 handler. Each entry is a capture-less lambda, which is what lets it
// convert to the plain function pointer type Connector. Controls without an entry, such as the
// labels, rectangles, ListBox1, FX and viz_num, come out of this with no handler bound.
void Window1::ConnectEvents(platform::Control& control) {
  // VoiceboxLED, Voiceboxmode and Oval1 are arrays whose members share one name. Returning before
  // the lookup means a table entry under one of those names would still never be reached for them.
  if (control.InArray()) return;  // control-array members get no events
  // The table is a function-local static: it is built on the first call and reused on every later
  // one, and C++ makes that first initialization thread-safe. Taking a const reference avoids
  // copying the map on each call.
  const auto& connectors = Connectors();
  // The match is exact and case-sensitive: "Openbtn" finds its entry, while "OpenBtn" would not.
  // The keys are string_views over string literals, so they stay valid for the whole run.
  auto it = connectors.find(control.Name());
  // On a match the connector runs with this window and this control, and events are connected in
  // the order the entry lists them. For VizOn_Btn that is MouseUp, then MouseDown, then Open, and
  // ListBox2 gets five. When nothing matches, nothing happens and no error is raised.
  if (it != connectors.end()) it->second(*this, control);
}
