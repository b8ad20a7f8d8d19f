// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/svg_deck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTextStream>
#include <algorithm>

namespace morva {
namespace {

// Finds the card decks installed under the given data folders and paints faces from one deck's SVG
// file. InstalledDecks reads the decks' index files into a list; SvgDeck::Load opens a file and
// accepts it if it has an element for every card. DeckElement supplies the element names for both
// that check and paintFace, so the two always agree.
constexpr const char* kSuits[4] = {"club", "diamond", "heart", "spade"};

QString RankName(int rank) {
  switch (rank) {
    case 11:
      return QStringLiteral("jack");
    case 12:
      return QStringLiteral("queen");
    case 13:
      return QStringLiteral("king");
    default:
      return QString::number(rank);
  }
}

// The plain Name and SVG keys of an index.desktop's [KDE Backdeck] section.
struct Index {
  QString name;
  QString svg;
};

Index ReadIndex(const QString& path) {
  Index index;
  QFile file(path);
  // An unreadable file gives an empty index, which InstalledDecks skips for its missing SVG entry.
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return index;
  QTextStream in(&file);
  bool inSection = false;
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    if (line.startsWith(QLatin1Char('['))) {
      // Any other section header switches reading off again.
      inSection = line == QLatin1String("[KDE Backdeck]");
    } else if (inSection && line.startsWith(QLatin1String("Name="))) {
      // Translated entries such as Name[de]= don't match the prefix and are passed over.
      index.name = line.mid(5).trimmed();
    } else if (inSection && line.startsWith(QLatin1String("SVG="))) {
      index.svg = line.mid(4).trimmed();
    }
  }
  return index;
}

}  // namespace

QString DeckElement(int card) {
  // Card 0 is "1_club" and card 51 is "king_spade"; the ace goes by its number.
  return RankName(card / 4 + 1) + QLatin1Char('_') + QLatin1String(kSuits[card % 4]);
}

std::vector<DeckInfo> InstalledDecks(const QStringList& dataFolders) {
  std::vector<DeckInfo> decks;
  for (const QString& folder : dataFolders) {
    const QDir root(QDir(folder).filePath(QStringLiteral("carddecks")));
    for (const QString& id : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
      const QDir deck(root.filePath(id));
      const Index index = ReadIndex(deck.filePath(QStringLiteral("index.desktop")));
      // Tested before the duplicate check, so a folder without a usable index doesn't hide a deck
      // of the same id in a later data folder.
      if (index.svg.isEmpty()) continue;
      // The first data folder that has a deck is the one the desktop shows.
      const bool known =
          std::any_of(decks.begin(), decks.end(), [&id](const DeckInfo& d) { return d.id == id; });
      if (known) continue;
      decks.push_back({id, index.name.isEmpty() ? id : index.name, deck.filePath(index.svg)});
    }
  }
  std::sort(decks.begin(), decks.end(), [](const DeckInfo& a, const DeckInfo& b) {
    return QString::localeAwareCompare(a.name, b.name) < 0;
  });
  return decks;
}

std::unique_ptr<SvgDeck> SvgDeck::Load(const QString& file, QString* error) {
  std::unique_ptr<SvgDeck> deck(new SvgDeck(file));
  if (!deck->renderer_.isValid()) {
    *error = QCoreApplication::translate("CardDecks", "%1 lässt sich nicht lesen.").arg(file);
    return nullptr;
  }
  // Checking all 52 here means a missing card shows up on loading, not as a blank face. The first
  // gap ends the search and is named in the error.
  for (int card = 0; card < 52; ++card) {
    if (deck->renderer_.elementExists(DeckElement(card))) continue;
    *error = QCoreApplication::translate("CardDecks", "In %1 fehlt die Karte %2.")
                 .arg(file, DeckElement(card));
    return nullptr;
  }
  return deck;
}

void SvgDeck::paintFace(QPainter& p, int card, const QRectF& target) {
  renderer_.render(&p, DeckElement(card), target);
}

}  // namespace morva
