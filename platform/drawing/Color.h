#pragma once
// A 24-bit RGB colour, written &hRRGGBB in the design data, and the colour
// constructors RGB, CMY and HSV. Every constructor clamps its inputs, so any
// real number (out of range, NaN) gives a valid colour.

#include <cstdint>

namespace platform {

struct Color {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;

  constexpr Color() = default;
  constexpr Color(uint8_t r, uint8_t g, uint8_t b) : red(r), green(g), blue(b) {}
  // From the &hRRGGBB form.
  static constexpr Color FromHex(uint32_t rgb) {
    return Color(static_cast<uint8_t>((rgb >> 16) & 0xFF), static_cast<uint8_t>((rgb >> 8) & 0xFF),
                 static_cast<uint8_t>(rgb & 0xFF));
  }
  constexpr uint32_t Hex() const {
    return (uint32_t(red) << 16) | (uint32_t(green) << 8) | uint32_t(blue);
  }
  friend constexpr bool operator==(Color a, Color b) { return a.Hex() == b.Hex(); }
};

// Each component clamped to 0..255 (NaN gives 0) and truncated toward zero.
Color RGB(double r, double g, double b);
// Cyan, magenta, yellow in 0..1: 255 * (1 - c) and so on, clamped.
Color CMY(double c, double m, double y);
// Hue, saturation, value in 0..1; the hue wraps, s and v clamp, NaN is 0.
Color HSV(double h, double s, double v);

}  // namespace platform
