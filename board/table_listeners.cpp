// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/table_listeners.h"

#include "board/present.h"
#include "game/rules.h"

namespace morva {

void ShowsOutcome::outcome(const Session& s, const Outcome& o) {
  // A glide under way belongs to the picture before this outcome.
  LandGlides(view_);
  Present(view_, s, AppearanceOf(settings_));
  if (o.kind == OutcomeKind::Deal || o.kind == OutcomeKind::Restore) {
    if (table_) table_->repaintNow();
  }
  if (!view_.glides.on || (o.kind != OutcomeKind::Deal && o.kind != OutcomeKind::Play)) return;
  // The collector's cards glide from where they lay; the player's own lie where they were put.
  Position p = o.before;
  for (std::size_t i = 0; i < o.moves.size(); ++i) {
    const Move& m = o.moves[i];
    if (i >= o.firstCollected) {
      GlideFrom(view_, kFirstFoundation + m.to.index, CellHome(SourceCell(p, m)));
    }
    ApplyInPlace(p, m);
  }
}

void TellsTable::outcome(const Session& s, const Outcome& o) {
  if (!table_) return;
  if (o.won && s.helped()) table_->wonWithHelp();
  table_->gameChanged();
}

void TellsTable::replacing(const Session& /*s*/, OutcomeKind /*kind*/) {
  if (table_) table_->setBackground(settings_.tableColour);
}

}  // namespace morva
