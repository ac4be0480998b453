/*
 * Tests the property stream codec, in which DecodeStream turns bytes into PropertyEntry values,
 * EncodeStream writes them back and SetProperties decodes a stream and hands each entry to a
 * PropertyTarget. As the worked cases spell out, an entry is a name, one 0x20 blank and a value
 * whose width KindOfEntry picks from the name: four big-endian bytes for an integer, three for a
 * colour, one for a Boolean, and a four-byte byte count followed by that many bytes for a string.
 * The tests pin exact bytes, round trips, refusal of every malformed or truncated form, and that a
 * stream which fails to decode reaches no target.
 */
#include "platform/windows/PropertyStream.h"
#include "platform/windows/PropertyTarget.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace platform {
namespace {

using namespace std::string_literals;

// Shorthand so the case tables below stay one line per entry.
PropertyEntry E(std::string name, PropertyValue v) { return {std::move(name), std::move(v)}; }

// A stream that holds every kind, edge values included.
std::vector<PropertyEntry> MixedEntries() {
  // Holds both int32 extremes, a carriage return, an empty string and an embedded NUL (kept by the
  // s suffix), so neither side may stop at a terminator. Multiline sits at index 6, which
  // RejectedEntryThrowsNamingIt relies on.
  return {E("Name", PropertyValue::Str("StaticText1")),
          E("Index", PropertyValue::Int(std::numeric_limits<int32_t>::min())),
          E("Left", PropertyValue::Int(-1)),
          E("Top", PropertyValue::Int(std::numeric_limits<int32_t>::max())),
          E("Text", PropertyValue::Str("PRIMARY\rSYSTEMS")),
          E("TextColor", PropertyValue::Col(Color(0x13, 0x18, 0x30))),
          E("Multiline", PropertyValue::Bool(true)),
          E("HelpTag", PropertyValue::Str("")),
          E("Visible", PropertyValue::Bool(false)),
          E("DataSource", PropertyValue::Str("a\0b"s)),
          E("_ScrollWidth", PropertyValue::Int(-1))};
}

TEST(PropertyStream, Timer1StreamReadsModeAndPeriodAndNothingElse) {
  const std::string bytes =
      "\x4D\x6F\x64\x65\x20\x00\x00\x00\x00\x50\x65\x72\x69\x6F\x64\x20\x00\x00\x00\x64"s;
  // Guards the literal against losing its zero bytes: 4 name bytes, a blank and 4 value bytes for
  // the first entry, plus 6, 1 and 4 for the second, make 20.
  ASSERT_EQ(bytes.size(), 20u);
  const std::vector<PropertyEntry> expected{E("Mode", PropertyValue::Int(0)),
                                            E("Period", PropertyValue::Int(100))};
  // Checked both ways, so the encoder must produce these exact bytes, not merely something the
  // decoder accepts.
  EXPECT_EQ(DecodeStream(bytes), expected);
  EXPECT_EQ(EncodeStream(expected), bytes);
}

TEST(PropertyStream, WorkedEntryBytes) {
  struct Case {
    PropertyEntry entry;
    std::string bytes;
  };
  // Worked values: a count of 0F is 15, the length of PRIMARY, the carriage return and SYSTEMS;
  // INT32_MIN is 80 00 00 00 and -2 is FF FF FF FE, two's complement with the high byte first; a
  // colour is its hex value's three bytes in the same order.
  const Case cases[] = {
      {E("Text", PropertyValue::Str("PRIMARY\rSYSTEMS")),
       "Text\x20\x00\x00\x00\x0F"s + "PRIMARY\x0DSYSTEMS"},
      {E("Index", PropertyValue::Int(std::numeric_limits<int32_t>::min())),
       "Index\x20\x80\x00\x00\x00"s},
      {E("Period", PropertyValue::Int(-2)), "Period\x20\xFF\xFF\xFF\xFE"s},
      {E("FillColor", PropertyValue::Col(Color::FromHex(0xFF9F00))), "FillColor\x20\xFF\x9F\x00"s},
      {E("Bold", PropertyValue::Bool(true)), "Bold\x20\x01"s},
      {E("Italic", PropertyValue::Bool(false)), "Italic\x20\x00"s},
      // The count is in bytes: the copyright sign is two.
      {E("Text", PropertyValue::Str("\u00A9 V")), "Text\x20\x00\x00\x00\x04\xC2\xA9 V"s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry.name);
    EXPECT_EQ(EncodeStream({c.entry}), c.bytes);
    EXPECT_EQ(DecodeStream(c.bytes), std::vector<PropertyEntry>{c.entry});
  }
}

TEST(PropertyStream, EmptyTextIsFourZeroBytesAndTheNextNameFollows) {
  // The zero count must consume exactly four bytes and leave the decoder on the next name; an
  // empty input is a valid stream of no entries.
  const std::string bytes = "HelpTag\x20\x00\x00\x00\x00"s + "AutoDeactivate\x20\x01"s;
  const std::vector<PropertyEntry> expected{E("HelpTag", PropertyValue::Str("")),
                                            E("AutoDeactivate", PropertyValue::Bool(true))};
  EXPECT_EQ(DecodeStream(bytes), expected);
  EXPECT_TRUE(DecodeStream("").empty());
}

TEST(PropertyStream, RoundTripKeepsEveryEntry) {
  const std::vector<PropertyEntry> entries = MixedEntries();
  EXPECT_EQ(DecodeStream(EncodeStream(entries)), entries);
}

TEST(PropertyStream, MalformedStreamsThrow) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  // Each case must throw: a name that fails lookup (which is case-sensitive), a Boolean byte other
  // than 00 or 01, a missing or doubled blank, a text count larger than the bytes left (up to the
  // largest count), or bytes that do not end on an entry boundary.
  const Case cases[] = {
      {"unknown name", "Colour\x20\x00\x00\x00"s},
      {"name in the wrong case", "mode\x20\x00\x00\x00\x00"s},
      {"Boolean byte 2", "Visible\x20\x02"s},
      {"Boolean byte FF", "Visible\x20\xFF"s},
      {"missing blank", "Mode\x00\x00\x00\x00\x00"s},
      {"two blanks", "Mode\x20\x20\x00\x00\x00\x00"s},
      {"name starting with a digit", "9Mode\x20\x00\x00\x00\x00"s},
      {"name starting with a blank", "\x20Mode\x20\x00\x00\x00\x00"s},
      {"non-ASCII byte in a name", "Mo\xC3\xA9\x20\x00\x00\x00\x00"s},
      {"name without a value", "Mode"s},
      {"text count past the end", "Text\x20\x00\x00\x00\x05" "abcd"s},
      {"huge text count", "Text\x20\xFF\xFF\xFF\xFF" "abcd"s},
      {"garbage after a whole entry", "Mode\x20\x00\x00\x00\x00\x01"s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_THROW(DecodeStream(c.bytes), PropertyStreamError);
  }
}

TEST(PropertyStream, ErrorNamesTheUnknownEntryAndItsOffset) {
  try {
    DecodeStream("Mode\x20\x00\x00\x00\x00" "Colour\x20\x01"s);
    FAIL() << "no error";
  } catch (const PropertyStreamError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("\"Colour\""), std::string::npos) << message;
    // The first entry takes 4 name bytes, a blank and 4 value bytes, so Colour begins at offset 9,
    // counted from 0.
    EXPECT_NE(message.find("byte 9"), std::string::npos) << message;
  }
}

