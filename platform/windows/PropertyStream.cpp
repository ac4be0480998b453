/*
 * Converts between a control's property stream and a list of named, typed entries. An entry is
 * written as a name of ASCII letters, digits and underscores (not starting with a digit), one
 * blank, then a value whose layout comes from the name's kind in the fixed table below: four
 * big-endian bytes for an Integer, one byte 0 or 1 for a Boolean, three bytes red, green, blue for
 * a Color, or a four-byte big-endian count followed by that many bytes for a String. DecodeStream
 * walks the bytes with StreamReader, and EncodeStream checks each entry against the same table, so
 * a name missing from the table can be neither read nor written. SetProperties decodes a whole
 * stream and then hands each entry to a PropertyTarget.
 */
#include "platform/windows/PropertyStream.h"

#include "platform/windows/PropertyTarget.h"

#include <algorithm>
#include <array>
#include <iomanip>
#include <limits>
#include <ostream>

namespace platform {

namespace {

// Pairs an entry name with its kind; each name views a string literal in kEntryKinds.
struct NamedKind {
  std::string_view name;
  PropertyKind kind;
};

// Single-letter aliases that keep the rows of kEntryKinds short.
constexpr PropertyKind I = PropertyKind::Integer;
constexpr PropertyKind B = PropertyKind::Boolean;
constexpr PropertyKind C = PropertyKind::Color;
constexpr PropertyKind S = PropertyKind::String;

// Every entry name of the design data with its kind, grouped by the class
// that first uses it. Names match exactly: `ScrollBarVertical` (list boxes)
// and `ScrollbarVertical` (text areas) are two different entries.
constexpr std::array<NamedKind, 110> kEntryKinds{{
    // Windows.
    {"Placement", I}, {"Width", I}, {"Height", I}, {"MinWidth", I}, {"MinHeight", I},
    {"MaxWidth", I}, {"MaxHeight", I}, {"Frame", I}, {"Composite", B}, {"HasBackColor", B},
    {"BackColor", C}, {"Title", S}, {"Visible", B}, {"FullScreen", B}, {"MenuBarVisible", B},
    {"CloseButton", B}, {"Resizeable", B}, {"LiveResize", B}, {"MaximizeButton", B},
    {"MinimizeButton", B}, {"MacProcID", I},
    // Every control, and labels.
    {"Name", S}, {"Index", I}, {"Left", I}, {"Top", I}, {"LockLeft", B}, {"LockTop", B},
    {"LockRight", B}, {"LockBottom", B}, {"TabPanelIndex", I}, {"TabIndex", I}, {"Text", S},
    {"TextAlign", I}, {"TextColor", C}, {"Multiline", B}, {"Enabled", B}, {"Selectable", B},
    {"Transparent", B}, {"HelpTag", S}, {"AutoDeactivate", B}, {"TextFont", S}, {"Bold", B},
    {"Italic", B}, {"Underline", B}, {"DataSource", S}, {"DataField", S}, {"InitialParent", S},
    // Shapes.
    {"FillColor", C}, {"BorderWidth", I}, {"BorderColor", C}, {"OvalWidth", I},
    {"OvalHeight", I}, {"TopLeftColor", C}, {"BottomRightColor", C},
    // Canvases.
    {"TabStop", B}, {"UseFocusRing", B}, {"AcceptFocus", B}, {"AcceptTabs", B},
    {"DoubleBuffer", B}, {"EraseBackground", B},
    // List boxes.
    {"Border", B}, {"ColumnCount", I}, {"ColumnWidths", S}, {"HasHeading", B},
    {"InitialValue", S}, {"HeadingIndex", I}, {"ScrollbarHorizontal", B},
    {"ScrollBarVertical", B}, {"GridLinesHorizontal", I}, {"GridLinesVertical", I},
    {"DefaultRowHeight", I}, {"_ScrollWidth", I}, {"Hierarchical", B}, {"EnableDrag", B},
    {"EnableDragReorder", B}, {"RequiresSelection", B}, {"SelectionType", I},
    {"ColumnsResizable", B}, {"AutoHideScrollbars", B},
    // Movie players.
    {"AutoResize", B}, {"Speaker", B}, {"HasStep", B}, {"PlayerType", I}, {"Controller", I},
    {"AutoPlay", B}, {"Looping", B}, {"Palindrome", B},
    // Sliders.
    {"Minimum", I}, {"Value", I}, {"Maximum", I}, {"LineStep", I}, {"PageStep", I},
    {"LiveScroll", B}, {"TickStyle", I},
    // Push buttons.
    {"Caption", S}, {"Default", B}, {"Cancel", B}, {"ButtonStyle", I},
    // Text fields and text areas.
    {"Password", B}, {"Format", S}, {"CueText", S}, {"Mask", S}, {"ReadOnly", B},
    {"LimitText", I}, {"Alignment", I}, {"ScrollbarVertical", B}, {"Styled", B},
    {"HideSelection", B},
    // Timers.
    {"Mode", I}, {"Period", I},
}};

// A copy of kEntryKinds ordered by name, built on the first call, so that KindOfEntry can
// binary-search it while kEntryKinds stays grouped by class.
const std::array<NamedKind, kEntryKinds.size()>& SortedEntryKinds() {
  static const auto sorted = [] {
    auto table = kEntryKinds;
    std::sort(table.begin(), table.end(),
              [](const NamedKind& a, const NamedKind& b) { return a.name < b.name; });
    return table;
  }();
  return sorted;
}

// Includes the article, so that messages read "takes an Integer, not a String".
const char* KindName(PropertyKind kind) {
  switch (kind) {
    case PropertyKind::Integer: return "an Integer";
    case PropertyKind::Boolean: return "a Boolean";
    case PropertyKind::Color: return "a Color";
    case PropertyKind::String: return "a String";
  }
  return "an unknown kind";
}

// ASCII only: a leading digit or any byte of 0x80 or above fails ReadName.
bool IsNameStart(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsNameChar(unsigned char c) { return IsNameStart(c) || (c >= '0' && c <= '9'); }

// Two uppercase hex digits with a prefix: 0x0D gives "0x0D" (0x0D >> 4 is 0, 0x0D & 0xF is 13,
// which is 'D').
std::string HexByte(unsigned char c) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  return std::string("0x") + kDigits[c >> 4] + kDigits[c & 0xF];
}

// Walks a stream from front to back; every read is checked against the end.
class StreamReader {
 public:
  explicit StreamReader(std::string_view bytes) : bytes_(bytes) {}

