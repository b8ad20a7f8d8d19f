// SPDX-License-Identifier: GPL-3.0-or-later
// The real window at the scale factor the test command gives (QT_SCALE_FACTOR): after drags,
// drops and refusals the window shows exactly what a fresh repaint shows, and the table colour
// fills everything around the board, with "Tisch anpassen" off and on.

#include <gtest/gtest.h>

#include <QAction>
#include <QBackingStore>
#include <QFile>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include "art/card_art.h"
#include "support/gui.h"

namespace morva {
namespace {

using namespace test;

class TablePixels : public ::testing::Test {
 protected:
  void SetUp() override {
    f.start();
    f.dealInOrder();
    settle();
  }
  MainWindow& g() { return f.w(); }
  BoardWidget& board() { return *f.window->board(); }
  double dpr() const { return f.window->devicePixelRatioF(); }

  void setFit(bool on) {
    QAction* a = f.window->action("mnutischanpassen");
    if (a->isChecked() != on) a->trigger();
    settle();
  }
  void resizeTo(QSize size) {
    // All of it on the screen, where the X server keeps its pixels.
    f.window->move(0, 0);
    f.window->resize(size);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.window->size() == size; }, test::kPatienceMs));
    // An X server resizes the window a little later and then asks for the new part to be painted:
    // wait for the window's far corner to show.
    const auto cornerShown = [&] {
      settle();
      const QImage image = shot();
      const QPoint corner = (QPointF(size.width() - 2, size.height() - 2) * dpr()).toPoint();
      return image.rect().contains(corner) &&
             image.pixel(corner) == FromColorRef(g().settings().tableColour).rgb();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return cornerShown(); }, test::kPatienceMs));
    // Once the resize has ended the pictures are drawn at the new size.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !board().resizing(); }, test::kPatienceMs));
    settle();
  }
  // Every pending paint done and, on an X server, every flush of it arrived there. The picture
  // follows the writer's report that the game is on file.
  void settle() {
    for (int i = 0; i < 3; ++i) {
      f.window->writer().awaitWritten();
      QCoreApplication::processEvents();
      QGuiApplication::sync();
    }
  }

  // A window point over a twip position of the board, as the board is now scaled.
  QPoint at(int xTwips, int yTwips) {
    const TableScale& s = board().scale();
    const QPointF logical(s.deviceX(xTwips) / s.dpr, s.deviceY(yTwips) / s.dpr);
    return f.toWindow(QPoint(qRound(logical.x()), qRound(logical.y())));
  }
  QPoint cellAt(int cell) {
    return at(g().view().cells[cell].left + 540, g().view().cells[cell].top + 720);
  }

  // A pointer between logical pixels, as a screen of a fractional scale factor reports it.
  void moveTo(QPointF p) {
    QMouseEvent e(QEvent::MouseMove, p, f.handle()->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(f.handle(), &e);
  }

  // Press on a cell, move in many uneven steps to a twip position, release there.
  void dragTo(int cell, int xTwips, int yTwips) {
    const QPoint start = cellAt(cell);
    const QPoint end = at(xTwips, yTwips);
    QTest::mousePress(f.handle(), Qt::LeftButton, Qt::NoModifier, start);
    constexpr int kSteps = 23;
    // Each step is painted before the next, as on a screen.
    for (int step = 1; step <= kSteps; ++step) {
      moveTo(QPointF(start) + QPointF(end - start) * step / kSteps + QPointF(0.34, 0.67));
      settle();
      if (step == kSteps / 2) expectFreshRepaint("during the drag");
    }
    f.release(end);
    settle();
  }
  void dragOnto(int cell, int target) {
    dragTo(cell, g().view().cells[target].left + 540, g().view().cells[target].top + 720);
  }

  // The window's pixels as the platform shows them, in device pixels: what the X server holds,
  // or offscreen the backing store.
  QImage shot() {
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
      return f.window->screen()
          ->grabWindow(f.window->winId(), 0, 0, f.window->width(), f.window->height())
          .toImage()
          .convertToFormat(QImage::Format_RGB32);
    }
    QPaintDevice* device = f.window->backingStore()->paintDevice();
    if (device->devType() != QInternal::Image) return {};
    return static_cast<QImage*>(device)->convertToFormat(QImage::Format_RGB32);
  }

  // The window as it is equals the window repainted from scratch, pixel for pixel.
  void expectFreshRepaint(const char* what) {
    settle();
    const QImage now = shot();
    f.window->repaint();
    settle();
    const QImage fresh = shot();
    ASSERT_EQ(now.size(), fresh.size()) << what;
    int differing = 0;
    QRect where;
    for (int y = 0; y < now.height(); ++y) {
      const auto* a = reinterpret_cast<const QRgb*>(now.constScanLine(y));
      const auto* b = reinterpret_cast<const QRgb*>(fresh.constScanLine(y));
      for (int x = 0; x < now.width(); ++x) {
        if (a[x] != b[x]) {
          ++differing;
          where |= QRect(x, y, 1, 1);
        }
      }
    }
    EXPECT_EQ(differing, 0) << what << ": differing device pixels within " << where.x() << ','
                            << where.y() << ' ' << where.width() << 'x' << where.height();
  }

  // Every device pixel of the table outside the board's rectangle has the table colour.
  void expectTableAroundTheBoard() {
    settle();
    const QImage image = shot();
    const QRect table(board().mapTo(f.window.get(), QPoint(0, 0)) * dpr(), board().size() * dpr());
    const TableScale& s = board().scale();
    const QRect onBoard =
        QRect(s.origin, QSize(s.deviceLength(kTableWidth), s.deviceLength(kTableHeight)))
            .translated(table.topLeft());
    const QRgb colour = FromColorRef(g().settings().tableColour).rgb();
    int other = 0, outside = 0;
    // One device pixel inside the table's edge: the window may round its last row or column.
    for (int y = table.top() + 1; y < table.bottom(); ++y) {
      for (int x = table.left() + 1; x < table.right(); ++x) {
        if (onBoard.contains(x, y)) continue;
        ++outside;
        if (image.pixel(x, y) != colour) ++other;
      }
    }
    EXPECT_GT(outside, 0);
    EXPECT_EQ(other, 0) << "pixels outside the board not in the table colour";
    // The stock shows its picture as drawn at the board's size: no stretched bitmap.
    const Cell& stock = g().view().cells[kStockCell];
    const QRect cell = board().cellDeviceRect(kStockCell);
    const auto picture =
        CardImageFor(stock.picture.number, stock.picture.mode, stock.picture.colour);
    ASSERT_TRUE(picture);
    const QPixmap* crisp = f.window->cardArt().pictureAt(*picture, cell.size(), dpr());
    ASSERT_NE(crisp, nullptr);
    EXPECT_EQ(image.copy(cell.translated(table.topLeft())),
              crisp->toImage().convertToFormat(QImage::Format_RGB32));
  }

  // The same series at each size: refusals, fitting drops, the stock, drags across the status
  // line and off the board.
  void playSeries(const char* where) {
    SCOPED_TRACE(where);
    const int waste = g().session().position().wasteCount;
    dragOnto(92, 68);  // 7 of clubs on 8 of clubs: refused
    expectFreshRepaint("refused drop");
    dragOnto(80, 68);  // 7 of hearts on 8 of clubs: fits
    expectFreshRepaint("fitting drop");
    for (int i = 0; i < 3; ++i) {
      QTest::mouseClick(f.handle(), Qt::LeftButton, Qt::NoModifier, cellAt(kStockCell));
    }
    EXPECT_EQ(g().session().position().wasteCount, waste + 3);
    settle();
    expectFreshRepaint("stock clicks");
    dragTo(kWasteTopCell, 1500, 7900);  // over the status line, on open table
    expectFreshRepaint("waste across the status line");
    dragTo(43, 14025 + 3000, 4000);  // past the board's right edge
    expectFreshRepaint("off the board");
    dragTo(29, 4680 + 1, 360 + 7);  // onto the top row, refused, odd offsets
    expectFreshRepaint("odd offsets");
  }

  GuiFixture f;
};

