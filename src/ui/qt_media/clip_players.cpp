// The video stage's players on Qt Multimedia: a QMediaPlayer with no audio output (the clips
// play silent, and no sound server is asked for) drawing into the stage's video sink, and the
// still frames taken from a second such player as it runs through the clip (each the first
// frame at or past its time).
#include "ui/ability_video.h"
#include "ui/qt_media_module.h"

#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>

namespace tovlin::ui {
namespace {

// Maps the player's media states to loading, ready or failed, and its milliseconds to seconds.
// statusChanged goes out only when the mapped value differs from the last one, so LoadedMedia
// followed by BufferedMedia is told once.
class MediaClipPlayer final : public ClipPlayer {
public:
    explicit MediaClipPlayer(const QUrl& clip) {
        connect(&m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            // The end has a signal of its own because EndOfMedia maps to ready, which changes
            // nothing for a clip that was ready already.
            if (status == QMediaPlayer::EndOfMedia) Q_EMIT ended();
            const Status now = statusOf(status);
            if (now != m_status) {
                m_status = now;
                Q_EMIT statusChanged();
            }
        });
        // An error and InvalidMedia can both report one failure; the later of the two finds the
        // status already failed and adds no second signal.
        connect(&m_player, &QMediaPlayer::errorOccurred, this, [this] {
            if (m_status == Status::failed) return;
            m_status = Status::failed;
            Q_EMIT statusChanged();
        });
        connect(&m_player, &QMediaPlayer::durationChanged, this, &ClipPlayer::durationChanged);
        m_player.setSource(clip);
    }

    [[nodiscard]] Status status() const override { return m_status; }
    [[nodiscard]] double duration() const override { return static_cast<double>(m_player.duration()) / 1000.0; }
    [[nodiscard]] double position() const override { return static_cast<double>(m_player.position()) / 1000.0; }
    void play() override { m_player.play(); }
    void pause() override { m_player.pause(); }
    void seek(double seconds) override {
        m_player.setPosition(static_cast<qint64>(seconds * 1000.0));
        // Queued, so seeked arrives after this call has returned. It follows the request and does
        // not wait for a frame at the new position.
        QMetaObject::invokeMethod(this, &ClipPlayer::seeked, Qt::QueuedConnection);
    }
    void show(QObject* sink) override { m_player.setVideoSink(qobject_cast<QVideoSink*>(sink)); }

private:
    Status statusOf(QMediaPlayer::MediaStatus status) const {
        switch (status) {
        case QMediaPlayer::InvalidMedia: return Status::failed;
        case QMediaPlayer::LoadedMedia:
        case QMediaPlayer::BufferedMedia:
        case QMediaPlayer::BufferingMedia:
        case QMediaPlayer::EndOfMedia: return Status::ready;
        // The remaining states, such as loading or stalled, keep the status as it is: a ready clip
        // that stalls stays ready.
        default: return m_status == Status::failed ? Status::failed : m_status;
        }
    }

    QMediaPlayer m_player;
    Status m_status = Status::loading;
};

// One run per make(): frames are collected until every time has one, the clip ends, an error comes
// or 30 seconds pass; finish() then gives out what there is.
class MediaStillMaker final : public StillMaker {
public:
    MediaStillMaker() {
        m_player.setVideoSink(&m_sink);
        m_limit.setSingleShot(true);
        m_limit.setInterval(30000);
        connect(&m_limit, &QTimer::timeout, this, &MediaStillMaker::finish);
        connect(&m_sink, &QVideoSink::videoFrameChanged, this, &MediaStillMaker::frame);
        connect(&m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia) finish();
        });
        connect(&m_player, &QMediaPlayer::errorOccurred, this, &MediaStillMaker::finish);
    }

    void make(const QUrl& clip, const std::vector<double>& seconds) override {
        m_times = seconds;
        m_frames.clear();
        m_done = false;
        if (m_times.empty()) {
            // Queued, so made() does not arrive inside make(). m_done must be false by now, or
            // finish() would return without a signal.
            QMetaObject::invokeMethod(this, &MediaStillMaker::finish, Qt::QueuedConnection);
            return;
        }
        m_limit.start();
        m_player.setSource(clip);
        m_player.play();
    }

private:
    // The number of frames taken is also the index of the next wanted time, so the times must
    // ascend. For {1.0, 2.5} a frame at 0.96 is passed over, one at 1.0 is kept, and the next is
    // taken from 2.5 on.
    void frame(const QVideoFrame& frame) {
        if (m_done || !frame.isValid()) return;
        const std::size_t next = static_cast<std::size_t>(m_frames.size());
        if (next >= m_times.size()) return;
        // startTime() is in microseconds. The extra millisecond absorbs rounding: a frame at
        // 1.9995 s serves a wanted 2.0.
        if (static_cast<double>(frame.startTime()) / 1e6 + 1e-3 < m_times[next]) return;
        QImage image = frame.toImage();
        // Fitted inside 160 × 90, so a 640 × 480 frame becomes 120 × 90. A frame that gives no
        // image still takes its place in the list, or the index would not move on.
        if (!image.isNull()) m_frames.push_back(image.scaled(160, 90, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        else m_frames.push_back({});
        if (static_cast<std::size_t>(m_frames.size()) >= m_times.size()) finish();
    }

    // Several signals can lead here for one run. m_done is set before stop(), whose own signals
    // could come back in, so made() goes out once. Null images are left out, so the list can be
    // shorter than the times.
    void finish() {
        if (m_done) return;
        m_done = true;
        m_limit.stop();
        m_player.stop();
        QList<QImage> made;
        for (const QImage& image : m_frames)
            if (!image.isNull()) made.push_back(image);
        Q_EMIT this->made(made);
    }

    // Declared before the player, so it outlives the player that draws into it.
    QVideoSink m_sink;
    QMediaPlayer m_player;
    QTimer m_limit;
    std::vector<double> m_times;
    QList<QImage> m_frames;
    bool m_done = false;
};

}  // namespace
}  // namespace tovlin::ui

extern "C" {
TOVLIN_QT_MEDIA_EXPORT tovlin::ui::ClipPlayer* tovlin_qt_media_clip_player(const QUrl* clip) {
    return new tovlin::ui::MediaClipPlayer(*clip);
}
TOVLIN_QT_MEDIA_EXPORT tovlin::ui::StillMaker* tovlin_qt_media_still_maker() { return new tovlin::ui::MediaStillMaker(); }
}
