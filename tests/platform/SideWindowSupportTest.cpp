// What the side windows rely on of the platform: a window that closes while
// it opens stays closed, the buttons a window asks for, a window's Paint
// event under its controls, a control's own menu handlers, and the page
// viewer.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>

#include "platform/controls/HTMLViewer.h"
#include "platform/controls/Rectangle.h"
#include "platform/drawing/Graphics.h"
#include "platform/windows/LayoutRow.h"
#include "platform/windows/MenuItem.h"
#include "platform/windows/Window.h"

namespace platform {
namespace {

void RunDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A window that gives up while it opens, as a window missing its page does.
class GivesUp : public Window {
 protected:
  void Event_Open() override { Close(); }
};

TEST(SideWindowSupport, AWindowClosedWhileOpeningIsNeverShown) {
  auto* w = new GivesUp;
  w->Build();
  EXPECT_TRUE(w->IsClosed());
  w->Show();
  EXPECT_FALSE(w->isVisible());
  RunDeferredDeletes();
}

// Draws a red frame under a black box in the middle.
class Framed : public Window {
 public:
  Framed() { HandlePaint(); }

 protected:
  void Layout() override {
    ApplyStream(EncodeRow({ControlClass::Window, "", kNoIndex, 0, 0, 80, 70, "",
                           {Set("CloseButton", false), Set("MinimizeButton", false)}}));
  }
  void CreateControls() override {
    CreateControl<Rectangle>("Box", kNoIndex,
                             EncodeRow({ControlClass::Rectangle, "Box", kNoIndex, 0, 10, 40, 10, "",
                                        {Set("FillColor", Hex(0x0000FF))}}));
  }
  void Event_Paint(Graphics& g) override {
    g.SetForeColor(RGB(255, 0, 0));
    g.DrawRect(0, 0, Width(), Height());
  }
};

TEST(SideWindowSupport, PaintEventDrawsUnderTheControlsAndButtonsAreAsAskedFor) {
  auto* w = new Framed;
  w->Build();
  const QImage picture = w->Content()->grab().toImage();
  EXPECT_EQ(picture.pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(picture.pixel(79, 69), qRgb(255, 0, 0));
  EXPECT_EQ(picture.pixel(5, 5), qRgb(0, 0, 0));
  // The box lies over the frame's left column.
  EXPECT_NE(picture.pixel(0, 15), qRgb(255, 0, 0));

  const Qt::WindowFlags flags = w->windowFlags();
  EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
  EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  w->Close();
  RunDeferredDeletes();
}

// A window with a menu bar whose items no window handles.
class WithMenu : public Window {
 public:
  explicit WithMenu(MenuBar& bar) : bar_(bar) {}

 protected:
  void Layout() override { SetMenuBar(&bar_); }

 private:
  MenuBar& bar_;
};

TEST(SideWindowSupport, AControlsMenuHandlerAnswersWhileItsWindowIsOpen) {
  MenuBar bar;
  auto& edit = bar.Append(std::make_unique<MenuItem>());
  edit.Name = "EditMenu";
  edit.Text = "Edit";
  auto& copy = edit.Append(std::make_unique<MenuItem>());
  copy.Name = "EditCopy";
  copy.Text = "Copy";
  auto* main = new WithMenu(bar);
  main->Build();
  QAction* action = main->menuBar()->findChild<QAction*>("EditCopy");
  ASSERT_NE(action, nullptr);

  int copies = 0;
  auto* side = new Framed;
  side->Build();
  side->ControlByName("Box")->AddMenuHandler("EditCopy", [&] { return ++copies > 0; });
  action->trigger();
  EXPECT_EQ(copies, 1);
  side->Close();
  action->trigger();
  EXPECT_EQ(copies, 1);

  // A caption changed in code shows in the menu bar.
  copy.Text = "Copy Page";
  main->UpdateMenuItem(copy);
  EXPECT_EQ(action->text(), "Copy Page");
  main->Close();
  RunDeferredDeletes();
}

TEST(SideWindowSupport, ViewerShowsAPageWhoseTextCanBeSelectedAndCopied) {
  QTemporaryDir dir;
  const QString path = dir.filePath("page.html");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("<html><body><h1>Title</h1><p>Some words.</p></body></html>");
  file.close();

  HTMLViewer viewer(nullptr);
  EXPECT_EQ(viewer.LoadCount(), 0);
  viewer.LoadURL(QUrl::fromLocalFile(path).toString().toStdString());
  EXPECT_EQ(viewer.LoadCount(), 1);
  EXPECT_NE(viewer.PlainText().find("Some words."), std::string::npos);
  EXPECT_FALSE(viewer._EditCopy_Action());  // nothing selected yet
  EXPECT_TRUE(viewer._EditSelectAll_Action());
  EXPECT_TRUE(viewer._EditCopy_Action());
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), viewer.SelectedText());
  EXPECT_NE(viewer.SelectedText().find("Title"), std::string::npos);
  EXPECT_FALSE(viewer._EditCut_Action());
  EXPECT_FALSE(viewer._EditPaste_Action());
  EXPECT_FALSE(viewer._EditClear_Action());
  EXPECT_NE(viewer.PlainText().find("Some words."), std::string::npos);
}

}  // namespace
}  // namespace platform
