// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/verdict_box.h"

namespace morva {

// The timer fires once per start, so a question opens its box at most once through the timeout;
// tell() may open it sooner.
VerdictBox::VerdictBox(QWidget* owner) : QObject(owner), owner_(owner) {
  prompt_.setSingleShot(true);
  prompt_.setInterval(kPromptMs);
  connect(&prompt_, &QTimer::timeout, this, [this] { open(); });
}

void VerdictBox::ask(std::int32_t movesMade, const Verdict& known) {
  if (box_) {
    // The box of the question before goes without ending this one.
    box_->disconnect(this);
    box_->close();
    // WA_DeleteOnClose deletes the box only later, from the event loop, so without this open()
    // would still find the old box and return.
    box_ = nullptr;
  }
  movesMade_ = movesMade;
  verdict_ = known;
  asked_ = true;
  prompt_.start();
}

void VerdictBox::tell(const Verdict& v) {
  if (!asked_) return;
  // With "at most 90" held, 95 or another 90 is dropped, while 80 or a verdict of another stage
  // replaces it.
  const bool noNews = v.stage == Verdict::Stage::AtMost &&
                      verdict_.stage == Verdict::Stage::AtMost && v.cardMoves >= verdict_.cardMoves;
  if (!noNews) verdict_ = v;
  if (box_) {
    box_->setText(QString::fromStdString(VerdictWords(verdict_, movesMade_)));
  } else if (verdict_.final()) {
    open();
  }
}

void VerdictBox::open() {
  prompt_.stop();
  if (!asked_ || box_) return;
  box_ = new QMessageBox(QMessageBox::Information, QStringLiteral("Morva"),
                         QString::fromStdString(VerdictWords(verdict_, movesMade_)),
                         QMessageBox::Ok, owner_);
  box_->setObjectName(QStringLiteral("verdictBox"));
  box_->setAttribute(Qt::WA_DeleteOnClose);
  box_->setWindowModality(Qt::ApplicationModal);
  // Closed, the box hears nothing more of this question.
  connect(box_, &QObject::destroyed, this, [this] { asked_ = false; });
  // Unlike exec(), show() returns at once, so tell() can still change the text while the box is
  // open.
  box_->show();
}

}  // namespace morva
