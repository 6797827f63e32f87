// Windows-1251 conversion with a table of our own, so that the result does not
// depend on which codecs a Qt build carries.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace cp1251 {

// Decodes Windows-1251 bytes. The byte 0x98 has no character in the code page;
// it is kept as U+0098 so that a file passes through a load and a save unchanged.
QString decode(QByteArrayView bytes);

// Encodes to Windows-1251. U+0098 goes back to 0x98; a character the code page
// cannot hold becomes '?'.
QByteArray encode(QStringView text);

// Encodes into a buffer that has room for one byte per character of the text;
// returns the end of what was written.
char* encodeInto(QStringView text, char* to);

// True when every character of the text has a byte of its own in the code page.
bool canEncode(QStringView text);

} // namespace cp1251
