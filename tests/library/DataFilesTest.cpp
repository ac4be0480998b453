// The three files of the data folder: their bytes, the way back through the
// readers, and what the readers make of damaged files.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <random>

#include "LibraryTestSupport.h"
#include "OrdinaryUser.h"
#include "WindowFixture.h"
#include "app/Globe.h"
#include "app/Window1.h"
#include "library/DataFileFormats.h"
#include "library/PlaybackClock.h"
#include "library/SettingsFile.h"
#include "library/Songs.h"
#include "platform/controls/Label.h"
#include "platform/controls/Listbox.h"

namespace {

using namespace library_test;
using platform::Color;
using platform::RGB;

// While in scope, no file may grow beyond `bytes`: writes past it fail as
// they would on a full disk (for root too).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit old_{};
  void (*previousHandler_)(int) = nullptr;
};

class DataFiles : public MainWindowTest {
 protected:
  void SetUp() override { ClearHome(); }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(DataFolderPath(), fs::perms::owner_all, ec);
    ClearHome();
    MainWindowTest::TearDown();
  }
  static fs::path File(const char* name) { return DataFolderPath() / name; }
  // Files other than `name` in the data folder (left-over temporary files).
  static std::vector<std::string> Others(const char* name) {
    std::vector<std::string> others;
    for (const auto& entry : fs::directory_iterator(DataFolderPath()))
      if (entry.path().filename() != name) others.push_back(entry.path().filename());
    return others;
  }
};

// One record of the open-list file.
std::string Record(const std::string& location) { return Int32Bytes(static_cast<int32_t>(location.size())) + location; }

// The catch messages among the messages shown.
std::vector<std::string> NilObjectMessages(const testing_support::RecordingServices& services) {
  std::vector<std::string> found;
  for (const std::string& text : services.Texts("message"))
    if (text.rfind("NilObject", 0) == 0) found.push_back(text);
  return found;
}

// --- Settings ------------------------------------------------------------------

void SetGlobals(bool iTunes, bool vorn, Color voice, bool voiceOn) {
  GLOBE::ScaniTunes = iTunes;
  GLOBE::ScanVORN = vorn;
  GLOBE::VoiceColor = voice;
  GLOBE::VoiceOn = voiceOn;
}

// The settings with every field the opposite of the defaults.
const std::string kSettingsBytes = std::string("\x00\x00", 2) + "\x0A&h00123456" + std::string("\x00\x00\x00\x00", 4);

TEST_F(DataFiles, SettingsAreWrittenByteForByteAndReadBack) {
  SetGlobals(false, true, RGB(0x12, 0x34, 0x56), false);
  SettingsFile::Save(true);
  SettingsFile::Save(true);  // twice: still one file, no temporary left
  EXPECT_EQ(ReadBytes(File("Settings.vorn")),
            std::string("\x00\x01\x0A&h00123456\x00\x01\x00\x00", 17));
  EXPECT_TRUE(Others("Settings.vorn").empty());

  for (bool reserved : {false, true}) {
    SetGlobals(true, false, RGB(1, 2, 3), true);
    bool switchViz = false;
    EXPECT_TRUE(SettingsFile::Load(switchViz, reserved));
    EXPECT_FALSE(GLOBE::ScaniTunes);
    EXPECT_TRUE(GLOBE::ScanVORN);
    EXPECT_EQ(GLOBE::VoiceColor, RGB(0x12, 0x34, 0x56));
    EXPECT_FALSE(GLOBE::VoiceOn);
    EXPECT_TRUE(switchViz);
  }
  EXPECT_TRUE(services.events.empty());
}

TEST_F(DataFiles, SavingCreatesTheDataFolderAndItsParents) {
  const fs::path config = DataFolderPath().parent_path();
  fs::remove_all(config);
  SettingsFile::Save(true);
  EXPECT_EQ(fs::file_size(File("Settings.vorn")), 17u);
}

