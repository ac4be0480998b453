/*
 * A child widget lies over the window's content area and lets the mouse through. It follows the
 * content area's size through an event filter and paints by calling the function it was given;
 * DrawGreyFrame draws the outline itself.
 */
#include "playlists/GreyFrame.h"

#include <QEvent>

namespace playlists {

GreyFrame::GreyFrame(platform::Window& window, std::function<void(QPainter&)> paint)
    : QWidget(window.Content()), paint_(std::move(paint)) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(window.Content()->rect());
  lower();
  window.Content()->installEventFilter(this);
}

bool GreyFrame::eventFilter(QObject* watched, QEvent* event) {
  // Returning false lets the Resize event still reach the content widget.
  if (watched == parent() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
  return false;
}

void GreyFrame::paintEvent(QPaintEvent*) {
  QPainter g(this);
  g.setRenderHint(QPainter::Antialiasing, false);
  if (paint_) paint_(g);
}

void DrawGreyFrame(QPainter& g, int width, int height) {
  g.setPen(QColor(0x55, 0x55, 0x55));
  g.setBrush(Qt::NoBrush);
  // A 1-pixel outline whose right and bottom lines are the last column and row.
  g.drawRect(0, 0, width - 1, height - 1);
}

}  // namespace playlists
