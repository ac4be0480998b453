#pragma once
// A movie player: shows a movie's picture, scaled to fit, with (when
// Controller is not 0) a controller strip along the bottom edge: a
// play/pause key and a position bar that can be clicked to move. A player
// only 18 pixels high shows just the strip.
//
// Play and Stop raise PlayEvent and StopEvent when playing starts or stops,
// on the event-loop thread; assigning a movie raises nothing. Stop pauses and
// keeps the position, so Play goes on from there. When the movie plays to its
// end (or cannot play on), the player stops at the end and raises StopEvent
// with StreamEnded() true; Play then starts the movie over.
//
// PlayedSeconds() is how much of the movie has been played since it was set:
// the position, plus every stretch the position was moved back over (a start
// over after the end, a move back on the bar). A part played again counts
// again, and the count never goes down while the movie stays.

#include <QImage>
#include <QTimer>
#include <functional>
#include <memory>

#include "platform/controls/Control.h"

namespace platform {

class Movie;

class MoviePlayer : public RectControl {
  Q_OBJECT
 public:
  // The controller strip's height.
  static constexpr int kStripHeight = 16;

  explicit MoviePlayer(QWidget* parent);
  ~MoviePlayer() override;
  std::string_view ClassName() const override { return "MoviePlayer"; }

  // The movie shown, nullptr while there is none.
  Movie* GetMovie() const { return movie_.get(); }
  // Shows `movie` (nil for none), paused at its start. The movie shown
  // before is paused and let go.
  void SetMovie(std::shared_ptr<Movie> movie);
  // Starts or resumes playing; nothing without a movie.
  void Play();
  // Pauses, keeping the position.
  void Stop();
  bool IsPlaying() const { return playing_; }
  // True from the moment the movie played to its end until it plays again.
  bool StreamEnded() const { return ended_; }

  // Position and length in seconds.
  double Position() const;
  void SetPosition(double seconds);
  double Duration() const;
  // Seconds played of the movie shown; see above.
  double PlayedSeconds() const { return Position() + movedBack_; }

  // The selection in seconds, kept within the movie: SelStart from 0 to the
  // movie's length, SelLength from 0 to what is left after SelStart. Both 0
  // without a movie.
  double SelStart() const { return selStart_; }
  void SetSelStart(double seconds);
  double SelLength() const { return selLength_; }
  void SetSelLength(double seconds);

  // The picture shown last; null while there is none.
  const QImage& Frame() const { return frame_; }

  // 1 the standard player.
  int32_t PlayerType() const { return playerType_; }
  // 0 none, 1 a badge, 2 the full controller strip.
  int32_t Controller() const { return controller_; }
  void SetController(int32_t controller);
  bool AutoResize() const { return autoResize_; }
  bool Border() const { return border_; }
  void SetBorder(bool on);
  bool Speaker() const { return speaker_; }
  bool HasStep() const { return hasStep_; }
  bool AutoPlay() const { return autoPlay_; }
  bool Looping() const { return looping_; }
  bool Palindrome() const { return palindrome_; }

  bool SetProperty(const std::string& name, const PropertyValue& value) override;

  std::function<void(MoviePlayer&)> PlayEvent;
  std::function<void(MoviePlayer&)> StopEvent;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  bool HasStrip() const { return controller_ != 0; }
  QRect StripRect() const;
  QRect KeyRect() const;
  QRect TrackRect() const;
  // Pixels of the position bar filled at the position now.
  int FilledWidth() const;
  QRect PictureRect() const;
  void Attach();
  void Detach();
  // The movie played to its end or failed.
  void StreamStopped();
  void ClampSelection();

  std::shared_ptr<Movie> movie_;
  bool playing_ = false;
  bool ended_ = false;
  double endPosition_ = 0;
  // Seconds the position was moved back over since the movie was set.
  double movedBack_ = 0;
  double selStart_ = 0;
  double selLength_ = 0;
  QImage frame_;
  QTimer refresh_;
  // The bar's filled pixels as last drawn.
  int barShown_ = -1;
  int32_t playerType_ = 1;
  int32_t controller_ = 2;
  bool autoResize_ = false, border_ = false, speaker_ = false, hasStep_ = false;
  bool autoPlay_ = false, looping_ = false, palindrome_ = false;
};

}  // namespace platform