  // Decoding stops cleanly only when the last value ends exactly at the last byte.
  bool AtEnd() const { return pos_ == bytes_.size(); }

  // Called only while bytes remain. The name must be followed by exactly one blank, which is
  // consumed: for "Top " followed by four value bytes, it returns "Top" and moves pos_ from 0 to
  // 4.
  std::string_view ReadName() {
    const size_t start = pos_;
    if (!IsNameStart(Byte(pos_)))
      Fail("a name cannot start with byte " + HexByte(Byte(pos_)), start);
    size_t end = start;
    while (end < bytes_.size() && IsNameChar(Byte(end))) ++end;
    const std::string_view name = bytes_.substr(start, end - start);
    // Checked before Byte(end) so the blank test never reads past the end.
    if (end == bytes_.size())
      Fail("the stream ends inside the name \"" + std::string(name) + "\"", start);
    if (Byte(end) != ' ')
      Fail("the name \"" + std::string(name) + "\" is followed by byte " + HexByte(Byte(end)) +
               " instead of a blank",
           end);
    pos_ = end + 1;
    return name;
  }

  // Integers are read unsigned and cast, so 80 00 00 00 comes back as -2147483648 (kNoIndex).
  PropertyValue ReadValue(std::string_view name, PropertyKind kind) {
    switch (kind) {
      case PropertyKind::Integer:
        return PropertyValue::Int(static_cast<int32_t>(ReadUint32(name)));
      case PropertyKind::Boolean: {
        Need(1, name);
        const unsigned char b = Byte(pos_);
        // Any byte other than 0 or 1 is refused, so decoding and then encoding gives back the same
        // bytes.
        if (b > 1)
          Fail("the Boolean entry \"" + std::string(name) + "\" holds byte " + HexByte(b), pos_);
        ++pos_;
        return PropertyValue::Bool(b == 1);
      }
      case PropertyKind::Color: {
        Need(3, name);
        const Color c(Byte(pos_), Byte(pos_ + 1), Byte(pos_ + 2));
        pos_ += 3;
        return PropertyValue::Col(c);
      }
      case PropertyKind::String: {
        const uint32_t count = ReadUint32(name);
        // The count is checked against the bytes left before substr runs, so a huge count fails
        // with a message instead of giving a short string.
        Need(count, name);
        std::string text(bytes_.substr(pos_, count));
        pos_ += count;
        return PropertyValue::Str(std::move(text));
      }
    }
    // Reached only for a kind outside the enum; Fail never returns, so no value is needed here.
    Fail("unknown kind", pos_);
  }

