#pragma once
// The table of the visualizer's 110 effects: number, display name (exact,
// trailing blanks included), drawing function, the form of its level, its
// extra arguments, its band skip, the family of effects it belongs to, its
// wipes and whether the panel reset draws it.
//
// The dispatcher reads the level, finds the entry of the selected number and
// runs it through RunEffect, which converts the level to the entry's form,
// calls the drawing function and then applies the entry's band skip. The
// drawing functions themselves never change the band counter.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "effects/EffectContext.h"

namespace effects {

// How the level reaches the effect.
enum class LevelForm {
  kReal,     // level x 100, a real from 0 to 100
  kInteger,  // level x 100 made whole by the program's conversion
  kTenth,    // level x 10, a real from 0 to 10
};

// What an effect does to the band counter at the end of each call.
enum class SkipRule {
  kNone,
  kAdd,              // adds `amount`
  kAddUnlessSilent,  // adds `amount`, except when the level is not above 0 (NaN too)
  kHalfStep,         // band becomes the whole number made from band + 1.5
};

struct BandSkip {
  SkipRule rule = SkipRule::kNone;
  int32_t amount = 0;
};

// The arguments of one call, already in the entry's form.
struct EffectCall {
  double level;  // a whole number for LevelForm::kInteger
  int32_t band;
  std::string_view side;  // "left" or "right" for stereo effects, else empty
};

using EffectDraw = void (*)(EffectContext& fx, const EffectCall& call);

// Whether a call wipes the whole picture before it draws, so that a frame
// shows only what the last wiping call drew.
enum class WipeRule {
  kNever,
  kUnlessSilent,  // every call whose level (in the entry's form) is not 0
  kAlways,
};

struct EffectEntry {
  int32_t number;
  std::string_view name;
  std::string_view function;  // the name of the drawing function
  LevelForm level;
  bool takesBand;  // gets the band number
  bool stereo;     // gets the side
  BandSkip skip;
  std::string_view family;
  EffectDraw draw;  // never null
  WipeRule wipe = WipeRule::kNever;
  // Whether the panel reset draws the effect once at level 0 (a stereo
  // effect once per side), so that it shows its idle picture.
  bool drawsAtReset = false;
};

// Whether a call of the entry with the metering level wipes the picture.
bool CallWipes(const EffectEntry& entry, double meterLevel);

// All 110 entries in number order: entry n - 1 has number n.
std::span<const EffectEntry> EffectTable();

// The entry numbered `number` in `table`, or nullptr when there is none.
const EffectEntry* FindEffect(std::span<const EffectEntry> table, int32_t number);

// The level handed to the effect for a metering level (0.0 to 1.0), or
// nothing when the integer form has no 32-bit value (NaN, infinite, huge).
std::optional<double> EffectLevel(const EffectEntry& entry, double meterLevel);

// The band counter after the entry's skip, for a call at `level` (in the
// entry's form). The result saturates at the 32-bit range.
int32_t BandAfterSkip(const BandSkip& skip, int32_t band, double level);
// The band counter after a call of the entry with the metering level.
int32_t BandAfterCall(const EffectEntry& entry, int32_t band, double meterLevel);

// One pass: calls the entry's drawing function with the metering level in
// the entry's form (when that form has a value) and then applies its band
// skip to `band`. `side` is used only by stereo entries.
void RunEffect(const EffectEntry& entry, EffectContext& fx, double meterLevel, int32_t& band,
               std::string_view side);

}  // namespace effects
