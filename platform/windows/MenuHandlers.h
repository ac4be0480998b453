#pragma once
// Menu handlers by menu item name, as windows and controls keep them: a
// handler returns true when it handled the command.

#include <functional>
#include <map>
#include <string>

namespace platform {

class MenuHandlers {
 public:
  // `enabled`, when given, tells whether the handler can act now; without
  // it the item counts as enabled while the handler is there.
  void Add(const std::string& itemName, std::function<bool()> handler, std::function<bool()> enabled = {}) {
    handlers_[itemName] = std::move(handler);
    if (enabled)
      enablers_[itemName] = std::move(enabled);
    else
      enablers_.erase(itemName);
  }
  bool Has(const std::string& itemName) const { return handlers_.count(itemName) > 0; }
  // Whether a handler for the item is there and can act now.
  bool Enabled(const std::string& itemName) const {
    if (!Has(itemName)) return false;
    auto it = enablers_.find(itemName);
    return it == enablers_.end() || it->second();
  }
  // Runs the handler for the item; false when there is none or it declined.
  bool Run(const std::string& itemName) const {
    auto it = handlers_.find(itemName);
    if (it == handlers_.end() || !it->second) return false;
    // A copy: the handler may close the window that keeps it.
    auto handler = it->second;
    return handler();
  }

 private:
  std::map<std::string, std::function<bool()>> handlers_;
  std::map<std::string, std::function<bool()>> enablers_;
};

}  // namespace platform
