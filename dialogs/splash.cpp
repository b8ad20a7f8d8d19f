// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/splash.h"

#include <qdrawutil.h>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <array>

#include "art/twips.h"
#include "dialogs/cell_surface.h"
#include "dialogs/contrast.h"
#include "dialogs/desktop.h"
#include "dialogs/placement.h"
#include "dialogs/registry.h"

namespace morva {

namespace {

// Lays out the whole about box in the constructor: card faces at the bottom, labels above them,
// then the button. Two labels show registry values: GetStringValue has ParseKey split the full
// path into a root handle and the path below it, reads the value and trims it, and a failure on
// the way yields the word from Unknown() instead of an error. Afterwards the event filter watches
// the mail label and passes a click on to the desktop, with a warning box when the desktop refuses
// the link.
constexpr int kVersionMajor = 0, kVersionMinor = 1, kVersionRevision = 2;
constexpr std::size_t kValueBuffer = 255;
// A function rather than a constant, so the word is translated at each call, in the language
// installed by then.
std::string Unknown() {
  return QCoreApplication::translate("Splash", "Unbekannt").toStdString();
}

struct Root {
  const char* name;
  std::uint32_t handle;
};
// No root has the handle 0, which leaves 0 free to mean "no such root". Names are compared
// exactly, upper and lower case included.
constexpr std::array<Root, 7> kRoots = {{{"HKEY_CLASSES_ROOT", 0x80000000},
                                         {"HKEY_CURRENT_USER", 0x80000001},
                                         {"HKEY_LOCAL_MACHINE", 0x80000002},
                                         {"HKEY_USERS", 0x80000003},
                                         {"HKEY_PERFORMANCE_DATA", 0x80000004},
                                         {"HKEY_CURRENT_CONFIG", 0x80000005},
                                         {"HKEY_DYN_DATA", 0x80000006}}};

constexpr std::array<QPoint, 3> kPictures = {{{5880, 1200}, {1320, 1680}, {120, 240}}};

}  // namespace

std::uint32_t GetMainKeyHandle(const std::string& mainKeyName) {
  for (const Root& r : kRoots) {
    if (mainKeyName == r.name) return r.handle;
  }
  return 0;
}

// Changes both arguments in place. "HKEY_LOCAL_MACHINE\Software\X" gives the handle 0x80000002 and
// leaves "Software\X" in keyName. A root name alone, with no backslash, gives 0 and leaves keyName
// as it was; an unknown root also gives 0, but its name is cut off all the same.
void ParseKey(std::string& keyName, std::uint32_t& keyHandle) {
  const std::size_t p = keyName.find('\\');
  // Without a backslash there is no root to name.
  if (p == std::string::npos) {
    keyHandle = 0;
    return;
  }
  keyHandle = GetMainKeyHandle(keyName.substr(0, p));
  keyName = keyName.substr(p + 1);
}

// subkey is taken by value because ParseKey shortens it; the caller's path stays whole.
std::string GetStringValue(const Registry& registry, std::string subkey, const std::string& entry) {
  std::uint32_t keyHandle = 0;
  ParseKey(subkey, keyHandle);
  if (keyHandle == 0) return Unknown();
  const auto value = registry.value(keyHandle, subkey, entry);
  // The value and its terminating zero must fit the buffer.
  if (!value || value->size() + 1 > kValueBuffer) return Unknown();
  // The buffer holds the value, its zero and the spaces it was filled with; trimming it loses
  // the value's leading spaces, and dropping the zero keeps its trailing ones.
  std::string buffer = *value + '\0';
  // At most 254 characters get this far, so the resize only adds spaces and never cuts off the
  // zero.
  buffer.resize(kValueBuffer, ' ');
  // The zero is not a space, so both searches find something even for an empty value. For "  ab "
  // the first hit is 2 and the last is the zero at 5; the four characters from there, less the
  // zero, are "ab ".
  const std::size_t first = buffer.find_first_not_of(' ');
  const std::size_t last = buffer.find_last_not_of(' ');
  buffer = buffer.substr(first, last - first + 1);
  buffer.pop_back();
  return buffer;
}

// The desktop is kept by reference and used on a later click, so it must outlive the window. The
// registry is read only here, so the labels keep the values found at opening.
AboutBox::AboutBox(CardArt& art, const std::array<int, 3>& faces, std::uint32_t cardGround,
                   Desktop& desktop, const Registry& registry, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint), desktop_(desktop) {
  setObjectName(QStringLiteral("frmSplash"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(7380 / kTwipsPerPixel, 4245 / kTwipsPerPixel);
  setMouseTracking(true);
  setFont(DialogFont());

  frame = new QFrame(this);
  frame->setObjectName(QStringLiteral("Frame1"));
  frame->setFrameShape(QFrame::Box);
  frame->setFrameShadow(QFrame::Sunken);
  frame->setGeometry(Twips(120, 0, 7200, 4170));

  // Made before the labels and the button, which share its parent: Qt stacks later siblings
  // higher, so they stay visible over the pictures.
  pictures = new CellSurface(art, QColor(0xE0, 0xE0, 0xE0), frame);
  pictures->setGeometry(frame->rect());
  std::vector<PlacedPicture> placed;
  // Place i belongs to faces[i], so reordering kPictures moves the faces.
  for (int i = 0; i < 3; ++i) {
    placed.push_back(
        {kPictures[i].x(), kPictures[i].y(), CardImage{PictureKind::Face, faces[i], cardGround}});
  }
  pictures->setPictures(std::move(placed));

  // adjustSize() replaces the width and height given here with what the text needs, so a longer
  // translation or wider font is not cut off.
  addLabel("lblCompanyProduct", QCoreApplication::translate("Splash", "Kartenspiel"),
           {1320, 360, 1950, 435}, ArialFont(18, true))
      ->adjustSize();
  addLabel("lblLicenseTo",
           QCoreApplication::translate("Splash", "Ein weiterer Test um herauszufinden was geht"),
           {3480, 480, 3615, 255}, ArialFont(8.25))
      ->setAlignment(Qt::AlignRight | Qt::AlignTop);
  addLabel("lblProductName", QStringLiteral("Morva"), {1440, 840, 1785, 765},
           ArialFont(32.25, true))
      ->adjustSize();
  QLabel* platform = addLabel("lblPlatform", QCoreApplication::translate("Splash", "für Linux"),
                              {3360, 1080, 2370, 360}, ArialFont(15.75, true));
  platform->setAlignment(Qt::AlignRight | Qt::AlignTop);
  platform->adjustSize();
  versionLabel = addLabel("lblVersion",
                          QCoreApplication::translate("Splash", "Version %1.%2.%3")
                              .arg(kVersionMajor)
                              .arg(kVersionMinor)
                              .arg(kVersionRevision),
                          {2640, 1800, 4365, 285}, ArialFont(12, true));
  versionLabel->adjustSize();
  addLabel("lblCopyright", QCoreApplication::translate("Splash", "© 2026 Morva-Team"),
           {2640, 2160, 2415, 255}, ArialFont(8.25));
  licenceLabel =
      addLabel("Lbllicense",
               QCoreApplication::translate("Splash", "Registered to: ") +
                   QString::fromStdString(GetStringValue(registry, kVersionKey, "RegisteredOwner")),
               {2520, 2640, 4335, 255}, ArialFont(8.25));
  serialLabel =
      addLabel("lblserialnum",
               QCoreApplication::translate("Splash", "Serial Number: ") +
                   QString::fromStdString(GetStringValue(registry, kVersionKey, "ProductID")),
               {2520, 2880, 4335, 255}, ArialFont(8.25));
  addLabel("lblWarning", QCoreApplication::translate("Splash", "Kritik, und Anregungen unter"),
           {240, 3600, 2175, 315}, ArialFont(8.25));
  emailLabel = addLabel("lblEmail", QStringLiteral(" ") + QLatin1String(ContactAddress),
                        {2400, 3600, 2145, 240}, font());
  // The desktop's link colour, pure blue on a light ground, lightened where the ground is dark.
  QPalette link = emailLabel->palette();
  // A plain QLabel draws its text in the WindowText role, so the link colour has to be put there
  // to show.
  link.setColor(QPalette::WindowText,
                ReadableOn(link.color(QPalette::Link), link.color(QPalette::Window)));
  emailLabel->setPalette(link);
  emailLabel->setCursor(Qt::PointingHandCursor);
  emailLabel->setToolTip(QCoreApplication::translate("Splash", "Click to E-mail"));
  // Without tracking, moves would arrive only while a button is held down.
  emailLabel->setMouseTracking(true);
  // QLabel has no clicked signal for plain text, so the click is picked out of the label's events
  // in eventFilter.
  emailLabel->installEventFilter(this);

  okButton = new QPushButton(QCoreApplication::translate("Splash", "&Weiter"), frame);
  okButton->setObjectName(QStringLiteral("Command1"));
  okButton->setGeometry(Twips(6120, 3480, 855, 375));
  // With WA_DeleteOnClose, close() defers the deletion to the event loop, so the button is not
  // destroyed inside its own signal.
  connect(okButton, &QPushButton::clicked, this, [this] {
    hide();
    close();
  });
}

// Needs frame to exist already: the label becomes its child, is placed relative to it and is
// deleted with it. The rectangle is in twips.
QLabel* AboutBox::addLabel(const char* name, const QString& text, QRect twips, const QFont& font) {
  auto* label = new QLabel(text, frame);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(Twips(twips.x(), twips.y(), twips.width(), twips.height()));
  label->setFont(font);
  return label;
}

void AboutBox::paintEvent(QPaintEvent*) {
  // The fixed dialog frame: a raised edge around the window.
  QPainter p(this);
  qDrawWinPanel(&p, rect(), palette(), false);
}

void AboutBox::setEmailBold(bool bold) {
  QFont f = emailLabel->font();
  f.setBold(bold);
  emailLabel->setFont(f);
}

void AboutBox::mouseMoveEvent(QMouseEvent* event) {
  // frame tracks no moves, so only those over the window's own surface get here.
  setEmailBold(false);
  QWidget::mouseMoveEvent(event);
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == emailLabel) {
    if (event->type() == QEvent::MouseMove) setEmailBold(true);
    // The label that took the press also gets the release, even when the pointer has left it
    // meanwhile. The check against its rectangle lets the player drag off the link to call the
    // click off.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        emailLabel->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
      onEmailClicked();
      // True ends the handling here, so the label itself does not see this release.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void AboutBox::onEmailClicked() {
  if (desktop_.openUrl(QStringLiteral("mailto:") + QLatin1String(ContactAddress))) return;
  QMessageBox::warning(
      this, QCoreApplication::translate("Splash", "EMail Fehler"),
      QCoreApplication::translate("Splash", "Keine Email auf diesem System installiert!"));
}

}  // namespace morva
