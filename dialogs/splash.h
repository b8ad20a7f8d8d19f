// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The about box: product, version, the owner and product id from the registry, three random
// card faces and the contact mail link.

#include <QWidget>
#include <array>
#include <cstdint>
#include <string>

class QFrame;
class QLabel;
class QPushButton;

namespace morva {

class CardArt;
class CellSurface;
class Desktop;
class Registry;

inline constexpr const char* ContactAddress = "morva@example.org";
inline constexpr const char* kVersionKey =
    "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion";

// The root handle of a root name ("HKEY_LOCAL_MACHINE" ...), 0 when it is none.
std::uint32_t GetMainKeyHandle(const std::string& MainKeyName);
// Splits a full key path: keyHandle gets the root's handle, keyName keeps the path below it.
void ParseKey(std::string& keyName, std::uint32_t& keyHandle);
// The text of a value, or "Unbekannt" when it cannot be read into 255 bytes.
std::string GetStringValue(const Registry& registry, std::string subkey, const std::string& entry);

class AboutBox : public QWidget {
  Q_OBJECT

 public:
  // Shows the three card faces given (0..51) on the ground colour of their corners.
  AboutBox(CardArt& art, const std::array<int, 3>& faces, std::uint32_t cardGround,
           Desktop& desktop, const Registry& registry, QWidget* owner);

  QFrame* frame = nullptr;
  QLabel* versionLabel = nullptr;
  QLabel* licenceLabel = nullptr;
  QLabel* serialLabel = nullptr;
  QLabel* emailLabel = nullptr;
  QPushButton* okButton = nullptr;
  CellSurface* pictures = nullptr;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* addLabel(const char* name, const QString& text, QRect twips, const QFont& font);
  void setEmailBold(bool bold);
  void onEmailClicked();

  Desktop& desktop_;
};

}  // namespace morva
