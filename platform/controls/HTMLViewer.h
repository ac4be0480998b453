#pragma once
// An HTML page view: shows the page at a URL (local files are enough for the
// program's one page), with links inside the page followed in place. The page
// cannot be edited; its text can be selected and copied.
//
// The viewer's own Edit handlers act on the page; a window registers them
// for the Edit menu's items with AddMenuHandler. Each returns whether it did
// something with the page: copying and selecting all do, cutting, pasting
// and clearing never can on a page that cannot be edited.

#include <string>

#include "platform/controls/Control.h"

class QTextBrowser;

namespace platform {

class HTMLViewer : public RectControl {
  Q_OBJECT
 public:
  explicit HTMLViewer(QWidget* parent);
  std::string_view ClassName() const override { return "HTMLViewer"; }

  // Starts showing the page at `url` and returns at once.
  void LoadURL(const std::string& url);
  // The URL of the page asked for last; empty before the first LoadURL.
  std::string URL() const;
  // How many times a page has been asked for.
  int LoadCount() const { return loads_; }
  // The text of the page as shown, and the part of it that is selected.
  std::string PlainText() const;
  std::string SelectedText() const;

  bool _EditClear_Action();
  bool _EditCopy_Action();
  bool _EditCut_Action();
  bool _EditPaste_Action();
  bool _EditSelectAll_Action();

 private:
  QTextBrowser* browser_;
  int loads_ = 0;
};

}  // namespace platform
