// The program: the shared state of one run and its windows, each created once
// at start in a fixed order, with its single program-wide instance.
#pragma once

#include "divination/hexagram.h"
#include "journal/journal.h"
#include "platform/services.h"
#include "platform/soundswitch.h"

class TMainBox;
class TForm;

// What the windows share for the whole run. Each window receives by reference
// exactly the parts it uses.
struct RunState {
    explicit RunState(SoundCues& cues) : Sound(cues) {}

    // The standard and the commentary interpretations (TellBox, TellBox1).
    Interpretations Texts;
    // The journal of castings.
    Journal LogBox;
    // The casting in progress and the last completed one.
    Casting CurrentCasting;
    // The sound switch's state and the cues that follow it.
    SoundSwitch Sound;
};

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
void CreateWindows(Services& services, RunState& state);

// Destroys every window, the main window last.
void DestroyWindows();
