#pragma once
// A few plain shapes per call (ovals, lines, one pixel) sized, placed or
// coloured by the level, with no loop.

#include "effects/EffectContext.h"

namespace effects {

// 45 "Snow": a flat white ellipse hanging from row 1 at a random place and,
// when the band is heard, a small white ring somewhere below.
void DrawSnow(EffectContext& fx, double v);
// 56 "Transporter": a fixed white diamond, a coloured copy raised by the
// level with beams to both side edges, and the white orb pixel; nothing for
// a silent band.
void DrawTransporter(EffectContext& fx, double v);
// Unlisted: a ring up to 10 pixels across at a random place, in the random
// CMY colour.
void DrawConfetti(EffectContext& fx, double v);
// Unlisted "_DrawORB": the orb pixel alone, at every level. (A C++ name may
// not start with an underscore and a capital: those are the compiler's.)
void DrawORB(EffectContext& fx, double v);

}  // namespace effects
