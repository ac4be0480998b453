// Files opened by hand with the OPEN key, the two delete keys, and the delete
// confirmation window between them.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <functional>

#include "LibraryTestSupport.h"
#include "SilentWav.h"
#include "WindowFixture.h"
#include "app/Globe.h"
#include "app/Window1.h"
#include "library/AskWind.h"
#include "library/Songs.h"
#include "platform/controls/Label.h"
#include "platform/controls/Listbox.h"
#include "platform/controls/Oval.h"
#include "platform/controls/RoundRectangle.h"

namespace {

using namespace library_test;
using platform::Color;
using platform::RGB;
using testing_support::SilentWav;

// One open-list record is the location's length as a big-endian 32-bit integer followed by its
// bytes; a 10-byte location gives 00 00 00 0A and then the location.
std::string Record(const std::string& location) {
  return Int32Bytes(static_cast<int32_t>(location.size())) + location;
}

// Answers the confirmation window as the user would, by pressing and
// releasing one of its keys, while it is in scope. `meanwhile` runs while
// the window is open, before the answer.
class Answer {
 public:
  // Installs a modal runner that counts each showing, runs meanwhile, then presses and releases
  // Yes or No on the shown AskWind; the previous runner is kept for the destructor.
  explicit Answer(bool yes, std::function<void()> meanwhile = {}) {
    previous_ = platform::Window::SetModalRunner([this, yes, meanwhile](platform::Window& shown) {
      ++shown_;
      if (meanwhile) meanwhile();
      // A dynamic_cast to a reference throws std::bad_cast if a window other than AskWind is shown
      // modally.
      auto& ask = dynamic_cast<AskWind&>(shown);
      platform::RoundRectangle& key = yes ? *ask.Yesbtn() : *ask.NoBtn();
      key.Press(1, 1);
      key.Release(1, 1);
    });
  }
  // Restores the earlier runner when the Answer leaves scope; because the runner captures this,
  // the Answer must stay alive while it can be shown.
  ~Answer() { platform::Window::SetModalRunner(previous_); }
  int Shown() const { return shown_; }

 private:
  platform::Window::ModalRunner previous_;
  int shown_ = 0;
};

class HandFiles : public MainWindowTest {
 protected:
  void SetUp() override {
    ClearHome();
    media_ = MusicPath() / "elsewhere";
    WriteBytes(media_ / "song.wav", SilentWav());
    WriteBytes(media_ / "notes.doc", "not media");
    // Scans off, voice off: the window starts with an empty list.
    WriteBytes(DataFolderPath() / "Settings.vorn", std::string("\x00\x00\x0A&h000000FF\x00\x01\x00\x00", 17));
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    ClearHome();
  }
  fs::path ListFile() const { return DataFolderPath() / "List.vorn"; }
  // The app stores a file as its FolderItem save info, so expected rows and records are built the
  // same way.
  std::string Ref(const std::string& name) const { return platform::FolderItem(media_ / name).GetSaveInfo(); }
  void Open(Window1& w, std::optional<std::string> answer) {
    // Queues the path the file dialog will return; nullopt means no file was chosen.
    services.fileAnswers.push_back(std::move(answer));
    // The OPEN key is white while held and grey after release.
    ASSERT_TRUE(w.Openbtn()->Press(2, 2));
    EXPECT_EQ(w.Openbtn()->FillColor(), RGB(255, 255, 255));
    w.Openbtn()->Release(2, 2);
    EXPECT_EQ(w.Openbtn()->FillColor(), RGB(153, 153, 153));
  }