// Every prefix of a valid stream either ends on an entry boundary and reads
// as exactly the entries before it, or throws; no prefix reads past its end.
TEST(PropertyStream, EveryPrefixDecodesToWholeEntriesOrThrows) {
  const std::vector<PropertyEntry> entries = MixedEntries();
  const std::string full = EncodeStream(entries);
  std::vector<size_t> boundaries{0};
  // boundaries[i] is the size of the first i entries encoded one at a time; the assert below holds
  // only if each entry encodes the same alone as within the stream.
  for (const PropertyEntry& e : entries) boundaries.push_back(boundaries.back() + EncodeStream({e}).size());
  ASSERT_EQ(boundaries.back(), full.size());

  size_t boundary = 0;
  for (size_t cut = 0; cut <= full.size(); ++cut) {
    SCOPED_TRACE(cut);
    // A heap copy of exactly the prefix, so an overread shows under ASan.
    const std::string prefix = full.substr(0, cut);
    // boundary advances each time cut reaches the next boundary, so a cut at boundaries[k] expects
    // exactly the first k entries; at cut 0 that is none.
    if (cut == boundaries[boundary]) {
      const std::vector<PropertyEntry> expected(entries.begin(), entries.begin() + boundary);
      EXPECT_EQ(DecodeStream(prefix), expected);
      ++boundary;
    } else {
      EXPECT_THROW(DecodeStream(prefix), PropertyStreamError);
    }
  }
}

// Any byte of a valid stream replaced by any value gives entries or an error,
// never undefined behaviour (run under the sanitizer build to see overreads).
TEST(PropertyStream, CorruptedBytesNeverBreakTheDecoder) {
  const std::string full = EncodeStream(MixedEntries());
  for (size_t at = 0; at < full.size(); ++at) {
    for (int value : {0x00, 0x01, 0x20, 0x41, 0x7F, 0x80, 0xFF}) {
      std::string bytes = full;
      bytes[at] = static_cast<char>(value);
      try {
        // Some corruptions still decode, for example a changed byte inside an integer value, so
        // success is allowed as long as every returned name is a known one.
        for (const PropertyEntry& e : DecodeStream(bytes)) EXPECT_TRUE(KindOfEntry(e.name));
      } catch (const PropertyStreamError&) {
      }
    }
  }
}

