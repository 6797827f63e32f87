// virdana-capture-count: prints the number of sound-recording devices and
// ends. The program runs it while it starts (platform/soundmodule.h), so that
// its own process starts SDL's audio only when it plays sound: the audio start
// tries the sound server and reads the whole ALSA configuration, which would
// stay in the program's memory for the rest of the run.
//
// Output: the number in decimal and a line break; exit status 0. Any other
// outcome tells the program to count by itself.
#include "sdlcapture.h"

#include <cstdio>

int main() {
    const int devices = countSdlCaptureDevices();
    if (std::printf("%d\n", devices) < 0 || std::fflush(stdout) != 0)
        return 1;
    return 0;
}
