// The About window, the help window and the menu items that lead to them.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "PrefsTestSupport.h"
#include "app/Backdrop.h"
#include "app/Globe.h"
#include "app/Window1.h"
#include "platform/controls/HTMLViewer.h"
#include "platform/windows/MenuItem.h"
#include "platform/controls/Label.h"
#include "platform/controls/RoundRectangle.h"
#include "platform/windows/Window.h"
#include "prefs/AboutWind.h"
#include "prefs/HelpWin.h"

namespace {

using namespace prefs_test;
using platform::Color;
using platform::RGB;

QAction* MenuAction(const char* name) {
  return Window1::Instance().menuBar()->findChild<QAction*>(name);
}

// ---------------------------------------------------------------------------
// About

TEST_F(PrefsTest, SysOpensOneAboutWindowThatIntroducesItselfOnce) {
  Window1& main = Window1::Instance();
  Click(*main.SystemBtn());
  AboutWind* about = AboutWind::IfOpen();
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(about->isVisible());
  EXPECT_EQ(about->Width(), 707);
  EXPECT_EQ(about->Height(), 266);
  ASSERT_EQ(services.Texts("speech").size(), 1u);
  EXPECT_NE(services.Texts("speech")[0].find("VORN"), std::string::npos);
  EXPECT_EQ(about->StaticText1()->Text().rfind("V.O.R.N 2.4\r\r\r", 0), 0u);
  EXPECT_EQ(about->StaticText2()->Text(), "CLOSE");

  Click(*main.SystemBtn());
  EXPECT_EQ(AboutWind::IfOpen(), about);
  EXPECT_EQ(services.Texts("speech").size(), 1u);
}

TEST_F(PrefsTest, AboutWindowAsksForNoCloseBoxAndAFixedSize) {
  AboutWind& about = AboutWind::Instance();
  const Qt::WindowFlags flags = about.windowFlags();
  EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
  EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(about.minimumSize(), about.maximumSize());
  // Built hidden: only Show puts it on screen.
  EXPECT_FALSE(about.isVisible());
}

TEST_F(PrefsTest, CloseKeyFollowsTheMouseAndClosesWhereverReleased) {
  AboutWind& about = AboutWind::Instance();
  about.Show();
  platform::RoundRectangle& key = *about.RoundRectangle1();
  EXPECT_EQ(key.FillColor(), Color::FromHex(0x2F3132));
  key.MouseEnter(key);
  EXPECT_EQ(key.FillColor(), RGB(50, 50, 50));
  key.MouseExit(key);
  EXPECT_EQ(key.FillColor(), Color::FromHex(0x191919));
  EXPECT_TRUE(key.Press(5, 5));
  EXPECT_EQ(key.FillColor(), RGB(100, 100, 100));
  key.Release(-300, 900);
  EXPECT_EQ(AboutWind::IfOpen(), nullptr);
}

// A press and a release of the left button as the window's content gets
// them (content coordinates): both go to the control under the press, which
// holds the mouse until the release.
void MouseClick(platform::Window& window, QPoint press, QPoint release) {
  QWidget* content = window.Content();
  QWidget* target = content->childAt(press);
  if (!target) target = content;
  const QPointer<QWidget> alive(target);
  const QPoint down = target->mapFrom(content, press), up = target->mapFrom(content, release);
  QMouseEvent pressEvent(QEvent::MouseButtonPress, QPointF(down), QPointF(target->mapToGlobal(down)),
                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &pressEvent);
  if (!alive) return;
  QMouseEvent releaseEvent(QEvent::MouseButtonRelease, QPointF(up), QPointF(target->mapToGlobal(up)),
                           Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(target, &releaseEvent);
}

// SYS once the About window has gone: a new one shows, its key in its
// resting colour, and it speaks again, making `spoken` sentences so far.
void SysOpensANewAboutThatSpeaks(const testing_support::RecordingServices& services, size_t spoken) {
  Click(*Window1::Instance().SystemBtn());
  AboutWind* again = AboutWind::IfOpen();
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->isVisible());
  EXPECT_EQ(again->RoundRectangle1()->FillColor(), Color::FromHex(0x2F3132));
  EXPECT_EQ(services.Texts("speech").size(), spoken);
}

// Only the CLOSE key closes the window: clicks on the name text or the black
// background and the Escape key leave it open; a click on the key, on its
// caption, closes it, and so does a press on the key released far outside.
// Each following SYS builds a new window from the design that speaks again.
TEST_F(PrefsTest, OnlyAClickOnTheCloseKeyClosesTheAboutWindow) {
  Window1& main = Window1::Instance();
  Click(*main.SystemBtn());
  AboutWind* about = AboutWind::IfOpen();
  ASSERT_NE(about, nullptr);
  for (const QPoint elsewhere : {QPoint(100, 40), QPoint(300, 230), QPoint(3, 262), QPoint(580, 232)}) {
    MouseClick(*about, elsewhere, elsewhere);
    ASSERT_EQ(AboutWind::IfOpen(), about) << elsewhere.x() << "," << elsewhere.y();
    EXPECT_TRUE(about->isVisible());
  }
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(about, &escape);
  ASSERT_EQ(AboutWind::IfOpen(), about);
  EXPECT_TRUE(about->isVisible());

  // The middle of the key lies under the caption "CLOSE".
  const QPoint middle(637, 232);
  const platform::Label& caption = *about->StaticText2();
  ASSERT_TRUE(QRect(caption.mapTo(about->Content(), QPoint(0, 0)), caption.size()).contains(middle));
  ASSERT_EQ(about->Content()->childAt(middle), about->RoundRectangle1());
  MouseClick(*about, middle, middle);
  EXPECT_EQ(AboutWind::IfOpen(), nullptr);

  ASSERT_NO_FATAL_FAILURE(SysOpensANewAboutThatSpeaks(services, 2u));
  MouseClick(*AboutWind::IfOpen(), QPoint(600, 240), QPoint(-300, 900));
  EXPECT_EQ(AboutWind::IfOpen(), nullptr);
  Click(*main.SystemBtn());
  ASSERT_NE(AboutWind::IfOpen(), nullptr);
  EXPECT_EQ(services.Texts("speech").size(), 3u);
}

// Closed by the window manager all the same: gone as after CLOSE, and the
// next SYS builds a new one that speaks again.
TEST_F(PrefsTest, AboutClosedByTheWindowManagerOpensAgainWithSys) {
  Window1& main = Window1::Instance();
  Click(*main.SystemBtn());
  AboutWind::IfOpen()->close();
  EXPECT_EQ(AboutWind::IfOpen(), nullptr);
  SysOpensANewAboutThatSpeaks(services, 2u);
}

TEST_F(PrefsTest, AboutWindowIsSilentWithTheVoiceOff) {
  GLOBE::VoiceOn = false;
  Click(*Window1::Instance().SystemBtn());
  ASSERT_NE(AboutWind::IfOpen(), nullptr);
  EXPECT_TRUE(services.Texts("speech").empty());
}

TEST_F(PrefsTest, AboutGreyFrameAlongTheEdges) {
  AboutWind& about = AboutWind::Instance();
  EXPECT_EQ(PixelAt(about, 0, 0), Color::FromHex(0x555555));
  EXPECT_EQ(PixelAt(about, 706, 265), Color::FromHex(0x555555));
  EXPECT_EQ(PixelAt(about, 2, 2), RGB(0, 0, 0));
}

// ---------------------------------------------------------------------------
// Help

TEST_F(PrefsTest, HelpItemShowsThePageInOneWindow) {
  QAction* help = MenuAction("HelpHowto");
  ASSERT_NE(help, nullptr);
  help->trigger();
  HelpWin* w = HelpWin::IfOpen();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->Title(), "Help");
  EXPECT_EQ(w->Width(), 700);
  EXPECT_EQ(w->Height(), 364);
  platform::HTMLViewer& viewer = *w->HTMLViewer1();
  EXPECT_EQ(viewer.geometry(), QRect(0, 0, 700, 364));
  EXPECT_EQ(viewer.LoadCount(), 1);
  const std::string url = viewer.URL();
  EXPECT_EQ(url.rfind("file://", 0), 0u) << url;
  EXPECT_NE(url.find("/Resources/help/help.html"), std::string::npos) << url;