TEST(PropertyStream, EncodeRefusesWhatCouldNotBeReadBack) {
  // Each entry is checked against KindOfEntry before writing: an unknown name, or a value of
  // another kind than its name takes, throws.
  EXPECT_THROW(EncodeStream({E("Colour", PropertyValue::Int(1))}), PropertyStreamError);
  EXPECT_THROW(EncodeStream({E("Visible", PropertyValue::Int(1))}), PropertyStreamError);
  EXPECT_THROW(EncodeStream({E("Text", PropertyValue::Bool(true))}), PropertyStreamError);
}

TEST(PropertyStream, KindOfEntry) {
  struct Case {
    const char* name;
    std::optional<PropertyKind> kind;
  };
  // Lookup is exact: ScrollBarVertical and ScrollbarVertical are separate known names, while an
  // all-lower-case spelling is unknown.
  const Case cases[] = {
      {"Placement", PropertyKind::Integer},
      {"Composite", PropertyKind::Boolean},
      {"BackColor", PropertyKind::Color},
      {"Title", PropertyKind::String},
      {"InitialParent", PropertyKind::String},
      {"_ScrollWidth", PropertyKind::Integer},
      {"ScrollBarVertical", PropertyKind::Boolean},  // list boxes
      {"ScrollbarVertical", PropertyKind::Boolean},  // text areas
      {"Period", PropertyKind::Integer},
      {"scrollbarvertical", std::nullopt},
      {"TextSize", std::nullopt},
      {"TextUnit", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(KindOfEntry(c.name), c.kind) << c.name;
  // Pins the table size so an added or dropped name shows up here.
  EXPECT_EQ(KnownEntryNames().size(), 110u);
}

TEST(PropertyStream, ValueAccessorsRefuseAnotherKind) {
  const PropertyValue v = PropertyValue::Int(7);
  EXPECT_EQ(v.kind(), PropertyKind::Integer);
  EXPECT_EQ(v.AsInt(), 7);
  // A value only yields the kind it was made with; any other accessor throws std::logic_error.
  EXPECT_THROW(v.AsBool(), std::logic_error);
  EXPECT_THROW(v.AsColor(), std::logic_error);
  EXPECT_THROW(v.AsString(), std::logic_error);
}

// Records what it is given; rejects one name.
class RecordingTarget : public PropertyTarget {
 public:
  explicit RecordingTarget(std::string rejected = {}) : rejected_(std::move(rejected)) {}
  // Returning false marks the entry as refused; SetProperties turns that into a
  // PropertyStreamError naming it.
  bool SetProperty(const std::string& name, const PropertyValue& value) override {
    if (name == rejected_) return false;
    applied.push_back({name, value});
    return true;
  }
  std::vector<PropertyEntry> applied;

 private:
  std::string rejected_;
};

TEST(SetProperties, AppliesEveryEntryInStreamOrder) {
  const std::vector<PropertyEntry> entries = MixedEntries();
  RecordingTarget target;
  SetProperties(target, EncodeStream(entries));
  EXPECT_EQ(target.applied, entries);
}

TEST(SetProperties, BadStreamAppliesNothing) {
  RecordingTarget target;
  const std::string valid = EncodeStream(MixedEntries());
  EXPECT_THROW(SetProperties(target, valid.substr(0, valid.size() - 1)), PropertyStreamError);
  EXPECT_THROW(SetProperties(target, valid + "Bogus\x20\x00"s), PropertyStreamError);
  // Both bad streams throw before any SetProperty call, so the whole stream is decoded before
  // anything is applied.
  EXPECT_TRUE(target.applied.empty());
}

TEST(SetProperties, RejectedEntryThrowsNamingIt) {
  RecordingTarget target("Multiline");
  try {
    SetProperties(target, EncodeStream(MixedEntries()));
    FAIL() << "no error";
  } catch (const PropertyStreamError& e) {
    EXPECT_NE(std::string(e.what()).find("\"Multiline\""), std::string::npos) << e.what();
  }
  // The entries before it were applied, in order.
  ASSERT_EQ(target.applied.size(), 6u);
  // Multiline is at index 6, so the six entries Name through TextColor reach the target and none
  // after the refused one.
  EXPECT_EQ(target.applied.back().name, "TextColor");
}

}  // namespace
}  // namespace platform
