// Binary and text streams: the exact bytes they write, how they read short
// or garbled files, and that replacing a file never leaves a broken one.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "OrdinaryUser.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/BinaryStream.h"
#include "platform/files/TextStream.h"

using platform::BinaryStream;
using platform::FolderItem;
using platform::TextInputStream;
using platform::TextOutputStream;

namespace {

class StreamTest : public ::testing::Test {
 protected:
  FolderItem File(const std::string& name) const { return Folder().Child(name); }
  FolderItem Folder() const { return FolderItem::FromQtPath(dir_.path()); }

  static std::string Contents(const FolderItem& file) {
    std::ifstream in(file.Path(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void Put(const FolderItem& file, const std::string& bytes) {
    std::ofstream(file.Path(), std::ios::binary) << bytes;
  }
  // Upper-case hex of the bytes, one blank between bytes.
  static std::string Hex(const std::string& bytes) {
    std::string out;
    char digits[4];
    for (const unsigned char b : bytes) {
      std::snprintf(digits, sizeof digits, out.empty() ? "%02X" : " %02X", b);
      out += digits;
    }
    return out;
  }
  std::string WrittenBytes(bool littleEndian, const std::function<void(BinaryStream&)>& write) const {
    const FolderItem file = File("values.bin");
    auto out = BinaryStream::Create(file);
    EXPECT_TRUE(out);
    out->SetLittleEndian(littleEndian);
    write(*out);
    EXPECT_TRUE(out->Close());
    return Contents(file);
  }

  QTemporaryDir dir_;
};

TEST_F(StreamTest, BinaryValuesHaveTheirExactBytesInBothOrders) {
  struct Case {
    const char* what;
    std::function<void(BinaryStream&)> write;
    std::string bigEndian;
    std::string littleEndian;
  };
  const std::vector<Case> cases = {
      {"Int32 5", [](BinaryStream& s) { s.WriteInt32(5); }, "00 00 00 05", "05 00 00 00"},
      {"Int32 -2", [](BinaryStream& s) { s.WriteInt32(-2); }, "FF FF FF FE", "FE FF FF FF"},
      {"Double 1.0", [](BinaryStream& s) { s.WriteDouble(1.0); }, "3F F0 00 00 00 00 00 00",
       "00 00 00 00 00 00 F0 3F"},
      {"Single -2.5", [](BinaryStream& s) { s.WriteSingle(-2.5f); }, "C0 20 00 00", "00 00 20 C0"},
      {"Booleans", [](BinaryStream& s) { s.WriteBoolean(true), s.WriteBoolean(false); }, "01 00", "01 00"},
      {"PString", [](BinaryStream& s) { s.WritePString("&h0000FF"); }, "08 26 68 30 30 30 30 46 46",
       "08 26 68 30 30 30 30 46 46"},
      {"raw bytes", [](BinaryStream& s) { s.Write(std::string("\0\xFF", 2)); }, "00 FF", "00 FF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Hex(WrittenBytes(false, c.write)), c.bigEndian);
    EXPECT_EQ(Hex(WrittenBytes(true, c.write)), c.littleEndian);
  }
}

TEST_F(StreamTest, BinaryValuesReadBackAsWritten) {
  const std::string longText(300, 'x');
  for (const bool little : {false, true}) {
    SCOPED_TRACE(little ? "little-endian" : "big-endian");
    const FolderItem file = File("round.bin");
    auto out = BinaryStream::Create(file);
    ASSERT_TRUE(out);
    out->SetLittleEndian(little);
    out->WriteInt32(INT32_MIN);
    out->WriteDouble(3725.25);
    out->WriteSingle(0.1f);
    out->WriteBoolean(true);
    out->WriteUInt8(200);
    out->WritePString(longText);
    out->WritePString("");
    out->Write("tail");
    EXPECT_EQ(out->Length(), 4 + 8 + 4 + 1 + 1 + 256 + 1 + 4);
    ASSERT_TRUE(out->Close());

    auto in = BinaryStream::Open(file);
    ASSERT_TRUE(in);
    in->SetLittleEndian(little);
    EXPECT_EQ(in->Length(), 279);
    EXPECT_EQ(in->ReadInt32(), INT32_MIN);
    EXPECT_EQ(in->ReadDouble(), 3725.25);
    EXPECT_EQ(in->ReadSingle(), 0.1f);
    EXPECT_EQ(in->ReadBoolean(), true);
    EXPECT_EQ(in->ReadUInt8(), 200);
    EXPECT_EQ(in->ReadPString(), longText.substr(0, 255));  // cut to what one length byte can say
    EXPECT_EQ(in->ReadPString(), "");
    EXPECT_FALSE(in->Eof());
    EXPECT_EQ(in->Read(4), "tail");
    EXPECT_TRUE(in->Eof());
    EXPECT_TRUE(in->Close());
  }
}

TEST_F(StreamTest, AnyNonZeroByteReadsAsTrue) {
  const FolderItem file = File("flags.bin");
  Put(file, std::string("\x00\x01\x7F\xFF", 4));
  auto in = BinaryStream::Open(file);
  ASSERT_TRUE(in);
  EXPECT_EQ(in->ReadBoolean(), false);
  EXPECT_EQ(in->ReadBoolean(), true);
  EXPECT_EQ(in->ReadBoolean(), true);
  EXPECT_EQ(in->ReadBoolean(), true);
}

TEST_F(StreamTest, EveryReadFailsCleanlyOnShortInput) {
  struct Case {
    const char* what;
    std::string bytes;
    std::function<bool(BinaryStream&)> readFails;
  };
  const std::vector<Case> cases = {
      {"Int32 from 3 bytes", "\x01\x02\x03", [](BinaryStream& s) { return !s.ReadInt32(); }},
      {"Double from 7 bytes", "1234567", [](BinaryStream& s) { return !s.ReadDouble(); }},
      {"Single from 2 bytes", "12", [](BinaryStream& s) { return !s.ReadSingle(); }},
      {"Boolean from nothing", "", [](BinaryStream& s) { return !s.ReadBoolean(); }},
      {"UInt8 from nothing", "", [](BinaryStream& s) { return !s.ReadUInt8(); }},
      {"PString longer than the file", "\x05" "ab", [](BinaryStream& s) { return !s.ReadPString(); }},
      {"negative byte count", "abcd", [](BinaryStream& s) { return !s.Read(-1); }},
      {"huge byte count", "abcd", [](BinaryStream& s) { return !s.Read(int64_t{1} << 40); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FolderItem file = File("short.bin");
    Put(file, c.bytes);
    auto in = BinaryStream::Open(file);
    ASSERT_TRUE(in);
    EXPECT_TRUE(c.readFails(*in));
    EXPECT_TRUE(in->Eof());
    EXPECT_EQ(in->Position(), in->Length());
    EXPECT_FALSE(in->ReadInt32());  // and stays at the end
  }
}

TEST_F(StreamTest, ReaderKeepsWhatWasReadBeforeTheFileEnds) {
  // A settings-like file cut after its second field.
  const FolderItem file = File("cut.bin");
  Put(file, std::string("\x01\x00\x08&h00", 6));
  bool scanA = false, scanB = true;
  std::string colour = "default";
  auto in = BinaryStream::Open(file);
  ASSERT_TRUE(in);
  if (auto v = in->ReadBoolean()) scanA = *v;
  if (auto v = in->ReadBoolean()) scanB = *v;
  if (auto v = in->ReadPString()) colour = *v;
  EXPECT_TRUE(scanA);
  EXPECT_FALSE(scanB);
  EXPECT_EQ(colour, "default");
  EXPECT_TRUE(in->Eof());
}

TEST_F(StreamTest, CountedRecordLoopEndsOnGarbage) {
  // Records of a 32-bit count and that many bytes, read until the end: garbage
  // counts (negative, larger than the file) must end the loop, not hang it.
  const std::vector<std::string> garbage = {
      std::string("\x00\x00\x00\x02" "ab" "\xFF\xFF\xFF\xFF" "zz", 10),
      std::string("\x7F\xFF\xFF\xFF" "x", 5),
      std::string("\x00\x00", 2),
      std::string(4096, '\xA5'),
  };
  for (const std::string& bytes : garbage) {
    const FolderItem file = File("list.bin");
    Put(file, bytes);
    auto in = BinaryStream::Open(file);
    ASSERT_TRUE(in);
    int records = 0;
    while (!in->Eof() && records < 100) {
      const auto n = in->ReadInt32();
      if (n && in->Read(*n)) ++records;
    }
    EXPECT_TRUE(in->Eof());
    EXPECT_LT(records, 100);
  }
}

TEST_F(StreamTest, OpenReportsWhatCannotBeRead) {
  int error = 0;
  EXPECT_FALSE(BinaryStream::Open(File("missing.bin"), &error));
  EXPECT_EQ(error, ENOENT);
  EXPECT_FALSE(BinaryStream::Open(Folder(), &error));
  EXPECT_EQ(error, EISDIR);
  EXPECT_FALSE(BinaryStream::Open(FolderItem(), &error));
  EXPECT_FALSE(TextInputStream::Open(File("missing.txt"), &error));
  EXPECT_EQ(error, ENOENT);
  EXPECT_FALSE(BinaryStream::Create(Folder().Child("no folder").Child("x.bin"), &error));
  EXPECT_EQ(error, ENOENT);
  EXPECT_FALSE(TextOutputStream::Create(FolderItem(), &error));
}

TEST_F(StreamTest, CreateReplacesTheFileOnlyWhenClosed) {
  const FolderItem file = File("Settings.bin");
  Put(file, "old content");
  {
    auto out = BinaryStream::Create(file);
    ASSERT_TRUE(out);
    out->Write("new");
    EXPECT_EQ(Contents(file), "old content");  // nothing changes before Close
  }  // dropped without Close
  EXPECT_EQ(Contents(file), "old content");

  auto out = BinaryStream::Create(file);
  ASSERT_TRUE(out);
  out->Write("new");
  EXPECT_TRUE(out->Close());
  EXPECT_TRUE(out->Close());
  EXPECT_EQ(Contents(file), "new");
  EXPECT_EQ(Folder().Count(), 1);  // no temporary file is left behind
}

TEST_F(StreamTest, FailedWriteLeavesTheOldFileIntact) {
  // A file-size limit makes writes fail the way a full disk does.
  const FolderItem file = File("List.bin");
  Put(file, "old records");
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto savedHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit limited = saved;
  limited.rlim_cur = 100 * 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);

  auto binary = BinaryStream::Create(file);
  auto text = TextOutputStream::Create(file);
  const std::string chunk(64 * 1024, 'x');
  for (int i = 0; i < 4; ++i) {
    if (binary) binary->Write(chunk);
    if (text) text->WriteLine(chunk);
  }
  const bool binaryClosed = binary && binary->Close();
  const bool textClosed = text && text->Close();

  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, savedHandler);
  ASSERT_TRUE(binary && text);
  EXPECT_FALSE(binaryClosed);
  EXPECT_EQ(binary->ErrorCode(), EFBIG);
  EXPECT_FALSE(textClosed);
  EXPECT_EQ(text->ErrorCode(), EFBIG);
  EXPECT_EQ(Contents(file), "old records");
  EXPECT_EQ(Folder().Count(), 1);
}

TEST_F(StreamTest, ReadOnlyFolderRefusesCreateAndKeepsTheFile) {
  if (testing_support::RanAsOrdinaryUser()) return;  // permissions do not bind root
  const FolderItem file = File("Mileage.bin");
  Put(file, "12345678");
  ASSERT_EQ(chmod(Folder().Path().c_str(), 0555), 0);
  int error = 0;
  EXPECT_FALSE(BinaryStream::Create(file, &error));
  EXPECT_EQ(error, EACCES);
  chmod(Folder().Path().c_str(), 0755);
  EXPECT_EQ(Contents(file), "12345678");
}

// The new file keeps the old one's mode, but its owner may always read and
// write it: a copy of a mode that locked the owner out would lose the file's
// content at every later start.
TEST_F(StreamTest, ReplacedFileKeepsItsModeButNeverLocksItsOwnerOut) {
  const struct {
    mode_t before, after;
  } cases[] = {{0644, 0644}, {0640, 0640}, {0600, 0600}, {0604, 0604}, {0400, 0600}, {0200, 0600}, {0000, 0600},
               {0044, 0644}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.before));
    const FolderItem file = File("List.bin");
    Put(file, "old");
    ASSERT_EQ(chmod(file.Path().c_str(), c.before), 0);
    auto out = BinaryStream::Create(file);
    ASSERT_TRUE(out);
    out->Write("new");
    ASSERT_TRUE(out->Close());
    struct stat st {};
    ASSERT_EQ(stat(file.Path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.after);
    chmod(file.Path().c_str(), 0644);
    EXPECT_EQ(Contents(file), "new");
  }
  // A new file under a umask that would take the owner's rights away.
  const mode_t umaskBefore = umask(0377);
  auto out = BinaryStream::Create(File("new.bin"));
  umask(umaskBefore);
  ASSERT_TRUE(out);
  ASSERT_TRUE(out->Close());
  struct stat st {};
  ASSERT_EQ(stat(File("new.bin").Path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
}

// Temporary files of a replacement that a process left behind when it ended
// mid-write go, whatever process number their names carry: the number may
// since have gone to another process (pid 1, the test's parent, this test).
// Those of a write under way in this process and every other file stay.
TEST_F(StreamTest, StaleTemporaryFilesOfATargetAreRemoved) {
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  ASSERT_GT(gone, 0);
  waitpid(gone, nullptr, 0);
  const std::string own = std::to_string(getpid());
  const FolderItem target = File("List.vorn");
  auto writing = BinaryStream::Create(target);  // this process's own, under way
  ASSERT_TRUE(writing);
  const std::vector<std::string> stale = {".List.vorn.tmp-" + std::to_string(gone) + "-3",
                                          ".List.vorn.tmp-" + own + "-12345", ".List.vorn.tmp-1-0",
                                          ".List.vorn.tmp-" + std::to_string(getppid()) + "-2"};
  const std::vector<std::string> kept = {".List.vorn.tmp-" + std::to_string(gone) + "-x",
                                         ".List.vorn.tmp-" + std::to_string(gone),
                                         ".Other.vorn.tmp-" + std::to_string(gone) + "-1", "List.vorn.tmp-5-5",
                                         "List.vorn"};
  for (const std::string& name : stale) Put(File(name), "part");
  for (const std::string& name : kept) Put(File(name), "keep");
  EXPECT_EQ(platform::AtomicFile::RemoveStale(target.Path()), 4);
  for (const std::string& name : stale) EXPECT_FALSE(File(name).Exists()) << name;
  for (const std::string& name : kept) EXPECT_TRUE(File(name).Exists()) << name;
  writing->Write("new");
  EXPECT_TRUE(writing->Close());
  EXPECT_EQ(Contents(target), "new");
}

// In a folder of files with names of the user's choosing, every target's
// stale temporary files go: hidden, named ".<name>.tmp-<pid>-<n>" and held by
// no write, whichever process now has that number. A write under way and
// anything not so named stay.
TEST_F(StreamTest, StaleTemporaryFilesOfEveryTargetInAFolderAreRemoved) {
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  ASSERT_GT(gone, 0);
  waitpid(gone, nullptr, 0);
  const std::string dead = std::to_string(gone), own = std::to_string(getpid());
  auto writing = TextOutputStream::Create(File("Road trip"));  // under way
  ASSERT_TRUE(writing);
  const std::vector<std::string> stale = {".Road trip.tmp-" + dead + "-3", ".never saved.tmp-" + dead + "-0",
                                          ".a.tmp-7.tmp-" + dead + "-1", ".Road trip.tmp-" + own + "-99999",
                                          ".Road trip.tmp-1-0", ".Old list.tmp-" + std::to_string(getppid()) + "-5"};
  const std::vector<std::string> kept = {"Road trip",
                                         ".tmp-" + dead + "-1",
                                         "..tmp-" + dead + "-1x",
                                         ".x.tmp-" + dead + "-",
                                         ".x.tmp--1",
                                         ".x.tmp-" + dead + "-2-",
                                         "x.tmp-" + dead + "-1",
                                         ".notes"};
  for (const std::string& name : stale) Put(File(name), "part");
  for (const std::string& name : kept) Put(File(name), "keep");
  ASSERT_EQ(mkdir(File(".folder.tmp-" + dead + "-4").Path().c_str(), 0700), 0);
  EXPECT_EQ(platform::AtomicFile::RemoveStaleInFolder(Folder().Path()), 6);
  for (const std::string& name : stale) EXPECT_FALSE(File(name).Exists()) << name;
  for (const std::string& name : kept) EXPECT_TRUE(File(name).Exists()) << name;
  EXPECT_TRUE(File(".folder.tmp-" + dead + "-4").Directory());
  writing->Write("new");
  EXPECT_TRUE(writing->Close());
  EXPECT_EQ(Contents(File("Road trip")), "new");
}

// A write under way keeps its temporary file from the start-up cleanup of
// every copy of the program, whatever process number the name carries: the
// writer holds the file locked until it is renamed. Once nothing holds it,
// it goes.
TEST_F(StreamTest, TemporaryFileOfAWriteUnderWayIsKept) {
  const FolderItem target = File("List.vorn");
  auto temporaries = [this] {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Folder().Path()))
      if (entry.path().filename().string().rfind(".List.vorn.tmp-", 0) == 0)
        names.push_back(entry.path().filename().string());
    return names;
  };

  // Another copy writing the same file, paused mid-write while this one
  // starts and cleans up.
  int ready[2], resume[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(resume), 0);
  const pid_t writer = fork();
  if (writer == 0) {
    auto out = BinaryStream::Create(target);
    if (out) out->Write("new");
    char byte = 0;
    if (write(ready[1], &byte, 1) != 1 || read(resume[0], &byte, 1) != 1) _exit(2);
    _exit(out && out->Close() ? 0 : 1);
  }
  ASSERT_GT(writer, 0);
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  const std::vector<std::string> writing = temporaries();
  ASSERT_EQ(writing.size(), 1u);
  EXPECT_EQ(writing[0].rfind(".List.vorn.tmp-" + std::to_string(writer) + "-", 0), 0u) << writing[0];
  EXPECT_EQ(platform::AtomicFile::RemoveStale(target.Path()), 0);
  EXPECT_EQ(platform::AtomicFile::RemoveStaleInFolder(Folder().Path()), 0);
  EXPECT_EQ(temporaries(), writing);
  ASSERT_EQ(write(resume[1], &byte, 1), 1);
  int status = 0;
  ASSERT_EQ(waitpid(writer, &status, 0), writer);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(Contents(target), "new");
  EXPECT_TRUE(temporaries().empty());
  for (const int fd : {ready[0], ready[1], resume[0], resume[1]}) close(fd);

  // A file held with the writer's lock, through another open file
  // description, stays whatever number its name carries: here this
  // process's own, which no write of it uses (a writer in another process
  // namespace may have the same number).
  const FolderItem held = File(".List.vorn.tmp-" + std::to_string(getpid()) + "-99999");
  Put(held, "part");
  const int fd = open(held.Path().c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(flock(fd, LOCK_EX), 0);
  EXPECT_EQ(platform::AtomicFile::RemoveStale(target.Path()), 0);
  EXPECT_EQ(platform::AtomicFile::RemoveStaleInFolder(Folder().Path()), 0);
  EXPECT_TRUE(held.Exists());
  close(fd);
  EXPECT_EQ(platform::AtomicFile::RemoveStale(target.Path()), 1);
  EXPECT_FALSE(held.Exists());
}

// Only a writer's exclusive lock holds the cleanup off. A leftover that
// something else holds shared (another copy's cleanup looking at it at the
// same moment, a backup reading it) still goes: the cleanup takes a shared
// lock itself, which is also the one lock a file system that carries flock
// out with byte-range locks (NFS) grants on a file opened only for reading.
TEST_F(StreamTest, LeftoverHeldSharedIsRemoved) {
  const FolderItem target = File("List.vorn");
  const FolderItem left = File(".List.vorn.tmp-1-7");
  Put(left, "part");
  const int fd = open(left.Path().c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(flock(fd, LOCK_SH), 0);
  EXPECT_EQ(platform::AtomicFile::RemoveStale(target.Path()), 1);
  EXPECT_FALSE(left.Exists());
  close(fd);
}

TEST_F(StreamTest, ReadLineAcceptsEveryLineEnd) {
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"", {}},
      {"a", {"a"}},
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\n\n", {"a", ""}},
      {"\r\n\r\n", {"", ""}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},
      {std::string("t\tab\xFF\0z\n", 8), {std::string("t\tab\xFF\0z", 7)}},
      {std::string(65535, 'x') + "\r\ny", {std::string(65535, 'x'), "y"}},  // CR LF across a read chunk
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes.substr(0, 20));
    const FolderItem file = File("lines.txt");
    Put(file, c.bytes);
    auto in = TextInputStream::Open(file);
    ASSERT_TRUE(in);
    std::vector<std::string> lines;
    while (!in->Eof() && lines.size() < 10) lines.push_back(in->ReadLine());
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(in->ReadLine(), "");  // empty at the end
  }
}

TEST_F(StreamTest, OverlongLineIsCutAndTheNextLinesStayInStep) {
  const FolderItem file = File("long.txt");
  Put(file, "abcdefgh\r\nxy\nabcd\n");
  auto in = TextInputStream::Open(file);
  ASSERT_TRUE(in);
  in->SetMaxLineLength(4);
  EXPECT_EQ(in->ReadLine(), "abcd");
  EXPECT_EQ(in->ReadLine(), "xy");
  EXPECT_EQ(in->ReadLine(), "abcd");
  EXPECT_TRUE(in->Eof());
}

TEST_F(StreamTest, TextWrittenLineByLineReadsBack) {
  const FolderItem file = File("My List");
  Put(file, "an older, longer playlist\n\n\n\n");
  const std::vector<std::string> lines = {"Artist - Title", "", "/music/caf\xC3\xA9 \xFF.mp3", "file://localhost/a%20b"};
  auto out = TextOutputStream::Create(file);
  ASSERT_TRUE(out);
  for (const std::string& line : lines) out->WriteLine(line);
  ASSERT_TRUE(out->Close());
  EXPECT_EQ(Contents(file), "Artist - Title\n\n/music/caf\xC3\xA9 \xFF.mp3\nfile://localhost/a%20b\n");

  auto in = TextInputStream::Open(file);
  ASSERT_TRUE(in);
  std::vector<std::string> read;
  while (!in->Eof()) read.push_back(in->ReadLine());
  EXPECT_EQ(read, lines);

  auto again = TextInputStream::Open(file);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->ReadLine(), "Artist - Title");
  EXPECT_EQ(again->ReadAll(), Contents(file).substr(15));
  EXPECT_TRUE(again->Eof());
}

TEST_F(StreamTest, DelimiterCanBeChosen) {
  const FolderItem file = File("crlf.txt");
  auto out = TextOutputStream::Create(file);
  ASSERT_TRUE(out);
  EXPECT_EQ(out->Delimiter(), platform::EndOfLine());
  out->SetDelimiter("\r\n");
  out->WriteLine("a");
  out->Write("b");
  ASSERT_TRUE(out->Close());
  EXPECT_EQ(Contents(file), "a\r\nb");
}

}  // namespace
