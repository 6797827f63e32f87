/*
 * Installs handlers that do nothing as the error handler of libasound and the log functions of
 * FluidSynth, so neither prints anything.
 */
#include "quietaudio.h"

#include <alsa/asoundlib.h>
#include <fluidsynth.h>

#include <mutex>

namespace {

void ignoreAlsa(const char*, int, const char*, int, const char*, ...) {}

void ignoreFluid(int, const char*, void*) {}

} // namespace

void silenceAudioLibraries() {
    static std::once_flag once;
    // Later calls, from any thread, do nothing once the first has run.
    std::call_once(once, [] {
        snd_lib_error_set_handler(ignoreAlsa);
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(level, ignoreFluid, nullptr);
    });
}
