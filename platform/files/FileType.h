#pragma once
// A registered kind of file: a name, its extensions and the Mac type and
// creator codes of the original platform. On Linux the codes have no meaning;
// the name is what the open dialog and the file writers are given.

#include <string>

namespace platform {

struct FileType {
  std::string Name;
  std::string Extensions;
  std::string MacType;
  std::string MacCreator;

  // Registering a type with the system has no effect on Linux; the
  // conversion yields the type's name.
  std::string ToString() const { return Name; }
};

}  // namespace platform
