#pragma once
// Shared by the preferences, About and help window tests: a fixture that
// starts every test from a fresh main window with no settings file, and
// small helpers to press keys and read the settings file back.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "WindowFixture.h"
#include "platform/drawing/Color.h"

namespace platform {
class ShapeControl;
class Window;
}  // namespace platform

namespace prefs_test {

namespace fs = std::filesystem;

// "Settings.vorn" in the data folder.
fs::path SettingsPath();
// The file's bytes, or "" when it is missing.
std::string SettingsBytes();

// Press and release a key, as a click in its middle.
void Click(platform::ShapeControl& key);

// The colour of one pixel of the window's content area as drawn now.
platform::Color PixelAt(platform::Window& window, int x, int y);

}  // namespace prefs_test

// A fresh main window (no settings file, no music) for every test.
class PrefsTest : public MainWindowTest {
 protected:
  void SetUp() override;
  void TearDown() override;
};
