#pragma once
// Property streams: the stored design data of a window or control.
//
// A stream is a run of entries up to the end of the bytes, with no header,
// count, separator or terminator. One entry is
//
//   name   ASCII letters, digits and underscores, not starting with a digit;
//          case is significant
//   blank  one 0x20
//   value  no type tag: the entry's name fixes its kind
//
// The four kinds, all big-endian:
//
//   kind     letter  bytes   form
//   Integer  I       4       signed 32-bit
//   Boolean  B       1       0x00 false, 0x01 true (any other byte is an error)
//   Color    C       3       red, green, blue
//   String   S       4 + n   unsigned 32-bit byte count n, then n bytes of UTF-8,
//                            no terminator; a line break is one CR
//
// Because values carry no tag, a reader must know the kind of every name it
// meets: KindOfEntry knows the 110 names that the design data uses. An
// unknown name ends decoding with an error, since nothing tells where the next
// entry would start.

#include "platform/drawing/Color.h"

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

class PropertyTarget;

enum class PropertyKind { Integer, Boolean, Color, String };

// The letter that the design tables use for a kind: I, B, C or S.
char KindLetter(PropertyKind kind);

// One value of a stream entry.
class PropertyValue {
 public:
  static PropertyValue Int(int32_t v) { return PropertyValue(std::in_place_index<0>, v); }
  static PropertyValue Bool(bool v) { return PropertyValue(std::in_place_index<1>, v); }
  static PropertyValue Col(Color v) { return PropertyValue(std::in_place_index<2>, v); }
  static PropertyValue Str(std::string v) { return PropertyValue(std::in_place_index<3>, std::move(v)); }

  PropertyKind kind() const { return static_cast<PropertyKind>(value_.index()); }

  // Each accessor throws std::logic_error when the value is of another kind.
  int32_t AsInt() const;
  bool AsBool() const;
  Color AsColor() const;
  const std::string& AsString() const;

  friend bool operator==(const PropertyValue&, const PropertyValue&) = default;

 private:
  // The alternatives are in the order of PropertyKind.
  using Storage = std::variant<int32_t, bool, Color, std::string>;
  template <size_t Kind, typename T>
  PropertyValue(std::in_place_index_t<Kind> kind, T&& v) : value_(kind, std::forward<T>(v)) {}
  Storage value_;
};

struct PropertyEntry {
  std::string name;
  PropertyValue value;

  friend bool operator==(const PropertyEntry&, const PropertyEntry&) = default;
};

// Readable forms for logs and test messages: I 100, B true, C &h408000,
// S "PRIMARY\rSYSTEMS".
std::ostream& operator<<(std::ostream& out, const PropertyValue& value);
std::ostream& operator<<(std::ostream& out, const PropertyEntry& entry);

// The kind of every known entry name; nullopt for any other name.
std::optional<PropertyKind> KindOfEntry(std::string_view name);

// Every known entry name, in byte order.
const std::vector<std::string_view>& KnownEntryNames();

// A stream that cannot be read or written, or an entry that its object
// rejects. The message names the entry and, when decoding, the byte offset.
class PropertyStreamError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads a whole stream. Throws PropertyStreamError for a bad or unknown name,
// a missing blank, a Boolean byte other than 0 or 1, or a stream that ends
// inside an entry. Never reads outside `bytes`.
std::vector<PropertyEntry> DecodeStream(std::string_view bytes);

// Writes entries as a stream. Throws PropertyStreamError for an entry whose
// name is unknown or whose value is not of the name's kind, so whatever it
// writes reads back to the same entries.
std::string EncodeStream(const std::vector<PropertyEntry>& entries);

// The mass property setter: decodes the whole stream first, then applies the
// entries to the target in stream order. A stream that does not decode
// applies nothing. An entry the target rejects throws PropertyStreamError
// naming it; the entries before it stay applied.
void SetProperties(PropertyTarget& target, std::string_view stream);

}  // namespace platform
