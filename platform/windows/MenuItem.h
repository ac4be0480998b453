#pragma once
// Menus as the class library knows them: a tree of items, each with a name
// (how code finds it and how handlers bind to it), a caption ("&" marks the
// access key, "-" is a separator), a keyboard shortcut text ("Cmd+Q": Cmd is
// the Control key here) and the AutoEnable flag. A MenuBar is the root item.
// Realize() turns the tree into a Qt menu bar whose picks come back through a
// callback with the item picked.

#include <QKeySequence>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QMenuBar;
class QWidget;

namespace platform {

class MenuItem {
 public:
  // Quit and Preferences items are marked for the platform's own handling.
  enum class Kind { Normal, Quit, Preferences };

  explicit MenuItem(Kind kind = Kind::Normal) : kind_(kind) {}
  virtual ~MenuItem() = default;
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  Kind kind() const { return kind_; }
  std::string Name;
  std::string Text;
  std::string KeyboardShortcut;
  bool AutoEnable = false;

  bool IsSeparator() const { return Text == "-"; }
  // Adds an item at the end; the menu owns it.
  MenuItem& Append(std::unique_ptr<MenuItem> item);
  int Count() const { return static_cast<int>(children_.size()); }
  MenuItem* Item(int i) const;
  // The direct child with that name, or nullptr.
  MenuItem* Child(const std::string& name) const;
  // The item with that name anywhere below this one (menus and items), or nullptr.
  MenuItem* Find(const std::string& name);

  // The shortcut as a Qt key sequence: "Cmd" stands for Control.
  QKeySequence Shortcut() const;

 private:
  Kind kind_;
  std::vector<std::unique_ptr<MenuItem>> children_;
};

class QuitMenuItem : public MenuItem {
 public:
  QuitMenuItem() : MenuItem(Kind::Quit) {}
};

class PrefsMenuItem : public MenuItem {
 public:
  PrefsMenuItem() : MenuItem(Kind::Preferences) {}
};

class MenuBar : public MenuItem {};

// Builds a Qt menu bar for `bar` owned by `parent`; `onPick` runs with the
// item each time the user picks one. Each time a menu opens, `isEnabled`
// (when given) decides which of its items are enabled; once the menu has
// closed they are all enabled again, so that their keyboard shortcuts reach
// `onPick`, which decides at that time whether anything can be done.
QMenuBar* Realize(const MenuBar& bar, QWidget* parent, std::function<void(MenuItem&)> onPick,
                  std::function<bool(const MenuItem&)> isEnabled = {});

}  // namespace platform
