// The SYS, PREF, MAKE and LOAD keys: each brings its side window to the
// front, also when another window has covered it since.

#include <gtest/gtest.h>

#include <QApplication>
#include <functional>

#include "WindowFixture.h"
#include "app/Window1.h"
#include "platform/controls/RoundRectangle.h"
#include "playlists/ListsWindow.h"
#include "playlists/SelectListWindow.h"
#include "prefs/AboutWind.h"
#include "prefs/PrefsWnd.h"

namespace {

using testing_support::ClickKey;
using testing_support::ProcessEvents;

struct SideKey {
  const char* name;
  platform::RoundRectangle* (Window1::*key)() const;
  std::function<platform::Window*()> window;
};

// The offscreen platform keeps one active window, as a window manager does:
// activating the main window is what a click on it does.
TEST_F(MainWindowTest, EachSideWindowKeyBringsItsWindowBackActive) {
  const SideKey keys[] = {
      {"SYS", &Window1::SystemBtn, [] { return AboutWind::IfOpen(); }},
      {"PREF", &Window1::PrefsBtn, [] { return PrefsWnd::IfOpen(); }},
      {"MAKE", &Window1::MakeList_Btn, [] { return ListsWindow::IfOpen(); }},
      {"LOAD", &Window1::LoadList_Btn, [] { return SelectListWindow::IfOpen(); }},
  };
  Window1& main = Window1::Instance();
  for (const SideKey& side : keys) {
    SCOPED_TRACE(side.name);
    ClickKey(*(main.*side.key)());
    platform::Window* window = side.window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());

    // A click on the main window puts it in front of the side window.
    main.Show();
    ProcessEvents();
    ASSERT_EQ(QApplication::activeWindow(), &main);

    ClickKey(*(main.*side.key)());
    EXPECT_EQ(side.window(), window) << "no second window";
    EXPECT_EQ(QApplication::activeWindow(), window);
    EXPECT_TRUE(window->isActiveWindow());
    window->Close();
    ProcessEvents();
  }
}

}  // namespace
