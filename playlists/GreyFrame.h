#pragma once
// The 1-pixel frame that the playlist windows draw along the edges of their
// content area on every repaint, at whatever size the window has. It lies
// beneath every control and lets the mouse through; the window's own paint
// method draws it.

#include <QPainter>
#include <QWidget>
#include <functional>

#include "platform/Window.h"

namespace playlists {

class GreyFrame : public QWidget {
 public:
  // Made before the window's controls, so that they lie above it.
  GreyFrame(platform::Window& window, std::function<void(QPainter&)> paint);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  std::function<void(QPainter&)> paint_;
};

// The frame itself: colour &h555555, the outline of the rectangle from
// (0, 0) of the given size.
void DrawGreyFrame(QPainter& g, int width, int height);

}  // namespace playlists
