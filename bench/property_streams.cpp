// Decoding and applying a whole window's property streams: 145 control
// streams with the mix of classes of the main window (45 labels, 34 ovals,
// 33 rounded rectangles, 12 rectangles, 9 canvases, 3 sliders, 3 movie
// players, 2 list boxes, 2 timers, a text field and a push button).

#include "platform/windows/LayoutRow.h"
#include "platform/windows/PropertyStream.h"
#include "platform/windows/PropertyTarget.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace platform;
using enum ControlClass;

// Keeps every entry it is given, as a control that stores its settings would.
class StoringTarget : public PropertyTarget {
 public:
  // Accepts every name by returning true and records each name and value in call order.
  bool SetProperty(const std::string& name, const PropertyValue& value) override {
    entries.push_back({name, value});
    return true;
  }
  // Grows by one entry per property, so BM_ApplyWindow makes a fresh target for each stream to
  // keep the entries from piling up across streams.
  std::vector<PropertyEntry> entries;
};

// A 44 by 36 rounded rectangle whose only property is its fill; `index` puts it in a control
// array, or kNoIndex leaves it on its own.
ControlRow Key(const std::string& name, int32_t index, int32_t left, int32_t top, uint32_t fill) {
  return {RoundRectangle, name, index, left, top, 44, 36, "", {Set("FillColor", Hex(fill))}};
}

ControlRow Caption(const std::string& name, const std::string& parent, int32_t left, int32_t top,
                   const std::string& text) {
  // Multiline is true only when the text holds a '\r': "DELETE\rSELECT" gives true, and "NORMAL"
  // or "OPEN" gives false.
  return {Label, name, kNoIndex, left, top, 44, 20, parent,
          {Set("Text", text), Set("Multiline", text.find('\r') != std::string::npos)}, 11};
}

// The rows add up to 12 rectangles, 2 panels, 8 lamps with 8 captions, 3 mode keys with 3
// captions, 33 arc ovals, 1 convert oval, 20 keys with 20 captions, 14 read-outs, 9 canvases, 2
// list boxes, 2 timers, 3 players, 3 sliders, a field and a button, which is 145.
std::vector<ControlRow> MainWindowLikeRows() {
  std::vector<ControlRow> rows;
  for (int i = 1; i <= 12; ++i)
    rows.push_back({Rectangle, "Rectangle" + std::to_string(i), kNoIndex, 1000 + i, 300, 33, 18, "",
                    {Set("LockLeft", true), Set("LockTop", true)}});
  rows.push_back({RoundRectangle, "RoundRectangle5", kNoIndex, 2, 10, 80, 377, "",
                  {Set("FillColor", Hex(0)), Set("BorderColor", Hex(0x191919))}});
  rows.push_back({RoundRectangle, "RoundRectangle4", kNoIndex, 214, 10, 80, 377, "",
                  {Set("FillColor", Hex(0)), Set("BorderColor", Hex(0x191919))}});
  // Eight lamps with two-line captions, three mode lamps with captions.
  for (int i = 1; i <= 8; ++i) {
    // The top repeats every four lamps: i = 1 gives 122 and i = 4 gives 35, and i = 5 gives 122
    // again. Lamps 1 to 4 sit in RoundRectangle5 and lamps 5 to 8 in RoundRectangle4.
    rows.push_back({RoundRectangle, "VoiceboxLED", i, 7, 35 + 87 * (i % 4), 67, 39,
                    i <= 4 ? "RoundRectangle5" : "RoundRectangle4",
                    {Set("FillColor", Hex(0xFF9F00)), Set("BorderColor", Hex(0x333333)),
                     Set("OvalWidth", 32), Set("OvalHeight", 32)}});
    // Each caption's parent is the i-th member of the VoiceboxLED array, named through MemberOf.
    rows.push_back({Label, "StaticText" + std::to_string(i), kNoIndex, 17, 43, 46, 27,
                    MemberOf("VoiceboxLED", i),
                    {Set("Text", "PRIMARY\rSYSTEMS"), Set("Bold", true), Set("Multiline", true)}, 9});
  }
  for (int i = 1; i <= 3; ++i) {
    // Array members 1 to 3 land at tops 277, 321 and 365.
    rows.push_back(Key("Voiceboxmode", i, 89, 233 + 44 * i, 0x408000));
    rows.push_back(Caption("StaticText1" + std::to_string(i), MemberOf("Voiceboxmode", i), 94,
                           242 + 44 * i, "NORMAL"));
  }
  // The LED arc and the compact-mode key.
  for (int i = 1; i <= 33; ++i)
    rows.push_back({Oval, "Oval1", i, 300 + 14 * i, 150 - 3 * i, 15, 15, "",
                    {Set("TabIndex", 21 + i)}});
  rows.push_back({Oval, "ConvertBtn", kNoIndex, 128, 368, 40, 40, "",
                  {Set("FillColor", Hex(0x808080)), Set("BorderColor", Hex(0x666666))}});
  // Twenty keys, each with its caption.
  for (int i = 0; i < 20; ++i) {
    const std::string key = "Key" + std::to_string(i);
    // A grid of six columns: i % 6 picks the column and i / 6 the row, so key 7 sits at 845, 353.
    // Keys whose index is a multiple of three (seven of them) get the two-line caption.
    rows.push_back(Key(key, kNoIndex, 797 + 48 * (i % 6), 314 + 39 * (i / 6), 0x999999));
    rows.push_back(Caption("Caption" + std::to_string(i), key, 799 + 48 * (i % 6),
                           322 + 39 * (i / 6), i % 3 ? "OPEN" : "DELETE\rSELECT"));
  }
  // Read-outs and headings.
  for (int i = 0; i < 14; ++i)
    rows.push_back({Label, "Readout" + std::to_string(i), kNoIndex, 1236, 296 + 20 * i, 32, 20, "",
                    {Set("Text", "0000000000000000.00"), Set("TextFont", "Digital"),
                     Set("TextAlign", 2), Set("TextColor", Hex(0xFFFFFF))}, 14});
  for (int i = 0; i < 9; ++i)
    rows.push_back({Canvas, "Canvas" + std::to_string(i), kNoIndex, 108 + 33 * i, 21, 15, 200, "",
                    {Set("TabIndex", i)}});
  rows.push_back({Listbox, "ListBox2", kNoIndex, 794, 43, 331, 245, "",
                  {Set("DefaultRowHeight", 18), Set("EnableDragReorder", true),
                   Set("UseFocusRing", false)}, 12});
  rows.push_back({Listbox, "ListBox1", kNoIndex, 1321, 479, 236, 127, "",
                  {Set("ColumnCount", 1), Set("Visible", false), Set("Enabled", false)}, 11});
  rows.push_back({Timer, "Timer1", kNoIndex, 0, 0, 0, 0, "", {Set("Mode", 0), Set("Period", 100)}});
  rows.push_back({Timer, "ChangeTimer", kNoIndex, 0, 0, 0, 0, "", {Set("Period", 5000)}});
  for (const char* name : {"FX", "AudioPlayer", "VideoPlayer"})
    rows.push_back({MoviePlayer, name, kNoIndex, 1135, 43, 334, 246, "", {Set("Visible", false)}});
  for (const char* name : {"TrebSlider", "BassSlider", "Volume"})
    rows.push_back({Slider, name, kNoIndex, 1142, 371, 127, 16, "", {Set("TabIndex", 90)}});
  rows.push_back({TextField, "viz_num", kNoIndex, 1137, 8, 148, 22, "",
                  {Set("Visible", false), Set("Enabled", false)}});
  rows.push_back({PushButton, "GoTo_Viz", kNoIndex, 1312, 9, 80, 20, "",
                  {Set("Caption", "Go"), Set("Visible", false), Set("Enabled", false)}});
  return rows;
}

