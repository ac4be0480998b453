#include "prefs/HelpWin.h"

#include <QPointer>
#include <tuple>

#include "app/Backdrop.h"
#include "app/MainWindow.h"
#include "platform/controls/HTMLViewer.h"
#include "platform/windows/LayoutRow.h"
#include "prefs/layout/HelpWinLayout.h"

using platform::HTMLViewer;

HelpWin& HelpWin::Instance() { return platform::ImplicitInstance<HelpWin>(); }
HelpWin* HelpWin::IfOpen() { return platform::OpenInstance<HelpWin>(); }

void HelpWin::Layout() { ApplyStream(platform::EncodeRow(layout::HelpWinRow())); }

void HelpWin::CreateControls() { _CreateControls0(); }

void HelpWin::_CreateControls0() {
  const platform::ControlRow& row = layout::HelpWinViewer();
  HTMLViewer& viewer = CreateControl<HTMLViewer>(row.name, row.index, platform::EncodeRow(row));
  // The viewer's own Edit handlers answer the Edit menu while the window
  // exists. The page cannot be changed: of them only Copy (with a
  // selection) and Select All can act, and only those enable their items.
  enum class Can { kNever, kWithSelection, kAlways };
  static constexpr std::tuple<const char*, bool (HTMLViewer::*)(), Can> kEditHandlers[] = {
      {"EditClear", &HTMLViewer::_EditClear_Action, Can::kNever},
      {"EditCopy", &HTMLViewer::_EditCopy_Action, Can::kWithSelection},
      {"EditCut", &HTMLViewer::_EditCut_Action, Can::kNever},
      {"EditPaste", &HTMLViewer::_EditPaste_Action, Can::kNever},
      {"EditSelectAll", &HTMLViewer::_EditSelectAll_Action, Can::kAlways},
  };
  QPointer<HTMLViewer> guard(&viewer);
  for (const auto& [item, action, when] : kEditHandlers) {
    const auto handler = action;
    const Can can = when;
    viewer.AddMenuHandler(
        item, [guard, handler] { return guard && ((*guard).*handler)(); },
        [guard, can] {
          return guard && (can == Can::kAlways || (can == Can::kWithSelection && !guard->SelectedText().empty()));
        });
  }
}

HTMLViewer* HelpWin::HTMLViewer1() const { return Find<HTMLViewer>("HTMLViewer1"); }

void HelpWin::Event_Open() {
  HTMLViewer1()->SetWidth(Width());
  HTMLViewer1()->SetHeight(Height());
  const platform::FolderItem resources = ResourcesFolder();
  const platform::FolderItem page =
      resources.IsNone() ? platform::FolderItem() : resources.Child("help").Child("help.html");
  if (page.IsNone() || !page.Exists()) {
    mainwindow::AlertMessage("Unable to find How to help file");
    // Closed before it was ever shown: the menu's Show then finds it closed.
    Close();
    return;
  }
  HTMLViewer1()->LoadURL(page.URLPath());
}
