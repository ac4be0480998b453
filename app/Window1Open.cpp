// The main window's opening sequence, and what it does when it is brought to
// the front and when it closes.

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "app/Backdrop.h"
#include "app/Globe.h"
#include "app/Vorn.h"
#include "app/Window1.h"
#include "library/DataFileGuard.h"
#include "library/DataFolder.h"
#include "library/Scanners.h"
#include "platform/controls/Canvas.h"
#include "platform/controls/Label.h"
#include "platform/controls/Listbox.h"
#include "platform/controls/RoundRectangle.h"
#include "platform/controls/Slider.h"
#include "platform/core/Application.h"
#include "platform/core/Ticks.h"
#include "platform/dialogs/HeldMessages.h"
#include "platform/drawing/Picture.h"
#include "platform/media/MoviePlayer.h"
#include "platform/numbers/Format.h"
#include "platform/numbers/Random.h"
#include "platform/windows/Timer.h"
#include "playlists/PlaylistFiles.h"

using platform::RGB;

namespace {

// The effect that the VORN_EFFECT environment variable names, when it holds
// a whole number from 1 to `count`: the benchmarks start every run with the
// same effect, so that runs with the effects shown and hidden compare.
std::optional<int32_t> EffectFromEnvironment(int32_t count) {
  const char* text = std::getenv("VORN_EFFECT");
  if (!text) return std::nullopt;
  const char* end = text + std::strlen(text);
  int32_t number = 0;
  const auto [rest, error] = std::from_chars(text, end, number);
  if (error != std::errc() || rest != end || number < 1 || number > count) return std::nullopt;
  return number;
}

}  // namespace

// The messages of the opening steps (an unreadable data file, a missing
// iTunes library) are shown once the last step has run, in the order they
// came and with their spoken sentences, so that they sit over the finished
// panel and not over one with its lamps and read-outs still unset.
void Window1::Event_Open() {
  platform::HeldMessages messages;
  try {
    OpeningSequence(messages);
  } catch (...) {
    messages.Release();
    throw;
  }
  messages.Release();
}

void Window1::OpeningSequence(platform::HeldMessages& messages) {
  // The visualizer's off-screen picture, which every effect draws into.
  Viz()->SetWidth(334);
  myPicture = std::make_unique<platform::Picture>(Viz()->Width(), Viz()->Height(), 32);
  gfx = &myPicture->Graphics();
  surf = &myPicture->RGBSurface();

  // The data files of a new run: none yet found unreadable, and no temporary
  // file left over from a run that ended mid-write, of the data files or of
  // the playlists.
  DataFileGuard::NewRun();
  RemoveStaleTemporaryFiles();
  playlistfiles::RemoveStaleTemporaryFiles();

  // Defaults, before the settings file is read.
  GLOBE::ScanVORN = true;
  GLOBE::ScaniTunes = true;
  MasterColor = platform::Color::FromHex(0x0000FF);
  Convertable = false;
  GLOBE::VoiceColor = RGB(0, 0, 255);
  SwitchVizFX = true;
  GLOBE::StealthValue = 1.0;
  GLOBE::VoiceOn = true;
  LastColor = platform::Color::FromHex(0xFFFFFF);

  GetPrefs();
  MaxVizuals = 110;
  XScroll = Scroller()->Width();
  YScroll = 14;
  OpenMiles();

  // The panel cannot be drawn without its font.
  const platform::FolderItem font = ResourcesFolder().Child("Fonts").Child("Digital.ttf");
  if (font.IsNone() || !font.Exists()) {
    const std::string text = "A file I need has been removed. I will be shutting down.";
    if (GLOBE::VoiceOn) VORN::Say(text);
    AlertMessage(text);
    // The panel will not be finished: this alert and what came before it
    // go out now, before the quit, after which no dialog is shown.
    messages.Release();
    platform::Application::Quit(0);
  }

  ListBox2()->SetColumnType(0, platform::Listbox::kTypeCheckBox);
  ListBox2()->SetColumnWidths("7%,93%");
  // The file count follows every change of the list's rows, not only the
  // changes of its selection.
  ListBox2()->CountChanged = [this](platform::Listbox& list) { ListBox2_Change(list); };
  NormalPlayBtn()->SetFillColor(RGB(128, 255, 0));

  // The shared random generator, seeded with the minutes since boot.
  Randy = std::make_unique<platform::Random>();
  lastx = 1.0;
  lasty = 1.0;
  Randy->Seed(static_cast<double>(platform::Ticks()) / 60.0 / 60.0);

  AudioPlayer()->SetVisible(false);
  VideoPlayer()->SetVisible(false);
  ChangeTimer()->SetMode(platform::Timer::kModeOff);
  CurrentSong = -1;
  NextViz()->SetEnabled(false);
  PreViz()->SetEnabled(false);

  CurrentViz = Randy->InRange(1, MaxVizuals);
  // The draw above is made either way, so that the particles below take the
  // same positions with a chosen effect as without.
  if (const std::optional<int32_t> chosen = EffectFromEnvironment(MaxVizuals)) CurrentViz = *chosen;
  // 101 particle positions. A draw may land on the canvas's width or height,
  // one pixel past its last column or row, so each is kept on the picture.
  for (int i = 0; i <= 100; ++i) {
    const int32_t w = Viz()->Width();
    StarPositionX.push_back(std::min(Randy->InRange(0, w), std::max(w - 1, 0)));
    const int32_t h = Viz()->Height();
    StarPositionY.push_back(std::min(Randy->InRange(0, h), std::max(h - 1, 0)));
  }

  if (GLOBE::ScaniTunes) GLOBE::ScaniTunesFolder(*ListBox2());
  if (GLOBE::ScanVORN) ScanVORNMusic();
  GetSavedOpened();

  ListBox2()->SetColumnSortDirection(0, -1);
  ListBox2()->SetSortedColumn(2);
  ListBox2()->Sort();

  TotalMedia()->SetText(platform::Format(ListBox2()->ListCount(), "00000#"));
  VolumeValue()->SetText(platform::Format(Volume()->Value() / 512.0 * 100.0, "##0"));

  // The voice-box lights: the upper two of each column yellow, the lower two red.
  for (int i : {1, 2, 5, 6}) VoiceboxLED(i)->SetFillColor(RGB(255, 255, 0));
  for (int i : {3, 4, 7, 8}) VoiceboxLED(i)->SetFillColor(RGB(255, 0, 0));
  Voiceboxmode(1)->SetFillColor(RGB(0, 255, 0));
  PowerLED(0);
  UpdateNow();
}

void Window1::Event_Activate() { ZeroOut(Viz()->GetGraphics()); }

void Window1::Event_Close() { SaveMileage(); }