  // Each message carries the offset of the byte where the bad name or value starts.
  [[noreturn]] void Fail(const std::string& what, size_t at) const {
    throw PropertyStreamError("property stream, byte " + std::to_string(at) + ": " + what);
  }

  size_t pos() const { return pos_; }

 private:
  unsigned char Byte(size_t at) const { return static_cast<unsigned char>(bytes_[at]); }

  // Compares the count with the bytes left rather than adding it to pos_, so a count near 2^32
  // cannot wrap around.
  void Need(uint64_t count, std::string_view name) const {
    const size_t left = bytes_.size() - pos_;
    if (count > left)
      Fail("the stream ends inside the value of \"" + std::string(name) + "\" (" +
               std::to_string(count) + " bytes needed, " + std::to_string(left) + " left)",
           pos_);
  }

  // Most significant byte first: 00 00 03 E8 reads as 1000.
  uint32_t ReadUint32(std::string_view name) {
    Need(4, name);
    const uint32_t v = (uint32_t(Byte(pos_)) << 24) | (uint32_t(Byte(pos_ + 1)) << 16) |
                       (uint32_t(Byte(pos_ + 2)) << 8) | uint32_t(Byte(pos_ + 3));
    pos_ += 4;
    return v;
  }

  std::string_view bytes_;
  size_t pos_ = 0;
};

// The mirror of ReadUint32: 100 is written as 00 00 00 64.
void AppendUint32(std::string& out, uint32_t v) {
  out.push_back(static_cast<char>((v >> 24) & 0xFF));
  out.push_back(static_cast<char>((v >> 16) & 0xFF));
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
  out.push_back(static_cast<char>(v & 0xFF));
}

}  // namespace

// The prefix of an entry's text form, as in "I 100".
char KindLetter(PropertyKind kind) {
  switch (kind) {
    case PropertyKind::Integer: return 'I';
    case PropertyKind::Boolean: return 'B';
    case PropertyKind::Color: return 'C';
    case PropertyKind::String: return 'S';
  }
  return '?';
}

// A kind mismatch here is a caller error, so it throws std::logic_error rather than
// PropertyStreamError, which is kept for bad stream data.
int32_t PropertyValue::AsInt() const {
  if (const auto* v = std::get_if<int32_t>(&value_)) return *v;
  throw std::logic_error(std::string("property value is ") + KindName(kind()) + ", not an Integer");
}

bool PropertyValue::AsBool() const {
  if (const auto* v = std::get_if<bool>(&value_)) return *v;
  throw std::logic_error(std::string("property value is ") + KindName(kind()) + ", not a Boolean");
}

Color PropertyValue::AsColor() const {
  if (const auto* v = std::get_if<Color>(&value_)) return *v;
  throw std::logic_error(std::string("property value is ") + KindName(kind()) + ", not a Color");
}

const std::string& PropertyValue::AsString() const {
  if (const auto* v = std::get_if<std::string>(&value_)) return *v;
  throw std::logic_error(std::string("property value is ") + KindName(kind()) + ", not a String");
}

// Text form of a value: "I 100", "B true", "C &hFF9F00" or a quoted string.
std::ostream& operator<<(std::ostream& out, const PropertyValue& value) {
  out << KindLetter(value.kind()) << ' ';
  switch (value.kind()) {
    case PropertyKind::Integer: return out << value.AsInt();
    case PropertyKind::Boolean: return out << (value.AsBool() ? "true" : "false");
    case PropertyKind::Color: {
      // The flags and fill are restored so the caller's stream is not left printing in hex.
      const std::ios::fmtflags flags = out.flags();
      const char fill = out.fill();
      out << "&h" << std::hex << std::uppercase << std::setfill('0') << std::setw(6)
          << value.AsColor().Hex();
      out.flags(flags);
      out.fill(fill);
      return out;
    }
    case PropertyKind::String: {
      out << '"';
      for (const char ch : value.AsString()) {
        const auto c = static_cast<unsigned char>(ch);
        // A carriage return prints as \r, a quote or backslash gets a backslash, and other control
        // bytes and 0x7F print as \x plus two hex digits; bytes of 0x80 and above pass through
        // unchanged.
        if (c == '\r') out << "\\r";
        else if (c == '"' || c == '\\') out << '\\' << ch;
        else if (c < 0x20 || c == 0x7F) out << "\\x" << HexByte(c).substr(2);
        else out << ch;
      }
      return out << '"';
    }
  }
  return out;
}

std::ostream& operator<<(std::ostream& out, const PropertyEntry& entry) {
  return out << entry.name << ' ' << entry.value;
}

// The match is exact and case-sensitive, so an unknown or misspelt name gives nullopt.
std::optional<PropertyKind> KindOfEntry(std::string_view name) {
  const auto& table = SortedEntryKinds();
  const auto it = std::lower_bound(table.begin(), table.end(), name,
                                   [](const NamedKind& e, std::string_view n) { return e.name < n; });
  if (it == table.end() || it->name != name) return std::nullopt;
  return it->kind;
}

// The names in sorted byte order, built once.
const std::vector<std::string_view>& KnownEntryNames() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> out;
    for (const NamedKind& e : SortedEntryKinds()) out.push_back(e.name);
    return out;
  }();
  return names;
}

