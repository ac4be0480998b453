/*
 * Holds the preferences window's design as constant rows: one for the window and a list of its
 * controls, each built once on first call in a function-local static. Helpers in the unnamed
 * namespace assemble property lists. Locked puts the two edge locks in front of a control's own
 * entries, and With appends extra entries behind a group. Box, Readout, Caption and Key combine
 * these into the recurring kinds of control. Every label row that names a parent comes directly
 * after the shape it names.
 */
#include "prefs/layout/PrefsWndLayout.h"

#include <cstdint>

namespace layout {

using namespace platform;
using enum platform::ControlClass;

const ControlRow& PrefsWndRow() {
  // Only LiveResize is set; no Resizeable entry is given, unlike the About and help window rows.
  static const ControlRow row{Window, "", kNoIndex, 0, 0, 462, 239, "", {Set("LiveResize", true)}};
  return row;
}

namespace {

// Labels, rectangles and the slider keep their distance to the left and top
// edges; the keys follow no edge.
std::vector<PropertyEntry> Locked(std::vector<PropertyEntry> own) {
  // Inserting at begin() puts the locks ahead of the control's own entries, so
  // Locked({Set("TabIndex", 5)}) yields LockLeft, LockTop, TabIndex in that order. The list comes
  // in by value and goes back out, so the caller's list is not touched.
  own.insert(own.begin(), {Set("LockLeft", true), Set("LockTop", true)});
  return own;
}

std::vector<PropertyEntry> With(std::vector<PropertyEntry> group,
                                const std::vector<PropertyEntry>& own) {
  // Entries of own go after the group's. For example, With(Caption("SAVE"), {TextColor}) gives
  // LockLeft, LockTop, Text and then TextColor, an entry Caption alone never sets.
  group.insert(group.end(), own.begin(), own.end());
  return group;
}

// A readout box: black with a dark grey border.
std::vector<PropertyEntry> Box(int32_t tabIndex) { return Locked({Set("TabIndex", tabIndex)}); }

// A readout: white "Digital" text, left-aligned, over its box.
std::vector<PropertyEntry> Readout(const char* text) {
  // The size is not part of this list: every row that uses Readout passes kReadoutSize separately,
  // as the field after its properties.
  return Locked({Set("Text", text), Set("TextAlign", 0), Set("TextColor", Hex(0xFFFFFF)),
                 Set("TextFont", "Digital")});
}

// A key's caption: black "System" text, centred on the key.
std::vector<PropertyEntry> Caption(const char* text) { return Locked({Set("Text", text)}); }

// Key rows get no lock entries and no BorderColor, only a TabIndex and a fill. The fill goes
// through Hex just like the literal colours elsewhere.
std::vector<PropertyEntry> Key(uint32_t fill, int32_t tabIndex) {
  return {Set("TabIndex", tabIndex), Set("FillColor", Hex(fill))};
}

// These two values fill the trailing field of the readout and caption label rows. StaticText10 and
// the two COLOR captions hidden under keys leave that field out.
constexpr float kReadoutSize = 18;
constexpr float kCaptionSize = 11;

}  // namespace

// Creation order follows this list, not TabIndex. Rectangle6, with TabIndex 22, comes first, and
// the slider listed later is drawn over it, since the slider's bounds (267, 107, 119 x 16) overlap
// its bar (260, 109, 132 x 7). TabIndex values also skip numbers: 0, 1, 4, 5, 9, 10, 12 and onward
// to 22.
const std::vector<ControlRow>& PrefsWndControls() {
  // clang-format off
  static const std::vector<ControlRow> rows{
    // class         name            index     left top width height parent
    {Rectangle,      "Rectangle6",   kNoIndex, 260, 109, 132,   7, "",
     Locked({Set("TabIndex", 22), Set("FillColor", Hex(0xFFFFFF)),
             Set("TopLeftColor", Hex(0x000000)), Set("BottomRightColor", Hex(0x000000))})},
    {Rectangle,      "Rectangle2",   kNoIndex,  91,  76,  95,  24, "", Box(5)},
    {Label,          "VORNtxt",      kNoIndex,  94,  80,  86,  20, "Rectangle2",
     Readout("SCAN ON"), kReadoutSize},
    {Rectangle,      "Rectangle1",   kNoIndex,  91,  23,  95,  24, "", Box(4)},
    {Label,          "iTunesTxt",    kNoIndex,  94,  27,  86,  20, "Rectangle1",
     Readout("SCAN ON"), kReadoutSize},
    {RoundRectangle, "ItunesBtn",    kNoIndex,  39,  16,  44,  36, "", Key(0xA2DFFF, 0)},
    {Label,          "StaticText3",  kNoIndex,  43,  24,  39,  20, "ItunesBtn",
     Caption("iTunes"), kCaptionSize},
    {RoundRectangle, "VORNbtn",      kNoIndex,  39,  70,  44,  36, "", Key(0xADAEFF, 1)},
    {Label,          "StaticText4",  kNoIndex,  39,  78,  44,  20, "VORNbtn",
     Caption("VORN"), kCaptionSize},
    {RoundRectangle, "ColorBtn",     kNoIndex,  38, 127,  44,  36, "", Key(0x0000FF, 9)},
    {Label,          "StaticText5",  kNoIndex,  38, 135,  44,  20, "ColorBtn",
     Caption("COLOR"), kCaptionSize},
    {Rectangle,      "Rectangle3",   kNoIndex,  91, 135, 130,  24, "", Box(10)},
    {Label,          "StaticText1",  kNoIndex,  94, 139, 119,  20, "Rectangle3",
     Readout("VOICE BOX COLOR"), kReadoutSize},
    {RoundRectangle, "SaveBtn",      kNoIndex, 398, 181,  44,  36, "", Key(0x0000AD, 12)},
    {Label,          "StaticText6",  kNoIndex, 403, 189,  34,  20, "SaveBtn",
     With(Caption("SAVE"), {Set("TextColor", Hex(0x666666))}), kCaptionSize},
    {RoundRectangle, "CancelBtn",    kNoIndex, 342, 181,  44,  36, "", Key(0x970000, 13)},
    {Label,          "StaticText7",  kNoIndex, 342, 190,  44,  20, "CancelBtn",
     Caption("CANCEL"), kCaptionSize},
    // Covered by the VIZ key.
    {Label,          "StaticText8",  kNoIndex,  38, 181,  44,  20, "",
     With(Caption("COLOR"), {Set("TabIndex", 14)})},
    {RoundRectangle, "ChangeVizBtn", kNoIndex,  39, 181,  44,  36, "", Key(0x00FF40, 15)},
    {Label,          "StaticText9",  kNoIndex,  39, 189,  44,  20, "ChangeVizBtn",
     Caption("VIZ"), kCaptionSize},
    {Rectangle,      "Rectangle4",   kNoIndex,  94, 185, 127,  24, "", Box(16)},
    {Label,          "ChangeVizTxt", kNoIndex,  97, 189, 118,  20, "Rectangle4",
     Readout("CHANGE ON"), kReadoutSize},
    // The main window's opacity in tenths: 1 (faintest) to 10 (opaque).
    {Slider,         "TransSlider",  kNoIndex, 267, 107, 119,  16, "",
     Locked({Set("TabIndex", 17), Set("Minimum", 1), Set("Value", 10), Set("Maximum", 10),
             Set("PageStep", 2)})},
    {Label,          "StaticText10", kNoIndex, 301, 135,  85,  20, "",
     Locked({Set("TabIndex", 18), Set("Text", "Stealth Mode"), Set("TextAlign", 0),
             Set("TextColor", Hex(0xFFFFFF))})},
    // Covered by the VOICE key.
    {Label,          "StaticText11", kNoIndex, 259,  23,  44,  20, "",
     With(Caption("COLOR"), {Set("TabIndex", 19)})},
    {RoundRectangle, "VoiceBtn",     kNoIndex, 260,  23,  44,  36, "", Key(0xFFFFFF, 20)},
    {Label,          "StaticText12", kNoIndex, 260,  31,  44,  20, "VoiceBtn",
     Caption("VOICE"), kCaptionSize},
    {Rectangle,      "Rectangle5",   kNoIndex, 315,  27, 127,  24, "", Box(21)},
    {Label,          "VoiceTxt",     kNoIndex, 318,  31, 118,  20, "Rectangle5",
     With(Readout("VOICE ON"), {Set("Selectable", true)}), kReadoutSize},
  };
  // clang-format on
  return rows;
}

}  // namespace layout
