// The instrument cluster: the LED arc, the two equalizers, the rpm read-out,
// the odometer and the ticker in their read-out boxes, the STEREO lamp and
// the SYS, PREF, LOAD, MAKE and LIST ALL keys.

#include "app/layout/Areas.h"

#include <array>

namespace layout::areas {

using namespace platform;
using enum platform::ControlClass;

namespace {

// Top-left corners of the LED arc's lamps, member 1 first: eleven green,
// eleven yellow, eleven red.
struct Corner {
  int32_t left;
  int32_t top;
};
constexpr std::array<Corner, 33> kArc{{
    {314, 150}, {325, 140}, {337, 131}, {349, 122}, {361, 113}, {373, 105},
    {386, 97},  {399, 89},  {412, 81},  {425, 74},  {438, 67},               // green
    {452, 61},  {465, 55},  {479, 50},  {493, 45},  {507, 42},  {522, 39},
    {537, 37},  {552, 35},  {567, 34},  {582, 34},  {597, 35},               // yellow
    {612, 36},  {627, 39},  {642, 43},  {656, 47},  {670, 51},  {684, 55},
    {698, 60},  {712, 65},  {726, 70},  {740, 76},  {754, 82},               // red
}};
constexpr int32_t kLampSize = 15;

// The lamps are white with black borders (the Oval defaults); member n has
// TabIndex 21 + n.
std::vector<ControlRow> ArcLamps() {
  std::vector<ControlRow> rows;
  for (int32_t n = 1; n <= static_cast<int32_t>(kArc.size()); ++n) {
    const Corner c = kArc[static_cast<size_t>(n - 1)];
    rows.push_back({Oval, "Oval1", n, c.left, c.top, kLampSize, kLampSize, "",
                    {Set("TabIndex", 21 + n)}});
  }
  return rows;
}

}  // namespace

std::vector<ControlRow> InstrumentControls() {
  const std::vector<PropertyEntry> equalizer{Set("TabStop", false), Set("UseFocusRing", false),
                                             Set("EraseBackground", false)};
  // Captions of the four keys without a text size of their own.
  const std::vector<PropertyEntry> plainKeyCaption = LockedTopLeft();

  // clang-format off
  std::vector<ControlRow> rows{
    // class         name            index     left  top width height parent
    {Canvas,         "EQR",          kNoIndex, 567, 179, 220, 110, "",
     With(equalizer, {Set("TabIndex", 21)})},
    {Canvas,         "EQL",          kNoIndex, 332, 180, 220, 110, "",
     With(equalizer, {Set("TabIndex", 20)})},

    {Rectangle,      "Rectangle1",   kNoIndex, 561, 123,  96,  44, "", {Set("TabIndex", 56)}},
    {Canvas,         "rpmvalue",     kNoIndex, 565, 126,  88,  38, "Rectangle1"},
    {Rectangle,      "Rectangle2",   kNoIndex, 665, 123,  96,  44, "", {Set("TabIndex", 57)}},
    {Label,          "StaticText13", kNoIndex, 672, 125,  81,  44, "",
     {Set("Text", "KRPM"), Set("TextFont", "Digital"), Set("TextAlign", 0),
      Set("TextColor", Hex(0x80FF00)), Set("TabIndex", 58)}, 32},
    {Label,          "StaticText14", kNoIndex, 453, 295, 100,  20, "",
     {Set("Text", "LEFT CHANNEL"), Set("TextAlign", 2), Set("TextColor", Hex(0xFFFFFF)),
      Set("TabIndex", 59)}, 12},
    {Label,          "StaticText15", kNoIndex, 685, 295, 100,  20, "",
     {Set("Text", "RIGHT CHANNEL"), Set("TextAlign", 2), Set("TextColor", Hex(0xFFFFFF)),
      Set("TabIndex", 60)}, 12},
    {Rectangle,      "Rectangle3",   kNoIndex, 439, 371, 279,  28, "", {Set("TabIndex", 62)}},
    {Label,          "mileage",      kNoIndex, 442, 372, 274,  26, "Rectangle3",
     {Set("Text", "0000000000000000.00"), Set("TextFont", "Digital"), Set("TextAlign", 0),
      Set("TextColor", Hex(0xFF0000))}, 30},

    // Hidden, disabled and below the window's bottom edge.
    {RoundRectangle, "Scanbtn",      kNoIndex, 361, 479,  44,  36, "",
     {Set("FillColor", Hex(0xB3B3B3)), Set("TabIndex", 80), Set("Visible", false),
      Set("Enabled", false)}},
    {RoundRectangle, "SystemBtn",    kNoIndex, 325, 314,  44,  36, "",
     {Set("FillColor", Hex(0x999999)), Set("TabIndex", 103)}},
    {Label,          "StaticText32", kNoIndex, 327, 322,  40,  20, "SystemBtn",
     With(plainKeyCaption, {Set("Text", "SYS")})},
    // Hidden and never used.
    {MoviePlayer,    "FX",           kNoIndex, 314,  13,  50,  37, "",
     With(LockedTopLeft(), {Set("Visible", false), Set("TabIndex", 104), Set("PlayerType", 0),
                            Set("Controller", 0)})},
    {Rectangle,      "Rectangle8",   kNoIndex, 439, 326, 277,  21, "",
     With(LockedTopLeft(), {Set("TabIndex", 109)})},
    {Canvas,         "Scroller",     kNoIndex, 440, 328, 275,  19, "Rectangle8",
     With(LockedTopLeft(), {Set("UseFocusRing", false)})},
    {RoundRectangle, "PrefsBtn",     kNoIndex, 377, 314,  44,  36, "",
     {Set("FillColor", Hex(0x408000)), Set("TabIndex", 111)}},
    {Label,          "StaticText35", kNoIndex, 382, 322,  35,  20, "PrefsBtn",
     With(plainKeyCaption, {Set("Text", "PREF")})},
    {Label,          "StereoLight",  kNoIndex, 300, 294,  64,  20, "",
     {Set("Text", "STEREO"), Set("TextFont", "Digital"), Set("TextColor", Hex(0x000064)),
      Set("TabIndex", 115)}, 12},
    {RoundRectangle, "MakeList_Btn", kNoIndex, 377, 353,  44,  36, "",
     {Set("FillColor", Hex(0x408000)), Set("TabIndex", 121)}},
    {Label,          "StaticText38", kNoIndex, 381, 361,  35,  20, "MakeList_Btn",
     With(plainKeyCaption, {Set("Text", "MAKE")})},
    {RoundRectangle, "LoadList_Btn", kNoIndex, 325, 353,  44,  36, "",
     {Set("FillColor", Hex(0x999999)), Set("TabIndex", 122)}},
    {Label,          "StaticText33", kNoIndex, 327, 361,  40,  20, "LoadList_Btn",
     With(plainKeyCaption, {Set("Text", "LOAD")})},
    {RoundRectangle, "ListALL",      kNoIndex, 743, 353,  44,  36, "",
     {Set("FillColor", Hex(0x999999)), Set("TabIndex", 123)}},
    {Label,          "StaticText39", kNoIndex, 745, 357,  39,  29, "ListALL",
     {Set("Text", "LIST\rALL"), Set("Multiline", true)}, 12},
  };
  // clang-format on
  const std::vector<ControlRow> lamps = ArcLamps();
  rows.insert(rows.end(), lamps.begin(), lamps.end());
  return rows;
}

}  // namespace layout::areas