// Entries come back in stream order, and a name given twice yields two entries; an empty stream
// gives an empty list.
std::vector<PropertyEntry> DecodeStream(std::string_view bytes) {
  std::vector<PropertyEntry> entries;
  StreamReader reader(bytes);
  while (!reader.AtEnd()) {
    const size_t start = reader.pos();
    const std::string_view name = reader.ReadName();
    const std::optional<PropertyKind> kind = KindOfEntry(name);
    // An unknown name cannot be skipped, because its kind, and so the size of its value, is
    // unknown.
    if (!kind) reader.Fail("unknown entry name \"" + std::string(name) + "\"", start);
    PropertyValue value = reader.ReadValue(name, *kind);
    entries.push_back(PropertyEntry{std::string(name), std::move(value)});
  }
  return entries;
}

// Writes the entries in the order given, without sorting or removing repeats; an empty list gives
// an empty string. A bad entry throws, and the partly built output is discarded with it.
std::string EncodeStream(const std::vector<PropertyEntry>& entries) {
  std::string out;
  for (const PropertyEntry& e : entries) {
    const std::optional<PropertyKind> kind = KindOfEntry(e.name);
    if (!kind) throw PropertyStreamError("property stream: unknown entry name \"" + e.name + "\"");
    if (*kind != e.value.kind())
      throw PropertyStreamError("property stream: entry \"" + e.name + "\" takes " +
                                KindName(*kind) + ", not " + KindName(e.value.kind()));
    out += e.name;
    out.push_back(' ');
    switch (*kind) {
      case PropertyKind::Integer:
        AppendUint32(out, static_cast<uint32_t>(e.value.AsInt()));
        break;
      case PropertyKind::Boolean:
        out.push_back(e.value.AsBool() ? '\x01' : '\x00');
        break;
      case PropertyKind::Color: {
        const Color c = e.value.AsColor();
        out.push_back(static_cast<char>(c.red));
        out.push_back(static_cast<char>(c.green));
        out.push_back(static_cast<char>(c.blue));
        break;
      }
      case PropertyKind::String: {
        const std::string& text = e.value.AsString();
        // The length has to fit the four-byte count written before the text.
        if (text.size() > std::numeric_limits<uint32_t>::max())
          throw PropertyStreamError("property stream: the text of \"" + e.name +
                                    "\" is too long for its count");
        AppendUint32(out, static_cast<uint32_t>(text.size()));
        out += text;
        break;
      }
    }
  }
  return out;
}

// The whole stream is decoded first, so malformed bytes set nothing at all. An entry the target
// refuses throws only after every earlier entry has already been applied.
void SetProperties(PropertyTarget& target, std::string_view stream) {
  const std::vector<PropertyEntry> entries = DecodeStream(stream);
  for (const PropertyEntry& e : entries) {
    if (!target.SetProperty(e.name, e.value))
      throw PropertyStreamError("property stream: the object has no property \"" + e.name + "\"");
  }
}

}  // namespace platform
