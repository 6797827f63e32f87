#include "mediaplayer.h"

#include "midipiece.h"
#include "quietaudio.h"
#include "verror.h"

#include <QFileInfo>

#include <fluidsynth.h>

#include <algorithm>

namespace {

// The synthesiser's output level: the shipped piece comes out near -22 dBFS
// RMS with its peaks below -5 dBFS.
constexpr double MusicGain = 2.5;
// After a pause the synthesiser is left to ring out for this long, then no
// longer run until the music plays again.
constexpr int RingOutFrames = 3 * MidiEngine::SampleRate;

} // namespace

MidiEngine::MidiEngine(const QByteArray& piece, qint64 lengthTicks, const QString& soundFont)
    : m_piece(piece), m_soundFont(QFile::encodeName(soundFont)) {
    silenceAudioLibraries();
    m_length = int(qMin<qint64>(lengthTicks, std::numeric_limits<int>::max()));
    // The SoundFont is read when the first sound is made: reading it takes
    // longer than all the rest of the start, and a run that never plays (no
    // sound device, the switch off) needs none of it. Here it only has to be
    // there.
    requireSoundFont(soundFont);
}

bool MidiEngine::load() {
    if (m_synth || m_loadFailed)
        return m_synth != nullptr;
    m_settings = new_fluid_settings();
    fluid_settings_setnum(m_settings, "synth.sample-rate", SampleRate);
    fluid_settings_setnum(m_settings, "synth.gain", MusicGain);
    // The notes that ring past the end go on into the beginning.
    fluid_settings_setint(m_settings, "player.reset-synth", 0);
    // The instruments' samples are read when the piece selects them, not the
    // whole SoundFont: a few hundred kilobytes instead of six megabytes.
    fluid_settings_setint(m_settings, "synth.dynamic-sample-loading", 1);
    m_synth = new_fluid_synth(m_settings);
    if (m_synth && fluid_synth_sfload(m_synth, m_soundFont.constData(), 1) == FLUID_FAILED) {
        delete_fluid_synth(m_synth);
        m_synth = nullptr;
    }
    if (!m_synth) {
        // A SoundFont that cannot be read after all: the piece stays silent.
        delete_fluid_settings(m_settings);
        m_settings = nullptr;
        m_loadFailed = true;
        return false;
    }
    m_player = new_fluid_player(m_synth);
    fluid_player_add_mem(m_player, m_piece.constData(), size_t(m_piece.size()));
    return true;
}

MidiEngine::~MidiEngine() {
    if (m_player)
        delete_fluid_player(m_player);
    if (m_synth)
        delete_fluid_synth(m_synth);
    if (m_settings)
        delete_fluid_settings(m_settings);
}

void MidiEngine::post(Command command, quint64 play) {
    std::lock_guard lock(m_commandLock);
    m_commands.emplace_back(command, play);
}

void MidiEngine::setEndListener(std::function<void(quint64)> listener) {
    std::lock_guard lock(m_listenerLock);
    m_listener = std::move(listener);
}

void MidiEngine::applyCommands() {
    std::vector<std::pair<Command, quint64>> commands;
    {
        std::lock_guard lock(m_commandLock);
        commands.swap(m_commands);
    }
    for (const auto& [command, play] : commands) {
        switch (command) {
        case Command::Play:
            // At the end of the piece a play starts from the beginning.
            if (m_position.load() >= m_length.load()) {
                fluid_player_seek(m_player, 0);
                m_position = 0;
            }
            fluid_player_play(m_player);
            m_playing = true;
            m_play = play;
            m_quietFrames = 0;
            break;
        case Command::Pause:
        case Command::Stop:
            // The sequencer keeps its place; the notes sounding are released.
            if (m_playing)
                fluid_player_stop(m_player);
            m_playing = false;
            break;
        case Command::Rewind:
            if (m_playing)
                fluid_player_stop(m_player);
            m_playing = false;
            fluid_player_seek(m_player, 0);
            m_position = 0;
            break;
        }
    }
}

void MidiEngine::renderBlock() {
    m_offset = 0;
    if (!m_playing && m_quietFrames >= RingOutFrames) {
        std::fill(std::begin(m_left), std::end(m_left), 0.0f);
        std::fill(std::begin(m_right), std::end(m_right), 0.0f);
        return;
    }
    fluid_synth_write_float(m_synth, Block, m_left, 0, 1, m_right, 0, 1);
    if (!m_playing) {
        m_quietFrames = fluid_synth_get_active_voice_count(m_synth) > 0 ? 0 : m_quietFrames + Block;
        return;
    }
    // The sequencer has moved on during the block; its length is known once
    // it has read the piece.
    const int total = fluid_player_get_total_ticks(m_player);
    if (total > 0)
        m_length = total;
    const int tick = fluid_player_get_current_tick(m_player);
    m_position = std::min(tick, m_length.load());
    if (tick < m_length.load())
        return;
    // The end of the piece: reported at once, not when the sequencer gives
    // up a while later, so that the restart follows without a gap.
    fluid_player_stop(m_player);
    m_playing = false;
    m_quietFrames = 0;
    std::lock_guard lock(m_listenerLock);
    if (m_listener)
        m_listener(m_play);
}

