// The media player of the main window: the MIDI piece played by FluidSynth
// with a General MIDI SoundFont. The GUI side keeps the player's mode and
// sends its commands to the engine, which applies them on the thread that
// renders the sound; the engine reports the end of the piece back, and the
// player turns that into the notification on the GUI thread. Nothing here
// waits for the sound device.
#pragma once

#include "services.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_player_t fluid_player_t;

// The synthesiser and the sequencer of one opened piece. Commands may come
// from any thread; render() runs on one thread at a time.
class MidiEngine {
public:
    static constexpr int SampleRate = 44100;

    enum class Command { Play, Pause, Rewind, Stop };

    // Takes the piece; a SoundFont that is not there throws VError. The
    // synthesiser is made and the SoundFont read at the first render().
    MidiEngine(const QByteArray& piece, qint64 lengthTicks, const QString& soundFont);
    ~MidiEngine();
    MidiEngine(const MidiEngine&) = delete;
    MidiEngine& operator=(const MidiEngine&) = delete;

    // Queues a command; it takes effect at the start of the next render().
    // A play carries the number of the play, which the end report returns.
    void post(Command command, quint64 play = 0);

    // Called on the rendering thread when a play reaches the end of the piece.
    void setEndListener(std::function<void(quint64 play)> listener);

    // Writes the next frames of sound, both channels, as floats in [-1, 1].
    void render(float* left, float* right, int frames);

    int position() const { return m_position.load(); } // ticks
    int length() const { return m_length.load(); }     // ticks

private:
    static constexpr int Block = 64; // the synthesiser's own block

    // Makes the synthesiser and reads the SoundFont and the piece, once;
    // false when that failed.
    bool load();
    void applyCommands();
    void renderBlock();

    QByteArray m_piece;
    QByteArray m_soundFont;
    bool m_loadFailed = false;
    fluid_settings_t* m_settings = nullptr;
    fluid_synth_t* m_synth = nullptr;
    fluid_player_t* m_player = nullptr;

    std::mutex m_commandLock;
    std::vector<std::pair<Command, quint64>> m_commands;
    std::mutex m_listenerLock;
    std::function<void(quint64)> m_listener;

    // Owned by the rendering thread.
    bool m_playing = false;
    quint64 m_play = 0;
    int m_quietFrames = 0;
    float m_left[Block] = {};
    float m_right[Block] = {};
    int m_offset = Block;

    std::atomic<int> m_position{0};
    std::atomic<int> m_length{0};
};

// Where the music is heard: the sound device pulls the engine's frames on a
// thread of its own from attach() until detach().
class MusicOutput {
public:
    virtual ~MusicOutput() = default;
    virtual void attach(std::shared_ptr<MidiEngine> engine) = 0;
    virtual void detach() = 0;
};

class TMediaPlayer final : public QObject, public MusicPlayer {
    Q_OBJECT
public:
    enum class Mode { NotOpen, Stopped, Playing, Paused };

    // Without an output nothing is heard and the piece moves on only as far
    // as render() is called.
    explicit TMediaPlayer(MusicOutput* output = nullptr, QObject* parent = nullptr);
    ~TMediaPlayer() override;

    // The piece is read whole, checked and loaded; any fault throws VError
    // with a text for the user. A path that is not a regular file (a folder,
    // a pipe, a device) is refused without waiting on it.
    void open(const QString& fileName) override;
    bool isOpen() const override { return m_engine != nullptr; }
    void play() override;
    void pause() override;
    void resume() override;
    void rewind() override;
    void stop() override;
    void close() override;

    Mode mode() const { return m_mode; }
    int position() const { return m_engine ? m_engine->position() : 0; }
    int length() const { return m_engine ? m_engine->length() : 0; }
    int division() const { return m_division; }

    // The synthesiser's next frames, for a player without output.
    void render(float* left, float* right, int frames);

    // The SoundFont used, the first of the General MIDI sets installed.
    static QString soundFontPath();

private:
    void notifyLater(NotifyValue value);
    void endReached(quint64 play);

    MusicOutput* m_output;
    std::shared_ptr<MidiEngine> m_engine;
    bool m_attached = false;
    Mode m_mode = Mode::NotOpen;
    quint64 m_play = 0;
    quint64 m_lastPlay = 0;
    int m_division = 0;
};
