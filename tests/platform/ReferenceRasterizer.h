#pragma once
// The rasterizer before its speed work, as a reference for the equivalence
// test: the same drawing calls as platform::Graphics (shapes only), drawing
// the same pixels by the old, plain algorithms.

#include <QImage>
#include <cstdint>
#include <span>

#include "platform/drawing/Color.h"
#include "platform/drawing/Graphics.h"

namespace reference {

class ReferenceGraphics {
 public:
  explicit ReferenceGraphics(QImage* image);

  void SetForeColor(platform::Color c) { foreColor_ = c; }
  void SetClearColor(platform::Color c) { clearColor_ = c; }
  void SetPenWidth(int32_t w);
  void SetPenHeight(int32_t h);

  void DrawLine(double x1, double y1, double x2, double y2);
  void DrawRect(double x, double y, double width, double height);
  void FillRect(double x, double y, double width, double height);
  void DrawOval(double x, double y, double width, double height);
  void FillOval(double x, double y, double width, double height);
  void DrawRoundRect(double x, double y, double width, double height, double ovalWidth,
                     double ovalHeight);
  void FillRoundRect(double x, double y, double width, double height, double ovalWidth,
                     double ovalHeight);
  void DrawPolygon(std::span<const int32_t> points);
  void FillPolygon(std::span<const int32_t> points);
  void ClearRect(double x, double y, double width, double height);

 private:
  void FillBox(double x, double y, double width, double height, platform::Color c);

  QImage* image_;
  platform::Color foreColor_;
  platform::Color clearColor_{255, 255, 255};
  int32_t penWidth_ = 1;
  int32_t penHeight_ = 1;
};

}  // namespace reference
