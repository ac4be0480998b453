// The stand-in faces fitted to the design's text boxes: every caption and
// read-out of every window keeps its ink inside its label, the canvas
// read-outs keep theirs inside their canvas, and the read-outs stay large
// enough to read.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "app/StartUp.h"
#include "app/Window1.h"
#include "library/AskWind.h"
#include "playlists/ListsWindow.h"
#include "playlists/SelectListWindow.h"
#include "prefs/AboutWind.h"
#include "prefs/HelpWin.h"
#include "prefs/PrefsWnd.h"
#include "platform/drawing/Fonts.h"
#include "platform/controls/Label.h"

namespace {

constexpr int kRoom = 40;  // room around a box, to catch ink that a box would cut

class FontFitTest : public MainWindowTest {
 protected:
  void SetUp() override { FitFonts(); }
  void TearDown() override {
    platform::SetFaceFit("Digital", {});
    platform::SetFaceFit("System", {});
    MainWindowTest::TearDown();
  }
};

// The rectangle of the pixels that are at least a quarter covered, in the
// coordinates of a box placed at (kRoom, kRoom); empty when nothing was drawn.
QRect Ink(const QImage& image) {
  QRect ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) >= 64) ink |= QRect(x, y, 1, 1);
  return ink.translated(-kRoom, -kRoom);
}

QImage Blank(int width, int height) {
  QImage image(width + 2 * kRoom, height + 2 * kRoom, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  return image;
}

// The label's text drawn as a label draws it (from the top, aligned as the
// label says, line breaks as carriage returns), without the label's clip.
QRect InkOfLabel(const platform::Label& label) {
  QImage image = Blank(label.width(), label.height());
  QPainter p(&image);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setFont(label.DrawnFont());
  p.setPen(Qt::black);
  QString text = QString::fromStdString(label.Text());
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  int flags = Qt::AlignTop | Qt::TextDontClip;
  flags |= label.TextAlign() == 1 ? Qt::AlignHCenter : label.TextAlign() == 2 ? Qt::AlignRight : Qt::AlignLeft;
  if (label.Multiline()) flags |= Qt::TextWordWrap;
  p.drawText(QRect(kRoom, kRoom, label.width(), label.height()), flags, text);
  p.end();
  return Ink(image);
}

// A canvas read-out's text drawn from its baseline point.
QRect InkOfString(const std::string& font, double size, const QString& text, int x, int baseline,
                  int width, int height) {
  QImage image = Blank(width, height);
  QPainter p(&image);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setFont(platform::FontFor(font, size));
  p.setPen(Qt::black);
  p.drawText(QPointF(kRoom + x, kRoom + baseline), text);
  p.end();
  return Ink(image);
}

// Checks every label of the window that shows a text; returns how many.
int ExpectEveryLabelFits(const platform::Window& window) {
  int labels = 0;
  for (platform::Control* control : window.Controls()) {
    auto* label = dynamic_cast<platform::Label*>(control);
    if (!label || label->Text().empty()) continue;
    ++labels;
    const QRect ink = InkOfLabel(*label);
    SCOPED_TRACE(label->Name() + " \"" + label->Text() + "\"");
    EXPECT_FALSE(ink.isEmpty());
    EXPECT_TRUE(QRect(0, 0, label->width(), label->height()).contains(ink))
        << "ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height()
        << " in a label of " << label->width() << "x" << label->height();
    // Read-outs in the segment face stand at least 10 pixels high.
    if (label->TextFont() == "Digital" && !label->Multiline()) {
      EXPECT_GE(ink.height(), 10);
    }
  }
  return labels;
}

TEST_F(FontFitTest, EveryCaptionAndReadOutOfTheMainWindowFitsItsLabel) {
  Window1& w = Window1::Instance();
  // The widest texts the percentage read-outs show.
  w.BassValue()->SetText("-100");
  w.TrebleValue()->SetText("-100");
  w.VolumeValue()->SetText("100");
  EXPECT_GT(ExpectEveryLabelFits(w), 0);
}

TEST_F(FontFitTest, EveryCaptionOfTheConfirmationWindowFitsItsKey) {
  EXPECT_GT(ExpectEveryLabelFits(AskWind::Instance()), 0);
}

TEST_F(FontFitTest, EveryCaptionAndReadOutOfTheOtherWindowsFitsItsLabel) {
  Window1::Instance();
  struct Case {
    const char* what;
    platform::Window& (*open)();
    int labels;  // at least; the help window shows its page and no label
  };
  for (const Case& c : {Case{"preferences", []() -> platform::Window& { return PrefsWnd::Instance(); }, 10},
                        Case{"About", []() -> platform::Window& { return AboutWind::Instance(); }, 2},
                        Case{"help", []() -> platform::Window& { return HelpWin::Instance(); }, 0},
                        Case{"playlist editor", []() -> platform::Window& { return ListsWindow::Instance(); }, 5},
                        Case{"playlist picker", []() -> platform::Window& { return SelectListWindow::Instance(); }, 3}}) {
    SCOPED_TRACE(c.what);
    EXPECT_GE(ExpectEveryLabelFits(c.open()), c.labels);
  }
}

TEST_F(FontFitTest, EveryTextOfThePreferencesReadOutsFitsItsLabel) {
  Window1::Instance();
  PrefsWnd& prefs = PrefsWnd::Instance();
  struct Case {
    const char* readout;
    const char* on;
    const char* off;
  };
  const Case readouts[] = {{"iTunesTxt", "SCAN ON", "SCAN OFF"},
                           {"VORNtxt", "SCAN ON", "SCAN OFF"},
                           {"ChangeVizTxt", "CHANGE ON", "CHANGE OFF"},
                           {"VoiceTxt", "VOICE ON", "VOICE OFF"}};
  for (bool on : {true, false}) {
    SCOPED_TRACE(on ? "on" : "off");
    for (const Case& c : readouts) prefs.Find<platform::Label>(c.readout)->SetText(on ? c.on : c.off);
    ExpectEveryLabelFits(prefs);
  }
}

TEST_F(FontFitTest, CanvasReadOutsFitTheirCanvases) {
  struct Case {
    const char* what;
    double size;
    QString text;
    int x, baseline, width, height;
  };
  for (const Case& c : {Case{"rpm read-out", 42, "888", 13, 33, 88, 38},
                        Case{"ticker", 17, "STEREO TEST TONE.OGG", 0, 14, 1000, 19}}) {
    SCOPED_TRACE(c.what);
    const QRect ink = InkOfString("Digital", c.size, c.text, c.x, c.baseline, c.width, c.height);
    EXPECT_TRUE(QRect(0, 0, c.width, c.height).contains(ink))
        << "ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
    EXPECT_GE(ink.height(), 11);
  }
}

}  // namespace
