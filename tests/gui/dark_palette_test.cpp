// SPDX-License-Identifier: GPL-3.0-or-later
// The windows under a dark desktop palette: they follow it, and what they say stays readable.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <cstdlib>

#include "dialogs/contrast.h"
#include "dialogs/highscore_window.h"
#include "dialogs/splash.h"
#include "shell/main_window.h"
#include "support/gui.h"

namespace morva {
namespace {

using namespace test;

// A desktop's dark palette: light text on near-black, its link colour left at Qt's pure blue,
// as a palette that names only its grounds and texts has it.
QPalette DarkPalette() {
  QPalette dark(QColor(0x2a, 0x2a, 0x2a));
  dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
  dark.setColor(QPalette::WindowText, QColor(0xe8, 0xe8, 0xe8));
  dark.setColor(QPalette::Base, QColor(0x18, 0x18, 0x18));
  dark.setColor(QPalette::AlternateBase, QColor(0x26, 0x26, 0x26));
  dark.setColor(QPalette::Text, QColor(0xe8, 0xe8, 0xe8));
  dark.setColor(QPalette::Button, QColor(0x33, 0x33, 0x33));
  dark.setColor(QPalette::ButtonText, QColor(0xe8, 0xe8, 0xe8));
  dark.setColor(QPalette::Link, QColor(0, 0, 0xff));
  return dark;
}

// The share of a widget's pixels that are of `colour`, or within `near` of it in each channel
// (a text's smoothed edges are not).
double Share(QWidget* w, const QColor& colour, int near = 0) {
  const QImage image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
  qint64 hits = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      hits += std::abs(c.red() - colour.red()) <= near &&
              std::abs(c.green() - colour.green()) <= near &&
              std::abs(c.blue() - colour.blue()) <= near;
    }
  }
  return static_cast<double>(hits) / (image.width() * image.height());
}

class DarkPaletteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    light_ = QApplication::palette();
    QApplication::setPalette(DarkPalette());
    f.start();
  }
  void TearDown() override { QApplication::setPalette(light_); }
  QPalette light_;
  GuiFixture f;
};

TEST_F(DarkPaletteTest, TheHighScoreGridFollowsIt) {
  f.w().settings().highscores[0].name = "Anna";
  f.trigger("mnuhighscore");
  auto* w = qobject_cast<HighscoreWindow*>(f.window->highscoreWindow.data());
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  QTableWidget* grid = w->grid();
  const QPalette shown = grid->palette();
  EXPECT_EQ(shown.color(QPalette::Base), DarkPalette().color(QPalette::Base));
  EXPECT_EQ(shown.color(QPalette::Text), DarkPalette().color(QPalette::Text));
  EXPECT_GE(ContrastRatio(shown.color(QPalette::Text), shown.color(QPalette::Base)), 4.5);
  // The headings lie on the palette's button face, their text in its text colour.
  EXPECT_EQ(grid->item(0, 0)->background().color(), DarkPalette().color(QPalette::Button));
  EXPECT_GE(ContrastRatio(shown.color(QPalette::Text), DarkPalette().color(QPalette::Button)), 4.5);
  // What is painted: the places lie on the dark ground, not on a light one.
  EXPECT_GT(Share(grid->viewport(), DarkPalette().color(QPalette::Base)), 0.3);
  EXPECT_EQ(Share(grid->viewport(), Qt::white), 0);
  w->close();
}

TEST_F(DarkPaletteTest, TheAboutBoxsMailLinkReads) {
  f.trigger("mnuüber");
  auto* s = qobject_cast<AboutBox*>(f.window->splashWindow.data());
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(s));
  const QColor ground = s->palette().color(QPalette::Window);
  EXPECT_EQ(ground, DarkPalette().color(QPalette::Window));
  const QColor link = s->emailLabel->palette().color(QPalette::WindowText);
  EXPECT_GE(ContrastRatio(link, ground), 4.5) << link.name().toStdString();
  // Still a link's blue, lightened, not the grey of the other texts.
  EXPECT_GT(link.blue(), link.red() + 40) << link.name().toStdString();
  // The link is painted in that colour.
  EXPECT_GT(Share(s->emailLabel, link, 24), 0);
  // The other texts follow the palette too.
  EXPECT_EQ(s->versionLabel->palette().color(QPalette::WindowText),
            DarkPalette().color(QPalette::WindowText));
  s->close();
}

TEST(Contrast, TheLightDefaultsStayAsTheyAre) {
  // Pure blue reads on the light grey of a light desktop: it is kept.
  EXPECT_EQ(ReadableOn(QColor(0, 0, 0xff), QColor(0xef, 0xef, 0xef)), QColor(0, 0, 0xff));
  EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21, 1e-9);
  EXPECT_NEAR(ContrastRatio(Qt::white, Qt::white), 1, 1e-9);
  // Too faint a colour on a light ground darkens.
  const QColor pale = ReadableOn(QColor(0xc0, 0xc0, 0xff), Qt::white);
  EXPECT_GE(ContrastRatio(pale, Qt::white), 4.5);
  EXPECT_LT(pale.lightness(), QColor(0xc0, 0xc0, 0xff).lightness());
}

}  // namespace
}  // namespace morva
