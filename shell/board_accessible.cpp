// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/board_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <map>

#include "board/card_names.h"
#include "shell/board_widget.h"

namespace morva {

namespace {

// Answers Qt's accessibility queries for the board as a list with one item per visible cell. Qt
// asks the installed factory for the widget's interface, and that interface creates cell items on
// demand and keeps them. A cell item holds only the board and an index and reads its name, place
// and state from the board at each query, so a move needs no refresh here. The notify functions
// work the other way, sending Qt events while accessibility is active.
class BoardAccessible;

// One cell of the board. It has no object of its own: the board answers for it.
class CellAccessible : public QAccessibleInterface {
 public:
  CellAccessible(BoardWidget* board, int cell) : board_(board), cell_(cell) {}
  bool isValid() const override { return board_ != nullptr; }
  // With no QObject behind it, a cell is known to Qt only through its registration in
  // cellInterface.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return board_->window()->windowHandle(); }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(board_);
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return {};
    return QString::fromStdString(CellName(board_->session().position(), cell_));
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    const QRect r = board_->cellArea(cell_);
    // Qt expects screen coordinates. Only the corner is mapped, as the size is the same in both
    // systems.
    return QRect(board_->mapToGlobal(r.topLeft()), r.size());
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State s;
    const View& v = board_->view();
    s.focusable = true;
    // The frame keeps its cell when the board loses the keyboard, so the widget's own focus is
    // asked as well.
    s.focused = v.keys.focus == cell_ && board_->hasFocus();
    s.selectable = CanPickUp(board_->session().position(), cell_);
    s.selected = v.keys.picked == cell_;
    // A kept item can outlast its cell's time on view; it then reports itself invisible, though
    // the list no longer counts it.
    s.invisible = !v.cells[cell_].visible;
    return s;
  }
  int cell() const { return cell_; }

 private:
  BoardWidget* board_;
  int cell_;
};

class BoardAccessible : public QAccessibleWidget {
 public:
  explicit BoardAccessible(BoardWidget* board)
      : QAccessibleWidget(board, QAccessible::List,
                          QCoreApplication::translate("BoardAccessible", "Spieltisch")) {}
  // The cast holds because the factory builds this class only for a BoardWidget.
  BoardWidget* board() const { return static_cast<BoardWidget*>(widget()); }

  // The visible cells, in index order.
  std::vector<int> shown() const {
    // Child numbers are positions in this list, not cell indices. With cells 0, 3 and 5 visible,
    // child(1) is cell 3 and indexOfChild of that cell is 1. The list is built anew for each
    // query, so the numbers shift as cells appear or vanish.
    std::vector<int> cells;
    const View& v = board()->view();
    for (int i = 0; i < kCellCount; ++i) {
      if (v.cells[i].visible) cells.push_back(i);
    }
    return cells;
  }
  int childCount() const override { return static_cast<int>(shown().size()); }
  QAccessibleInterface* child(int index) const override {
    const auto cells = shown();
    if (index < 0 || index >= static_cast<int>(cells.size())) return nullptr;
    return cellInterface(cells[index]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // An interface of another kind, or null, fails the cast and is reported as no child.
    const auto* c = dynamic_cast<const CellAccessible*>(child);
    if (!c) return -1;
    const auto cells = shown();
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (cells[i] == c->cell()) return static_cast<int>(i);
    }
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // Qt passes a screen point, while cellAt wants one relative to the board.
    const int cell = board()->cellAt(board()->mapFromGlobal(QPoint(x, y)));
    return cell >= 0 ? cellInterface(cell) : nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    const int focus = board()->view().keys.focus;
    return focus >= 0 ? cellInterface(focus) : nullptr;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return QCoreApplication::translate("BoardAccessible", "Spieltisch");
    // The status line describes the table: moves, time, stock, the hint in words.
    if (t == QAccessible::Description) return board()->statusText();
    return QAccessibleWidget::text(t);
  }

  CellAccessible* cellInterface(int cell) const {
    // The map adds a null entry for a cell not asked for before, and the reference lets the new
    // item be stored in it directly. Later queries get the same object, so a cell keeps one
    // identity for Qt.
    auto& cache = cells_[cell];
    if (!cache) {
      cache = new CellAccessible(board(), cell);
      QAccessible::registerAccessibleInterface(cache);  // Qt owns it from now on
    }
    return cache;
  }

 private:
  // Mutable because the const queries child, childAt and focusChild fill it on first use.
  mutable std::map<int, CellAccessible*> cells_;
};

}  // namespace

QAccessibleInterface* BoardAccessibleFactory(const QString& className, QObject* object) {
  // Qt offers the factory other classes too; null leaves those to other handlers. The name
  // includes the namespace, as the meta-object gives it.
  if (className == QLatin1String("morva::BoardWidget") && object && object->isWidgetType()) {
    return new BoardAccessible(static_cast<BoardWidget*>(object));
  }
  return nullptr;
}

void InstallBoardAccessibility() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(&BoardAccessibleFactory);
}

void NotifyAccessibleFocus(BoardWidget* board, int cell) {
  // Leaves early when nobody listens, before any interface is created.
  if (!QAccessible::isActive() || cell < 0) return;
  // The cast relies on the factory's answer for this widget, so InstallBoardAccessibility has to
  // run before the board's interface is first asked for.
  auto* iface = static_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(board));
  if (!iface) return;
  // Built from the interface, as a cell has no object to name in the event.
  QAccessibleEvent event(iface->cellInterface(cell), QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

void NotifyAccessibleStatus(BoardWidget* board, bool announce) {
  if (!QAccessible::isActive()) return;
  // Both events name the board itself; the new words are fetched through its Description text.
  QAccessibleEvent changed(board, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&changed);
  if (!announce) return;
  QAccessibleEvent alert(board, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}

}  // namespace morva
