// Message boxes and alerts keep within the screen and keep their text inside
// them, however long a word of the text is; their text reads as it was given.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <climits>
#include <string>

#include "platform/dialogs/AlertBox.h"

namespace platform {
namespace {

// Removes every zero-width space (U+200B) so that text from BreakableText can be compared with the
// text it was given. The parameter is taken by value, so the removal works on a copy.
QString WithoutBreaks(QString text) { return text.remove(QChar(u'\u200B')); }

TEST(AlertBox, LongRunsOfTextGetPlacesToBreakAndReadTheSame) {
  // One character longer than kLongestUnbrokenRun, so this name cannot stay as one unbroken run.
  const QString longName(kLongestUnbrokenRun + 1, QLatin1Char('a'));
  const QString emoji = QString::fromUtf8("\xF0\x9F\x8E\xB5");  // one character, two UTF-16 units
  struct Case {
    const char* what;
    QString text;
    int breaks;
  };
  // The second case is exactly kLongestUnbrokenRun long and expects no break, so a run of exactly
  // the limit is left whole. Each break count here is fixed by the given text and
  // kLongestUnbrokenRun.
  for (const Case& c : {Case{"words of a sentence", "Please select a Playlist first.", 0},
                        Case{"a word as long as a run may be", QString(kLongestUnbrokenRun, QLatin1Char('b')), 0},
                        Case{"a longer word", "The playlist \"" + longName + "\" cannot be found.", 22},
                        Case{"characters of two units", "x " + emoji.repeated(kLongestUnbrokenRun + 1), 20},
                        Case{"lines", "first line\n" + longName + "\nlast", 20}}) {
    SCOPED_TRACE(c.what);
    const QString breakable = BreakableText(c.text);
    // Taking the breaks out must give back the original text, so BreakableText may only add U+200B
    // and never change or drop a character.
    EXPECT_EQ(WithoutBreaks(breakable), c.text);
    EXPECT_EQ(breakable.count(QChar(u'\u200B')), c.breaks);
    // No break splits a character.
    for (qsizetype i = 0; i < breakable.size(); ++i)
      if (breakable[i] == QChar(u'\u200B') && i > 0) {
        // A break placed right after a high surrogate would split a surrogate pair. The emoji case
        // makes this matter, since each of its characters takes two UTF-16 units.
        EXPECT_FALSE(breakable[i - 1].isHighSurrogate());
      }
  }
}

TEST(AlertBox, ALongNameWrapsInsideABoxThatStaysOnTheScreen) {
  // A 300-character name with no spaces, far wider than a screen when set in one line.
  const std::string name(300, 'n');
  // The usable screen area, which the box's whole frame must fit inside.
  const QRect screen = QApplication::primaryScreen()->availableGeometry();
  for (QMessageBox::Icon icon : {QMessageBox::NoIcon, QMessageBox::Warning}) {
    SCOPED_TRACE(icon);
    const auto box = NewAlertBox(nullptr, icon, "Unable to save playlist \"" + name + "\": File name too long.");
    box->addButton(QStringLiteral("Ok"), QMessageBox::AcceptRole);
    box->show();
    // Lets the show and layout events run, so the geometry read below is the laid-out one.
    QApplication::processEvents();

    EXPECT_LE(box->frameGeometry().width(), screen.width());
    EXPECT_TRUE(screen.contains(box->frameGeometry()));
    // QMessageBox shows its main text in a child label with this object name.
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(WithoutBreaks(label->text()).toStdString(),
              "Unable to save playlist \"" + name + "\": File name too long.");
    // Every line of the wrapped text fits the label's width.
    const QRect needed = QFontMetrics(label->font())
                             .boundingRect(QRect(0, 0, label->width(), INT_MAX / 2), Qt::TextWordWrap, label->text());
    EXPECT_LE(needed.width(), label->width());
    EXPECT_LE(needed.height(), label->height());
    // More than three lines tall shows that the long name really wrapped onto several lines rather
    // than being clipped.
    EXPECT_GT(needed.height(), 3 * QFontMetrics(label->font()).height());
    box->close();
  }
}

TEST(AlertBox, TextIsShownAsTyped) {
  const auto box = NewAlertBox(nullptr, QMessageBox::NoIcon, "The playlist \"<b>Mine</b>\" cannot be found.");
  // Plain-text format keeps "<b>" as literal characters instead of rendering them as bold.
  EXPECT_EQ(box->textFormat(), Qt::PlainText);
  EXPECT_EQ(box->text(), QStringLiteral("The playlist \"<b>Mine</b>\" cannot be found."));
}

}  // namespace
}  // namespace platform
