// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's own card decks: SVG files whose elements follow one naming, "1_club" to
// "10_spade", "jack_heart", "queen_diamond", "king_club" and "back", each in a folder of its own
// under carddecks/ with an index.desktop naming it. A deck draws the faces; the backs and the
// markers of empty places stay Morva's own.

#include <QString>
#include <QStringList>
#include <QSvgRenderer>
#include <memory>
#include <vector>

class QPainter;
class QRectF;

namespace morva {

struct DeckInfo {
  QString id;    // the deck's folder name, "svg-standard": what the settings keep
  QString name;  // as its index names it
  QString file;  // the SVG file, plain or compressed
};

// The decks found in `dataFolders`' carddecks/ (the desktop's data folders), by name.
std::vector<DeckInfo> InstalledDecks(const QStringList& dataFolders);
// The SVG element of a card 0..51 ("queen_heart").
QString DeckElement(int card);

class SvgDeck {
 public:
  // The deck of `file`, or null with `error` saying why: it does not load, or lacks a face.
  static std::unique_ptr<SvgDeck> Load(const QString& file, QString* error);

  // Paints the face of card 0..51 into `target`, in the painter's coordinates.
  void paintFace(QPainter& p, int card, const QRectF& target);

 private:
  explicit SvgDeck(const QString& file) : renderer_(file) {}

  QSvgRenderer renderer_;
};

}  // namespace morva
