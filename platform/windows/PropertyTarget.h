#pragma once
// An object that takes its design data from a property stream: a window, a
// control or a timer. SetProperties (PropertyStream.h) feeds it the entries.

#include "platform/windows/PropertyStream.h"

#include <string>

namespace platform {

class PropertyTarget {
 public:
  virtual ~PropertyTarget() = default;

  // Applies one entry; returns false when this object has no property of
  // that name.
  virtual bool SetProperty(const std::string& name, const PropertyValue& value) = 0;
};

}  // namespace platform
