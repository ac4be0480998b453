#pragma once
// A drawing area. It keeps a retained image of its own size that its Paint
// event draws into and that is then shown, so drawing done through
// Graphics() outside a Paint event lasts until it is drawn over. With
// EraseBackground on, the image is cleared to transparent before each Paint,
// so the window's backdrop shows wherever the handler draws nothing.
//
// Invalidate and Refresh ask for a Paint event, which runs once the event
// loop is back, however often they were called. While the canvas is on
// screen its Paint event draws into the retained image there and then, and
// only the part of the image that came out different from what is shown is
// sent to the window system; off screen the Paint event waits until the
// window system asks for the canvas. Whenever the window system asks for the
// canvas for its own reasons (showing it, uncovering it), the Paint event
// runs too. A canvas whose image covers every pixel is drawn as opaque, so
// nothing beneath it is drawn again.

#include <QImage>
#include <functional>
#include <memory>

#include "platform/controls/Control.h"
#include "platform/drawing/Graphics.h"

namespace platform {

class Canvas : public RectControl {
  Q_OBJECT
 public:
  explicit Canvas(QWidget* parent);
  ~Canvas() override;
  std::string_view ClassName() const override { return "Canvas"; }

  // The drawing context of the retained image; the canvas shows the result
  // once the event loop is back.
  Graphics& GetGraphics();
  bool EraseBackground() const { return eraseBackground_; }
  bool DoubleBuffer() const { return doubleBuffer_; }

  void Refresh() override { PaintLater(); }
  void Invalidate() override { PaintLater(); }

  bool SetProperty(const std::string& name, const PropertyValue& value) override;

  std::function<void(Canvas&, Graphics&)> Paint;

  // The retained image as last painted (tests look at it).
  const QImage& Image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void EnsureImage();
  void PaintLater();
  // Asks for the Paint event and for a look at what changed, once.
  void Post();
  // Runs the pending Paint event on screen and shows what it changed.
  void Settle();
  // Erases (with EraseBackground on) and runs the Paint event.
  void RunPaint();
  // Shows the part of the image that differs from what is shown.
  void ShowChanges();
  bool OnScreen() const;

  QImage image_;
  // What the window system was last given, to compare against.
  QImage shown_;
  // The image's cache key when it was last compared with what is shown: any
  // drawing into the image changes the key, so an equal key means that
  // nothing can differ.
  qint64 comparedKey_ = 0;
  std::unique_ptr<Graphics> graphics_;
  bool paintDue_ = false;
  // The part of the canvas that the next repaint is to show because the
  // last Paint event changed it.
  QRect showing_;
  bool posted_ = false;
  bool eraseBackground_ = true;
  bool doubleBuffer_ = false;
  bool useFocusRing_ = false, acceptFocus_ = false, acceptTabs_ = false;
};

}  // namespace platform