  fs::path media_;
};

TEST_F(HandFiles, CancelledOrMissingChoiceChangesNothing) {
  Window1& w = Window1::Instance();
  Open(w, std::nullopt);
  Open(w, (media_ / "no such file.mp3").string());
  // Both presses showed the open dialog, each recorded as "any".
  EXPECT_EQ(services.Texts("open-dialog"), (std::vector<std::string>{"any", "any"}));
  EXPECT_EQ(w.ListBox2()->ListCount(), 0);
  EXPECT_TRUE(w.Extras.empty());
  // Nothing was opened, so the open-list file is not even created.
  EXPECT_FALSE(fs::exists(ListFile()));
}

TEST_F(HandFiles, OpeningAddsSelectsPlaysAndRemembers) {
  Window1& w = Window1::Instance();
  w.ListBox2()->AddRow(std::vector<std::string>{"", "earlier", "", "/x"});
  // Opening the same file twice adds two rows and two records; each new row is selected and
  // becomes the current song, row 1 and then row 2, after the "earlier" row.
  for (int time = 1; time <= 2; ++time) {
    Open(w, (media_ / "song.wav").string());
    ASSERT_EQ(w.ListBox2()->ListCount(), 1 + time);
    // A hand-opened row has the file name in column 1 and leaves column 2 empty.
    EXPECT_EQ(Rows(*w.ListBox2()).back(), (Row{"song.wav", "", Ref("song.wav")}));
    EXPECT_EQ(w.ListBox2()->ListIndex(), time);
    EXPECT_EQ(w.CurrentSong, time);
  }
  ASSERT_EQ(w.Extras.size(), 2u);
  EXPECT_EQ(w.Extras[0]->Name, "song.wav");
  EXPECT_EQ(w.Extras[0]->Artist, "song.wav");
  EXPECT_EQ(w.Extras[0]->Location, Ref("song.wav"));
  // The open-list file holds one length-prefixed record per open, in order.
  EXPECT_EQ(ReadBytes(ListFile()), Record(Ref("song.wav")) + Record(Ref("song.wav")));
  EXPECT_TRUE(services.Texts("alert").empty());
}

TEST_F(HandFiles, ARejectedFileLosesItsRowButComesBackAtTheNextStart) {
  Window1& w = Window1::Instance();
  w.ListBox2()->AddRow(std::vector<std::string>{"", "earlier", "", "/x"});
  // notes.doc is not media: its row is removed and an alert shown, yet its record is still
  // written.
  Open(w, (media_ / "notes.doc").string());
  EXPECT_EQ(Titles(*w.ListBox2()), std::vector<std::string>{"earlier"});
  EXPECT_EQ(services.Texts("alert").size(), 1u);
  // CurrentSong still points at row 1, where the rejected row stood.
  EXPECT_EQ(w.CurrentSong, 1);
  EXPECT_EQ(ReadBytes(ListFile()), Record(Ref("notes.doc")));

  // Closing every window and asking for the instance again builds a new main window, which reads
  // the open-list file at start-up.
  testing_support::CloseAllWindows();
  Window1& next = Window1::Instance();
  // The restored row comes from the record alone, so the file that was rejected before is listed
  // again.
  EXPECT_EQ(Rows(*next.ListBox2()), (std::vector<Row>{{"notes.doc", "", Ref("notes.doc")}}));
  ASSERT_EQ(next.Extras.size(), 1u);
  EXPECT_EQ(next.Extras[0]->Name, "notes.doc");
}

// --- Deleting ------------------------------------------------------------------

class Deleting : public HandFiles {
 protected:
  // Rows: 0 "a.mp3" and 1 "b.mp3" from the music folder, 2 "song.wav" and 3
  // "notes.doc" opened by hand (song.wav twice in Extras), 4 a music-folder
  // file also called "song.wav". The open-list file is not written yet.
  Window1& Prepare() {
    Window1& w = Window1::Instance();
    // A music-folder file with the same name as the hand-opened one, used for row 4.
    WriteBytes(MusicPath() / "VORN" / "song.wav", SilentWav());
    auto add = [&](const std::string& title, const std::string& location) {
      w.ListBox2()->AddRow(std::vector<std::string>{"", title, "", location});
    };
    add("a.mp3", "/music/a.mp3");
    add("b.mp3", "/music/b.mp3");
    add("song.wav", Ref("song.wav"));
    add("notes.doc", Ref("notes.doc"));
    add("song.wav", platform::FolderItem(MusicPath() / "VORN" / "song.wav").GetSaveInfo());
    // Extras holds song.wav twice, so deleting it must drop both records.
    for (const char* name : {"song.wav", "notes.doc", "song.wav"}) {
      auto song = std::make_shared<Songs>();
      song->Name = name;
      song->Location = Ref(name);
      w.Extras.push_back(song);
    }
    // Lights the panel oval so that each test can see a delete reset it.
    w.Oval1(1)->SetFillColor(RGB(255, 255, 255));
    return w;
  }
  void Press(platform::RoundRectangle& key, Color pressed) {
    ASSERT_TRUE(key.Press(1, 1));
    EXPECT_EQ(key.FillColor(), pressed);
    key.Release(1, 1);
  }
  void ExpectPanelResetAndNoAnswerLeft(Window1& w) {
    // After every delete, answered or not, the oval is back to dark green and DeleteIt is cleared
    // for the next question.
    EXPECT_EQ(w.Oval1(1)->FillColor(), RGB(64, 128, 0));
    EXPECT_FALSE(GLOBE::DeleteIt);
  }
};

TEST_F(Deleting, CancelRemovesAndWritesNothing) {
  Window1& w = Prepare();
  w.ListBox2()->SetListIndex(2);
  // With every row checked and row 2 selected, the No answer is the only reason nothing goes.
  for (int i = 0; i < 5; ++i) w.ListBox2()->SetCellCheck(i, 0, true);
  Answer no(false);
  Press(*w.DeleteBtn(), RGB(255, 128, 0));
  // After release, DELETE takes its darker orange.
  EXPECT_EQ(w.DeleteBtn()->FillColor(), RGB(190, 91, 0));
  ExpectPanelResetAndNoAnswerLeft(w);
  // Relit so that the second key's reset can be seen too.
  w.Oval1(1)->SetFillColor(RGB(255, 255, 255));
  Press(*w.DeleteSelectBtn(), RGB(255, 255, 255));
  EXPECT_EQ(w.DeleteSelectBtn()->FillColor(), RGB(179, 179, 179));
  ExpectPanelResetAndNoAnswerLeft(w);
  // The window was shown once for each key.
  EXPECT_EQ(no.Shown(), 2);
  EXPECT_EQ(w.ListBox2()->ListCount(), 5);
  EXPECT_EQ(w.Extras.size(), 3u);
  EXPECT_FALSE(fs::exists(ListFile()));
}

TEST_F(Deleting, DeleteWithoutSelectionOrRecordWritesNothing) {
  Window1& w = Prepare();
  Answer yes(true);
  // No row is selected yet, so even a Yes removes nothing.
  Press(*w.DeleteBtn(), RGB(255, 128, 0));
  EXPECT_EQ(w.ListBox2()->ListCount(), 5);
  ExpectPanelResetAndNoAnswerLeft(w);
  // A music-folder row: only the row goes.
  w.ListBox2()->SetListIndex(1);
  Press(*w.DeleteBtn(), RGB(255, 128, 0));
  EXPECT_EQ(Titles(*w.ListBox2()), (std::vector<std::string>{"a.mp3", "song.wav", "notes.doc", "song.wav"}));
  EXPECT_EQ(w.Extras.size(), 3u);
  // Row 1 has no record in Extras, so the open-list file is not written.
  EXPECT_FALSE(fs::exists(ListFile()));
  ExpectPanelResetAndNoAnswerLeft(w);
}

TEST_F(Deleting, DeleteForgetsEveryRecordOfTheRowsFileAndOnlyThose) {
  Window1& w = Prepare();
  Answer yes(true);
  // The music-folder "song.wav" shares the title, not the file.
  w.ListBox2()->SetListIndex(4);
  Press(*w.DeleteBtn(), RGB(255, 128, 0));
  // Records are not matched by title: removing the music-folder song.wav leaves all three records.
  EXPECT_EQ(w.Extras.size(), 3u);
  EXPECT_FALSE(fs::exists(ListFile()));
  // The hand-opened "song.wav": both its records go, and the file is written.
  w.ListBox2()->SetListIndex(2);
  Press(*w.DeleteBtn(), RGB(255, 128, 0));
  // Only the selected row leaves the list, while both Extras records with its location go.
  EXPECT_EQ(Titles(*w.ListBox2()), (std::vector<std::string>{"a.mp3", "b.mp3", "notes.doc"}));
  ASSERT_EQ(w.Extras.size(), 1u);
  EXPECT_EQ(w.Extras[0]->Name, "notes.doc");
  // The rewritten file holds the one remaining record.
  EXPECT_EQ(ReadBytes(ListFile()), Record(Ref("notes.doc")));
  ExpectPanelResetAndNoAnswerLeft(w);
  // No file on disk is touched.
  EXPECT_TRUE(fs::exists(media_ / "song.wav") && fs::exists(MusicPath() / "VORN" / "song.wav"));
}

TEST_F(Deleting, DeleteSelectRemovesTheCheckedRowsAndRewritesTheList) {
  Window1& w = Prepare();
  // Rows 5 to 8, titled x5 to x8, with no records.
  for (int i = 0; i < 4; ++i) w.ListBox2()->AddRow(std::vector<std::string>{"", "x" + std::to_string(i + 5), "", "/m/x"});
  // Rows 2 and 3 are the two hand-opened files and row 7 is "x7".
  for (int row : {2, 3, 7}) w.ListBox2()->SetCellCheck(row, 0, true);
  // CurrentSong is expected to stay 6 even though rows before it go.
  w.CurrentSong = 6;
  Answer yes(true);
  Press(*w.DeleteSelectBtn(), RGB(255, 255, 255));
  EXPECT_EQ(Titles(*w.ListBox2()), (std::vector<std::string>{"a.mp3", "b.mp3", "song.wav", "x5", "x6", "x8"}));
  EXPECT_TRUE(w.Extras.empty());
  // With no record left, the file is written empty rather than removed.
  EXPECT_EQ(fs::file_size(ListFile()), 0u);
  EXPECT_EQ(w.CurrentSong, 6);
  EXPECT_EQ(w.DeleteSelectBtn()->FillColor(), RGB(179, 179, 179));
  ExpectPanelResetAndNoAnswerLeft(w);

  // Nothing checked: nothing removed, the list written all the same.
  fs::remove(ListFile());
  auto song = std::make_shared<Songs>();
  song->Location = Ref("notes.doc");
  w.Extras.push_back(song);
  Press(*w.DeleteSelectBtn(), RGB(255, 255, 255));
  EXPECT_EQ(w.ListBox2()->ListCount(), 6);
  EXPECT_EQ(ReadBytes(ListFile()), Record(Ref("notes.doc")));
  EXPECT_EQ(yes.Shown(), 2);
}

// While the window is open a track ends: the next row is selected, and a row
// that could not be played is removed. The keys delete the rows the user
// chose when releasing them, and only those.
TEST_F(Deleting, DeleteKeysTakeTheRowsChosenBeforeTheWindowShows) {
  Window1& w = Prepare();
  platform::Listbox& list = *w.ListBox2();
  // Rows: a.mp3, b.mp3, song.wav (by hand), notes.doc (by hand), song.wav.
  auto trackEnds = [&] {
    // Selects row 1, removes row 0 and then selects row 2, as when a track ends while the window
    // is open.
    list.SetListIndex(1);
    list.RemoveRow(0);
    list.SetListIndex(2);
  };
  // Row 2, the hand-opened song.wav, is the row chosen at the release.
  list.SetListIndex(2);
  {
    Answer yes(true, trackEnds);
    Press(*w.DeleteBtn(), RGB(255, 128, 0));
  }
  // The hand-opened song.wav goes, not notes.doc, which was selected while the window was open.
  EXPECT_EQ(Titles(list), (std::vector<std::string>{"b.mp3", "notes.doc", "song.wav"}));
  ASSERT_EQ(w.Extras.size(), 1u);
  EXPECT_EQ(w.Extras[0]->Name, "notes.doc");
  // Three rows are left and the count label follows.
  EXPECT_EQ(w.TotalMedia()->Text(), "000003");

  // DELETE SELECT: the rows checked at the release, not those checked or
  // unchecked while the window is open.
  list.SetCellCheck(1, 0, true);  // notes.doc
  list.SetCellCheck(2, 0, true);  // song.wav (music folder)
  {
    Answer yes(true, [&] {
      list.SetCellCheck(2, 0, false);
      list.SetCellCheck(0, 0, true);
      // Rows before this are b.mp3 (0), notes.doc (1) and song.wav (2): the box of b.mp3 is ticked
      // and song.wav is removed while the question is open.
      list.RemoveRow(2);
    });
    Press(*w.DeleteSelectBtn(), RGB(255, 255, 255));
  }
  // b.mp3, checked only while the window was open, stays; notes.doc goes, and song.wav was already
  // removed inside the window.
  EXPECT_EQ(Titles(list), (std::vector<std::string>{"b.mp3"}));
  EXPECT_TRUE(w.Extras.empty());
  // notes.doc's record goes, leaving an empty file.
  EXPECT_EQ(fs::file_size(ListFile()), 0u);
  EXPECT_EQ(w.TotalMedia()->Text(), "000001");
}

// 20,000 checked rows at the top of 70,000 go in one pass: the list tells
// its view once (bench_delete_select times it). The count follows.
TEST_F(Deleting, DeleteSelectRemovesAllCheckedRowsInOnePass) {
  Window1& w = Window1::Instance();
  platform::Listbox& list = *w.ListBox2();
  for (int i = 0; i < 70000; ++i)
    list.AddRow(std::vector<std::string>{"", "t" + std::to_string(i), "", "/music/" + std::to_string(i)});
  for (int i = 0; i < 20000; ++i) list.SetCellCheck(i, 0, true);
  // Every fourth row from 30000 on adds 10000 more checked rows, so 30000 go and 40000 stay.
  for (int i = 30000; i < 70000; i += 4) list.SetCellCheck(i, 0, true);
  // Row 25000 is unchecked and must stay selected after the rows above it go.
  list.SetListIndex(25000);
  int told = 0;
  QAbstractItemModel* model = list.findChild<QAbstractItemView*>()->model();
  // Both kinds of model signal count, so a single removal pass leaves told at 1.
  QObject::connect(model, &QAbstractItemModel::rowsRemoved, [&] { ++told; });
  QObject::connect(model, &QAbstractItemModel::modelReset, [&] { ++told; });
  Answer yes(true);
  Press(*w.DeleteSelectBtn(), RGB(255, 255, 255));
  EXPECT_EQ(told, 1);
  ASSERT_EQ(list.ListCount(), 40000);
  EXPECT_EQ(list.Cell(0, 1), "t20000");
  // Rows 0 to 9999 are now t20000 to t29999; t30000 was checked, so row 10000 is t30001.
  EXPECT_EQ(list.Cell(10000, 1), "t30001");
  // The selection moves with its row, from index 25000 to index 5000.
  EXPECT_EQ(list.Cell(list.ListIndex(), 1), "t25000");
  EXPECT_EQ(w.TotalMedia()->Text(), "040000");
}

// --- The confirmation window ------------------------------------------------------

class Confirmation : public MainWindowTest {
 protected:
  void SetUp() override {
    // Voice is on so that the window's speech is recorded, and DeleteIt starts false so each test
    // sees only what the keys set.
    GLOBE::VoiceOn = true;
    GLOBE::DeleteIt = false;
  }
};

TEST_F(Confirmation, DesignTextsAndColours) {
  AskWind& ask = AskWind::Instance();
  EXPECT_EQ(ask.Width(), 356);
  EXPECT_EQ(ask.Height(), 106);
  EXPECT_EQ(ask.Title(), "Untitled");
  EXPECT_EQ(ask.BackColor(), Color::FromHex(0x4C4C4C));
  EXPECT_FALSE(ask.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(ask.isModal());

  struct LabelCase {
    platform::Label* label;
    const char* text;
    Color color;
    double size;
    QRect rect;
  };
  for (const LabelCase& c : {LabelCase{ask.StaticText1(), "Are you sure you want me to delete ?",
                                       Color::FromHex(0xFFFFFF), 12, QRect(2, 27, 347, 26)},
                             LabelCase{ask.StaticText2(), "CANCEL", Color(), 11, QRect(79, 63, 44, 20)},
                             LabelCase{ask.StaticText3(), "YES", Color(), 11, QRect(222, 64, 44, 20)}}) {
    ASSERT_NE(c.label, nullptr);
    EXPECT_EQ(c.label->Text(), c.text);
    EXPECT_EQ(c.label->TextColor(), c.color) << c.text;
    EXPECT_EQ(c.label->TextSize(), c.size) << c.text;
    EXPECT_EQ(c.label->TextAlign(), 1) << c.text;
    EXPECT_EQ(c.label->TextFont(), "System") << c.text;
    EXPECT_EQ(c.label->geometry(), c.rect) << c.text;
  }
  EXPECT_EQ(ask.NoBtn()->FillColor(), Color::FromHex(0x9B0000));
  EXPECT_EQ(ask.NoBtn()->geometry(), QRect(79, 55, 44, 36));
  EXPECT_EQ(ask.Yesbtn()->FillColor(), Color::FromHex(0x006F00));
  EXPECT_EQ(ask.Yesbtn()->geometry(), QRect(222, 55, 44, 36));
  for (platform::RoundRectangle* key : {ask.NoBtn(), ask.Yesbtn()}) {
    EXPECT_EQ(key->BorderColor(), Color::FromHex(0x666666));
    EXPECT_EQ(key->BorderWidth(), 1);
    EXPECT_EQ(key->OvalWidth(), 16);
  }
  // Creating the window has already spoken its question once.
  EXPECT_EQ(services.Texts("speech"), std::vector<std::string>{"Are you sure you want me to delete ?"});
}

TEST_F(Confirmation, CancelSpeaksAtThePressAndAnswersNo) {
  // Setting DeleteIt first shows that Cancel clears it.
  GLOBE::DeleteIt = true;
  AskWind& ask = AskWind::Instance();
  services.Clear();
  ASSERT_TRUE(ask.NoBtn()->Press(1, 1));
  EXPECT_EQ(ask.NoBtn()->FillColor(), RGB(255, 0, 0));
  // Cancel speaks at the press, before the release.
  EXPECT_EQ(services.Texts("speech"), std::vector<std::string>{"Ok, delete canceled."});
  ask.NoBtn()->Release(1, 1);
  EXPECT_EQ(ask.NoBtn()->FillColor(), RGB(156, 0, 0));
  EXPECT_FALSE(GLOBE::DeleteIt);
  EXPECT_TRUE(ask.IsClosed());
  // The release adds no further speech.
  EXPECT_EQ(services.Texts("speech").size(), 1u);
}

TEST_F(Confirmation, YesSpeaksAtTheReleaseAndAnswersYes) {
  AskWind& ask = AskWind::Instance();
  services.Clear();
  ASSERT_TRUE(ask.Yesbtn()->Press(1, 1));
  EXPECT_EQ(ask.Yesbtn()->FillColor(), RGB(0, 255, 0));
  // Yes says nothing at the press.
  EXPECT_TRUE(services.Texts("speech").empty());
  ask.Yesbtn()->Release(1, 1);
  EXPECT_EQ(ask.Yesbtn()->FillColor(), RGB(0, 111, 0));
  EXPECT_TRUE(GLOBE::DeleteIt);
  EXPECT_TRUE(ask.IsClosed());
  EXPECT_EQ(services.Texts("speech"), std::vector<std::string>{"Very well, deleting."});
}

TEST_F(Confirmation, EachShowingIsAFreshWindowAndSilentWithoutVoice) {
  {
    Answer yes(true);
    // Each ShowModal runs the Answer runner, which presses Yes and closes the window, so the
    // second Instance call builds a new window that asks again.
    AskWind::Instance().ShowModal();
    AskWind::Instance().ShowModal();
    EXPECT_EQ(yes.Shown(), 2);
  }
  EXPECT_EQ(services.Texts("speech"),
            (std::vector<std::string>{"Are you sure you want me to delete ?", "Very well, deleting.",
                                      "Are you sure you want me to delete ?", "Very well, deleting."}));
  EXPECT_EQ(AskWind::Instance().Yesbtn()->FillColor(), Color::FromHex(0x006F00));
  // Closing all windows lets the silent run below start from a new instance.
  testing_support::CloseAllWindows();

  GLOBE::VoiceOn = false;
  services.Clear();
  Answer no(false);
  AskWind::Instance().ShowModal();
  // With VoiceOn false, neither the question nor the answer is spoken.
  EXPECT_TRUE(services.Texts("speech").empty());
  EXPECT_FALSE(GLOBE::DeleteIt);
}

}  // namespace
