#pragma once
// The program's start routine and its finalisation.

// Width of the panel font, in per cent of its design width.
inline constexpr int kDigitalFontStretch = 58;

// Registers the file types, creates the application object with its menu bar
// and opens the main window.
void StartUp();
// Releases the file types and the menu bar.
void Finalize();
