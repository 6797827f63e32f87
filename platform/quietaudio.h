// The sound libraries print their complaints to the terminal: libasound when
// the machine has no sound card, FluidSynth about missing instruments. The
// program reports what matters to the user itself, so both are silenced once,
// before either is used.
#pragma once

void silenceAudioLibraries();
