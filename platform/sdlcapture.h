// The count of sound-recording devices through SDL alone, shared by the sound
// module and the short-lived program that counts them for the program's start
// (platform/capturecounter.cpp), so that the two count alike.
#pragma once

// The number of capture devices of the system's own drivers. SDL's audio
// subsystem is started for the count and ended after it; its stand-in
// drivers (dummy, disk) invent devices, so they count as none. The caller
// keeps other users of SDL's audio out meanwhile.
int countSdlCaptureDevices();
