// Fonts, colours and pictures shared by the windows.
#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>

// The cream colour of the main window, the scrolling panel, the journal and the
// horoscope window: red EF, green F3, blue DB.
inline const QColor CreamColour(0xEF, 0xF3, 0xDB);

// Maps the faces the layouts name ("MS Sans Serif", "Arial", "Arkhive") to
// installed faces with Cyrillic. Without them the toolkit's substitutes apply.
void installFontSubstitutions();

struct FontSpec {
    const char* family;
    int pixelSize;
    bool bold = false;
    bool underline = false;
};
QFont makeFont(const FontSpec& spec);

// A picture of the program's art, in the resolution that suits the screen.
QPixmap artPixmap(const QString& name, qreal devicePixelRatio = 0);
