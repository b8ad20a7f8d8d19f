#pragma once
// The game's procedures over the shared values: painting, the deal, stock and waste, drag and
// drop, the collector, the win check and the victory animation.

#include <optional>
#include <string>

#include "board/game.h"

namespace morva {

// settings.cpp: the settings file and the list, with this game's seams.
void WriteDefaultIni(const Game& g);
void LoadSettings(Game& g);
std::optional<std::string> SaveSettings(const Game& g);
void RecordHighscore(Game& g);

// draw.cpp
void DrawCell(Game& g, CellArray& cells, int index, CardId number, int mode);
void DrawCell(Game& g, int index, CardId number, int mode);
void PlayWave(Game& g, const char* fileName);

// options.cpp
// "&Zeige Karte": the closed row cards and the stock show their faces, or the back.
void RedrawClosedCards(Game& g, bool faces);

// deal.cpp
void NewGame(Game& g);
void ResetBoard(Game& g);
void DealGame(Game& g);

// stock.cpp
void StockClick(Game& g);
void WasteStep(Game& g);

// drag.cpp
enum class Button { Left, Right, Middle };
struct Buttons {
  bool left = false, right = false, middle = false;
};
void Press(Game& g, int index, Button button, int x, int y);
void Move(Game& g, int index, Buttons held, int x, int y);
void Release(Game& g, int index, int x, int y);
// A drag cut short (focus lost, window hidden): the card goes home.
void CancelDrag(Game& g);
void BeginDrag(Game& g, int index, int x, int y);
void DragTo(Game& g, int index, int x, int y);
void SnapBack(Game& g);
int FindDropTarget(const Game& g, int dragged);
void CompleteMove(Game& g);

// collect.cpp
void AutoCollect(Game& g);
void CheckWin(Game& g);

// victory.cpp
bool VictoryRunning(const Game& g);
void StartVictory(Game& g);
void StopVictory(Game& g);
void LaunchBouncingCard(Game& g);
void StepBouncingCard(Game& g);
// The stop rule of the "Optionen" commands.
void StopVictoryFirst(Game& g);

}  // namespace morva
