// The pictures of each window of the program.
#pragma once

#include "canvas.h"

namespace art {

class Output;

void mainWindowArt(Output& out);
void toolbarArt(Output& out);
void speakerArt(Output& out);
void castArt(Output& out);
void resultArt(Output& out);
void rulesArt(Output& out);
void journalArt(Output& out);
void dreamArt(Output& out);
void aboutArt(Output& out);
void horoscopeArt(Output& out);
// The program's icon; its SVG copy goes into the folder `dir` beside the pictures.
// False when the SVG could not be written.
bool iconArt(Output& out, const QString& dir);

} // namespace art
