/*
 * Holds the single program-wide pointer to each window. CreateWindows makes the main window first
 * and then the rest as its children; DestroyWindows deletes them in exactly the reverse order and
 * clears each pointer, so code that reaches a window through these globals finds null both before
 * creation and after destruction.
 */
#include "program.h"

#include "divination/resunit.h"
#include "divination/tellunit.h"
#include "dreambook/sonunit.h"
#include "info/aboutunit.h"
#include "info/agreeunit.h"
#include "info/gorosunit.h"
#include "journal/logunit.h"
#include "mainform.h"
#include "platform/form.h"

TMainBox* MainBox = nullptr;
TForm* AboutBox = nullptr;
TForm* MirvaneBox = nullptr;
TForm* ResBox = nullptr;
TForm* AgreeBox = nullptr;
TForm* SonBox = nullptr;
TForm* GorosBox = nullptr;
TForm* LogForm = nullptr;

namespace {

// Resetting the pointer matters because later-destroyed windows, such as MirvaneBox's callback
// checking ResBox, read these globals.
template <typename T> void destroy(T*& window) {
    delete window;
    window = nullptr;
}

} // namespace

void CreateWindows(Services& services, RunState& state) {
    MainBox = new TMainBox(services, state);
    // The other windows belong to the main window, so that they stay in front
    // of it; each is created hidden.
    AboutBox = new TAboutBox(services, state.Sound, MainBox);
    MirvaneBox = new TMirvaneBox(
        services, state.Sound, state.CurrentCasting,
        [] {
            if (ResBox)
                ResBox->ShowModal();
        },
        MainBox);
    ResBox = new TResBox(services, state.Sound, state.Texts, state.LogBox, state.CurrentCasting,
                         MainBox);
    AgreeBox = new TAgreeBox(services, state.Sound, MainBox);
    SonBox = new TSonBox(services, state.Sound, MainBox);
    GorosBox = new TGorosBox(services, MainBox);
    LogForm = new TLogForm(services, state.Texts, state.LogBox, MainBox);
    // This call waits until every window exists, because each command is enabled only if its
    // window pointer is non-null.
    MainBox->setEnabledCommands();
}

void DestroyWindows() {
    destroy(LogForm);
    destroy(GorosBox);
    destroy(SonBox);
    destroy(AgreeBox);
    destroy(ResBox);
    destroy(MirvaneBox);
    destroy(AboutBox);
    destroy(MainBox);
}