TEST(TableStart, TheWindowStartsWithinTheScreenScaledOnlyWhenTheNaturalOneDoesNotFit) {
  GuiFixture f;
  f.start();
  const QRect screen = f.window->screen()->availableGeometry();
  // A natural window that fits with room for any frame starts natural; one that does not fit
  // even without a frame starts scaled.
  const QSize natural(935, 582 + f.window->menuBar()->height());
  if (natural.width() + 40 <= screen.width() && natural.height() + 40 <= screen.height()) {
    EXPECT_FALSE(f.window->board()->fitTable());
  }
  if (natural.width() > screen.width() || natural.height() > screen.height()) {
    EXPECT_TRUE(f.window->board()->fitTable());
  }
  EXPECT_TRUE(screen.contains(f.window->frameGeometry()))
      << f.window->frameGeometry().width() << 'x' << f.window->frameGeometry().height() << " on "
      << screen.width() << 'x' << screen.height();
  // Scaled for this screen only: the player's choice in the file is not changed.
  EXPECT_FALSE(QFile::exists(f.dir.filePath(QStringLiteral("Morva-Spiel.ini"))));
}

TEST_F(TablePixels, NaturalBoardInALargerWindow) {
  setFit(false);
  resizeTo(QSize(935, 601));
  playSeries("natural size");
  resizeTo(QSize(1200, 800));
  expectTableAroundTheBoard();
  expectFreshRepaint("enlarged");
  playSeries("natural board, enlarged window");
}

TEST_F(TablePixels, ScaledBoardAtSeveralSizes) {
  setFit(true);
  for (QSize size : {QSize(1200, 800), QSize(1000, 560), QSize(600, 420), QSize(777, 655)}) {
    resizeTo(size);
    SCOPED_TRACE(testing::Message() << size.width() << 'x' << size.height());
    expectTableAroundTheBoard();
    expectFreshRepaint("resized");
    playSeries("scaled");
  }
}

}  // namespace
}  // namespace morva
