#pragma once
// Menu handlers by menu item name, as windows and controls keep them: a
// handler returns true when it handled the command.

#include <functional>
#include <map>
#include <string>

namespace platform {

class MenuHandlers {
 public:
  void Add(const std::string& itemName, std::function<bool()> handler) {
    handlers_[itemName] = std::move(handler);
  }
  bool Has(const std::string& itemName) const { return handlers_.count(itemName) > 0; }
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
};

}  // namespace platform