TEST_F(DataFiles, SettingsWriterThatCannotWriteKeepsTheOldFile) {
  // A file where the data folder should be.
  WriteBytes(DataFolderPath(), "in the way");
  SettingsFile::Save(true);
  EXPECT_EQ(services.Texts("message"), std::vector<std::string>{"Error in  Save Data. 17"});
  fs::remove(DataFolderPath());

  // The disk fills up halfway through the new file.
  WriteBytes(File("Settings.vorn"), kSettingsBytes);
  GLOBE::VoiceColor = RGB(1, 2, 3);
  services.Clear();
  {
    FileSizeLimit full(5);
    SettingsFile::Save(true);
  }
  EXPECT_EQ(services.Texts("message"), std::vector<std::string>{"NilObject in Save pref"});
  EXPECT_EQ(ReadBytes(File("Settings.vorn")), kSettingsBytes);
  EXPECT_TRUE(Others("Settings.vorn").empty());
}

// Each prefix of a complete file: the fields it holds whole are read, the
// others keep their values; a short file says so.
TEST_F(DataFiles, TruncatedSettingsKeepWhatWasRead) {
  for (size_t length = 0; length <= kSettingsBytes.size(); ++length) {
    for (bool reserved : {false, true}) {
      SCOPED_TRACE("length " + std::to_string(length) + (reserved ? " with reserved" : ""));
      WriteBytes(File("Settings.vorn"), kSettingsBytes.substr(0, length));
      SetGlobals(true, true, RGB(0, 0, 255), true);
      bool switchViz = true;
      services.Clear();
      const bool complete = SettingsFile::Load(switchViz, reserved);
      const size_t needed = reserved ? 17 : 15;
      EXPECT_EQ(complete, length >= needed);
      EXPECT_EQ(services.Texts("message"),
                length > 0 && length < needed ? std::vector<std::string>{"Outbounds in Get Prefs"}
                                              : std::vector<std::string>{});
      EXPECT_EQ(GLOBE::ScaniTunes, length < 1);
      EXPECT_EQ(GLOBE::ScanVORN, length < 2);
      EXPECT_EQ(GLOBE::VoiceColor, length < 13 ? RGB(0, 0, 255) : RGB(0x12, 0x34, 0x56));
      EXPECT_EQ(GLOBE::VoiceOn, length < 14);
      EXPECT_EQ(switchViz, length < 15);
    }
  }
}

TEST_F(DataFiles, SettingsReaderTakesAnyBytes) {
  struct Case {
    std::string bytes;
    bool iTunes, vorn;
    Color voice;
    bool voiceOn, viz;
  };
  const Case cases[] = {
      // Any byte but 00 is True; a colour text in another form keeps the colour.
      {std::string("\x02\xFF\x07garbage\x80\x00", 12), true, true, RGB(9, 9, 9), true, false},
      {std::string("\x00\x00\x03&hF\x00\x01", 8), false, false, RGB(0, 0, 15), false, true},
      {std::string("\x00\x00\x0B&h1FFFFFFFF\x00\x00", 16), false, false, RGB(9, 9, 9), false, false},
      // Longer than written: the rest is not read.
      {kSettingsBytes + std::string(5000, '\xFF'), false, false, RGB(0x12, 0x34, 0x56), false, false},
  };
  for (const Case& c : cases) {
    WriteBytes(File("Settings.vorn"), c.bytes);
    SetGlobals(true, true, RGB(9, 9, 9), true);
    bool viz = true;
    EXPECT_TRUE(SettingsFile::Load(viz, false));
    EXPECT_EQ(GLOBE::ScaniTunes, c.iTunes);
    EXPECT_EQ(GLOBE::ScanVORN, c.vorn);
    EXPECT_EQ(GLOBE::VoiceColor, c.voice);
    EXPECT_EQ(GLOBE::VoiceOn, c.voiceOn);
    EXPECT_EQ(viz, c.viz);
  }
  EXPECT_TRUE(services.events.empty());
}

