#include "platform/dialogs/AlertBox.h"

#include <QTextBoundaryFinder>

namespace platform {
namespace {

// The zero-width space: a place where a line may break, drawn as nothing.
constexpr char16_t kBreak = u'\u200B';

bool IsBlank(QChar c) { return c.isSpace() || c == QChar(kBreak); }

// The run with a break after each of its characters, never inside one (a
// letter with its marks, a surrogate pair).
QString BrokenRun(const QString& run) {
  QString broken;
  broken.reserve(run.size() * 2);
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, run);
  qsizetype from = 0;
  for (qsizetype to = graphemes.toNextBoundary(); to > 0; to = graphemes.toNextBoundary()) {
    broken += QStringView(run).mid(from, to - from);
    if (to < run.size()) broken += QChar(kBreak);
    from = to;
  }
  return broken;
}

}  // namespace

QString BreakableText(const QString& text) {
  QString result;
  result.reserve(text.size());
  qsizetype i = 0;
  while (i < text.size()) {
    qsizetype end = i;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    if (end == i) {
      result += text[i++];
      continue;
    }
    const QString run = text.mid(i, end - i);
    result += run.size() > kLongestUnbrokenRun ? BrokenRun(run) : run;
    i = end;
  }
  return result;
}

std::unique_ptr<QMessageBox> NewAlertBox(QWidget* parent, QMessageBox::Icon icon, const std::string& text) {
  auto box = std::make_unique<QMessageBox>(parent);
  box->setIcon(icon);
  box->setWindowTitle(QStringLiteral(" "));
  box->setTextFormat(Qt::PlainText);
  box->setText(BreakableText(QString::fromStdString(text)));
  return box;
}

}  // namespace platform
