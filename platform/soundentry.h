// The entry of the sound module. Everything that needs the sound libraries
// (SDL, SDL_mixer, FluidSynth, ALSA) is built into a module of its own,
// installed beside the program, so that the program starts without loading
// them; the program loads the module while it starts (platform/soundmodule.h)
// and reaches the sound only through the services made here.
#pragma once

#include "services.h"

// The sound services of one run, made by the module.
class SoundImplementation {
public:
    virtual ~SoundImplementation() = default;
    // From any thread; each count is made anew.
    virtual CaptureDevices& capture() = 0;
    virtual SoundCues& cues() = 0;
    // Made at the first call, on the calling thread, whose event loop then
    // carries its notifications.
    virtual MusicPlayer& music() = 0;
};

// Changes whenever the classes the module and the program share change: a
// module of another version makes nothing.
inline constexpr int SoundEntryVersion = 1;

// The module's one exported function: new services of the module's version,
// or null when `version` is not that version. The caller owns the result.
extern "C" {
using SoundEntry = SoundImplementation* (*)(int version);
}
inline constexpr char SoundEntryName[] = "virdana_sound_create";