void MidiEngine::render(float* left, float* right, int frames) {
    if (!load()) {
        std::fill_n(left, frames, 0.0f);
        std::fill_n(right, frames, 0.0f);
        return;
    }
    applyCommands();
    while (frames > 0) {
        if (m_offset == Block)
            renderBlock();
        const int n = std::min(frames, Block - m_offset);
        std::copy_n(m_left + m_offset, n, left);
        std::copy_n(m_right + m_offset, n, right);
        m_offset += n;
        left += n;
        right += n;
        frames -= n;
    }
}

TMediaPlayer::TMediaPlayer(MusicOutput* output, QObject* parent)
    : QObject(parent), m_output(output) {}

TMediaPlayer::~TMediaPlayer() {
    close();
}

QString TMediaPlayer::soundFontPath() {
    return generalMidiSoundFont();
}

void TMediaPlayer::open(const QString& fileName) {
    close();
    const MidiPiece piece = openMidiPiece(fileName);
    auto engine =
        std::make_shared<MidiEngine>(piece.bytes, piece.summary.lengthTicks, piece.soundFont);
    // The report comes on the rendering thread; the player takes it up on
    // its own. close() removes the listener before the player can go away.
    engine->setEndListener([this](quint64 play) {
        QMetaObject::invokeMethod(
            this, [this, play] { endReached(play); }, Qt::QueuedConnection);
    });
    m_engine = std::move(engine);
    m_division = piece.summary.division;
    m_mode = Mode::Stopped;
}

void TMediaPlayer::notifyLater(NotifyValue value) {
    QMetaObject::invokeMethod(
        this,
        [this, value] {
            if (onNotify)
                onNotify(value);
        },
        Qt::QueuedConnection);
}

void TMediaPlayer::endReached(quint64 play) {
    // A play that was paused, stopped or replaced meanwhile has had its
    // notification already.
    if (play != m_play || m_mode != Mode::Playing)
        return;
    m_mode = Mode::Stopped;
    if (onNotify)
        onNotify(NotifyValue::Successful);
}

void TMediaPlayer::play() {
    if (!m_engine)
        return;
    if (m_mode == Mode::Playing)
        notifyLater(NotifyValue::Superseded);
    // The sound device is opened only when there is something to hear.
    if (m_output && !m_attached) {
        m_output->attach(m_engine);
        m_attached = true;
    }
    m_play = ++m_lastPlay;
    m_mode = Mode::Playing;
    m_engine->post(MidiEngine::Command::Play, m_play);
}

void TMediaPlayer::pause() {
    if (m_mode == Mode::Paused) {
        resume();
        return;
    }
    if (m_mode != Mode::Playing)
        return;
    m_engine->post(MidiEngine::Command::Pause);
    m_mode = Mode::Paused;
    notifyLater(NotifyValue::Aborted);
}

void TMediaPlayer::resume() {
    if (m_mode == Mode::Paused || m_mode == Mode::Stopped)
        play();
}

void TMediaPlayer::rewind() {
    if (!m_engine)
        return;
    if (m_mode == Mode::Playing)
        notifyLater(NotifyValue::Aborted);
    m_mode = Mode::Stopped;
    m_engine->post(MidiEngine::Command::Rewind);
}

void TMediaPlayer::stop() {
    if (!m_engine)
        return;
    if (m_mode == Mode::Playing)
        notifyLater(NotifyValue::Aborted);
    m_mode = Mode::Stopped;
    m_engine->post(MidiEngine::Command::Stop);
}

void TMediaPlayer::close() {
    if (!m_engine)
        return;
    stop();
    m_engine->setEndListener({});
    if (m_attached && m_output)
        m_output->detach();
    m_attached = false;
    m_engine.reset();
    m_mode = Mode::NotOpen;
}

void TMediaPlayer::render(float* left, float* right, int frames) {
    if (m_engine) {
        m_engine->render(left, right, frames);
        return;
    }
    std::fill_n(left, frames, 0.0f);
    std::fill_n(right, frames, 0.0f);
}
