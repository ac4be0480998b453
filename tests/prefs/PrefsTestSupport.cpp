/*
 * Locates the settings file, reads it back, clicks keys and samples window pixels for the
 * preferences tests. The fixture also clears the settings before each test.
 */
#include "PrefsTestSupport.h"

#include <fstream>
#include <iterator>

#include "app/Backdrop.h"
#include "app/Window1.h"
#include "platform/controls/ShapeControl.h"
#include "platform/files/WellKnownFolder.h"
#include "platform/windows/Window.h"

namespace prefs_test {

fs::path SettingsPath() {
  return platform::WellKnownFolder::Preferences().Child("VORN").Child("Settings.vorn").Path();
}

std::string SettingsBytes() {
  std::ifstream in(SettingsPath(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Click(platform::ShapeControl& key) {
  // A 60 by 20 key gets both the press and the release at (30, 10).
  const int x = key.Width() / 2, y = key.Height() / 2;
  key.Press(x, y);
  key.Release(x, y);
}

platform::Color PixelAt(platform::Window& window, int x, int y) {
  const QImage image = window.Content()->grab().toImage();
  const QRgb p = image.pixel(x, y);
  return platform::RGB(qRed(p), qGreen(p), qBlue(p));
}

}  // namespace prefs_test

void PrefsTest::SetUp() {
  std::error_code ec;
  // The settings file is removed before the main window is made, so the window starts without one.
  std::filesystem::remove(prefs_test::SettingsPath(), ec);
  Window1::Instance();
  // Cleared after the window is made, so its start-up output does not count in the test.
  services.Clear();
}

void PrefsTest::TearDown() {
  MainWindowTest::TearDown();
  UseResourcesFolder({});
  std::error_code ec;
  // remove_all also handles a folder that stands in the file's place.
  std::filesystem::remove_all(prefs_test::SettingsPath(), ec);
}
