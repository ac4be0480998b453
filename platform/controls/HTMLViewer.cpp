/*
 * Wraps a read-only QTextBrowser that fills the control. LoadURL counts each request and sets the
 * browser's source. The Edit action methods report whether they acted on the page: only copying
 * with a selection and selecting all do.
 */
#include "platform/controls/HTMLViewer.h"

#include <QPalette>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QUrl>

#include "platform/windows/PropertyStream.h"

namespace platform {

HTMLViewer::HTMLViewer(QWidget* parent) : RectControl(parent), browser_(new QTextBrowser(this)) {
  browser_->setReadOnly(true);
  browser_->setOpenLinks(true);
  // With external links off and open links on, the browser loads followed links itself instead of
  // handing them to the desktop.
  browser_->setOpenExternalLinks(false);
  // The program's windows are black: a page without colours of its own
  // shows light text on black, and so do the list bullets of any page.
  QPalette palette = browser_->palette();
  palette.setColor(QPalette::Base, Qt::black);
  palette.setColor(QPalette::Text, QColor(0xD6, 0xD8, 0xDC));
  browser_->setPalette(palette);
  FillWith(browser_);
}

void HTMLViewer::LoadURL(const std::string& url) {
  // The count rises before setSource on every call, even when the same URL is asked for again.
  ++loads_;
  browser_->setSource(QUrl(QString::fromStdString(url)));
}

std::string HTMLViewer::URL() const { return browser_->source().toString().toStdString(); }

std::string HTMLViewer::PlainText() const { return browser_->toPlainText().toStdString(); }

std::string HTMLViewer::SelectedText() const {
  return browser_->textCursor().selection().toPlainText().toStdString();
}

bool HTMLViewer::_EditClear_Action() { return false; }

bool HTMLViewer::_EditCopy_Action() {
  // Without a selection nothing is copied and the clipboard keeps its contents; false reports
  // that.
  if (!browser_->textCursor().hasSelection()) return false;
  browser_->copy();
  return true;
}

bool HTMLViewer::_EditCut_Action() { return false; }

bool HTMLViewer::_EditPaste_Action() { return false; }

bool HTMLViewer::_EditSelectAll_Action() {
  browser_->selectAll();
  return true;
}

}  // namespace platform
