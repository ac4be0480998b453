// The playback tick and the players' events.


#include "app/Window1.h"
#include "instruments/FrameReading.h"
#include "instruments/LevelFrame.h"
#include "library/Playback.h"
#include "library/PlaybackClock.h"
#include "platform/controls/Canvas.h"
#include "platform/controls/Label.h"
#include "platform/controls/RoundRectangle.h"
#include "platform/core/MemoryBlock.h"
#include "platform/drawing/Graphics.h"
#include "platform/media/Movie.h"
#include "platform/media/MoviePlayer.h"
#include "platform/numbers/Format.h"
#include "platform/windows/Timer.h"

using platform::RGB;

platform::MoviePlayer* ActivePlayer(const Window1& w) {
  return w.hasvideo ? w.VideoPlayer() : w.AudioPlayer();
}

// ---------------------------------------------------------------------------
// The playback tick, every 100 ms while media plays

namespace {

// Asks the instruments for their repaint in the order the tick has always
// asked: the voice columns, then (full panel only) the visualizer, the rpm
// read-out and the equalizers.
void AskForRepaints(Window1& w, bool rightEqualizer) {
  w.Canvas3()->Invalidate();
  w.Canvas4()->Invalidate();
  w.Canvas5()->Invalidate();
  if (w.Convertable) return;
  w.Viz()->Invalidate();
  w.rpmvalue()->Invalidate();
  w.EQL()->Invalidate();
  if (rightEqualizer) w.EQR()->Invalidate();
}

}  // namespace

void Window1::Timer1_Action(platform::Timer&) {
  if (PressedStop) {
    // Stopped by the user: put the instruments away and rest.
    Viz()->SetVisible(false);
    Scroller()->SetVisible(false);
    Canvas3()->SetVisible(false);
    Canvas4()->SetVisible(false);
    Canvas5()->SetVisible(false);
    miniScroller()->SetVisible(false);
    rpmvalue()->Invalidate();
    Timer1()->SetMode(platform::Timer::kModeOff);
    return;
  }

  if (!Convertable) {
    XScroll -= 20;
    Scroller()->Invalidate();
  } else {
    XScroll -= 18;
    miniScroller()->Invalidate();
  }

  // While an open waits for its file, the next track waits for the next tick.
  if (HasStopped && !examiningMedia_) CheckPlay();
  if (!SoundTrack) return;

  platform::MoviePlayer* player = ActivePlayer(*this);
  // The odometer: everything played before this track plus what this track
  // has played, which is its position unless it was started over or moved
  // back; past 1e16 seconds it turns over and counts on from 0.
  library::AdvanceClock(*this, player->Position(), player->PlayedSeconds());
  if (!Convertable) mileage()->SetText(OdometerText(Miles));
  if (!Convertable) PlayTime()->SetText(platform::Format(minutes + seconds, "00#.00"));

  if (!freqResults) {
    // Nothing is metered: the instruments draw their idle look.
    AskForRepaints(*this, true);
    return;
  }

  // When nothing could be measured the block keeps the levels last written.
  platform::GetMovieAudioFrequencyLevels(player->GetMovie(), platform::kMeterStereoMix, freqResults.get());

  // Every pass of the channel and band loop asks the instruments for a
  // repaint, and only the first ask of each counts: each is asked once, in
  // the order the loop first reaches it, and the loop counters are left as
  // the loop leaves them.
  const instruments::FrameRepaints repaints =
      instruments::TakeFrame(*this, instruments::LevelFrame::FromBlock(freqResults.get(), totsec));
  if (repaints.instruments) AskForRepaints(*this, repaints.rightEqualizer);
}

// ---------------------------------------------------------------------------
// The players' events

namespace {

void LightPlaying(Window1& w) {
  w.Timer1()->SetMode(platform::Timer::kModeMultiple);
  w.PlayBtn()->SetFillColor(RGB(0, 160, 255));
  w.StopBtn()->SetFillColor(RGB(128, 0, 0));
}

void ShowInstruments(Window1& w) {
  w.Scroller()->SetVisible(true);
  w.Canvas3()->SetVisible(true);
  w.Canvas4()->SetVisible(true);
  w.Canvas5()->SetVisible(true);
}

// A stop of a visible player is either the user's or the end of the track.
void PlayerStopped(Window1& w, platform::MoviePlayer& player, bool video) {
  if (!player.Visible()) return;
  if (video) player.SetSelStart(1);
  player.SetSelLength(1000);
  // The track has ended only when its stream played to the end; a stop at
  // any other moment is the user's, however far into the track.
  if (!player.StreamEnded()) {
    w.PlayBtn()->SetFillColor(RGB(0, 0, 128));
    w.StopBtn()->SetFillColor(RGB(255, 0, 0));
    w.PressedStop = true;
    w.ZeroOut(w.Viz()->GetGraphics());
  } else {
    w.ChangeTimer()->SetMode(platform::Timer::kModeOff);
    w.HasStopped = true;
    w.NowPlaying.clear();
    w.XScroll = w.Scroller()->Width();
  }
}

// While a track end waits for the next track nothing has been opened since,
// so the active player still holds the track that ended, and its playing
// again starts that track over: it is the current track once more and no
// next track is due any longer.
void PlayingAgain(Window1& w, const platform::MoviePlayer& player) {
  if (w.HasStopped && &player == ActivePlayer(w)) w.HasStopped = false;
}

}  // namespace

void Window1::AudioPlayer_Play(platform::MoviePlayer& player) {
  PlayingAgain(*this, player);
  LightPlaying(*this);
  ChangeTimer()->SetMode(platform::Timer::kModeMultiple);
  Viz()->SetVisible(true);
  PressedStop = false;
  ShowInstruments(*this);
}

void Window1::VideoPlayer_Play(platform::MoviePlayer& player) {
  PlayingAgain(*this, player);
  LightPlaying(*this);
  PressedStop = false;
  ShowInstruments(*this);
}

void Window1::AudioPlayer_Stop(platform::MoviePlayer& player) { PlayerStopped(*this, player, false); }
void Window1::VideoPlayer_Stop(platform::MoviePlayer& player) { PlayerStopped(*this, player, true); }
