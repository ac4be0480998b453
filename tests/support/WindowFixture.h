#pragma once
// A fixture for tests that build windows: dialogs and speech are recorded,
// and every window is closed and destroyed after each test so the next test
// starts from a fresh main window.

#include <gtest/gtest.h>

#include "RecordingServices.h"

namespace platform {
class RoundRectangle;
}

namespace testing_support {

// Closes every top-level window and runs the deferred deletions.
void CloseAllWindows();
// Lets queued events run (timers that are due, queued calls).
void ProcessEvents(int milliseconds = 0);
// A click on one of the panel's round keys: pressed and released inside it,
// then the events it queued run.
void ClickKey(platform::RoundRectangle& key);

}  // namespace testing_support

class MainWindowTest : public ::testing::Test {
 protected:
  void TearDown() override { testing_support::CloseAllWindows(); }

  testing_support::RecordingServices services;
};
