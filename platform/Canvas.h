#pragma once
// A drawing area. It keeps a retained image of its own size that its Paint
// event draws into and that is then shown, so drawing done through
// Graphics() outside a Paint event lasts until it is drawn over. With
// EraseBackground on, the image is cleared to transparent before each Paint,
// so the window's backdrop shows wherever the handler draws nothing.

#include <QImage>
#include <functional>
#include <memory>

#include "platform/Control.h"
#include "platform/Graphics.h"

namespace platform {

class Canvas : public RectControl {
  Q_OBJECT
 public:
  explicit Canvas(QWidget* parent);
  ~Canvas() override;
  std::string_view ClassName() const override { return "Canvas"; }

  // The drawing context of the retained image; the canvas shows the result
  // at its next repaint.
  Graphics& GetGraphics();
  bool EraseBackground() const { return eraseBackground_; }
  bool DoubleBuffer() const { return doubleBuffer_; }

  bool SetProperty(const std::string& name, const PropertyValue& value) override;

  std::function<void(Canvas&, Graphics&)> Paint;

  // The retained image as last painted (tests look at it).
  const QImage& Image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void EnsureImage();

  QImage image_;
  std::unique_ptr<Graphics> graphics_;
  bool eraseBackground_ = true;
  bool doubleBuffer_ = false;
  bool useFocusRing_ = false, acceptFocus_ = false, acceptTabs_ = false;
};

}  // namespace platform