  // Again while open: the same window, the page not loaded again.
  help->trigger();
  EXPECT_EQ(HelpWin::IfOpen(), w);
  EXPECT_EQ(viewer.LoadCount(), 1);

  // After closing it, a new window loads the page anew.
  w->close();
  help->trigger();
  ASSERT_NE(HelpWin::IfOpen(), nullptr);
  EXPECT_NE(HelpWin::IfOpen(), w);
  EXPECT_EQ(HelpWin::IfOpen()->HTMLViewer1()->LoadCount(), 1);
  EXPECT_TRUE(services.Texts("alert").empty());
}

// What a new user needs to read is on the page.
TEST_F(PrefsTest, HelpPageTellsANewUserWhatTheyNeed) {
  const std::string text = HelpWin::Instance().HTMLViewer1()->PlainText();
  for (const char* needed :
       {"PLAY", "STOP", "PREV", "NEXT", "OPEN", "DELETE SELECT", "LIST ALL", "SYS", "PREF", "LOAD",
        "MAKE", "NORM", "SELECT", "RND", "NEXT VISUAL", "PREV VISUAL", "Alt", "compact",
        "BASS", "TREBLE", "VOLUME", "Stealth Mode", "VOICE OFF", "SCAN OFF",
        "~/.config/VORN/Settings.vorn", "~/Music/VORN", "~/Documents/VORN/Playlists"})
    EXPECT_NE(text.find(needed), std::string::npos) << needed;
}

