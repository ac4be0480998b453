// The voice box panel: two tall black panels with four voice-box lights each,
// the three play-mode lamps, the compact-mode key "C", the three voice columns
// and the compact ticker.

#include "app/layout/Areas.h"

namespace layout::areas {

using namespace platform;
using enum platform::ControlClass;

// Returns the rows in area order; Arrange later sets their creation order. The eight lights share
// the name "VoiceboxLED" and differ only by index 1 to 8. Lights 1 to 4 sit on RoundRectangle5 and
// lights 5 to 8 on RoundRectangle4, and each caption names its light as parent through MemberOf
// with the matching index. Lights 1, 2, 5 and 6 get the orange fill; lights 3, 4, 7 and 8 keep the
// default fill. The mode lamps and the "C" key have no parent.
std::vector<ControlRow> VoiceBoxControls() {
  // A lamp without a FillColor is the RoundRectangle default, dark red &h800000.
  const std::vector<PropertyEntry> panel{Set("FillColor", Hex(0x000000)),
                                         Set("BorderColor", Hex(0x191919))};
  // The lights have rounder corners than the panels.
  const std::vector<PropertyEntry> light{Set("BorderColor", Hex(0x333333)), Set("OvalWidth", 32),
                                         Set("OvalHeight", 32)};
  // Only the border is shared, so each mode lamp sets its own fill: 1 green, 2 yellow, and 3 none,
  // which leaves the default.
  const std::vector<PropertyEntry> modeLamp{Set("BorderColor", Hex(0x333333))};
  // Multiline lets the "\r" in each caption break the line, so "PRIMARY\rSYSTEMS" shows on two
  // lines within a 27-pixel-high label.
  const std::vector<PropertyEntry> lightCaption{Set("Bold", true), Set("Multiline", true)};
  // The mode captions are single words, yet they are set multiline as well.
  const std::vector<PropertyEntry> modeCaption{Set("Multiline", true)};
  // The text sizes go in the trailing field of each caption row: 9 for the light captions and 17
  // for the mode captions. The "C" caption has a fixed size of 30.
  constexpr float kLightCaptionSize = 9;
  constexpr float kModeCaptionSize = 17;

  // clang-format off
  return {
    // class         name               index     left  top width height parent
    {RoundRectangle, "RoundRectangle5", kNoIndex,   2,  10,  80, 377, "", panel},
    {RoundRectangle, "VoiceboxLED",     1,          7,  35,  67,  39, "RoundRectangle5",
     With(light, {Set("FillColor", Hex(0xFF9F00))})},
    {Label,          "StaticText1",     kNoIndex,  17,  43,  46,  27, MemberOf("VoiceboxLED", 1),
     With(lightCaption, {Set("Text", "PRIMARY\rSYSTEMS")}), kLightCaptionSize},
    {RoundRectangle, "VoiceboxLED",     2,          7, 121,  67,  39, "RoundRectangle5",
     With(light, {Set("FillColor", Hex(0xFF9F00))})},
    {Label,          "StaticText3",     kNoIndex,  17, 129,  46,  27, MemberOf("VoiceboxLED", 2),
     With(lightCaption, {Set("Text", "BACKUP\rSYSTEMS")}), kLightCaptionSize},
    {RoundRectangle, "VoiceboxLED",     3,          7, 208,  67,  39, "RoundRectangle5", light},
    {Label,          "StaticText6",     kNoIndex,  17, 215,  46,  27, MemberOf("VoiceboxLED", 3),
     With(lightCaption, {Set("Text", "VIDEO\rSUPPORT")}), kLightCaptionSize},
    {RoundRectangle, "VoiceboxLED",     4,          7, 295,  67,  39, "RoundRectangle5", light},
    {Label,          "StaticText8",     kNoIndex,  16, 303,  46,  27, MemberOf("VoiceboxLED", 4),
     With(lightCaption, {Set("Text", "DATA\rSYNC")}), kLightCaptionSize},

    {RoundRectangle, "RoundRectangle4", kNoIndex, 214,  10,  80, 377, "", panel},
    {RoundRectangle, "VoiceboxLED",     5,        220,  35,  67,  39, "RoundRectangle4",
     With(light, {Set("FillColor", Hex(0xFF9F00))})},
    {Label,          "StaticText5",     kNoIndex, 230,  42,  46,  27, MemberOf("VoiceboxLED", 5),
     With(lightCaption, {Set("Text", "MAIN\rDRIVERS")}), kLightCaptionSize},
    {RoundRectangle, "VoiceboxLED",     6,        220, 121,  67,  39, "RoundRectangle4",
     With(light, {Set("FillColor", Hex(0xFF9F00))})},
    {Label,          "StaticText4",     kNoIndex, 227, 128,  52,  27, MemberOf("VoiceboxLED", 6),
     With(lightCaption, {Set("Text", "AUDIO\rCHANNELS")}), kLightCaptionSize},
    {RoundRectangle, "VoiceboxLED",     7,        220, 208,  67,  39, "RoundRectangle4", light},
    {Label,          "StaticText7",     kNoIndex, 230, 215,  46,  27, MemberOf("VoiceboxLED", 7),
     With(lightCaption, {Set("Text", "SYSTEM\rPROTECT")}), kLightCaptionSize},
    {RoundRectangle, "VoiceboxLED",     8,        220, 295,  67,  39, "RoundRectangle4", light},
    // This caption's text ends with a line break.
    {Label,          "StaticText9",     kNoIndex, 225, 303,  56,  27, MemberOf("VoiceboxLED", 8),
     With(lightCaption, {Set("Text", "VISUAL\rEQUALIZER\rGUIDANCE\r")}), kLightCaptionSize},

    {RoundRectangle, "Voiceboxmode",    1,         89, 233, 117,  40, "",
     With(modeLamp, {Set("FillColor", Hex(0x408000))})},
    {Label,          "StaticText10",    kNoIndex,  94, 242, 107,  23, MemberOf("Voiceboxmode", 1),
     With(modeCaption, {Set("Text", "NORMAL")}), kModeCaptionSize},
    {RoundRectangle, "Voiceboxmode",    2,         89, 277, 117,  40, "",
     With(modeLamp, {Set("FillColor", Hex(0xD8BE00))})},
    {Label,          "StaticText11",    kNoIndex,  90, 287, 113,  20, MemberOf("Voiceboxmode", 2),
     With(modeCaption, {Set("Text", "SELECT")}), kModeCaptionSize},
    {RoundRectangle, "Voiceboxmode",    3,         89, 321, 117,  40, "", modeLamp},
    {Label,          "StaticText12",    kNoIndex,  90, 331, 115,  28, MemberOf("Voiceboxmode", 3),
     With(modeCaption, {Set("Text", "RANDOM")}), kModeCaptionSize},

    {Oval,           "ConvertBtn",      kNoIndex, 128, 368,  40,  40, "",
     {Set("FillColor", Hex(0x808080)), Set("BorderColor", Hex(0x666666))}},
    {Label,          "StaticText26",    kNoIndex, 136, 375,  26,  25, "ConvertBtn",
     {Set("Text", "C"), Set("TextAlign", 0)}, 30},

    // The voice columns: left, right, centre.
    {Canvas,         "Canvas3",         kNoIndex, 108,  21,  15, 200, ""},
    {Canvas,         "Canvas4",         kNoIndex, 175,  21,  15, 200, ""},
    {Canvas,         "Canvas5",         kNoIndex, 141,  21,  15, 200, ""},
    {Canvas,         "miniScroller",    kNoIndex,  89,   2, 117,  17, "",
     With(LockedTopLeft(), {Set("Visible", false)})},
    // Below the window's bottom edge: never seen.
    {Label,          "StaticText37",    kNoIndex, 164, 527, 100,  20, "",
     With(LockedTopLeft(), {Set("Text", "Untitled"), Set("TextAlign", 0),
                            Set("TextColor", Hex(0x131830))})},
  };
  // clang-format on
}

}  // namespace layout::areas
