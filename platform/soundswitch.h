// The state of the main window's sound switch (MusBox) and the cues that
// sound only while it is on. The main window sets it; every other window
// plays its cues through it, so the switch is read just before each cue.
#pragma once

#include "services.h"

class SoundSwitch {
public:
    explicit SoundSwitch(SoundCues& cues) : m_cues(cues) {}

    bool isOn() const { return m_on; }
    void setOn(bool on) { m_on = on; }

    // Starts the cue in the background while the switch is on.
    void playCue(const QString& fileName) {
        if (m_on)
            m_cues.play(fileName);
    }

private:
    SoundCues& m_cues;
    bool m_on = true;
};
