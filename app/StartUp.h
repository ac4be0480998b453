#pragma once
// The program's start routine and its finalisation.

#include "platform/drawing/Fonts.h"

// The panel's segment face fills its whole pixel size with its glyphs and is
// wide; the read-outs were laid out for a face whose figures stood about
// seven tenths of the size high and half of it wide. It is drawn smaller and
// narrower so that each read-out fits its box, with small read-outs kept
// large enough to read, and smoothed, so that its thin diagonal segments
// stay legible at these sizes.
inline constexpr int kDigitalFontStretch = 85;
inline constexpr platform::FaceFit kDigitalFit{70, 11, kDigitalFontStretch, true};
// The system captions were laid out for a face with less room above and
// below its letters than the narrow face that stands in for it: three lines
// of 9-pixel text in a 27-pixel lamp, a 30-pixel "C" in a 25-pixel label.
inline constexpr platform::FaceFit kSystemFit{90, 0, 100, false};

// Fits the stand-in faces of "Digital" and "System" to the design's text boxes.
void FitFonts();
// Fits the fonts, registers the file types, creates the application object
// with its menu bar and opens the main window.
void StartUp();
// Releases the file types and the menu bar.
void Finalize();
