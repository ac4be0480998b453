#pragma once
// The main window's controls, area by area. Each area lists its own rows in
// the order of its own table; MainWindowControls puts them into the window's
// creation order. Internal to the layout code (and its test).

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/windows/LayoutRow.h"

namespace layout::areas {

// The left end: voice-box lights, play-mode lamps, voice columns, compact ticker.
std::vector<platform::ControlRow> VoiceBoxControls();
// The centre: LED arc, equalizers, rpm read-out, odometer, ticker, SYS/PREF/LOAD/MAKE/LIST ALL.
std::vector<platform::ControlRow> InstrumentControls();
// The media list, its frame, the file count, the round transport keys and the timers.
std::vector<platform::ControlRow> MediaListControls();
// The visualizer, the players, the effect keys, the sound sliders and their read-outs.
std::vector<platform::ControlRow> VizDeckControls();

// One place in the creation order: a plain control (first == kNoIndex), or
// the members first..last of a control array (last 0: the one member first).
struct Place {
  std::string_view name;
  int32_t first = platform::kNoIndex;
  int32_t last = 0;
};

// Takes every row of `pool` once, in the order of `order`. Throws
// std::logic_error for two rows of the same control, for a place that no row
// fills or that comes twice, and for a row that has no place.
std::vector<platform::ControlRow> Arrange(std::vector<platform::ControlRow> pool,
                                          const std::vector<Place>& order);

// A group's shared entries followed by a control's own.
inline std::vector<platform::PropertyEntry> With(std::vector<platform::PropertyEntry> group,
                                                 const std::vector<platform::PropertyEntry>& own) {
  group.insert(group.end(), own.begin(), own.end());
  return group;
}

// Controls that keep their distance to the window's left and top edges.
inline std::vector<platform::PropertyEntry> LockedTopLeft() {
  return {platform::Set("LockLeft", true), platform::Set("LockTop", true)};
}

}  // namespace layout::areas
