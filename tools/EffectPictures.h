#pragma once
// Pictures of the visualizer's effects, for looking at them outside the
// panel: one picture per effect and a contact sheet of all of them.

#include <QString>

// Writes effect-NNN.png for every table entry, unlisted-<name>.png for every
// unlisted effect and effects.png, the contact sheet, into `folder`. Each
// picture is one paint of the 334 x 230 visualizer picture at the music-like
// level script, from a fixed seed, after a few frames that let the effects
// that carry state from frame to frame get going. Returns false when a file
// could not be written.
bool WriteEffectPictures(const QString& folder);
