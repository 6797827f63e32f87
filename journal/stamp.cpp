#include "stamp.h"

#include "platform/clock.h"

namespace {

const QString DefaultSeparator = QStringLiteral(":");

// What the short time format tells about the locale's clock.
struct TimeConvention {
    bool twelveHour = false;
    bool hourLeadingZero = false;
    bool markerFirst = false;
    QString markerToken;
    QString separator = DefaultSeparator;
};

bool isMarkerLetter(QChar c) {
    return c == QLatin1Char('a') || c == QLatin1Char('A');
}

bool isHourLetter(QChar c) {
    return c == QLatin1Char('h') || c == QLatin1Char('H');
}

// The literal text between the hour and the minutes, quotes removed. A word
// there ("9 h 05") is no separator; the colon stands in for it.
QString separatorFrom(const QString& literal) {
    const QString trimmed = literal.trimmed();
    if (trimmed.isEmpty())
        return DefaultSeparator;
    for (const QChar c : trimmed) {
        if (c.isLetterOrNumber())
            return DefaultSeparator;
    }
    return trimmed;
}

// Walks the format's fields, skipping quoted text except between the hour and
// the minutes, where it belongs to the separator.
TimeConvention conventionOf(const QString& format) {
    TimeConvention convention;
    bool hourSeen = false;
    bool inSeparator = false;
    bool quoted = false;
    QString literal;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            ++i;
            continue;
        }
        qsizetype run = 1;
        while (!quoted && i + run < format.size() && format.at(i + run) == c)
            ++run;
        if (quoted || !(isHourLetter(c) || isMarkerLetter(c) || c == QLatin1Char('m'))) {
            if (inSeparator)
                literal += format.mid(i, run);
        } else if (isHourLetter(c) && !hourSeen) {
            hourSeen = true;
            inSeparator = true;
            convention.hourLeadingZero = run >= 2;
            convention.twelveHour = c == QLatin1Char('h');
        } else if (c == QLatin1Char('m') && inSeparator) {
            inSeparator = false;
            convention.separator = separatorFrom(literal);
        } else if (isMarkerLetter(c) && convention.markerToken.isEmpty()) {
            // "AP" or "ap"; a single letter stands for the same marker.
            const QChar p = i + run < format.size() ? format.at(i + run) : QChar();
            const bool lower = c == QLatin1Char('a');
            convention.markerToken = lower ? QStringLiteral("ap") : QStringLiteral("AP");
            convention.markerFirst = !hourSeen;
            if (p == QLatin1Char('p') || p == QLatin1Char('P'))
                ++run;
        }
        i += run;
    }
    // Without a marker the hour runs from 0 to 23 whatever letter it has.
    if (convention.markerToken.isEmpty())
        convention.twelveHour = false;
    return convention;
}

// Digits as the journal file stores them, whatever digits the locale writes.
QString withLatinDigits(QString text) {
    for (QChar& c : text) {
        const int value = c.digitValue();
        if (value >= 0 && c.unicode() > 0x7F)
            c = QChar(u'0' + value);
    }
    return text;
}

QString twoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString journalStampTime(const QTime& time, const QLocale& locale) {
    const TimeConvention convention = conventionOf(locale.timeFormat(QLocale::ShortFormat));
    int hour = time.hour();
    if (convention.twelveHour) {
        hour %= 12;
        if (hour == 0)
            hour = 12;
    }
    QString clock = convention.hourLeadingZero ? twoDigits(hour) : QString::number(hour);
    clock += convention.separator + twoDigits(time.minute()) + convention.separator +
             twoDigits(time.second());
    if (convention.twelveHour) {
        const QString marker = locale.toString(time, convention.markerToken);
        clock = convention.markerFirst ? marker + QLatin1Char(' ') + clock
                                       : clock + QLatin1Char(' ') + marker;
    }
    return clock;
}

QString journalStampLine(const QDate& date, const QTime& time, const QLocale& locale) {
    return withLatinDigits(locale.toString(date, QLocale::ShortFormat) + QStringLiteral("  ") +
                           journalStampTime(time, locale));
}

QString journalStampLine(const Clock& clock, const QLocale& locale) {
    const QDate date = clock.currentDate();
    const QTime time = clock.currentTime();
    return journalStampLine(date, time, locale);
}
