// The visualizer deck and the sound controls: the visualizer canvas, the two
// movie players, the PREV/NEXT VISUAL and on/off keys, the BASS, TREBLE and
// VOLUME sliders with their captions, white bars and read-outs, the play time,
// and the hidden effect-number field with its "Go" button.

#include "app/layout/Areas.h"

namespace layout::areas {

using namespace platform;
using enum platform::ControlClass;

std::vector<ControlRow> VizDeckControls() {
  const std::vector<PropertyEntry> whiteBar = With(
      LockedTopLeft(), {Set("FillColor", Hex(0xFFFFFF)), Set("TopLeftColor", Hex(0x000000)),
                        Set("BottomRightColor", Hex(0x000000))});
  // The percentage read-outs, each over its black box.
  const std::vector<PropertyEntry> readout =
      With(LockedTopLeft(), {Set("Text", "0"), Set("TextFont", "Digital"), Set("TextAlign", 2),
                             Set("TextColor", Hex(0xFFFFFF))});
  constexpr float kReadoutSize = 14;
  const std::vector<PropertyEntry> sliderCaption =
      With(LockedTopLeft(), {Set("TextAlign", 0), Set("TextColor", Hex(0xFFFFFF))});
  constexpr float kSliderCaptionSize = 12;
  const std::vector<PropertyEntry> effectKey{Set("FillColor", Hex(0xB3B3B3))};
  const std::vector<PropertyEntry> effectCaption{Set("Multiline", true)};
  constexpr float kEffectCaptionSize = 11;
  const std::vector<PropertyEntry> player{Set("Visible", false)};
  // Sliders take their range and steps from the Slider defaults (-255..255).
  const std::vector<PropertyEntry> slider = LockedTopLeft();

  // clang-format off
  return {
    // class         name           index     left  top width height parent
    {Rectangle,      "Rectangle12", kNoIndex, 1303, 375, 127,   7, "", whiteBar},
    {Rectangle,      "Rectangle11", kNoIndex, 1135, 319, 143,   7, "", whiteBar},
    {Rectangle,      "Rectangle10", kNoIndex, 1135, 373, 143,   7, "", whiteBar},
    {Rectangle,      "Rectangle6",  kNoIndex, 1237, 350,  33,  18, "", LockedTopLeft()},
    {Label,          "TrebleValue", kNoIndex, 1236, 350,  32,  20, "Rectangle6", readout,
     kReadoutSize},
    {Rectangle,      "Rectangle5",  kNoIndex, 1237, 296,  33,  18, "", LockedTopLeft()},

    {RoundRectangle, "NextViz",     kNoIndex, 1078, 353,  44,  36, "", effectKey},
    {Label,          "StaticText17", kNoIndex, 1078, 357, 44,  32, "NextViz",
     With(effectCaption, {Set("Text", "NEXT\rVISUAL")}), kEffectCaptionSize},
    {RoundRectangle, "PreViz",      kNoIndex, 1030, 353,  44,  36, "", effectKey},
    {Label,          "StaticText28", kNoIndex, 1030, 356, 44,  30, "PreViz",
     With(effectCaption, {Set("Text", "PREV\rVISUAL")}), kEffectCaptionSize},

    {Rectangle,      "Rectangle4",  kNoIndex, 1412, 297,  56,  22, ""},
    {Label,          "PlayTime",    kNoIndex, 1414, 299,  54,  20, "Rectangle4",
     {Set("Text", "000.00"), Set("TextFont", "Digital"), Set("TextColor", Hex(0xFFFFFF))}, 20},
    {MoviePlayer,    "AudioPlayer", kNoIndex, 1135, 272, 334,  18, "",
     With(player, {Set("TabIndex", 88)})},
    {MoviePlayer,    "VideoPlayer", kNoIndex, 1135,  43, 334, 246, "",
     With(player, {Set("TabIndex", 89)})},

    {Slider,         "TrebSlider",  kNoIndex, 1142, 371, 127,  16, "",
     With(slider, {Set("TabIndex", 91)})},
    {Label,          "StaticText29", kNoIndex, 1142, 295, 47,  20, "",
     With(sliderCaption, {Set("Text", "BASS")}), kSliderCaptionSize},
    {Label,          "StaticText30", kNoIndex, 1142, 350, 47,  20, "",
     With(sliderCaption, {Set("Text", "TREBLE")}), kSliderCaptionSize},
    {Slider,         "BassSlider",  kNoIndex, 1142, 317, 127,  16, "",
     With(slider, {Set("TabIndex", 90)})},
    {Label,          "BassValue",   kNoIndex, 1236, 296,  32,  20, "", readout, kReadoutSize},
    {Slider,         "Volume",      kNoIndex, 1310, 373, 111,  16, "",
     With(slider, {Set("TabIndex", 98), Set("Minimum", 0), Set("Value", 255),
                   Set("Maximum", 512)})},
    {Rectangle,      "Rectangle7",  kNoIndex, 1389, 350,  33,  18, "", LockedTopLeft()},
    {Label,          "VolumeValue", kNoIndex, 1387, 351,  33,  20, "", readout, kReadoutSize},
    {Label,          "StaticText31", kNoIndex, 1310, 351, 47,  20, "",
     With(sliderCaption, {Set("Text", "VOLUME")}), kSliderCaptionSize},

    // The visualizer: composed off-screen, so neither erased nor double-buffered.
    {Canvas,         "Viz",         kNoIndex, 1134,  43, 335, 230, "",
     {Set("Visible", false), Set("TabIndex", 87), Set("UseFocusRing", false),
      Set("EraseBackground", false)}},
    // Hidden and disabled for the whole run; default text size.
    {TextField,      "viz_num",     kNoIndex, 1137,   8, 148,  22, "",
     With(LockedTopLeft(), {Set("Visible", false), Set("Enabled", false),
                            Set("TabIndex", 117)})},
    {PushButton,     "GoTo_Viz",    kNoIndex, 1312,   9,  80,  20, "",
     With(LockedTopLeft(), {Set("Caption", "Go"), Set("Visible", false),
                            Set("Enabled", false), Set("TabIndex", 118)})},

    {RoundRectangle, "VizOn_Btn",   kNoIndex, 1330, 296,  44,  36, "",
     {Set("FillColor", Hex(0x408000))}},
    {Label,          "VIzOn_TxT",   kNoIndex, 1330, 306,  44,  17, "VizOn_Btn",
     {Set("Text", "ON")}, 12},
  };
  // clang-format on
}

}  // namespace layout::areas
