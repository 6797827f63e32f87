// The program's error type and the text rules of its error messages.
#pragma once

#include <QString>
#include <stdexcept>

// An error whose text is shown to the user as it stands. Handlers let it escape
// and the guard around every handler reports it in the program's error box.
class VError : public std::runtime_error {
public:
    explicit VError(const QString& text) : std::runtime_error(text.toStdString()), m_text(text) {}
    const QString& text() const noexcept { return m_text; }

private:
    QString m_text;
};

// The text of the program's error box: a full stop is added when the text ends
// in a character that sorts after the full stop (a letter or a digit, but not
// "!" or ")").
QString errorBoxText(const QString& text);

// The error of a checked list access: "List index out of bounds (index)".
VError listIndexError(qsizetype index);

// The error of a failed conversion of text to an integer.
VError notAnIntegerError(const QString& text);
