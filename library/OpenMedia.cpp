// Opening a row of the media list: from its location to a playing movie,
// with the panel prepared for sound or picture and the metering block made.

#include <QPointer>

#include "app/Globe.h"
#include "app/Vorn.h"
#include "app/Window1.h"
#include "instruments/LevelFrame.h"
#include "library/Playback.h"
#include "platform/core/Application.h"
#include "platform/controls/Canvas.h"
#include "platform/core/Exceptions.h"
#include "platform/files/FolderItem.h"
#include "platform/controls/Label.h"
#include "platform/core/MemoryBlock.h"
#include "platform/numbers/Random.h"
#include "platform/media/Movie.h"
#include "platform/controls/RoundRectangle.h"
#include "platform/controls/Slider.h"
#include "platform/media/SoundTrack.h"
#include "platform/windows/Timer.h"

using platform::RGB;

namespace {

constexpr int32_t kBandsWanted = 30;
constexpr int32_t kMeteredChannels = 2;

void Speak(const std::string& text) {
  if (GLOBE::VoiceOn) VORN::Say(text);
}

void RemoveSelectedRow(Window1& w) {
  platform::Listbox& list = *w.ListBox2();
  if (list.ListIndex() >= 0) list.RemoveRow(list.ListIndex());
}

// The file could not be used at all: say so, show the key at rest, drop its row.
void ReportUnopened(Window1& w, const std::string& text) {
  Speak(text);
  w.PlayBtn()->SetFillColor(RGB(0, 0, 128));
  RemoveSelectedRow(w);
  w.AlertMessage(text);
}

}  // namespace

void Window1::OpenMedia(const std::string& location) {
  platform::MemoryBlock bandRequest(4);
  platform::FolderItem file;
  std::shared_ptr<platform::Movie> movie;
  try {
    file = platform::FolderItem::FromLocation(location);
    if (file.IsNone() || !file.Exists()) {
      ReportUnopened(*this, "I'm unable to open media file. File not available.");
      return;
    }
    {
      // The window keeps painting while the file is examined; should it be
      // closed meanwhile, the open ends here.
      const QPointer<Window1> alive(this);
      examiningMedia_ = true;
      try {
        movie = platform::Movie::OpenEditable(file);
      } catch (...) {
        if (alive) examiningMedia_ = false;
        throw;
      }
      if (!alive) return;
      examiningMedia_ = false;
      if (IsClosed()) return;
    }
    if (!movie) {
      ReportUnopened(*this, "I'm unable to open media file. Invalid media.");
      return;
    }

    HasStopped = false;
    // The outgoing track's playing time joins the total: its position, and
    // any stretch it played before it was started over or moved back.
    TotalPastSeconds += ActivePlayer(*this)->PlayedSeconds();

    if (movie->BaseHeight() > 0) {
      VideoPlayer()->SetMovie(movie);
      hasvideo = true;
      VideoPlayer()->SetVisible(true);
      // Hidden first, so its stop event leaves the panel alone.
      AudioPlayer()->SetVisible(false);
      AudioPlayer()->Stop();
      Viz()->SetVisible(false);
      ShowViz = false;
      ChangeTimer()->SetMode(platform::Timer::kModeOff);
      NextViz()->SetEnabled(false);
      PreViz()->SetEnabled(false);
    } else {
      AudioPlayer()->SetMovie(movie);
      hasvideo = false;
      AudioPlayer()->SetVisible(true);
      VideoPlayer()->Stop();
      VideoPlayer()->SetVisible(false);
      Viz()->SetVisible(true);
      if (SwitchVizFX && Randy) CurrentViz = Randy->InRange(1, MaxVizuals);
      ShowViz = true;
      NextViz()->SetEnabled(true);
      PreViz()->SetEnabled(true);
      ChangeTimer()->SetMode(platform::Timer::kModeMultiple);
    }

    NowPlaying = "--- " + file.DisplayName() + " ---";

    bandRequest.SetInt32Value(0, kBandsWanted);
    if (platform::SetMovieAudioFrequencyMeteringNumBands(movie.get(), platform::kMeterStereoMix, &bandRequest) ==
        platform::kMovieNoError) {
      const int32_t granted = bandRequest.Int32Value(0);
      auto block = std::make_shared<platform::MemoryBlock>(8 + 4 * kMeteredChannels * static_cast<size_t>(granted));
      block->SetInt32Value(0, kMeteredChannels);
      block->SetInt32Value(4, granted);
      freqResults = std::move(block);
      // Until the first tick the instruments draw the new block's silence.
      levels = instruments::LevelFrame::FromBlock(freqResults.get());
      Timer1()->SetMode(platform::Timer::kModeMultiple);
    }

    ActivePlayer(*this)->Play();

    SoundTrack = nullptr;
    for (int32_t n = 0; n <= movie->TrackCount(); ++n) {
      SoundTrack = movie->SoundTrackAt(n);
      if (SoundTrack) break;
    }
    if (!SoundTrack) {
      // The movie plays on without its row.
      const std::string text = "There is no sound track for this file.";
      Speak(text);
      RemoveSelectedRow(*this);
      PlayBtn()->SetFillColor(RGB(0, 0, 128));
      AlertMessage(text + " " + file.DisplayName());
      return;
    }

    SoundTrack->SetBass(BassSlider()->Value());
    SoundTrack->SetTreble(TrebSlider()->Value());
    SoundTrack->SetVolume(Volume()->Value());
    LastPeek = 0;
    StereoLight()->SetTextColor(SoundTrack->Stereo() ? RGB(102, 204, 255) : RGB(0, 0, 100));
    UpdateNow();
  } catch (const platform::NilObjectException&) {
    const std::string ext = location.size() >= 4 ? location.substr(location.size() - 4) : location;
    std::string message = "Error: OpenMedia: Ext - " + ext + " - " + std::to_string(file.LastErrorCode());
    if (!movie) message += " : Movie is nil ";
    if (!SoundTrack) message += " : SoundTrack is nil";
    message += " - VORN will now quit.";
    AlertMessage(message);
    platform::Application::Quit(0);
  }
}
