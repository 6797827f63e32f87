// The stamp line of a journal entry: the date in the regional short-date
// format, two blanks, and the time as hours, minutes and seconds in the
// regional time convention.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

class Clock;

// Reads the date first and the time right after it, so that a casting at
// midnight may pair the old day's date with the new day's time.
QString journalStampLine(const Clock& clock, const QLocale& locale);

QString journalStampLine(const QDate& date, const QTime& time, const QLocale& locale);

// Hours, minutes and seconds as the locale's short time format writes its
// clock: 24 or 12 hours, the hour with or without its leading zero, the
// locale's separator, and the morning or afternoon marker before or after
// the time where the 12-hour clock applies.
QString journalStampTime(const QTime& time, const QLocale& locale);
