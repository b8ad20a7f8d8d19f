// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours that stay readable on whatever ground the desktop's palette gives.

#include <QColor>

namespace morva {

// The contrast of two colours as the web's accessibility guidelines define it, 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// `colour` itself when it reads on `ground` (a contrast of at least 4.5), else the nearest
// blend of it towards white on a dark ground, or black on a light one, that does.
QColor ReadableOn(const QColor& colour, const QColor& ground);

}  // namespace morva
