/*
 * Shows a Movie's latest frame and a controller strip, and drives the movie's session. Attach
 * routes the session's ended, failed and frame callbacks into the player and Detach clears them,
 * so SetMovie and the destructor cut the old session off before letting it go. Play, Stop,
 * StreamStopped and SetPosition keep playing_, ended_ and endPosition_ in step and add to
 * movedBack_ whenever the position goes back. The strip, key, bar and picture rectangles all
 * derive from StripRect, so painting and clicks agree.
 */
#include "platform/media/MoviePlayer.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <cmath>

#include "platform/media/Movie.h"
#include "platform/windows/PropertyStream.h"

namespace platform {

namespace {
// How often the strip's position bar is redrawn while playing.
constexpr int kRefreshMs = 250;
}  // namespace

// Opaque because paintEvent fills the whole rectangle before drawing anything.
MoviePlayer::MoviePlayer(QWidget* parent) : RectControl(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  refresh_.setInterval(kRefreshMs);
  // Only the bar, and only when its filled part has grown or shrunk.
  connect(&refresh_, &QTimer::timeout, this, [this] {
    // barShown_ is what the last paint drew; a 198-pixel fill over 100 seconds grows a pixel about
    // every half second, so only about every other tick repaints.
    if (FilledWidth() != barShown_) update(TrackRect());
  });
}

MoviePlayer::~MoviePlayer() { Detach(); }

void MoviePlayer::SetMovie(std::shared_ptr<Movie> movie) {
  // Detaching first stops the old session calling into this player and pauses it if it was
  // playing.
  Detach();
  movie_ = std::move(movie);
  playing_ = false;
  ended_ = false;
  endPosition_ = 0;
  movedBack_ = 0;
  selStart_ = 0;
  selLength_ = 0;
  frame_ = QImage();
  refresh_.stop();
  Attach();
  update();
}

void MoviePlayer::Attach() {
  if (!movie_) return;
  // The guard turns null once the player is destroyed, so a callback that still arrives does
  // nothing.
  QPointer<MoviePlayer> guard(this);
  MediaSession::Callbacks callbacks;
  callbacks.ended = [guard] {
    if (guard) guard->StreamStopped();
  };
  callbacks.failed = [guard](const std::string&) {
    if (guard) guard->StreamStopped();
  };
  callbacks.frame = [guard](const QImage& frame) {
    if (!guard) return;
    guard->frame_ = frame;
    guard->update();
  };
  movie_->Session().SetCallbacks(std::move(callbacks));
}

void MoviePlayer::Detach() {
  if (!movie_) return;
  movie_->Session().SetCallbacks({});
  if (playing_) movie_->Session().Pause();
}

void MoviePlayer::Play() {
  if (!movie_ || playing_) return;
  if (ended_) {
    // After the end the whole length played counts as moved back over: ended at 30 s, movedBack_
    // gains 30 and the seek to 0 leaves PlayedSeconds at 30.
    movedBack_ += endPosition_;
    movie_->Session().Seek(0);
    ended_ = false;
  }
  movie_->Session().Play();
  playing_ = true;
  // A hidden player leaves the timer off; showEvent starts it.
  if (isVisible()) refresh_.start();
  update();
  if (PlayEvent) PlayEvent(*this);
}

void MoviePlayer::Stop() {
  if (!movie_ || !playing_) return;
  movie_->Session().Pause();
  playing_ = false;
  refresh_.stop();
  update();
  if (StopEvent) StopEvent(*this);
}

void MoviePlayer::StreamStopped() {
  if (!movie_) return;
  const double position = movie_->Session().Position();
  // The end is the movie's length, or the position reached when that is
  // further on: a length estimated from the bit rate (MPEG program streams)
  // can fall short, and the play position must not go back at the end.
  endPosition_ = Duration() > 0 ? std::max(Duration(), position) : position;
  // From now on Position reports endPosition_, e.g. 61.2 s for a 60 s movie that ran past its
  // estimated length.
  ended_ = true;
  const bool wasPlaying = playing_;
  playing_ = false;
  refresh_.stop();
  update();
  // StopEvent is raised only when playing was actually interrupted; an end reported while paused
  // raises nothing.
  if (wasPlaying && StopEvent) StopEvent(*this);
}

double MoviePlayer::Position() const {
  if (!movie_) return 0;
  // While ended, the session's own position is not used, so the position cannot fall back at the
  // end.
  if (ended_) return endPosition_;
  return movie_->Session().Position();
}

void MoviePlayer::SetPosition(double seconds) {
  if (!movie_ || !std::isfinite(seconds)) return;
  const double duration = Duration();
  seconds = std::max(0.0, seconds);
  if (duration > 0) seconds = std::min(seconds, duration);
  const double from = Position();
  // Moving back from 40 s to 10 s adds 30 s to movedBack_; for an ended movie, from is the end
  // position.
  if (seconds < from) movedBack_ += from - seconds;
  // Clearing ended_ makes a later Play go on from the new position instead of starting over.
  ended_ = false;
  movie_->Session().Seek(seconds);
  update();
}

double MoviePlayer::Duration() const { return movie_ ? movie_->Duration() : 0; }

void MoviePlayer::SetSelStart(double seconds) {
  selStart_ = std::isfinite(seconds) ? seconds : 0;
  ClampSelection();
}

void MoviePlayer::SetSelLength(double seconds) {
  selLength_ = std::isfinite(seconds) ? seconds : 0;
  ClampSelection();
}

void MoviePlayer::ClampSelection() {
  const double duration = Duration();
  // With no movie or an unknown length the duration is 0 and both become 0; with length 10 and
  // start 8, a length of 5 becomes 2.
  selStart_ = std::clamp(selStart_, 0.0, duration);
  selLength_ = std::clamp(selLength_, 0.0, duration - selStart_);
}

void MoviePlayer::SetController(int32_t controller) {
  controller_ = controller;
  update();
}

void MoviePlayer::SetBorder(bool on) {
  border_ = on;
  update();
}

// The position bar moves only while it can be seen.
void MoviePlayer::showEvent(QShowEvent* event) {
  RectControl::showEvent(event);
  if (playing_) refresh_.start();
}

void MoviePlayer::hideEvent(QHideEvent* event) {
  RectControl::hideEvent(event);
  refresh_.stop();
}

QRect MoviePlayer::StripRect() const {
  // The strip is kStripHeight high, or the whole widget when that is shorter, and 0 without a
  // controller.
  const int h = HasStrip() ? std::min(kStripHeight, height()) : 0;
  return QRect(0, height() - h, width(), h);
}

QRect MoviePlayer::KeyRect() const {
  const QRect strip = StripRect();
  // The key is 4 pixels wider than the strip is high, e.g. 20 by 16, but never wider than the
  // strip.
  return QRect(strip.left(), strip.top(), std::min(strip.height() + 4, strip.width()), strip.height());
}

QRect MoviePlayer::TrackRect() const {
  const QRect strip = StripRect();
  // The bar is 5 pixels high about the strip's middle, starting 4 pixels after the key and ending
  // 6 before the right edge: for a 300-pixel strip it spans x 23 to 292.
  return QRect(KeyRect().right() + 4, strip.center().y() - 2, strip.width() - KeyRect().width() - 10, 5);
}

int MoviePlayer::FilledWidth() const {
  const QRect track = TrackRect();
  const double duration = Duration();
  // The one-pixel outline leaves no inside at 2 pixels or less; the negated test also catches a
  // NaN duration.
  if (track.width() <= 2 || !(duration > 0)) return 0;
  const double share = std::clamp(Position() / duration, 0.0, 1.0);
  // The fill spans the inside of the outline: a 270-pixel bar at 25 of 100 seconds fills
  // lround(268 × 0.25) = 67 pixels.
  return static_cast<int>(std::lround((track.width() - 2) * share));
}

QRect MoviePlayer::PictureRect() const { return QRect(0, 0, width(), height() - StripRect().height()); }

void MoviePlayer::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  const QRect area = PictureRect();
  if (!frame_.isNull() && area.width() > 0 && area.height() > 0) {
    const QSize fitted = frame_.size().scaled(area.size(), Qt::KeepAspectRatio);
    // A 640×480 frame in a 300×150 area scales to 200×150 and is drawn 50 pixels in from the left.
    const QRect target(area.left() + (area.width() - fitted.width()) / 2,
                       area.top() + (area.height() - fitted.height()) / 2, fitted.width(), fitted.height());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, frame_);
  }
  if (HasStrip() && width() > 0 && height() > 0) {
    const QRect strip = StripRect();
    p.fillRect(strip, QColor(0x33, 0x33, 0x33));
    p.setPen(QColor(0x55, 0x55, 0x55));
    p.drawLine(strip.topLeft(), strip.topRight());

    // The key: a triangle to play, two bars to pause.
    const QRect key = KeyRect().adjusted(5, 4, -5, -3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xDD, 0xDD, 0xDD));
    if (playing_) {
      const int bar = std::max(1, key.width() / 3);
      p.drawRect(QRect(key.left(), key.top(), bar, key.height()));
      p.drawRect(QRect(key.right() - bar + 1, key.top(), bar, key.height()));
    } else {
      const QPoint triangle[] = {key.topLeft(), key.bottomLeft(), QPoint(key.right(), key.center().y())};
      p.drawPolygon(triangle, 3);
    }

    // The position bar, filled up to the position.
    const QRect track = TrackRect();
    if (track.width() > 2) {
      p.setBrush(Qt::NoBrush);
      p.setPen(QColor(0x88, 0x88, 0x88));
      p.drawRect(track.adjusted(0, 0, -1, -1));
      // Recorded for the refresh timer, which repaints only when this value would change.
      barShown_ = FilledWidth();
      if (barShown_ > 0)
        p.fillRect(QRect(track.left() + 1, track.top() + 1, barShown_, track.height() - 2), QColor(0xDD, 0xDD, 0xDD));
    }
  }
  if (border_) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QColor(0x66, 0x66, 0x66));
    p.drawRect(0, 0, width() - 1, height() - 1);
  }
}