TEST_F(PrefsTest, MissingHelpPageAlertsAndLeavesNoWindow) {
  QTemporaryDir resources;
  ASSERT_TRUE(QDir(resources.path()).mkpath("help"));
  UseResourcesFolder(platform::FolderItem(resources.path().toStdString()));
  for (int attempt = 1; attempt <= 2; ++attempt) {
    MenuAction("HelpHowto")->trigger();
    EXPECT_EQ(services.Texts("alert").size(), static_cast<size_t>(attempt));
    EXPECT_EQ(services.Texts("alert").back(), "Unable to find How to help file");
    EXPECT_EQ(services.lastAlertButton, "Ok");
    EXPECT_EQ(HelpWin::IfOpen(), nullptr);
    QCoreApplication::processEvents();
    for (QWidget* top : QApplication::topLevelWidgets())
      EXPECT_FALSE(qobject_cast<HelpWin*>(top) && top->isVisible());
  }
  EXPECT_TRUE(services.Texts("speech").empty());
}

TEST_F(PrefsTest, EditMenuActsOnTheHelpPageWhileItIsOpen) {
  QApplication::clipboard()->setText("before");
  MenuAction("EditCopy")->trigger();  // no help window: nothing copies
  EXPECT_EQ(QApplication::clipboard()->text(), "before");

  HelpWin& help = HelpWin::Instance();
  platform::HTMLViewer& viewer = *help.HTMLViewer1();
  // No Select All item in the menu: the viewer's handler answers the name.
  ASSERT_TRUE(viewer.RunMenuHandler("EditSelectAll"));
  ASSERT_FALSE(viewer.SelectedText().empty());
  Window1::Instance().activateWindow();
  MenuAction("EditCopy")->trigger();
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), viewer.SelectedText());
  // The page cannot be changed.
  for (const char* item : {"EditCut", "EditPaste", "EditClear"})
    EXPECT_FALSE(viewer.RunMenuHandler(item)) << item;
  EXPECT_FALSE(viewer.PlainText().empty());
}

// ---------------------------------------------------------------------------
// The preferences menu item

TEST_F(PrefsTest, HidePrefsChangesTheCaptionAndShortcutOfThePreferencesItem) {
  Window1& main = Window1::Instance();
  QAction* prefs = MenuAction("Prefs");
  ASSERT_NE(prefs, nullptr);
  main.HidePrefs("Settings...");
  EXPECT_EQ(prefs->text(), "Settings...");
  EXPECT_EQ(main.Prefs()->Text, "Settings...");
  main.HidePrefsComandKey("k");
  EXPECT_EQ(prefs->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
  main.HidePrefs("Preferences...");
  main.HidePrefsComandKey(",");
  EXPECT_EQ(prefs->text(), "Preferences...");
  EXPECT_EQ(prefs->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Comma));
}

}  // namespace