TEST_F(DataFiles, StoredSettingsRuleTheStartUp) {
  // Scans off and voice off: no iTunes message, nothing spoken, no music
  // folder made.
  WriteBytes(File("Settings.vorn"), kSettingsBytes);
  Window1& w = Window1::Instance();
  EXPECT_FALSE(GLOBE::ScaniTunes || GLOBE::ScanVORN || GLOBE::VoiceOn);
  EXPECT_FALSE(w.SwitchVizFX);
  EXPECT_EQ(GLOBE::VoiceColor, RGB(0x12, 0x34, 0x56));
  EXPECT_FALSE(fs::exists(MusicPath() / "VORN"));
  EXPECT_EQ(w.ListBox2()->ListCount(), 0);
  EXPECT_EQ(w.mileage()->Text(), "0000000000000000.00");
  EXPECT_TRUE(services.events.empty());
}

const char* const kUnreadableMessages[] = {"NilObject in Get Prefs", "NilObject in OpenMiles",
                                           "NilObject in GetSaveOpened"};

// Files its user may not read: the start-up goes on with the defaults and
// says so once per file; nothing of the run replaces them, and their mode
// stays as the user set it. The next run that can read them gets it all.
TEST_F(DataFiles, UnreadableDataFilesAreReportedOnceAndKept) {
  if (testing_support::RanAsOrdinaryUser()) return;
  const std::string list = Record(platform::FolderItem(File("Settings.vorn")).GetSaveInfo());
  const std::map<std::string, std::string> stored{
      {"Settings.vorn", kSettingsBytes}, {"List.vorn", list}, {"Mileage.vorn", DoubleBytes(3725)}};
  for (const auto& [name, bytes] : stored) {
    WriteBytes(File(name.c_str()), bytes);
    ::chmod(File(name.c_str()).c_str(), 0);
  }
  {
    Window1& w = Window1::Instance();
    EXPECT_TRUE(GLOBE::ScaniTunes && GLOBE::VoiceOn && w.SwitchVizFX);
    EXPECT_EQ(w.Miles, 0);
    EXPECT_TRUE(w.Extras.empty());
    // A second reading in the same run (the preferences window) says nothing more.
    bool viz = true;
    EXPECT_FALSE(SettingsFile::Load(viz, true));
    EXPECT_EQ(NilObjectMessages(services),
              std::vector<std::string>(std::begin(kUnreadableMessages), std::end(kUnreadableMessages)));
    w.Miles = 2.8;
    w.Extras.push_back(std::make_shared<Songs>());
    w.Extras.back()->Location = "/opened/in/this/run.mp3";
    w.SaveOpened();
    SettingsFile::Save(false);
    w.Close();
  }
  testing_support::CloseAllWindows();
  for (const auto& [name, bytes] : stored) {
    struct stat st {};
    ASSERT_EQ(::stat(File(name.c_str()).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0u) << name;
    ::chmod(File(name.c_str()).c_str(), 0600);
    EXPECT_EQ(ReadBytes(File(name.c_str())), bytes) << name;
  }
  EXPECT_TRUE(Others("Settings.vorn").size() == 2u);  // the other two, no temporary files
  services.Clear();
  Window1& next = Window1::Instance();
  EXPECT_EQ(next.Miles, 3725);
  EXPECT_EQ(next.Extras.size(), 1u);
  EXPECT_FALSE(GLOBE::VoiceOn);
  EXPECT_TRUE(NilObjectMessages(services).empty());
}

// What stands where a data file should be, unreadable to root as well: a
// folder, or a pipe that nothing writes to (which must not make the start
// wait). Reported, left in place and not written over.
TEST_F(DataFiles, WhatStandsInPlaceOfADataFileIsReportedAndKept) {
  for (bool pipe : {false, true}) {
    SCOPED_TRACE(pipe ? "pipes" : "folders");
    ClearHome();
    fs::create_directories(DataFolderPath());
    for (const char* name : {"Settings.vorn", "Mileage.vorn", "List.vorn"}) {
      if (pipe) {
        ASSERT_EQ(::mkfifo(File(name).c_str(), 0600), 0);
      } else {
        fs::create_directories(File(name) / "inside");
      }
    }
    services.Clear();
    Window1& w = Window1::Instance();
    EXPECT_EQ(NilObjectMessages(services),
              std::vector<std::string>(std::begin(kUnreadableMessages), std::end(kUnreadableMessages)));
    w.Miles = 10;
    w.SaveOpened();
    SettingsFile::Save(true);
    w.Close();
    testing_support::CloseAllWindows();
    for (const char* name : {"Settings.vorn", "Mileage.vorn", "List.vorn"})
      EXPECT_EQ(fs::is_fifo(File(name)), pipe) << name;
    EXPECT_EQ(NilObjectMessages(services).size(), 3u);
  }
}

// A write skipped because its file is kept is no silent success: at the
// moment of each skip one alert says what was not saved, which file was kept
// and why; the file stays as it was.
TEST_F(DataFiles, SkippedWritesSayWhichFileIsKeptAndWhy) {
  fs::create_directories(DataFolderPath());
  for (const char* name : {"Settings.vorn", "Mileage.vorn", "List.vorn"})
    fs::create_directories(File(name) / "inside");
  Window1& w = Window1::Instance();
  ASSERT_EQ(NilObjectMessages(services).size(), 3u);
  const auto alert = [](const char* what, const char* name) {
    return std::string(what) + " The file \"" + File(name).string() +
           "\" could not be read when VORN started (a folder stands in its place), so it is left as it is.";
  };
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    services.Clear();
    w.SaveOpened();
    EXPECT_EQ(services.Texts("alert"), std::vector<std::string>{alert("The list of files opened by hand was not saved.", "List.vorn")});
    SettingsFile::Save(true);
    w.SaveMileage();
    EXPECT_EQ(services.Texts("alert"),
              (std::vector<std::string>{alert("The list of files opened by hand was not saved.", "List.vorn"),
                                        alert("The preferences were not saved.", "Settings.vorn"),
                                        alert("The odometer was not saved.", "Mileage.vorn")}));
    EXPECT_EQ(services.lastAlertButton, "Ok");
    EXPECT_TRUE(services.Texts("message").empty());
  }
  services.Clear();
  w.Close();
  testing_support::CloseAllWindows();
  EXPECT_EQ(services.Texts("alert"), std::vector<std::string>{alert("The odometer was not saved.", "Mileage.vorn")});
  for (const char* name : {"Settings.vorn", "Mileage.vorn", "List.vorn"})
    EXPECT_TRUE(fs::is_directory(File(name) / "inside")) << name;
}

