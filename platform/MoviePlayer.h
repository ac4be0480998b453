#pragma once
// A movie player: a black picture area with, when Controller is not 0, a
// controller strip along the bottom edge (a play/pause key and a position
// bar). A player only 18 pixels high shows just the strip.
//
// This is the player's face only. It holds no media yet: Play, Stop and the
// position do nothing until a movie can be attached, and the PlayEvent and
// StopEvent handlers (the class library's Play and Stop events) are kept for
// the media code to raise.

#include <functional>
#include <memory>

#include "platform/Control.h"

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
  void SetMovie(std::shared_ptr<Movie> movie);
  // Starts or resumes playing; pauses, keeping the position.
  void Play();
  void Stop();
  bool IsPlaying() const { return playing_; }
  // Position and length in seconds.
  double Position() const { return position_; }
  void SetPosition(double seconds);
  double Duration() const { return duration_; }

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

 private:
  bool HasStrip() const { return controller_ != 0; }
  QRect StripRect() const;
  QRect KeyRect() const;

  std::shared_ptr<Movie> movie_;
  bool playing_ = false;
  double position_ = 0;
  double duration_ = 0;
  int32_t playerType_ = 1;
  int32_t controller_ = 2;
  bool autoResize_ = false, border_ = false, speaker_ = false, hasStep_ = false;
  bool autoPlay_ = false, looping_ = false, palindrome_ = false;
};

}  // namespace platform
