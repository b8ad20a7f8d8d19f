#pragma once
// The one table widget that shows the board: it paints the visible cells in their stacking order,
// finds the topmost cell under a press and sends that cell the moves and the release until the
// buttons come up, as a captured mouse would. It also carries the victory's trail layer.

#include <QImage>
#include <QTimer>
#include <QWidget>

class QPainter;

#include "board/play.h"

namespace morva {

inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kTableWidth = 14025;  // twips
inline constexpr int kTableHeight = 8730;

class BoardWidget : public QWidget, public CellView {
  Q_OBJECT

 public:
  BoardWidget(Game& game, QWidget* parent);

  void cellChanged(int index) override;
  void setTableColour(std::uint32_t colour);
  // Stamps a picture onto the trail; only its rectangle is presented.
  void stamp(int x, int y, const Picture& picture);
  void clearTrail();
  int cellAt(QPoint pos) const;  // topmost visible cell, or -1
  int capturedCell() const { return captured_; }
  // Frames these cells for a moment (a hint); no card moves.
  void showHint(const std::vector<int>& cells);
  void clearHint();
  const std::vector<int>& hint() const { return hint_; }
  // The keyboard's frame or its picked card moved.
  void keyboardChanged();
  const Game& game() const { return game_; }
  // Where a cell is shown now, in the widget's coordinates.
  QRect cellArea(int index) const { return cellRect(game_.board[index]); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool event(QEvent* event) override;

 private:
  QRect cellRect(const Cell& c) const;
  QRect markRect(int cell) const;
  void paintMarks(QPainter& p);
  void cancelCapture();
  // Whole twips of a point relative to a cell.
  int twipsX(const QPointF& pos, int cell) const;
  int twipsY(const QPointF& pos, int cell) const;

  Game& game_;
  std::vector<QRect> painted_;  // where each cell was last shown, to repaint the old place
  QImage trail_;
  int captured_ = -1;
  int pressedCell_ = -1;  // the cell a left click began on
  std::vector<int> hint_;
  QTimer hintTimer_;
  int shownFocus_ = -1;
  int shownPicked_ = -1;
};

}  // namespace morva