const std::vector<std::string>& WindowStreams() {
  // Built once on the first call and shared by every benchmark; the count check makes any change
  // to the rows that breaks the 145 fail at once.
  static const std::vector<std::string> streams = [] {
    std::vector<std::string> out;
    for (const ControlRow& row : MainWindowLikeRows()) out.push_back(EncodeRow(row));
    if (out.size() != 145) throw std::logic_error("the bench window must have 145 controls");
    return out;
  }();
  return streams;
}

// Sums the encoded sizes; after the first call it only walks the cached streams.
int64_t TotalBytes() {
  int64_t total = 0;
  for (const std::string& s : WindowStreams()) total += static_cast<int64_t>(s.size());
  return total;
}

void BM_DecodeWindow(benchmark::State& state) {
  const auto& streams = WindowStreams();
  for (auto _ : state) {
    for (const std::string& s : streams) benchmark::DoNotOptimize(DecodeStream(s));
  }
  // Reports throughput per byte of stream, with each iteration counted as the whole window's
  // bytes.
  state.SetBytesProcessed(state.iterations() * TotalBytes());
  state.counters["streams"] = static_cast<double>(streams.size());
}
BENCHMARK(BM_DecodeWindow);

void BM_ApplyWindow(benchmark::State& state) {
  const auto& streams = WindowStreams();
  for (auto _ : state) {
    for (const std::string& s : streams) {
      // A new target per stream, as each control would get its own.
      StoringTarget target;
      SetProperties(target, s);
      benchmark::DoNotOptimize(target.entries.data());
    }
  }
  state.SetBytesProcessed(state.iterations() * TotalBytes());
}
BENCHMARK(BM_ApplyWindow);

void BM_EncodeWindowRows(benchmark::State& state) {
  const std::vector<ControlRow> rows = MainWindowLikeRows();
  for (auto _ : state) {
    for (const ControlRow& row : rows) benchmark::DoNotOptimize(EncodeRow(row));
  }
}
BENCHMARK(BM_EncodeWindowRows);

}  // namespace

BENCHMARK_MAIN();
