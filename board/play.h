// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's procedures over the shared values: painting, the deal, stock and waste, drag and
// drop, the collector, the win check and the victory animation.

#include <optional>
#include <string>
#include <vector>

#include "board/game.h"
#include "game/cells.h"
#include "game/move.h"

namespace morva {

// settings.cpp: the settings file and the list, with this game's seams.
void WriteDefaultIni(const Game& g);
void LoadSettings(Game& g);
std::optional<std::string> SaveSettings(const Game& g);
// Morva.ini with what must not be lost; a failure goes to the table's saveFailed.
void SaveNow(Game& g);
void RecordHighscore(Game& g);
// Morva-Spiel.ini in one write: the game on the table (or, once won, none), the statistics and
// the table options. Nothing without a settings file.
void SaveProgress(Game& g);
// That write as a job, with its snapshot taken now; it may run on any thread. With Flush::Later
// the new file is not synced: the writer does that.
StoreWriter::Job ProgressJob(const Game& g, Flush flush = Flush::Now);

// sounds.cpp: a wave when the sound is on; `count` turns, one for every card laid.
void PlayWave(Game& g, const char* fileName);
void PlayTurns(Game& g, int count);

// deal.cpp
// F2: a deal number drawn from the one generator; or the deal with this number (0 draws one).
void NewGame(Game& g);
void NewGame(Game& g, std::uint32_t number);
// The table wiped, the board reset (settings saved), the shuffle heard: ready for a deal.
void ClearForDeal(Game& g);
// The deal of a known deck, for a number already chosen (0: a deck of no number).
void DealFromDeck(Game& g, const DeckCards& deck, std::uint32_t number);
void ResetBoard(Game& g);

// stock.cpp
void StockClick(Game& g);

// moves.cpp: the listeners of board/listeners.h, and undo and redo from the menu.
bool CanUndo(const Game& g);
bool CanRedo(const Game& g);
bool UndoStep(Game& g);
bool RedoStep(Game& g);

// present.cpp: the cells are the picture of the game, derived from it after every change.
Appearance AppearanceOf(const Game& g);
Overlay OverlayOf(const Game& g);
// The cells derived anew, with the drag and the victory over them; the view hears what changed.
void Present(Game& g);

// drag.cpp: the pointer's events (input/pointer.h) played on this game.
void Press(Game& g, int index, Button button, int x, int y);
void MouseMove(Game& g, int index, Buttons held, int x, int y);
void Release(Game& g, int index, int x, int y);
// A drag cut short (focus lost, window hidden): the card goes home.
void CancelDrag(Game& g);

// quick_moves.cpp: moves made without dragging.
// One ordinary move, as a drop makes it: the collector, the step of the history, the win check.
// False (nothing happens) when the move is not legal.
bool PlayMove(Game& g, const Move& m);
bool DoubleClick(Game& g, int cell);

// keyboard.cpp: the keys' events (input/keys.h) played on this game.
// The cell that stands for a row: its top card, or its first cell while it is empty.
int RowFocusCell(const Game& g, int row);
std::vector<int> FocusCells(const Game& g);
int NextFocus(const Game& g, int from, Direction d);
void FocusMove(Game& g, Direction d);
void FocusEnter(Game& g);
void FocusCancel(Game& g);

// card_names.cpp: what a screen reader says of a card or a cell.
std::string CardName(CardId card);  // "Herz Sieben"
// "Herz Sieben, offen, Reihe 3", "verdeckte Karte, Reihe 3", "leere Ablage 2", "Stapel, 40 Karten"
std::string CellName(const Game& g, int cell);
// A move as a hint says it: "Herz Neun auf Kreuz Zehn", "Pik Ass auf eine freie Ablage",
// "Karo König in die leere Reihe 3", "Karte vom Stapel ziehen", "Abwurf zurück auf den Stapel".
std::string MoveInWords(const Position& p, const Move& m);

// collect.cpp
// The collector switched on: one step, ending with the win check.
void CollectNow(Game& g);

// victory.cpp
bool VictoryRunning(const Game& g);
void StartVictory(Game& g);
void StopVictory(Game& g);
void LaunchBouncingCard(Game& g);
void StepBouncingCard(Game& g);
// The stop rule of the "Optionen" commands.
void StopVictoryFirst(Game& g);

}  // namespace morva
