// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/platform.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <vector>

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

QString ShortDatePattern(const QLocale& locale) {
  QString p = locale.dateFormat(QLocale::ShortFormat);
  if (!p.contains(QLatin1String("yyyy"))) {
    p.replace(QRegularExpression(QStringLiteral("y+")), QStringLiteral("yyyy"));
  }
  return p;
}

QtDateFormat::QtDateFormat() : QtDateFormat(DateLocale()) {}

QtDateFormat::QtDateFormat(const QLocale& locale)
    : locale_(locale), pattern_(ShortDatePattern(locale)) {}

std::string QtDateFormat::format(const Date& d) const {
  return locale_.toString(QDate(d.year, d.month, d.day), pattern_).toStdString();
}

namespace {

// A date of a pattern with a four-digit year, or of its two-digit form, which means this
// century (Qt alone would read it as 19xx).
QDate ReadDate(const QLocale& locale, const QString& text, const QString& pattern) {
  const QDate d = locale.toDate(text, pattern);
  if (d.isValid()) return d;
  QString twoDigits = pattern;
  twoDigits.replace(QStringLiteral("yyyy"), QStringLiteral("yy"));
  const QDate shortYear = locale.toDate(text, twoDigits);
  return shortYear.isValid() && shortYear.year() < 2000 ? shortYear.addYears(100) : shortYear;
}

// Short dates of other locales, grouped by the order of day and month they share a separator
// with: in one group two readings of one text are two days, and the text reads as neither.
const std::vector<std::vector<const char*>> kForeignDates = {
    {"d.M.yyyy"},              // German and most of Europe
    {"yyyy-M-d"},              // ISO, Swedish
    {"M/d/yyyy", "d/M/yyyy"},  // American; British, French, Spanish, Italian
    {"yyyy/M/d"},              // Japanese, Chinese
    {"d-M-yyyy"},              // Dutch
    {"yyyy. M. d."},           // Hungarian
};

}  // namespace

std::optional<Date> QtDateFormat::parse(const std::string& text) const {
  const QString t = QString::fromStdString(text).trimmed();
  // The current format decides first, also between readings other locales would give.
  if (const QDate d = ReadDate(locale_, t, pattern_); d.isValid()) {
    return Date{d.year(), d.month(), d.day()};
  }
  for (const auto& group : kForeignDates) {
    QDate found;
    bool twoDays = false;
    for (const char* pattern : group) {
      const QDate d = ReadDate(QLocale::c(), t, QLatin1String(pattern));
      if (!d.isValid()) continue;
      twoDays = twoDays || (found.isValid() && found != d);
      found = d;
    }
    if (found.isValid() && !twoDays) return Date{found.year(), found.month(), found.day()};
  }
  return std::nullopt;
}

}  // namespace morva
