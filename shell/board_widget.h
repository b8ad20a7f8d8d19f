// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one table widget that shows the board: it paints the visible cells in their stacking order,
// finds the topmost cell under a press and sends that cell the moves and the release until the
// buttons come up, as a captured mouse would. It also carries the victory's trail layer and the
// status line. The table fills the widget; the board sits at its natural size in the top-left
// corner, or, with "Tisch anpassen", as large as it fits, centred.

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>

class QPainter;

#include "art/card_art.h"
#include "art/twips.h"
#include "board/actions.h"
#include "board/victory.h"
#include "board/view.h"
#include "shell/status_line.h"

namespace morva {

class BoardWidget : public QWidget, public CellView {
  Q_OBJECT

 public:
  BoardWidget(View& view, const Session& session, const Settings& settings, Actions& actions,
              const Celebration& victory, CardArt& art, QWidget* parent);

  void cellChanged(int index) override;
  void glidesChanged() override;
  // "Animationen": refused and collected cards glide to their places.
  void setAnimations(bool on);
  bool gliding() const { return view_.glides.running(); }
  // Every glide at its end at once: a new press or key does not wait for the eye.
  void finishGlides();
  void setTableColour(std::uint32_t colour);
  void setFitTable(bool on);
  bool fitTable() const { return fit_; }
  void setStatusLine(bool on);
  // On, and a board to describe: nothing shows before the first deal or during the victory.
  bool statusLineShown() const;
  // The status line's clock is ticking: only while a game's time runs on a line that shows.
  bool statusClockTicking() const { return statusClock_.isActive(); }
  const TableScale& scale() const { return scale_; }
  // Stamps a picture onto the trail; only its rectangle is presented.
  void stamp(int x, int y, const Picture& picture);
  void clearTrail();
  int cellAt(QPointF pos) const;  // topmost visible cell, or -1
  int capturedCell() const { return captured_; }
  // Frames these cells for a moment (a hint); no card moves.
  void showHint(const std::vector<int>& cells);
  void clearHint();
  const std::vector<int>& hint() const { return hint_; }
  // The keyboard's frame or its picked card moved, or the cards under it did: the frame goes to
  // the row's present top, a picked card that can no longer be picked up is let go.
  void keyboardChanged();
  // The cell the keyboard's frame is drawn on now, or -1: it hides while the mouse plays (until
  // the next key of the board) and during the victory.
  int framedCell() const { return shownFocus_; }

 signals:
  // The table's first frame is out: what start-up put off may follow now.
  void firstFrameShown();

 public:
  // The line's notes (the hint in words, the background verdict); a new hint is also told to
  // assistive technology.
  void setStatusNotes(const StatusNotes& notes);
  const StatusNotes& statusNotes() const { return notes_; }
  // What the status line says now, all of it, as assistive technology reads it.
  QString statusText() const;
  // Repaints the status line when what it says has changed.
  void refreshStatus();
  const View& view() const { return view_; }
  const Session& session() const { return session_; }
  // Where a cell is shown now, in the widget's coordinates.
  QRect cellArea(int index) const { return scale_.logicalArea(deviceRect(view_.cells[index])); }
  // The window's outer size in twips of the board: the victory's edges scale with the board.
  QSize outerTwips(QSize outerPixels) const;
  // Where the status line may be painted, all its room, in device pixels.
  QRect statusDeviceRect() const;
  // The status line as it is painted now: its font, lines and place.
  StatusPaint statusLayout() const;
  QRect cellDeviceRect(int cell) const { return deviceRect(view_.cells[cell]); }
  QSize sizeHint() const override;
  // A resize is going on: the pictures of the last size stand in, stretched, until it ends.
  bool resizing() const { return settle_.isActive(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool event(QEvent* event) override;

 private:
  QRect markRect(int cell) const;  // device pixels
  void paintMarks(QPainter& p);
  // What the status line last showed, to repaint it only when that changes.
  struct StatusValues {
    bool shown = false;
    int moves = 0;
    int stock = 0;
    std::int64_t seconds = 0;
    std::uint32_t deal = 0;
    bool helped = false;
    StatusNotes notes;
    bool operator==(const StatusValues&) const = default;
  };

  QRect deviceRect(const Cell& c) const;
  QRect statusPlace() const;  // the line's own place, device pixels
  QRect statusRoom() const;   // where more lines may go
  // Where a cell is painted now: its place, or on its way there.
  QRect paintRect(int index) const;
  void stepGlides();
  QPoint devicePoint(QPointF logical) const;
  void rescale();
  void endResize();
  void paintStatus(QPainter& p, const StatusPaint& line) const;
  StatusValues statusValues() const;
  void cancelCapture();
  // Whole twips of a point relative to a cell.
  int twipsX(const QPointF& pos, int cell) const;
  int twipsY(const QPointF& pos, int cell) const;

  View& view_;
  const Session& session_;
  const Settings& settings_;
  Actions& actions_;
  const Celebration& victory_;
  CardArt& art_;
  TableScale scale_;
  QSize cardSize_;   // device pixels
  QSize crispSize_;  // the size the pictures were last drawn at
  bool warmedUp_ = false;
  // Once the first frame is out: every face and the back drawn at the table's size, so the first
  // deal blits pictures instead of drawing them, and the status line's font made ready.
  void warmUp();
  QTimer settle_;  // a resize has ended when it has been quiet this long
  bool fit_ = false;
  bool statusOn_ = true;
  StatusValues status_;
  bool statusQueued_ = false;
  QTimer statusClock_;
  std::vector<QRect> painted_;  // where each cell was last shown (device pixels)
  QImage trail_;                // device pixels, ratio 1, opaque
  int captured_ = -1;
  int pressedCell_ = -1;  // the cell a left click began on
  std::vector<int> hint_;
  QTimer hintTimer_;
  int shownFocus_ = -1;
  bool frameByMouse_ = false;  // the mouse played since the last key of the board
  StatusNotes notes_;
  int shownPicked_ = -1;
  // Where each gliding card was last drawn (device pixels), to repaint what it leaves.
  std::vector<std::pair<int, QRect>> glidesShown_;
  QElapsedTimer glideClock_;
  qint64 glideTicked_ = 0;  // the clock's time of the last step counted
  QTimer glideTimer_;
};

}  // namespace morva
