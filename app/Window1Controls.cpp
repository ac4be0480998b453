// The main window's control accessors: each finds its control in the
// window's registry by name (and index for a control array) and checks its
// class; nil for a name or index that is not registered.

#include "app/Window1.h"
#include "platform/controls/Canvas.h"
#include "platform/controls/Label.h"
#include "platform/controls/Listbox.h"
#include "platform/controls/Oval.h"
#include "platform/controls/PushButton.h"
#include "platform/controls/Rectangle.h"
#include "platform/controls/RoundRectangle.h"
#include "platform/controls/Slider.h"
#include "platform/controls/TextField.h"
#include "platform/media/MoviePlayer.h"
#include "platform/windows/Timer.h"

// clang-format off
platform::Rectangle* Window1::Rectangle12() const { return Find<platform::Rectangle>("Rectangle12"); }
// Like every accessor here, this returns whatever Find yields for its name and class, so moving a
// control to another class means changing the type named here as well.
platform::Rectangle* Window1::Rectangle11() const { return Find<platform::Rectangle>("Rectangle11"); }
platform::Rectangle* Window1::Rectangle10() const { return Find<platform::Rectangle>("Rectangle10"); }
// Its Paint event goes to EQR_Paint; ConnectEvents matches on the name, so renaming this control
// also means renaming its key in the Connectors() table.
platform::Canvas* Window1::EQR() const { return Find<platform::Canvas>("EQR"); }
platform::Rectangle* Window1::Rectangle6() const { return Find<platform::Rectangle>("Rectangle6"); }
// Labels such as this one have no entry in Connectors(), so ConnectEvents binds no handlers to
// them and they only show text.
platform::Label* Window1::TrebleValue() const { return Find<platform::Label>("TrebleValue"); }
platform::Rectangle* Window1::Rectangle5() const { return Find<platform::Rectangle>("Rectangle5"); }
platform::RoundRectangle* Window1::RoundRectangle5() const { return Find<platform::RoundRectangle>("RoundRectangle5"); }
// A control array, looked up by name and index. OpeningSequence colours members 1, 2, 5 and 6
// yellow and 3, 4, 7 and 8 red, so indices 1 to 8 are all used. ConnectEvents returns early for
// array members, so these lights receive no events.
platform::RoundRectangle* Window1::VoiceboxLED(int32_t index) const { return Find<platform::RoundRectangle>("VoiceboxLED", index); }
platform::Label* Window1::StaticText1() const { return Find<platform::Label>("StaticText1"); }
platform::Label* Window1::StaticText3() const { return Find<platform::Label>("StaticText3"); }
platform::Label* Window1::StaticText6() const { return Find<platform::Label>("StaticText6"); }
platform::Label* Window1::StaticText8() const { return Find<platform::Label>("StaticText8"); }
platform::RoundRectangle* Window1::RoundRectangle4() const { return Find<platform::RoundRectangle>("RoundRectangle4"); }
platform::Label* Window1::StaticText5() const { return Find<platform::Label>("StaticText5"); }
platform::Label* Window1::StaticText4() const { return Find<platform::Label>("StaticText4"); }
platform::Label* Window1::StaticText7() const { return Find<platform::Label>("StaticText7"); }
platform::Label* Window1::StaticText9() const { return Find<platform::Label>("StaticText9"); }
// Also a control array: OpeningSequence fills member 1 green, and as an array member it gets no
// event handlers from ConnectEvents.
platform::RoundRectangle* Window1::Voiceboxmode(int32_t index) const { return Find<platform::RoundRectangle>("Voiceboxmode", index); }
platform::Label* Window1::StaticText10() const { return Find<platform::Label>("StaticText10"); }
platform::Label* Window1::StaticText11() const { return Find<platform::Label>("StaticText11"); }
platform::Label* Window1::StaticText12() const { return Find<platform::Label>("StaticText12"); }
// Unlike the other keys, which are round rectangles, this one is an Oval, and its MouseUp and
// MouseDown are bound through platform::Oval members; changing its class here means changing its
// connector too.
platform::Oval* Window1::ConvertBtn() const { return Find<platform::Oval>("ConvertBtn"); }
platform::Label* Window1::StaticText26() const { return Find<platform::Label>("StaticText26"); }
// Paint is bound to Canvas3_Paint, and Canvas4 and Canvas5 likewise each get their own Paint
// handler.
platform::Canvas* Window1::Canvas3() const { return Find<platform::Canvas>("Canvas3"); }
platform::Canvas* Window1::Canvas4() const { return Find<platform::Canvas>("Canvas4"); }
platform::Canvas* Window1::Canvas5() const { return Find<platform::Canvas>("Canvas5"); }
platform::Canvas* Window1::EQL() const { return Find<platform::Canvas>("EQL"); }
// A control array of ovals; as array members they receive no events.
platform::Oval* Window1::Oval1(int32_t index) const { return Find<platform::Oval>("Oval1", index); }
platform::RoundRectangle* Window1::RoundRectangle7() const { return Find<platform::RoundRectangle>("RoundRectangle7"); }
// OpeningSequence makes column 0 a checkbox column with widths "7%,93%", routes CountChanged to
// ListBox2_Change and sorts on column 2 after scanning. Five events are bound: CellClick,
// CellTextPaint, CellBackgroundPaint, Change and DoubleClick.
platform::Listbox* Window1::ListBox2() const { return Find<platform::Listbox>("ListBox2"); }
platform::Rectangle* Window1::Rectangle1() const { return Find<platform::Rectangle>("Rectangle1"); }
platform::Canvas* Window1::rpmvalue() const { return Find<platform::Canvas>("rpmvalue"); }
platform::Rectangle* Window1::Rectangle2() const { return Find<platform::Rectangle>("Rectangle2"); }
platform::Label* Window1::StaticText13() const { return Find<platform::Label>("StaticText13"); }
platform::Label* Window1::StaticText14() const { return Find<platform::Label>("StaticText14"); }
platform::Label* Window1::StaticText15() const { return Find<platform::Label>("StaticText15"); }
// Like the other round keys, its MouseUp is connected before its MouseDown.
platform::RoundRectangle* Window1::Openbtn() const { return Find<platform::RoundRectangle>("Openbtn"); }
platform::Label* Window1::StaticText16() const { return Find<platform::Label>("StaticText16"); }
platform::Rectangle* Window1::Rectangle3() const { return Find<platform::Rectangle>("Rectangle3"); }
platform::Label* Window1::mileage() const { return Find<platform::Label>("mileage"); }
// OpeningSequence disables this key and PreViz at start.
platform::RoundRectangle* Window1::NextViz() const { return Find<platform::RoundRectangle>("NextViz"); }
platform::Label* Window1::StaticText17() const { return Find<platform::Label>("StaticText17"); }
platform::RoundRectangle* Window1::DeleteBtn() const { return Find<platform::RoundRectangle>("DeleteBtn"); }
platform::Label* Window1::StaticText18() const { return Find<platform::Label>("StaticText18"); }
// OpeningSequence fills this key with RGB(128, 255, 0) at start.
platform::RoundRectangle* Window1::NormalPlayBtn() const { return Find<platform::RoundRectangle>("NormalPlayBtn"); }
platform::Label* Window1::StaticText19() const { return Find<platform::Label>("StaticText19"); }
platform::RoundRectangle* Window1::PlaySelectedBtn() const { return Find<platform::RoundRectangle>("PlaySelectedBtn"); }
platform::Label* Window1::StaticText20() const { return Find<platform::Label>("StaticText20"); }
platform::RoundRectangle* Window1::RandomBtn() const { return Find<platform::RoundRectangle>("RandomBtn"); }
platform::Label* Window1::StaticText21() const { return Find<platform::Label>("StaticText21"); }
platform::RoundRectangle* Window1::DeleteSelectBtn() const { return Find<platform::RoundRectangle>("DeleteSelectBtn"); }
platform::Label* Window1::StaticText22() const { return Find<platform::Label>("StaticText22"); }
platform::RoundRectangle* Window1::PlayBtn() const { return Find<platform::RoundRectangle>("PlayBtn"); }
platform::Label* Window1::PlayStoptxt() const { return Find<platform::Label>("PlayStoptxt"); }
platform::RoundRectangle* Window1::PrevBtn() const { return Find<platform::RoundRectangle>("PrevBtn"); }
platform::Label* Window1::StaticText23() const { return Find<platform::Label>("StaticText23"); }
platform::RoundRectangle* Window1::NextButn() const { return Find<platform::RoundRectangle>("NextButn"); }
platform::Label* Window1::StaticText27() const { return Find<platform::Label>("StaticText27"); }
platform::RoundRectangle* Window1::StopBtn() const { return Find<platform::RoundRectangle>("StopBtn"); }
platform::Label* Window1::StaticText24() const { return Find<platform::Label>("StaticText24"); }
platform::RoundRectangle* Window1::PreViz() const { return Find<platform::RoundRectangle>("PreViz"); }
platform::Label* Window1::StaticText28() const { return Find<platform::Label>("StaticText28"); }
// Its Action event is bound to Timer1_Action.
platform::Timer* Window1::Timer1() const { return Find<platform::Timer>("Timer1"); }
// Has no entry in Connectors(), so no events are bound to it.
platform::Listbox* Window1::ListBox1() const { return Find<platform::Listbox>("ListBox1"); }
platform::RoundRectangle* Window1::Scanbtn() const { return Find<platform::RoundRectangle>("Scanbtn"); }
// OpeningSequence switches this timer to kModeOff at start; its Action goes to ChangeTimer_Action.
platform::Timer* Window1::ChangeTimer() const { return Find<platform::Timer>("ChangeTimer"); }
platform::Rectangle* Window1::Rectangle4() const { return Find<platform::Rectangle>("Rectangle4"); }
platform::Label* Window1::PlayTime() const { return Find<platform::Label>("PlayTime"); }
// Hidden at start. Its StopEvent and PlayEvent members are bound under the names "Stop" and "Play"
// to AudioPlayer_Stop and AudioPlayer_Play, and VideoPlayer is handled the same way.
platform::MoviePlayer* Window1::AudioPlayer() const { return Find<platform::MoviePlayer>("AudioPlayer"); }
platform::MoviePlayer* Window1::VideoPlayer() const { return Find<platform::MoviePlayer>("VideoPlayer"); }
// TrebSlider, BassSlider and Volume each have only ValueChanged bound.
platform::Slider* Window1::TrebSlider() const { return Find<platform::Slider>("TrebSlider"); }
platform::Label* Window1::StaticText29() const { return Find<platform::Label>("StaticText29"); }
platform::Label* Window1::StaticText30() const { return Find<platform::Label>("StaticText30"); }
platform::Slider* Window1::BassSlider() const { return Find<platform::Slider>("BassSlider"); }
platform::Label* Window1::BassValue() const { return Find<platform::Label>("BassValue"); }
// VolumeValue shows Value() / 512 * 100 at start: a value of 256 gives 256 / 512 * 100 = 50.
platform::Slider* Window1::Volume() const { return Find<platform::Slider>("Volume"); }
platform::Rectangle* Window1::Rectangle7() const { return Find<platform::Rectangle>("Rectangle7"); }
platform::Label* Window1::VolumeValue() const { return Find<platform::Label>("VolumeValue"); }
platform::Label* Window1::StaticText31() const { return Find<platform::Label>("StaticText31"); }
platform::RoundRectangle* Window1::SystemBtn() const { return Find<platform::RoundRectangle>("SystemBtn"); }
platform::Label* Window1::StaticText32() const { return Find<platform::Label>("StaticText32"); }
// A MoviePlayer with no entry in Connectors(), so unlike the other two players it has no Stop or
// Play handlers.
platform::MoviePlayer* Window1::FX() const { return Find<platform::MoviePlayer>("FX"); }
platform::Rectangle* Window1::Rectangle8() const { return Find<platform::Rectangle>("Rectangle8"); }
// Its width seeds XScroll at start, and its Paint goes to Scroller_Paint.
platform::Canvas* Window1::Scroller() const { return Find<platform::Canvas>("Scroller"); }
platform::Canvas* Window1::miniScroller() const { return Find<platform::Canvas>("miniScroller"); }
platform::RoundRectangle* Window1::PrefsBtn() const { return Find<platform::RoundRectangle>("PrefsBtn"); }
platform::Label* Window1::StaticText35() const { return Find<platform::Label>("StaticText35"); }
platform::Rectangle* Window1::Rectangle9() const { return Find<platform::Rectangle>("Rectangle9"); }
// Set at start from ListBox2's ListCount using the format "00000#".
platform::Label* Window1::TotalMedia() const { return Find<platform::Label>("TotalMedia"); }
platform::Label* Window1::StaticText36() const { return Find<platform::Label>("StaticText36"); }
// OpeningSequence sets its width to 334 before building the off-screen picture at its size, and it
// keeps each of the 101 particle positions at most width - 1 and height - 1. Event_Activate zeroes
// its graphics.
platform::Canvas* Window1::Viz() const { return Find<platform::Canvas>("Viz"); }
platform::Label* Window1::StereoLight() const { return Find<platform::Label>("StereoLight"); }
platform::Label* Window1::StaticText37() const { return Find<platform::Label>("StaticText37"); }
// No events are bound to this text field.
platform::TextField* Window1::viz_num() const { return Find<platform::TextField>("viz_num"); }
// The one PushButton here; its Action is bound to GoTo_Viz_Action.
platform::PushButton* Window1::GoTo_Viz() const { return Find<platform::PushButton>("GoTo_Viz"); }
platform::RoundRectangle* Window1::MakeList_Btn() const { return Find<platform::RoundRectangle>("MakeList_Btn"); }
platform::Label* Window1::StaticText38() const { return Find<platform::Label>("StaticText38"); }
platform::RoundRectangle* Window1::LoadList_Btn() const { return Find<platform::RoundRectangle>("LoadList_Btn"); }
platform::Label* Window1::StaticText33() const { return Find<platform::Label>("StaticText33"); }
platform::RoundRectangle* Window1::ListALL() const { return Find<platform::RoundRectangle>("ListALL"); }
platform::Label* Window1::StaticText39() const { return Find<platform::Label>("StaticText39"); }
// The only control with three events bound: MouseUp, then MouseDown, then Open to VizOn_Btn_Open.
platform::RoundRectangle* Window1::VizOn_Btn() const { return Find<platform::RoundRectangle>("VizOn_Btn"); }
// The string passed to Find must match the registered name character for character, so this
// accessor's spelling has to stay in step with it.
platform::Label* Window1::VIzOn_TxT() const { return Find<platform::Label>("VIzOn_TxT"); }
// clang-format on
