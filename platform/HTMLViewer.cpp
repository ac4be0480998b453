/*
 * Wraps a read-only QTextBrowser that always covers the control. It loads pages by URL, counts
 * each load and exposes the page text and the selection. Of the edit actions, only Copy (with a
 * selection) and Select All are handled; the others return false.
 */
#include "platform/HTMLViewer.h"

#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QUrl>

#include "platform/PropertyStream.h"

namespace platform {

HTMLViewer::HTMLViewer(QWidget* parent) : RectControl(parent), browser_(new QTextBrowser(this)) {
  browser_->setReadOnly(true);
  browser_->setOpenLinks(true);
  // Clicked links load inside the browser itself rather than being handed to an outside
  // application.
  browser_->setOpenExternalLinks(false);
  browser_->setGeometry(rect());
}

void HTMLViewer::LoadURL(const std::string& url) {
  // Counts every call, including one for the URL already shown.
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
  // With nothing selected, false reports that Copy was not handled.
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

bool HTMLViewer::SetProperty(const std::string& name, const PropertyValue& value) {
  // TabStop also sets the inner browser's focus policy, but still goes to the base class, whose
  // answer is returned.
  if (name == "TabStop")
    browser_->setFocusPolicy(value.AsBool() ? Qt::StrongFocus : Qt::ClickFocus);
  return RectControl::SetProperty(name, value);
}

void HTMLViewer::resizeEvent(QResizeEvent* event) {
  RectControl::resizeEvent(event);
  // Resize the browser with the control so that it keeps filling it.
  browser_->setGeometry(rect());
}

}  // namespace platform