// The reason names what kept the file: no permission to open it.
TEST_F(DataFiles, SkippedWriteOfAFileWithoutPermissionSaysSo) {
  if (testing_support::RanAsOrdinaryUser()) return;
  WriteBytes(File("Mileage.vorn"), DoubleBytes(3725));
  ::chmod(File("Mileage.vorn").c_str(), 0);
  Window1& w = Window1::Instance();
  services.Clear();
  w.SaveMileage();
  ::chmod(File("Mileage.vorn").c_str(), 0600);
  EXPECT_EQ(services.Texts("alert"),
            std::vector<std::string>{"The odometer was not saved. The file \"" + File("Mileage.vorn").string() +
                                     "\" could not be read when VORN started (Permission denied), so it is left "
                                     "as it is."});
  EXPECT_EQ(ReadBytes(File("Mileage.vorn")), DoubleBytes(3725));
}

// The writers tell the user when the new file cannot be written, and the
// old file stays whole: a read-only data folder, a full disk, a folder
// where the file should be (made after the start).
TEST_F(DataFiles, FailedWritesOfOdometerAndOpenListAreReported) {
  if (testing_support::RanAsOrdinaryUser()) return;
  enum Failure { kReadOnlyFolder, kFullDisk, kFolderInTheWay };
  for (Failure failure : {kReadOnlyFolder, kFullDisk, kFolderInTheWay}) {
    SCOPED_TRACE(failure);
    ClearHome();
    WriteBytes(File("Mileage.vorn"), DoubleBytes(42));
    WriteBytes(File("List.vorn"), "");
    Window1& w = Window1::Instance();
    w.Miles = 99;
    w.Extras.push_back(std::make_shared<Songs>());
    w.Extras.back()->Location = "/opened/by/hand.mp3";
    services.Clear();
    if (failure == kFolderInTheWay) {
      for (const char* name : {"Mileage.vorn", "List.vorn"}) {
        fs::remove(File(name));
        fs::create_directories(File(name) / "inside");
      }
    }
    if (failure == kReadOnlyFolder) ::chmod(DataFolderPath().c_str(), 0555);
    {
      std::optional<FileSizeLimit> full;
      if (failure == kFullDisk) full.emplace(4);
      w.SaveOpened();
      w.SaveMileage();
    }
    ::chmod(DataFolderPath().c_str(), 0755);
    EXPECT_EQ(services.Texts("message"),
              (std::vector<std::string>{"NilObject in SaveOpened", "NilObject in SaveMileage"}));
    if (failure != kFolderInTheWay) {
      EXPECT_EQ(ReadBytes(File("Mileage.vorn")), DoubleBytes(42));
      EXPECT_EQ(ReadBytes(File("List.vorn")), "");
      EXPECT_TRUE(Others("List.vorn").size() == 1u);  // the odometer file, no temporary files
    }
    testing_support::CloseAllWindows();
  }
}