void MoviePlayer::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (HasStrip() && event->button() == Qt::LeftButton) {
    if (KeyRect().contains(at)) {
      if (playing_) {
        Stop();
      } else {
        Play();
      }
      return;
    }
    // A click on or near the bar moves there.
    const QRect track = TrackRect();
    if (StripRect().contains(at) && at.x() >= track.left() && at.x() <= track.right() && track.width() > 2) {
      // The bar's left edge maps to 0 and its right edge to the full length; SetPosition clamps
      // the result.
      SetPosition(Duration() * (at.x() - track.left()) / static_cast<double>(track.width() - 1));
      return;
    }
  }
  RectControl::mousePressEvent(event);
}

bool MoviePlayer::SetProperty(const std::string& name, const PropertyValue& value) {
  // The base control's properties come first; a name neither knows returns false.
  if (RectControl::SetProperty(name, value)) return true;
  if (name == "PlayerType") {
    // PlayerType, AutoResize, Speaker, HasStep, AutoPlay, Looping and Palindrome are only stored
    // here; Controller and Border go through setters that repaint.
    playerType_ = value.AsInt();
  } else if (name == "Controller") {
    SetController(value.AsInt());
  } else if (name == "AutoResize") {
    autoResize_ = value.AsBool();
  } else if (name == "Border") {
    SetBorder(value.AsBool());
  } else if (name == "Speaker") {
    speaker_ = value.AsBool();
  } else if (name == "HasStep") {
    hasStep_ = value.AsBool();
  } else if (name == "AutoPlay") {
    autoPlay_ = value.AsBool();
  } else if (name == "Looping") {
    looping_ = value.AsBool();
  } else if (name == "Palindrome") {
    palindrome_ = value.AsBool();
  } else {
    return false;
  }
  return true;
}

}  // namespace platform
