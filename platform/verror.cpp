/*
 * Builds the program's error texts, including the error box's closing full stop.
 */
#include "verror.h"

QString errorBoxText(const QString& text) {
    // For example, "Not found" becomes "Not found.", while "Done!" stays as it is.
    if (!text.isEmpty() && text.back() > QChar(u'.'))
        return text + u'.';
    return text;
}

VError listIndexError(qsizetype index) {
    return VError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

VError notAnIntegerError(const QString& text) {
    return VError(QStringLiteral("'%1' is not a valid integer value").arg(text));
}
