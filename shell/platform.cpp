#include "shell/platform.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

namespace morva {

QtRandom::QtRandom()
    : engine_(static_cast<std::mt19937::result_type>(QDateTime::currentMSecsSinceEpoch())) {}

float QtRandom::next() {
  // 24 random bits: exact as a float and never 1.0.
  return static_cast<float>(engine_() >> 8) / 16777216.0f;
}

Date QtClock::today() const {
  const QDate d = QDate::currentDate();
  return Date{d.year(), d.month(), d.day()};
}

QLocale DateLocale() {
  const QLocale system = QLocale::system();
  // A system without a locale of its own (C, POSIX, C.UTF-8, no LANG) would give English dates
  // in a German game.
  return system.name() == QLatin1String("C") ? QLocale(QLocale::German, QLocale::Germany) : system;
}

QString ShortDatePattern() {
  QString p = DateLocale().dateFormat(QLocale::ShortFormat);
  if (!p.contains(QLatin1String("yyyy"))) {
    p.replace(QRegularExpression(QStringLiteral("y+")), QStringLiteral("yyyy"));
  }
  return p;
}

QtDateFormat::QtDateFormat() : locale_(DateLocale()), pattern_(ShortDatePattern()) {}

std::string QtDateFormat::format(const Date& d) const {
  return locale_.toString(QDate(d.year, d.month, d.day), pattern_).toStdString();
}

std::optional<Date> QtDateFormat::parse(const std::string& text) const {
  const QString t = QString::fromStdString(text).trimmed();
  for (const QString& pattern : {pattern_, QStringLiteral("dd.MM.yyyy"), QStringLiteral("d.M.yyyy"),
                                 QStringLiteral("yyyy-MM-dd")}) {
    const QDate d = locale_.toDate(t, pattern);
    if (d.isValid()) return Date{d.year(), d.month(), d.day()};
  }
  // A two-digit year means this century: Qt alone would read it as 19xx.
  QString twoDigits = pattern_;
  twoDigits.replace(QStringLiteral("yyyy"), QStringLiteral("yy"));
  for (const QString& pattern : {twoDigits, QStringLiteral("dd.MM.yy")}) {
    const QDate d = locale_.toDate(t, pattern);
    if (d.isValid()) return Date{d.year() < 2000 ? d.year() + 100 : d.year(), d.month(), d.day()};
  }
  return std::nullopt;
}

}  // namespace morva