// Temporary files that a write left when the program ended mid-write go at
// the next start; the data files themselves and other files stay.
TEST_F(DataFiles, StaleTemporaryFilesGoAtStart) {
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ASSERT_GT(gone, 0);
  ::waitpid(gone, nullptr, 0);
  const std::string pid = std::to_string(gone);
  WriteBytes(File("Mileage.vorn"), DoubleBytes(5));
  for (const std::string& name : {".List.vorn.tmp-" + pid + "-0", ".Mileage.vorn.tmp-" + pid + "-7",
                                 ".Settings.vorn.tmp-" + pid + "-2"})
    WriteBytes(DataFolderPath() / name, "half a file");
  WriteBytes(DataFolderPath() / "notes.txt", "mine");
  Window1& w = Window1::Instance();
  EXPECT_EQ(w.Miles, 5);
  std::vector<std::string> left = Others("Mileage.vorn");
  EXPECT_EQ(left, std::vector<std::string>{"notes.txt"});
}

TEST(ColorText, RoundTripsEveryComponent) {
  for (uint32_t hex : {0x000000u, 0x0000FFu, 0x123456u, 0xFFFFFFu, 0xA0B0C0u}) {
    const std::string text = datafiles::ColorText(Color::FromHex(hex));
    EXPECT_EQ(text.size(), 10u);
    EXPECT_EQ(datafiles::ColorFromText(text), Color::FromHex(hex)) << text;
  }
  for (const char* bad : {"", "&h", "&hG", "0000FF", "&h123456789", "&h12 34"})
    EXPECT_FALSE(datafiles::ColorFromText(bad).has_value()) << bad;
}

// --- Odometer ------------------------------------------------------------------

TEST_F(DataFiles, OdometerIsOneDoubleAndComesBackAtTheNextStart) {
  Window1& first = Window1::Instance();
  EXPECT_EQ(first.mileage()->Text(), "0000000000000000.00");
  first.Miles = 3725.5;
  first.Close();
  EXPECT_EQ(ReadBytes(File("Mileage.vorn")), DoubleBytes(3725.5));
  testing_support::CloseAllWindows();
  Window1& next = Window1::Instance();
  EXPECT_EQ(next.Miles, 3725.5);
  EXPECT_EQ(next.TotalPastSeconds, 3725.5);
  EXPECT_EQ(next.mileage()->Text(), "0000000000000062.05");
}

