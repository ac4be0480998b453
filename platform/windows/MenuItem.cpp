#include "platform/windows/MenuItem.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <utility>
#include <vector>

namespace platform {

MenuItem& MenuItem::Append(std::unique_ptr<MenuItem> item) {
  children_.push_back(std::move(item));
  return *children_.back();
}

MenuItem* MenuItem::Item(int i) const {
  if (i < 0 || i >= Count()) return nullptr;
  return children_[static_cast<size_t>(i)].get();
}

MenuItem* MenuItem::Child(const std::string& name) const {
  for (const auto& c : children_)
    if (c->Name == name) return c.get();
  return nullptr;
}

MenuItem* MenuItem::Find(const std::string& name) {
  for (const auto& c : children_) {
    if (c->Name == name) return c.get();
    if (MenuItem* found = c->Find(name)) return found;
  }
  return nullptr;
}

QKeySequence MenuItem::Shortcut() const {
  if (KeyboardShortcut.empty()) return {};
  QString text = QString::fromStdString(KeyboardShortcut);
  text.replace(QLatin1String("Cmd+"), QLatin1String("Ctrl+"));
  return QKeySequence(text, QKeySequence::PortableText);
}

namespace {

// Enables the menu's items as `isEnabled` says while it is open.
void FollowEnabling(QMenu* qmenu, const std::function<bool(const MenuItem&)>& isEnabled,
                    std::vector<std::pair<QAction*, const MenuItem*>> items) {
  if (!isEnabled || items.empty()) return;
  QObject::connect(qmenu, &QMenu::aboutToShow, qmenu, [items, isEnabled] {
    for (const auto& [action, item] : items) action->setEnabled(isEnabled(*item));
  });
  QObject::connect(qmenu, &QMenu::aboutToHide, qmenu, [items] {
    for (const auto& [action, item] : items) action->setEnabled(true);
  });
}

void AddItems(const MenuItem& menu, QMenu* qmenu, const std::function<void(MenuItem&)>& onPick,
              const std::function<bool(const MenuItem&)>& isEnabled) {
  std::vector<std::pair<QAction*, const MenuItem*>> items;
  for (int i = 0; i < menu.Count(); ++i) {
    MenuItem* item = menu.Item(i);
    if (item->IsSeparator()) {
      qmenu->addSeparator();
      continue;
    }
    if (item->Count() > 0) {
      AddItems(*item, qmenu->addMenu(QString::fromStdString(item->Text)), onPick, isEnabled);
      continue;
    }
    QAction* action = qmenu->addAction(QString::fromStdString(item->Text));
    action->setObjectName(QString::fromStdString(item->Name));
    action->setShortcut(item->Shortcut());
    // The menu bar lives in the main window, but its shortcuts belong to the
    // whole application: they work whichever of its windows has the
    // keyboard. A text control with the keyboard still takes the editing
    // keys (copy, paste, undo) for itself first.
    action->setShortcutContext(Qt::ApplicationShortcut);
    if (item->kind() == MenuItem::Kind::Quit) action->setMenuRole(QAction::QuitRole);
    if (item->kind() == MenuItem::Kind::Preferences) action->setMenuRole(QAction::PreferencesRole);
    QObject::connect(action, &QAction::triggered, action, [item, onPick] { onPick(*item); });
    items.emplace_back(action, item);
  }
  FollowEnabling(qmenu, isEnabled, std::move(items));
}

}  // namespace

QMenuBar* Realize(const MenuBar& bar, QWidget* parent, std::function<void(MenuItem&)> onPick,
                  std::function<bool(const MenuItem&)> isEnabled) {
  // The menu bar is part of the window, never a desktop-wide one. Asking
  // for a desktop-wide menu bar goes through the session's message bus,
  // which on a desktop without one could hold up the window indefinitely.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  auto* qbar = new QMenuBar(parent);
  for (int i = 0; i < bar.Count(); ++i) {
    MenuItem* menu = bar.Item(i);
    QMenu* qmenu = qbar->addMenu(QString::fromStdString(menu->Text));
    qmenu->setObjectName(QString::fromStdString(menu->Name));
    AddItems(*menu, qmenu, onPick, isEnabled);
  }
  return qbar;
}

}  // namespace platform
