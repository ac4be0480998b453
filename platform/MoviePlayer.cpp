/*
 * Paints the player's face and keeps its settings. SetMovie resets the play state, the setters
 * store a value and repaint, and SetProperty offers each entry to RectControl before its own
 * names. The painter fills black, then draws the strip's key and position bar from StripRect and
 * KeyRect, then the border on top. A left click on the key calls Play or Stop.
 */
#include "platform/MoviePlayer.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "platform/PropertyStream.h"

namespace platform {

MoviePlayer::MoviePlayer(QWidget* parent) : RectControl(parent) {
  // paintEvent starts by filling the whole rectangle black, so Qt need not clear what lies behind
  // the widget first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

MoviePlayer::~MoviePlayer() = default;

// A new movie starts with duration 0, so SetPosition clamps any value to 0 until a duration is
// set.
void MoviePlayer::SetMovie(std::shared_ptr<Movie> movie) {
  movie_ = std::move(movie);
  playing_ = false;
  position_ = 0;
  duration_ = 0;
  update();
}

void MoviePlayer::Play() {
  // Nothing to play until media can be attached.
}

void MoviePlayer::Stop() {
  // Nothing plays until media can be attached.
}

void MoviePlayer::SetPosition(double seconds) {
  if (!movie_) return;
  // The range is 0 to duration_, so duration_ must not be negative; while it is 0, any request,
  // such as 12.5, gives 0.
  position_ = std::clamp(seconds, 0.0, duration_);
  update();
}

void MoviePlayer::SetController(int32_t controller) {
  controller_ = controller;
  update();
}

void MoviePlayer::SetBorder(bool on) {
  border_ = on;
  update();
}

QRect MoviePlayer::StripRect() const {
  // A player lower than the strip is all strip: at 10 pixels high the strip is 10 high and starts
  // at y 0.
  const int h = std::min(kStripHeight, height());
  return QRect(0, height() - h, width(), h);
}

QRect MoviePlayer::KeyRect() const {
  const QRect strip = StripRect();
  // The key is 4 pixels wider than the strip is high, capped at its width: a 200 by 16 strip gives
  // a 20 by 16 key.
  return QRect(strip.left(), strip.top(), std::min(strip.height() + 4, strip.width()), strip.height());
}

void MoviePlayer::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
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
      // Each pause bar is a third of the key's width, at least 1 pixel, so a very narrow key still
      // shows both bars.
      const int bar = std::max(1, key.width() / 3);
      p.drawRect(QRect(key.left(), key.top(), bar, key.height()));
      p.drawRect(QRect(key.right() - bar + 1, key.top(), bar, key.height()));
    } else {
      const QPoint triangle[] = {key.topLeft(), key.bottomLeft(),
                                 QPoint(key.right(), key.center().y())};
      p.drawPolygon(triangle, 3);
    }

    // The position bar, filled up to the position.
    const QRect track(KeyRect().right() + 4, strip.center().y() - 2,
                      strip.width() - KeyRect().width() - 10, 5);
    // The track starts 4 pixels right of the key and is 10 pixels shorter than what the key
    // leaves; on a 200-wide strip with a 20-wide key it runs from x 24 for 170 pixels, and a
    // too-narrow player skips it.
    if (track.width() > 0) {
      p.setBrush(Qt::NoBrush);
      p.setPen(QColor(0x88, 0x88, 0x88));
      p.drawRect(track.adjusted(0, 0, -1, -1));
      if (duration_ > 0) {
        // The fill is the inner width times the clamped ratio: a 170-wide track at 30 of 60
        // seconds fills 84 pixels.
        const int filled = static_cast<int>((track.width() - 2) * std::clamp(position_ / duration_, 0.0, 1.0));
        p.fillRect(QRect(track.left() + 1, track.top() + 1, filled, track.height() - 2),
                   QColor(0xDD, 0xDD, 0xDD));
      }
    }
  }
  // Drawn last, the border sits over the strip's edges.
  if (border_) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QColor(0x66, 0x66, 0x66));
    p.drawRect(0, 0, width() - 1, height() - 1);
  }
}

// Clicks without a strip, with another button or outside the key go to RectControl.
void MoviePlayer::mousePressEvent(QMouseEvent* event) {
  if (HasStrip() && event->button() == Qt::LeftButton &&
      KeyRect().contains(event->position().toPoint())) {
    if (playing_) {
      Stop();
    } else {
      Play();
    }
    return;
  }
  RectControl::mousePressEvent(event);
}

bool MoviePlayer::SetProperty(const std::string& name, const PropertyValue& value) {
  // Entries the base class knows, such as Left or Width, never reach the names below.
  if (RectControl::SetProperty(name, value)) return true;
  if (name == "PlayerType") {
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
