// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for Morva's window figures: a plain QMainWindow with Morva's menu (the same
// captions, shortcuts, check marks and submenus) over a table of the board's size. The table is
// painted green with a deal of 104 card-sized frames; F2 ("&Neues Spiel") deals them anew and
// repaints the table at once, as Morva repaints its board; Ctrl+Q ("&Benden") ends the program.

#include <QApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QRandomGenerator>
#include <array>

namespace {

// Keeps one deal in `cards_` and draws it from scratch on each paint. `deal()` fills the array,
// sets `dealt_` and repaints; until then `paintEvent` stops after the green ground.
class Table : public QWidget {
 public:
  explicit Table(QWidget* parent) : QWidget(parent) {
    setFixedSize(935, 582);
    // Qt no longer clears the background before a paint, so `paintEvent` has to cover the whole
    // rectangle itself; its first fill does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

  void deal() {
    for (auto& card : cards_) {
      // Each value from 0 to 103 is drawn independently, so one deal may hold the same number
      // twice.
      card = static_cast<int>(QRandomGenerator::global()->bounded(104));
    }
    dealt_ = true;
    // `repaint()` paints before it returns, whereas `update()` would leave the work to a later
    // pass of the event loop and could merge several deals into one paint.
    repaint();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 128, 0));
    if (!dealt_) return;
    // Eight rows of open cards, as many as a deal shows, each a framed face.
    for (int i = 0; i < 52; ++i) {
      // The remainder gives the column and the quotient the row: card 51 falls in column 3, row 6,
      // at (316, 240). Rows are 20 pixels apart but cards 97 high, so each later row covers all
      // but the top strip of the one above, and the drawing order matters.
      const QRect card(16 + (i % 8) * 100, 120 + (i / 8) * 20, 73, 97);
      p.fillRect(card, Qt::white);
      p.setPen(cards_[i] % 2 ? Qt::red : Qt::black);
      // A one-pixel outline reaches one pixel past the rectangle's width and height, so it is
      // shrunk to stay on the white face.
      p.drawRect(card.adjusted(0, 0, -1, -1));
      // Maps the number to a rank from 1 to 13: 103 leaves 12 and shows a red 13.
      p.drawText(card.adjusted(4, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                 QString::number(cards_[i] % 13 + 1));
    }
    p.fillRect(QRect(16, 8, 73, 97), QColor(0, 0, 128));
  }

 private:
  std::array<int, 52> cards_{};
  bool dealt_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Morva"));
  // The window owns the table and, declared after `app`, is destroyed before it.
  auto* table = new Table(&window);
  window.setCentralWidget(table);

  QMenuBar* bar = window.menuBar();
  // Returns the action, owned by its menu, so the caller can connect it or change its state. An
  // empty key leaves it without a shortcut.
  const auto item = [](QMenu* m, const QString& caption, QKeySequence key = {},
                       bool checkable = false) {
    QAction* a = m->addAction(caption);
    a->setShortcut(key);
    a->setCheckable(checkable);
    return a;
  };
  QMenu* spiel = bar->addMenu(QStringLiteral("Spiel"));
  QObject::connect(item(spiel, QStringLiteral("&Neues Spiel"), QKeySequence(Qt::Key_F2)),
                   &QAction::triggered, table, [table] { table->deal(); });
  spiel->addSeparator();
  item(spiel, QString::fromUtf8("&Rückgängig"), QKeySequence(Qt::CTRL | Qt::Key_Z));
  // `setShortcuts` replaces the key set by `item`, so Ctrl+Y has to be listed again beside
  // Ctrl+Shift+Z.
  item(spiel, QStringLiteral("&Wiederholen"), QKeySequence(Qt::CTRL | Qt::Key_Y))
      ->setShortcuts(
          {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  spiel->addSeparator();
  item(spiel, QStringLiteral("&Tipp"), QKeySequence(Qt::Key_H));
  item(spiel, QString::fromUtf8("&Lösbar?"));
  item(spiel, QString::fromUtf8("&Vorführen"));
  spiel->addSeparator();
  // Disabling the action silences F3 as well.
  item(spiel, QStringLiteral("&Fortsetzen"), QKeySequence(Qt::Key_F3))->setEnabled(false);
  item(spiel, QString::fromUtf8("S&piel Nr. …"));
  spiel->addSeparator();
  // Closing the only window ends the event loop, and `main` returns.
  QObject::connect(item(spiel, QStringLiteral("&Benden"), QKeySequence(Qt::CTRL | Qt::Key_Q)),
                   &QAction::triggered, &window, &QWidget::close);

  QMenu* optionen = bar->addMenu(QStringLiteral("Optionen"));
  item(optionen, QStringLiteral("&Spielername"));
  QMenu* optik = optionen->addMenu(QStringLiteral("&Optik"));
  item(optik, QString::fromUtf8("Zufällige Rückseite"), {}, true);
  item(optik, QString::fromUtf8("&Rückseite"));
  QMenu* farbe = optik->addMenu(QStringLiteral("&Farbe"));
  item(farbe, QStringLiteral("&Hintergrundfarbe"));
  item(farbe, QStringLiteral("&Leerfeldfarbe"));
  item(optik, QStringLiteral("Tisch &anpassen"), {}, true);
  // `setChecked` works only on a checkable action, which `item` has already made it.
  item(optik, QStringLiteral("&Statuszeile"), {}, true)->setChecked(true);
  item(optik, QStringLiteral("A&nimationen"), {}, true);
  item(optionen, QStringLiteral("&Sound"), {}, true)->setChecked(true);
  item(optionen, QStringLiteral("&Zeige Karte"), {}, true);
  item(optionen, QStringLiteral("Auto. Sammler"), {}, true);
  optionen->addSeparator();
  item(optionen, QStringLiteral("&Highscore"));
  item(optionen, QStringLiteral("S&tatistik"));

  QMenu* hilfe = bar->addMenu(QStringLiteral("&Hilfe"));
  item(hilfe, QStringLiteral("&Hilfe zum Spiel"), QKeySequence(Qt::Key_F1));
  hilfe->addSeparator();
  item(hilfe, QString::fromUtf8("&Über"));

  window.show();
  return app.exec();
}
