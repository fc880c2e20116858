// The video stage of the champion page's abilities: the chosen ability's clip, muted and
// looping while the window is shown, with eight still frames to jump in it. Two players: the
// one on screen keeps playing until the clip of a newly picked ability is ready. Under reduced
// motion nothing loads until Play. Nothing loads either before the stage is first on screen, and
// a stage taken off the screen (another view, or a page that hides it) drops its players, so a
// page that only holds it maps no media library. The stage runs over a small player interface, so its states
// are tested with a stand-in; the program's players are Qt Multimedia's.
#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include <QtQml/qqmlregistration.h>

namespace tovlin::ui {

// One clip player: loads its clip on creation, muted.
class ClipPlayer : public QObject {
    Q_OBJECT
public:
    enum class Status { loading, ready, failed };
    using QObject::QObject;

    [[nodiscard]] virtual Status status() const = 0;
    // Seconds; 0 until known.
    [[nodiscard]] virtual double duration() const = 0;
    [[nodiscard]] virtual double position() const = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    // Emits `seeked` once the position is there.
    virtual void seek(double seconds) = 0;
    // Draws into `sink` (a QVideoSink; none: nowhere).
    virtual void show(QObject* sink) = 0;

Q_SIGNALS:
    void statusChanged();
    void durationChanged();
    void ended();
    void seeked();
};

// Makes the still frames of a clip at the given times; emits `made` once, with the frames it
// could make in time order (possibly none).
class StillMaker : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void make(const QUrl& clip, const std::vector<double>& seconds) = 0;

Q_SIGNALS:
    void made(const QList<QImage>& frames);
};

struct ClipBackend {
    std::function<std::unique_ptr<ClipPlayer>(const QUrl&)> player;
    std::function<std::unique_ptr<StillMaker>()> stills;
};

// Qt Multimedia's players (the FFmpeg backend decodes the clips).
ClipBackend mediaBackend();

namespace ability_video {
inline constexpr int frameCount = 8;
inline constexpr int readyWithinMs = 15000;
// The middles of the eighths of a clip of `length` seconds; none for a length not above 0.
[[nodiscard]] std::vector<double> frameTimes(double length);
// The start of the i-th of n segments: length × i ÷ n; none without frames or outside them.
[[nodiscard]] std::optional<double> seekTarget(double length, int index, int count);
}  // namespace ability_video

class AbilityStage : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QUrl video READ video WRITE setVideo NOTIFY videoChanged)
    Q_PROPERTY(bool reduced READ reduced WRITE setReduced NOTIFY reducedChanged)
    Q_PROPERTY(bool windowShown READ windowShown WRITE setWindowShown NOTIFY windowShownChanged)
    // Whether the stage's view is on screen (visible, in a window); the clip is looked at when
    // this first holds, and the players go when it no longer does.
    Q_PROPERTY(bool inSight READ inSight WRITE setInSight NOTIFY inSightChanged)
    Q_PROPERTY(QObject* videoSink READ videoSink WRITE setVideoSink NOTIFY videoSinkChanged)
    // "none", "waiting", "loading", "playing", "paused" or "failed"
    Q_PROPERTY(QString state READ state NOTIFY changed)
    Q_PROPERTY(bool showsClip READ showsClip NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool paused READ paused NOTIFY changed)
    Q_PROPERTY(double length READ length NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QStringList frames READ frames NOTIFY framesChanged)
public:
    explicit AbilityStage(QObject* parent = nullptr);
    AbilityStage(ClipBackend backend, QObject* parent = nullptr);
    ~AbilityStage() override;

    [[nodiscard]] QUrl video() const { return m_video; }
    void setVideo(const QUrl& video);
    [[nodiscard]] bool reduced() const { return m_reduced; }
    void setReduced(bool reduced);
    [[nodiscard]] bool windowShown() const { return m_shown; }
    void setWindowShown(bool shown);
    [[nodiscard]] bool inSight() const { return m_inSight; }
    void setInSight(bool inSight);
    [[nodiscard]] QObject* videoSink() const { return m_sink; }
    void setVideoSink(QObject* sink);

    [[nodiscard]] QString state() const;
    [[nodiscard]] bool showsClip() const { return m_player && !m_failed; }
    [[nodiscard]] bool loading() const { return !m_failed && (m_next || (m_player && m_length <= 0)); }
    [[nodiscard]] bool paused() const { return m_paused; }
    [[nodiscard]] double length() const { return m_length; }
    [[nodiscard]] double progress() const;
    // The still frames as picture addresses (PNG data).
    [[nodiscard]] QStringList frames() const { return m_frameUrls; }
    [[nodiscard]] int frameImages() const { return static_cast<int>(m_frames.size()); }
    [[nodiscard]] ClipPlayer* player() const { return m_player.get(); }
    [[nodiscard]] ClipPlayer* preparing() const { return m_next.get(); }

    // How long a clip may take to become ready before it counts as failed.
    void setReadyWithin(int ms) { m_readyTimeout.setInterval(ms); }

    // Starts preparing a player for the clip (Play and Retry); nothing while off screen.
    Q_INVOKABLE void load();
    Q_INVOKABLE void togglePlay();
    Q_INVOKABLE void seekToFrame(int index);

    // Made in QML: the clip is first looked at once every property is set.
    void classBegin() override { m_started = false; }
    void componentComplete() override;

Q_SIGNALS:
    void videoChanged();
    void reducedChanged();
    void windowShownChanged();
    void inSightChanged();
    void videoSinkChanged();
    void changed();
    void progressChanged();
    void framesChanged();

private:
    void clipChanged();
    void settle(ClipPlayer* player);
    void swapIn();
    void lengthKnown();
    void playedToEnd();
    void clear();
    void updateTicker();

    ClipBackend m_backend;
    QUrl m_video;
    bool m_reduced = false;
    bool m_shown = true;
    bool m_inSight = true;
    bool m_started = false;
    QPointer<QObject> m_sink;
    std::unique_ptr<ClipPlayer> m_player;
    std::unique_ptr<ClipPlayer> m_next;
    std::unique_ptr<StillMaker> m_stills;
    QTimer m_readyTimeout;
    QTimer m_ticker;
    bool m_failed = false;
    bool m_paused = false;
    double m_length = 0;
    std::vector<QImage> m_frames;
    QStringList m_frameUrls;
};

}  // namespace tovlin::ui
