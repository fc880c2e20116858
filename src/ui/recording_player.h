// The recording player's playback: the backend interface (a source, play and pause, exact
// seeks, the playhead), and the "RecordingPlayback" object the player view drives: it plays
// the video the host names by its media id, starts paused at `start` when one is given, and
// jumps exactly to a highlight then plays. Clips and reveals are the host's commands.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <QtQml/qqmlregistration.h>

namespace tovlin::ui {

class SnapshotHost;

class PlayerBackend : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~PlayerBackend() override = default;

    virtual void setSource(const QUrl& file) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    // To the frame at `seconds` exactly, kept until the media is loaded when it is not yet.
    virtual void seek(double seconds) = 0;
    [[nodiscard]] virtual double position() const = 0;
    [[nodiscard]] virtual double duration() const = 0;
    [[nodiscard]] virtual bool playing() const = 0;
    // Where the frames go (a QVideoSink); none draws nothing.
    virtual void setVideoSink(QObject* sink) = 0;

Q_SIGNALS:
    void positionChanged();
    void durationChanged();
    void playingChanged();
    void failed(const QString& reason);
};

// Qt Multimedia's player with an audio output.
[[nodiscard]] std::unique_ptr<PlayerBackend> multimediaBackend();

class RecordingPlayback : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* host READ host WRITE setHost NOTIFY sourceChanged)
    Q_PROPERTY(QString video READ video WRITE setVideo NOTIFY sourceChanged)
    Q_PROPERTY(QVariant start READ start WRITE setStart NOTIFY sourceChanged)
    Q_PROPERTY(QObject* videoSink READ videoSink WRITE setVideoSink NOTIFY videoSinkChanged)
    Q_PROPERTY(QUrl file READ file NOTIFY sourceChanged)
    Q_PROPERTY(double position READ position NOTIFY positionChanged)
    Q_PROPERTY(double duration READ duration NOTIFY durationChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
public:
    using Backends = std::function<std::unique_ptr<PlayerBackend>()>;

    explicit RecordingPlayback(QObject* parent = nullptr);
    ~RecordingPlayback() override;

    // What new players play with (tests give a fake); none puts the standard one back.
    static void setBackends(Backends make);

    [[nodiscard]] QObject* host() const;
    void setHost(QObject* host);
    [[nodiscard]] QString video() const { return m_video; }
    void setVideo(const QString& mediaId);
    [[nodiscard]] QVariant start() const;
    void setStart(const QVariant& seconds);
    [[nodiscard]] QObject* videoSink() const { return m_sink; }
    void setVideoSink(QObject* sink);
    [[nodiscard]] QUrl file() const { return m_file; }
    [[nodiscard]] double position() const;
    [[nodiscard]] double duration() const;
    [[nodiscard]] bool playing() const;
    // Why the video cannot play, in the interface language; empty while it can.
    [[nodiscard]] QString error() const { return m_error; }

    Q_INVOKABLE void play();
    Q_INVOKABLE void pause();
    Q_INVOKABLE void toggle();
    // Exactly to `seconds`, paused or playing as before.
    Q_INVOKABLE void seekTo(double seconds);
    // Exactly to `seconds`, then plays.
    Q_INVOKABLE void jump(double seconds);

    [[nodiscard]] PlayerBackend& backend() { return *m_backend; }
    // Where media ids lead instead of the host's files (tests).
    void setResolver(std::function<QUrl(const QString&)> resolve);

Q_SIGNALS:
    void sourceChanged();
    void videoSinkChanged();
    void positionChanged();
    void durationChanged();
    void playingChanged();
    void errorChanged();

private:
    void load();

    std::unique_ptr<PlayerBackend> m_backend;
    QPointer<SnapshotHost> m_host;
    std::function<QUrl(const QString&)> m_resolve;
    QString m_video;
    std::optional<double> m_start;
    QPointer<QObject> m_sink;
    QUrl m_file;
    QString m_error;
};

}  // namespace tovlin::ui
