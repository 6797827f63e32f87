// Fonts, colours and pictures shared by the windows.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QPixmap>
#include <QString>

class QWidget;

// The cream colour of the main window, the scrolling panel, the journal and the
// horoscope window: red EF, green F3, blue DB.
inline const QColor CreamColour(0xEF, 0xF3, 0xDB);

// Colours of the window toolkit that the layouts name.
inline const QColor ToolkitGreen(0x00, 0x80, 0x00);
inline const QColor ToolkitRed(0xFF, 0x00, 0x00);
inline const QColor ToolkitBlue(0x00, 0x00, 0xFF);
inline const QColor ToolkitSilver(0xC0, 0xC0, 0xC0);
inline const QColor InfoBackground(0xFF, 0xFF, 0xE1);
inline const QColor ButtonFace(0xF0, 0xF0, 0xF0);

// Sets one colour of a widget's palette in every state.
void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);
// Sets it for the active and inactive states only, so that a disabled control
// keeps the style's grey.
void setEnabledColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

// Maps the faces the layouts name ("MS Sans Serif", "Arial", "Arkhive") to
// installed faces with Cyrillic (PT Sans, else DejaVu Sans; Old Standard TT,
// else EB Garamond, PT Serif or DejaVu Serif). Without them the toolkit's
// substitutes apply. Call it once the application object exists.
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
