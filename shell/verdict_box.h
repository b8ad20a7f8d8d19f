// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "&Lösbar?"'s one box: it opens within a moment with what is known by then, and its text follows
// the proof until the proof is done or the player closes it.

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <cstdint>

#include "assistant/verdict.h"

namespace morva {

class VerdictBox : public QObject {
  Q_OBJECT

 public:
  // The box opens this long after the question at the latest, at once with a final verdict.
  static constexpr int kPromptMs = 60;

  explicit VerdictBox(QWidget* owner);

  // A new question, for a game `movesMade` moves in, knowing `known` already.
  void ask(std::int32_t movesMade, const Verdict& known);
  // What the search learnt; a longer "at most" than the one shown is no news.
  void tell(const Verdict& v);
  QMessageBox* box() const { return box_; }

 private:
  void open();

  QWidget* owner_;
  QTimer prompt_;
  QPointer<QMessageBox> box_;
  Verdict verdict_;
  std::int32_t movesMade_ = 0;
  bool asked_ = false;  // a question whose box is not closed yet
};

}  // namespace morva
