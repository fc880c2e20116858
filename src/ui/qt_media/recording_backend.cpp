// The recording player's backend on Qt Multimedia: a QMediaPlayer with the desktop's sound.
#include "ui/qt_media_module.h"
#include "ui/recording_player.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QVideoSink>

#include <cmath>
#include <optional>

namespace tovlin::ui {

namespace {

// Passes the player's signals on and holds back a seek that comes before the file is loaded. Such
// a seek waits in m_pending and is carried out once the media is loaded or buffered.
class MultimediaBackend final : public PlayerBackend {
public:
    MultimediaBackend() {
        // Without an audio device the sound stays off: the FFmpeg backend of Qt 6.4 crashes
        // writing to a missing device.
        if (!QMediaDevices::defaultAudioOutput().isNull()) m_player.setAudioOutput(&m_audio);
        connect(&m_player, &QMediaPlayer::positionChanged, this, &PlayerBackend::positionChanged);
        connect(&m_player, &QMediaPlayer::durationChanged, this, &PlayerBackend::durationChanged);
        // Sent on every change of playback state, paused to stopped included, so playing() may
        // read the same as before.
        connect(&m_player, &QMediaPlayer::playbackStateChanged, this, &PlayerBackend::playingChanged);
        connect(&m_player, &QMediaPlayer::errorOccurred, this,
                [this](QMediaPlayer::Error, const QString& text) { Q_EMIT failed(text); });
        connect(&m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            // The wait is cleared before the player is moved, so position() reads from the player
            // again and a BufferedMedia after LoadedMedia does not repeat the seek. A play() asked
            // for during loading is not undone, as only a stopped player is paused.
            if (m_pending && (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia)) {
                const double at = *m_pending;
                m_pending.reset();
                // Paused rather than stopped, so the frame at the start shows.
                if (m_player.playbackState() == QMediaPlayer::StoppedState) m_player.pause();
                m_player.setPosition(static_cast<qint64>(std::llround(at * 1000)));
            }
        });
    }
    // Members are destroyed in reverse order, m_audio before m_player, so playback is stopped
    // while its output still exists.
    ~MultimediaBackend() override { m_player.stop(); }

    void setSource(const QUrl& file) override {
        // A seek still waiting belongs to the former file; seek after setSource(), not before.
        m_pending.reset();
        m_player.setSource(file);
    }
    void play() override { m_player.play(); }
    void pause() override {
        // A stopped player stays stopped instead of turning into a paused one.
        if (m_player.playbackState() == QMediaPlayer::PlayingState) m_player.pause();
    }
    // With the file still loading, seek(12.5) only sets m_pending; position() answers 12.5
    // meanwhile, and the player is later set to 12500 ms. Rounding is to the nearest millisecond:
    // 2.0006 s gives 2001.
    void seek(double seconds) override {
        const auto status = m_player.mediaStatus();
        if (status == QMediaPlayer::LoadingMedia || status == QMediaPlayer::NoMedia) {
            m_pending = seconds;
            return;
        }
        if (m_player.playbackState() == QMediaPlayer::StoppedState) m_player.pause();
        m_player.setPosition(static_cast<qint64>(std::llround(seconds * 1000)));
    }
    double position() const override { return m_pending ? *m_pending : static_cast<double>(m_player.position()) / 1000; }
    double duration() const override { return static_cast<double>(m_player.duration()) / 1000; }
    bool playing() const override { return m_player.playbackState() == QMediaPlayer::PlayingState; }
    void setVideoSink(QObject* sink) override { m_player.setVideoSink(qobject_cast<QVideoSink*>(sink)); }

private:
    QMediaPlayer m_player;
    QAudioOutput m_audio;
    std::optional<double> m_pending;
};

}  // namespace

}  // namespace tovlin::ui

extern "C" TOVLIN_QT_MEDIA_EXPORT tovlin::ui::PlayerBackend* tovlin_qt_media_player_backend() {
    return new tovlin::ui::MultimediaBackend();
}
