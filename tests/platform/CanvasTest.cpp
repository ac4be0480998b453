// Canvases: when their Paint event runs, and when they are drawn as opaque.

#include <gtest/gtest.h>

#include <QWidget>

#include "WindowFixture.h"
#include "platform/controls/Canvas.h"
#include "platform/drawing/Graphics.h"
#include "platform/windows/PropertyStream.h"

using platform::Canvas;
using platform::Color;

namespace {

struct Painted {
  int count = 0;
  Color colour{0, 0, 255};
  // Pixels of each row that the Paint event fills, from the left.
  int width = 20;
};

// A canvas 20 x 10 in a window of its own, its Paint event filling rows as
// `painted` says.
struct CanvasWindow {
  explicit CanvasWindow(Painted& painted, bool erase) : canvas(new Canvas(&window)) {
    window.resize(40, 30);
    canvas->SetProperty("EraseBackground", platform::PropertyValue::Bool(erase));
    canvas->setGeometry(5, 5, 20, 10);
    canvas->Paint = [&painted](Canvas&, platform::Graphics& g) {
      ++painted.count;
      g.SetForeColor(painted.colour);
      g.FillRect(0, 0, painted.width, 10);
    };
  }
  QWidget window;
  Canvas* canvas;
};

}  // namespace

// However often it is invalidated before the event loop is back, a canvas on
// screen paints once, and its picture holds the new drawing.
TEST(Canvas, PaintsOnceForManyInvalidations) {
  Painted painted;
  CanvasWindow w(painted, true);
  w.window.show();
  testing_support::ProcessEvents(50);
  const int shown = painted.count;
  for (int i = 0; i < 100; ++i) w.canvas->Invalidate();
  painted.colour = Color(255, 0, 0);
  testing_support::ProcessEvents(50);
  EXPECT_EQ(painted.count, shown + 1);
  EXPECT_EQ(w.canvas->Image().pixel(3, 3), qRgb(255, 0, 0));
}

// Off screen the paint waits until the canvas is shown, and then runs once.
TEST(Canvas, PaintsOffScreenOnlyWhenShown) {
  Painted painted;
  CanvasWindow w(painted, true);
  for (int i = 0; i < 10; ++i) w.canvas->Invalidate();
  testing_support::ProcessEvents(50);
  EXPECT_EQ(painted.count, 0);
  w.window.show();
  testing_support::ProcessEvents(50);
  EXPECT_EQ(painted.count, 1);
}

// A canvas whose picture covers every pixel is drawn as opaque; one that
// leaves pixels clear (erased, and filled only in part) is not.
TEST(Canvas, OpaqueOnlyWhileItsPictureCoversEveryPixel) {
  Painted painted;
  CanvasWindow w(painted, true);
  w.window.show();
  testing_support::ProcessEvents(50);
  EXPECT_TRUE(w.canvas->testAttribute(Qt::WA_OpaquePaintEvent));
  painted.width = 12;
  w.canvas->Invalidate();
  testing_support::ProcessEvents(50);
  EXPECT_FALSE(w.canvas->testAttribute(Qt::WA_OpaquePaintEvent));
  EXPECT_EQ(qAlpha(w.canvas->Image().pixel(15, 3)), 0);
  painted.width = 20;
  w.canvas->Invalidate();
  testing_support::ProcessEvents(50);
  EXPECT_TRUE(w.canvas->testAttribute(Qt::WA_OpaquePaintEvent));
}

// One pixel short of full cover, wherever it lies (the first and last pixel
// of the first and last row, the middle) and however little it lets through,
// makes the canvas not opaque; with it covered again the canvas is opaque.
TEST(Canvas, OnePixelThatLetsThroughMakesItNotOpaque) {
  struct Case {
    int x, y, alpha;
  };
  const Case cases[] = {{0, 0, 0}, {19, 0, 0}, {0, 9, 0}, {19, 9, 0}, {10, 5, 0}, {19, 9, 254}, {0, 0, 1}};
  Painted painted;
  CanvasWindow w(painted, true);
  const Case* clear = nullptr;
  w.canvas->Paint = [&](Canvas&, platform::Graphics& g) {
    g.SetForeColor(painted.colour);
    g.FillRect(0, 0, 20, 10);
    if (clear) g.Image()->setPixel(clear->x, clear->y, qPremultiply(qRgba(0, 0, 255, clear->alpha)));
  };
  w.window.show();
  testing_support::ProcessEvents(50);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pixel " << c.x << "," << c.y << " alpha " << c.alpha);
    clear = &c;
    w.canvas->Invalidate();
    testing_support::ProcessEvents(50);
    EXPECT_EQ(qAlpha(w.canvas->Image().pixel(c.x, c.y)), c.alpha);
    EXPECT_FALSE(w.canvas->testAttribute(Qt::WA_OpaquePaintEvent));
    clear = nullptr;
    w.canvas->Invalidate();
    testing_support::ProcessEvents(50);
    EXPECT_TRUE(w.canvas->testAttribute(Qt::WA_OpaquePaintEvent));
  }
}
