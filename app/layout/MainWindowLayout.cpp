/*
 * Builds the main window's control list: the rows of four areas are pooled, then put in one fixed
 * creation order. Arrange files each row under its name and index, then walks the order and takes
 * each key once. A row given twice, a key listed twice, a listed key with no row, or a row the
 * order never lists each throws std::logic_error. The window row and the arranged list are
 * function-local statics, so the list is built once, on the first call to MainWindowControls, and
 * any layout error is thrown from that call.
 */
#include "app/layout/MainWindowLayout.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "app/layout/Areas.h"

namespace layout {

using namespace platform;
using enum platform::ControlClass;

namespace areas {

namespace {

using Key = std::pair<std::string, int32_t>;

// Formats a key for error messages: an unindexed key prints as its name alone, so "EQR" stays
// "EQR", while ("Oval1", 5) prints as "Oval1(5)".
std::string Describe(const Key& key) {
  return key.second == kNoIndex ? key.first : key.first + "(" + std::to_string(key.second) + ")";
}

}  // namespace

// The pool is taken by value so each row can be moved into the map and then into the result rather
// than copied.
std::vector<ControlRow> Arrange(std::vector<ControlRow> pool, const std::vector<Place>& order) {
  std::map<Key, ControlRow> byKey;
  for (ControlRow& row : pool) {
    Key key{row.name, row.index};
    if (!byKey.emplace(key, std::move(row)).second)
      throw std::logic_error("main window layout: two rows for " + Describe(key));
  }

  std::vector<ControlRow> rows;
  std::set<Key> placed;
  // The placed set catches a key listed twice even after its row has left byKey; without it, the
  // second listing would be reported as "no row" instead.
  auto take = [&](Key key) {
    if (!placed.insert(key).second)
      throw std::logic_error("main window layout: " + Describe(key) +
                             " comes twice in the creation order");
    auto it = byKey.find(key);
    if (it == byKey.end())
      throw std::logic_error("main window layout: no row for " + Describe(key));
    rows.push_back(std::move(it->second));
    // Erasing each taken row leaves byKey holding only rows the order never reached, which the
    // check after the loop depends on.
    byKey.erase(it);
  };
  for (const Place& place : order) {
    // A first of kNoIndex marks a control that is not a member of an indexed group.
    if (place.first == kNoIndex) {
      take({std::string(place.name), kNoIndex});
      continue;
    }
    // The range is inclusive: {"Oval1", 1, 23} takes Oval1(1) through Oval1(23), 23 keys. If last
    // is below first, only first is taken.
    for (int32_t i = place.first; i <= std::max(place.first, place.last); ++i)
      take({std::string(place.name), i});
  }

  // Only the first leftover, in key order, is named.
  if (!byKey.empty())
    throw std::logic_error("main window layout: " + Describe(byKey.begin()->first) +
                           " has no place in the creation order");
  return rows;
}

}  // namespace areas

namespace {

// The order in which the window creates its controls, which is also their
// stacking order: every panel before what lies on it, every key or lamp
// before its caption. The window creates them in runs of 30.
const std::vector<areas::Place>& CreationOrder() {
  // The runs add up to 30 once ranges are expanded: run 1 has 7 single entries plus Oval1 1..23, 7
  // + 23 = 30; run 2 has Oval1 24..33 (10) plus 20 single entries.
  static const std::vector<areas::Place> order{
      // Run 0
      {"Rectangle12"}, {"Rectangle11"}, {"Rectangle10"}, {"EQR"}, {"Rectangle6"},
      {"TrebleValue"}, {"Rectangle5"}, {"RoundRectangle5"},
      {"VoiceboxLED", 1}, {"StaticText1"}, {"VoiceboxLED", 2}, {"StaticText3"},
      {"VoiceboxLED", 3}, {"StaticText6"}, {"VoiceboxLED", 4}, {"StaticText8"},
      {"RoundRectangle4"},
      {"VoiceboxLED", 5}, {"StaticText5"}, {"VoiceboxLED", 6}, {"StaticText4"},
      {"VoiceboxLED", 7}, {"StaticText7"}, {"VoiceboxLED", 8}, {"StaticText9"},
      {"Voiceboxmode", 1}, {"StaticText10"}, {"Voiceboxmode", 2}, {"StaticText11"},
      {"Voiceboxmode", 3},
      // Run 1
      {"StaticText12"}, {"ConvertBtn"}, {"StaticText26"}, {"Canvas3"}, {"Canvas4"},
      {"Canvas5"}, {"EQL"}, {"Oval1", 1, 23},
      // Run 2
      {"Oval1", 24, 33}, {"RoundRectangle7"}, {"ListBox2"}, {"Rectangle1"}, {"rpmvalue"},
      {"Rectangle2"}, {"StaticText13"}, {"StaticText14"}, {"StaticText15"}, {"Openbtn"},
      {"StaticText16"}, {"Rectangle3"}, {"mileage"}, {"NextViz"}, {"StaticText17"},
      {"DeleteBtn"}, {"StaticText18"}, {"NormalPlayBtn"}, {"StaticText19"},
      {"PlaySelectedBtn"}, {"StaticText20"},
      // Run 3
      {"RandomBtn"}, {"StaticText21"}, {"DeleteSelectBtn"}, {"StaticText22"}, {"PlayBtn"},
      {"PlayStoptxt"}, {"PrevBtn"}, {"StaticText23"}, {"NextButn"}, {"StaticText27"},
      {"StopBtn"}, {"StaticText24"}, {"PreViz"}, {"StaticText28"}, {"Timer1"}, {"ListBox1"},
      {"Scanbtn"}, {"ChangeTimer"}, {"Rectangle4"}, {"PlayTime"}, {"AudioPlayer"},
      {"VideoPlayer"}, {"TrebSlider"}, {"StaticText29"}, {"StaticText30"}, {"BassSlider"},
      {"BassValue"}, {"Volume"}, {"Rectangle7"}, {"VolumeValue"},
      // Run 4
      {"StaticText31"}, {"SystemBtn"}, {"StaticText32"}, {"FX"}, {"Rectangle8"},
      {"Scroller"}, {"miniScroller"}, {"PrefsBtn"}, {"StaticText35"}, {"Rectangle9"},
      {"TotalMedia"}, {"StaticText36"}, {"Viz"}, {"StereoLight"}, {"StaticText37"},
      {"viz_num"}, {"GoTo_Viz"}, {"MakeList_Btn"}, {"StaticText38"}, {"LoadList_Btn"},
      {"StaticText33"}, {"ListALL"}, {"StaticText39"}, {"VizOn_Btn"}, {"VIzOn_TxT"},
  };
  return order;
}

// The four areas may come in any order, because Arrange reorders every row by key.
std::vector<ControlRow> AllAreas() {
  std::vector<ControlRow> pool;
  for (auto area : {areas::VoiceBoxControls, areas::InstrumentControls,
                    areas::MediaListControls, areas::VizDeckControls}) {
    std::vector<ControlRow> rows = area();
    pool.insert(pool.end(), std::make_move_iterator(rows.begin()),
                std::make_move_iterator(rows.end()));
  }
  return pool;
}

}  // namespace

const ControlRow& MainWindowRow() {
  // MaxWidth and MaxHeight equal the window's own 1480 x 410.
  static const ControlRow row{Window, "", kNoIndex, 0, 0, 1480, 410, "",
                              {Set("MaxWidth", 1480), Set("MaxHeight", 410), Set("Frame", 0),
                               Set("Title", " ")}};
  return row;
}

const std::vector<ControlRow>& MainWindowControls() {
  // The creation order is the only source of stacking; a row added to an area must also be listed
  // in CreationOrder, or this throws.
  static const std::vector<ControlRow> rows = areas::Arrange(AllAreas(), CreationOrder());
  return rows;
}

}  // namespace layout