TEST_F(DataFiles, OdometerReaderTrustsNoValue) {
  struct Case {
    std::string bytes;
    double miles;
    const char* text;
    const char* message;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {DoubleBytes(0), 0, "0000000000000000.00", nullptr},
      {DoubleBytes(59.6), 59.6, "0000000000000000.59", nullptr},
      {DoubleBytes(nan), 0, "0000000000000000.00", nullptr},
      {DoubleBytes(inf), 0, "0000000000000000.00", nullptr},
      {DoubleBytes(-5), 0, "0000000000000000.00", nullptr},
      {DoubleBytes(1e16 + 120), 120, "0000000000000002.00", nullptr},
      {DoubleBytes(3725) + "trailing bytes", 3725, "0000000000000062.05", nullptr},
      {"", 0, "0000000000000000.00", nullptr},
      {"abc", 0, "0000000000000000.00", "Outbounds in OpenMiles"},
  };
  Window1& w = Window1::Instance();
  for (const Case& c : cases) {
    WriteBytes(File("Mileage.vorn"), c.bytes);
    w.Miles = w.TotalPastSeconds = 0;
    w.mileage()->SetText("0000000000000000.00");
    services.Clear();
    w.OpenMiles();
    EXPECT_EQ(w.Miles, c.miles);
    EXPECT_EQ(w.TotalPastSeconds, c.miles);
    EXPECT_EQ(w.mileage()->Text(), c.text);
    EXPECT_EQ(services.Texts("message"),
              c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
  }
}

TEST_F(DataFiles, OdometerTurnsOverAndCountsOn) {
  PlaybackState w;
  w.TotalPastSeconds = 1e16 - 10;
  std::vector<double> miles;
  for (double position : {4.0, 14.0, 16.0, 20.0}) {
    library::AdvanceMiles(w, position);
    miles.push_back(w.Miles);
  }
  EXPECT_EQ(miles, (std::vector<double>{1e16 - 6, 4, 6, 10}));
}

TEST_F(DataFiles, OdometerWriterLeavesTheOldFileWhenItCannotWrite) {
  WriteBytes(File("Mileage.vorn"), DoubleBytes(42));
  Window1& w = Window1::Instance();
  w.Miles = 99;
  {
    FileSizeLimit full(4);
    w.SaveMileage();
  }
  EXPECT_EQ(ReadBytes(File("Mileage.vorn")), DoubleBytes(42));
  EXPECT_TRUE(Others("Mileage.vorn").empty());
  w.SaveMileage();
  EXPECT_EQ(ReadBytes(File("Mileage.vorn")), DoubleBytes(99));
}

// --- Open list -----------------------------------------------------------------

class OpenListFile : public DataFiles {
 protected:
  void SetUp() override {
    DataFiles::SetUp();
    media_ = MusicPath() / "hand";
    for (const char* name : {"one.mp3", "two words.wav", "line\nbreak%.ogg"}) WriteBytes(media_ / name, "x");
  }
  std::string Ref(const char* name) const { return platform::FolderItem(media_ / name).GetSaveInfo(); }
  Window1& StartWithScansOff() {
    Window1& w = Window1::Instance();
    GLOBE::ScaniTunes = GLOBE::ScanVORN = false;
    return w;
  }

  fs::path media_;
};

TEST_F(OpenListFile, RecordsAreLengthAndBytesInArrayOrder) {
  Window1& w = StartWithScansOff();
  for (const char* name : {"two words.wav", "one.mp3", "one.mp3", "line\nbreak%.ogg"}) {
    auto song = std::make_shared<Songs>();
    song->Location = Ref(name);
    w.Extras.push_back(song);
  }
  w.SaveOpened();
  EXPECT_EQ(ReadBytes(File("List.vorn")), Record(Ref("two words.wav")) + Record(Ref("one.mp3")) +
                                              Record(Ref("one.mp3")) + Record(Ref("line\nbreak%.ogg")));
  EXPECT_EQ(Ref("line\nbreak%.ogg").find('\n'), std::string::npos);
  // A disk that fills up keeps the list as it was.
  const std::string written = ReadBytes(File("List.vorn"));
  w.Extras.resize(1);
  services.Clear();
  {
    FileSizeLimit full(6);
    w.SaveOpened();
  }
  EXPECT_EQ(services.Texts("message"), std::vector<std::string>{"NilObject in SaveOpened"});
  EXPECT_EQ(ReadBytes(File("List.vorn")), written);
  w.Extras.clear();
  w.SaveOpened();
  EXPECT_EQ(fs::file_size(File("List.vorn")), 0u);
  EXPECT_TRUE(Others("List.vorn").empty());
}

TEST_F(OpenListFile, StartUpRestoresExistingFilesInOrderAndDropsTheGone) {
  WriteBytes(File("Settings.vorn"), kSettingsBytes);  // no scans
  WriteBytes(File("List.vorn"), Record(Ref("two words.wav")) + Record(Ref("gone.mp3")) + Record(Ref("one.mp3")) +
                                    Record(Ref("line\nbreak%.ogg")));
  Window1& w = Window1::Instance();
  // The restored rows are titled with the file's name; sorted with the
  // empty sort key, they keep the file's order.
  EXPECT_EQ(Rows(*w.ListBox2()), (std::vector<Row>{{"two words.wav", "", Ref("two words.wav")},
                                                   {"one.mp3", "", Ref("one.mp3")},
                                                   {"line\nbreak%.ogg", "", Ref("line\nbreak%.ogg")}}));
  ASSERT_EQ(w.Extras.size(), 3u);
  EXPECT_EQ(w.Extras[1]->Name, "one.mp3");
  EXPECT_EQ(w.Extras[1]->Location, Ref("one.mp3"));
  EXPECT_TRUE(services.Texts("message").empty());
  w.SaveOpened();  // the gone file is left out
  EXPECT_EQ(ReadBytes(File("List.vorn")),
            Record(Ref("two words.wav")) + Record(Ref("one.mp3")) + Record(Ref("line\nbreak%.ogg")));
}

TEST_F(OpenListFile, DamagedFilesKeepTheRecordsBeforeTheDamage) {
  struct Case {
    const char* label;
    std::string bytes;
    size_t restored;
    bool message;
  };
  const std::string good = Record(Ref("one.mp3"));
  const Case cases[] = {
      {"truncated count", good + std::string("\x00\x00", 2), 1, true},
      {"truncated location", good + Int32Bytes(50) + "/abc", 1, true},
      {"negative count", good + Int32Bytes(-4) + good, 1, true},
      {"huge count", good + Int32Bytes(0x7FFFFFFF) + good, 1, true},
      {"not a reference", Record("file:///x") + Record("") + Record("relative") + good, 1, false},
      {"zero records", std::string(4000, '\0'), 0, false},
  };
  Window1& w = StartWithScansOff();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    WriteBytes(File("List.vorn"), c.bytes);
    w.Extras.clear();
    w.ListBox2()->DeleteAllRows();
    services.Clear();
    w.GetSavedOpened();
    EXPECT_EQ(w.Extras.size(), c.restored);
    EXPECT_EQ(w.ListBox2()->ListCount(), static_cast<int32_t>(c.restored));
    EXPECT_EQ(services.Texts("message"),
              c.message ? std::vector<std::string>{"Outbounds in SavedOpened"} : std::vector<std::string>{});
  }
}

TEST_F(OpenListFile, GarbageNeverRestoresMoreThanItHolds) {
  Window1& w = StartWithScansOff();
  std::mt19937 random(7);
  for (int round = 0; round < 50; ++round) {
    std::string bytes(static_cast<size_t>(random() % 300), '\0');
    for (char& b : bytes) b = static_cast<char>(random());
    WriteBytes(File("List.vorn"), bytes);
    w.Extras.clear();
    w.GetSavedOpened();
    EXPECT_LE(w.Extras.size(), bytes.size() / 5);
  }
}

}  // namespace
