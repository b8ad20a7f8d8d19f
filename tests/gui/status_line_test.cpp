// SPDX-License-Identifier: GPL-3.0-or-later
// The status line on the real window, scaled down with the table: its text stays at least as
// large as the system's smallest readable font.

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

#include "support/gui.h"

namespace morva {
namespace {

using namespace test;

// The rows of the status line's place that hold any of the text's pen colour.
struct Ink {
  int top = -1, bottom = -1;
  int height() const { return top < 0 ? 0 : bottom - top + 1; }
};

Ink InkOf(const QImage& image, QRect place, QColor pen) {
  Ink ink;
  const QRect r = place.intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // Antialiased edges count from half-way between the table and the pen.
      const bool inked = pen == Qt::white ? c.lightness() > 170 : c.lightness() < 60;
      if (!inked) continue;
      if (ink.top < 0) ink.top = y;
      ink.bottom = y;
    }
  }
  return ink;
}

class StatusLegibility : public ::testing::Test {
 protected:
  void SetUp() override {
    f.start();
    f.dealInOrder();
    f.trigger("mnutischanpassen");
    // The window learns the smaller minimum the scaled table allows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  }
  // The table at this size, the menu above it.
  void resizeBoard(QSize size) {
    f.window->resize(size + QSize(0, f.window->height() - f.window->board()->height()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.window->board()->size() == size; }, 1000))
        << f.window->board()->width() << "x" << f.window->board()->height();
  }
  // The status line's place as painted now, and the ink in it.
  Ink ink() {
    BoardWidget& board = *f.window->board();
    const QImage image = board.grab().toImage();
    const QColor table = board.palette().color(QPalette::Window);
    return InkOf(image, board.statusDeviceRect(), table.lightness() > 140 ? Qt::black : Qt::white);
  }
  // The smallest readable text of the system, in device pixels.
  int smallestPixels() {
    const QFont small = QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont);
    return qRound(QFontInfo(small).pixelSize() * f.window->devicePixelRatioF());
  }
  GuiFixture f;
};

TEST_F(StatusLegibility, StaysLegibleWhenTheTableIsScaledDown) {
  // Letters from the top of "Ü" to the foot of "g" are about the font's pixel size high.
  const int legible = smallestPixels() * 7 / 10;
  ASSERT_EQ(f.window->board()->size(), QSize(935, 582));
  const Ink natural = ink();
  ASSERT_GT(natural.height(), 0);
  for (const QSize size : {QSize(800, 498), QSize(600, 374), QSize(520, 324), QSize(468, 292)}) {
    SCOPED_TRACE(size.width());
    resizeBoard(size);
    const Ink scaled = ink();
    // Shown, or hidden altogether; never smaller than legible.
    if (scaled.height() > 0) {
      EXPECT_GE(scaled.height(), legible);
    }
  }
  // In a window of 600 x 400, as players make it, the moves still show.
  resizeBoard({600, 374});
  EXPECT_GT(ink().height(), 0);
}

}  // namespace
}  // namespace morva
