// The dream book's fixed data: the dream subjects in the order of the list
// (the position of a subject is the only link to its line in "sleep.dat") and
// the notes on the dreams of each day of the month.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

inline constexpr int DreamSubjectCount = 782;
inline constexpr int DayNoteCount = 31;

// Subjects in UTF-8, index 0 to 781, in list order. The order is not strictly
// alphabetical and must never be sorted.
extern const std::array<const char*, DreamSubjectCount> DreamSubjects;

// Notes in UTF-8 for the days 1 to 31 (element d - 1 is day d).
extern const std::array<const char*, DayNoteCount> DayNotes;

// The subjects as texts, in list order.
QStringList DreamSubjectList();

// The note for a day of the month from 1 to 31; a null string for any other
// day.
QString DayNote(int day);

// Index of the first entry, in list order, that begins with `typed`, letter
// case ignored («ё» and «е» stay different letters); -1 when none does or
// `typed` is empty.
int FirstStartingWith(const QStringList& entries, const QString& typed);
