// The sound module's side of its entry: the device with its cues, the count
// of capture devices and the music player on the device.
#include "soundentry.h"

#include "mediaplayer.h"
#include "sounddevice.h"

#include <memory>
#include <type_traits>

namespace {

class ModuleSound final : public SoundImplementation {
public:
    CaptureDevices& capture() override { return m_capture; }
    SoundCues& cues() override { return m_cues; }
    MusicPlayer& music() override {
        if (!m_music)
            m_music = std::make_unique<TMediaPlayer>(&m_device);
        return *m_music;
    }

private:
    // The player goes first, then the cues, and the device last.
    SoundDevice m_device;
    DeviceCues m_cues{m_device};
    SdlCaptureDevices m_capture;
    std::unique_ptr<TMediaPlayer> m_music;
};

} // namespace

extern "C" __attribute__((visibility("default"))) SoundImplementation*
virdana_sound_create(int version) {
    if (version != SoundEntryVersion)
        return nullptr;
    return new ModuleSound;
}

static_assert(std::is_same_v<decltype(&virdana_sound_create), SoundEntry>);
