// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/contrast.h"

#include <cmath>

namespace morva {
namespace {

// Picks text colours by contrast: channels are made linear and weighted into a luminance, and two
// luminances give a ratio. ReadableOn() keeps a colour that reaches this ratio and otherwise
// blends it towards white or black.
constexpr double kReadable = 4.5;

double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c) {
  return 0.2126 * Linear(c.redF()) + 0.7152 * Linear(c.greenF()) + 0.0722 * Linear(c.blueF());
}

QColor Blend(const QColor& from, const QColor& to, double share) {
  const auto mix = [share](float a, float b) { return a + static_cast<float>(share) * (b - a); };
  return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                          mix(from.blueF(), to.blueF()));
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& colour, const QColor& ground) {
  if (ContrastRatio(colour, ground) >= kReadable) return colour;
  // Near 0.18 both ends still read: white gives 1.05 / 0.23, about 4.57, and black 0.23 / 0.05 =
  // 4.6.
  const QColor target = Luminance(ground) < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
  // Steps of a twentieth, smallest first, keep the result close to the given colour.
  for (int step = 1; step <= 20; ++step) {
    const QColor blended = Blend(colour, target, step / 20.0);
    if (ContrastRatio(blended, ground) >= kReadable) return blended;
  }
  return target;
}

}  // namespace morva
