#include "sdlcapture.h"

#include <SDL2/SDL.h>

#include <cstring>

int countSdlCaptureDevices() {
    // The program handles its own termination signals.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return 0;
    int devices = 0;
    const char* driver = SDL_GetCurrentAudioDriver();
    if (driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "disk") != 0) {
        devices = SDL_GetNumAudioDevices(1);
        // A driver that cannot list its devices still has a default one.
        if (devices < 0)
            devices = 1;
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return devices;
}
