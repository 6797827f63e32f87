// The program's windows, each created once at start in a fixed order, with its
// single program-wide instance.
#pragma once

#include "platform/services.h"

class TMainBox;
class TForm;

extern TMainBox* MainBox;
extern TForm* AboutBox;
extern TForm* MirvaneBox;
extern TForm* ResBox;
extern TForm* AgreeBox;
extern TForm* SonBox;
extern TForm* GorosBox;
extern TForm* LogForm;

// Creates the windows in order: the main window first (its creation handler
// runs before any other window exists), then the others, hidden.
void CreateWindows(Services& services);

// Destroys every window, the main window last.
void DestroyWindows();
