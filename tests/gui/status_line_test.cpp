// SPDX-License-Identifier: GPL-3.0-or-later
// The status line on the real window, scaled down with the table: its text stays at least as
// large as the system's smallest readable font, and the game's values stay whole with a hint's
// words standing. The test command runs it at scale factors 1 and 2.

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "dialogs/deal_number.h"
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
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return f.window->board()->size() == size; }, test::kPatienceMs))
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

// A helped game of the deal with the longest number, its hint's words standing, after twelve
// and a half minutes: at every size the table takes, the line keeps the moves, the time, "mit
// Hilfe" and the number whole, legible, within the table and beside the cards.
TEST_F(StatusLegibility, KeepsTheGamesValuesWholeWhileAHintStands) {
  f.w().tableOptions().announceHelp = false;
  ModalAnswer number([](QWidget* w) {
    auto* d = qobject_cast<DealNumberDialog*>(w);
    ASSERT_NE(d, nullptr);
    d->numberEdit->setText(QStringLiteral("4294967295"));
    d->okButton->click();
  });
  f.trigger("mnuspielnr");
  ASSERT_EQ(number.answered(), 1);
  f.clock.seconds += 754;
  f.trigger("mnutipp");
  BoardWidget& board = *f.window->board();
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return !board.statusNotes().hint.isEmpty(); }, test::kPatienceMs));
  const QString hint = board.statusNotes().hint;
  const QStringList values = {QStringLiteral("Züge: 0"), QStringLiteral("Zeit: 12:34"),
                              QStringLiteral("mit Hilfe"), QStringLiteral("Spiel Nr. 4294967295")};
  const double dpr = f.window->devicePixelRatioF();
  // The board's size in logical pixels: natural, scaled down, and a window filling a
  // 1280 x 1024 screen at scale factor 2.
  for (const QSize size :
       {QSize(935, 582), QSize(800, 498), QSize(632, 392), QSize(600, 374), QSize(468, 292)}) {
    SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " at " << dpr);
    resizeBoard(size);
    const StatusPaint line = board.statusLayout();
    for (const QString& value : values) {
      EXPECT_TRUE(line.text.contains(value))
          << value.toStdString() << " not in \"" << line.text.toStdString() << '"';
    }
    EXPECT_GE(line.font.pixelSize(), std::min(smallestPixels(), qRound(12 * dpr)));
    const QFontMetrics metrics(line.font);
    const QStringList lines = line.text.split(QLatin1Char('\n'));
    for (const QString& shown : lines) {
      EXPECT_LE(metrics.horizontalAdvance(shown), line.rect.width()) << shown.toStdString();
    }
    EXPECT_GE(line.rect.height(), metrics.height() + metrics.lineSpacing() * (lines.size() - 1));
    const TableScale& scale = board.scale();
    EXPECT_TRUE(scale.device(0, 0, kTableWidth, kTableHeight).contains(line.rect));
    for (int cell = 0; cell < kCellCount; ++cell) {
      if (!f.w().view().cells[cell].visible) continue;
      EXPECT_FALSE(board.cellDeviceRect(cell).intersects(line.rect)) << "cell " << cell;
    }
  }
  // With room enough, the hint is said whole.
  resizeBoard({935, 582});
  EXPECT_TRUE(board.statusLayout().text.contains(hint)) << board.statusLayout().text.toStdString();
}

}  // namespace
}  // namespace morva
