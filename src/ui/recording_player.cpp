/*
 * Plays one video at a time through a replaceable backend, addressed by a media id, a host or
 * resolver that turns the id into a file, and an optional start time. A change of id, host or
 * resolver runs load(), which touches the backend only when the resulting file differs from the
 * current one. Play and seek requests are dropped while there is no file. Position, duration and
 * playing state are read from the backend, whose signals are passed on as this object's own.
 */
#include "ui/recording_player.h"

#include "ui/snapshot_host.h"

#include "foundation/l10n.h"
#include "foundation/log.h"

#include <cmath>

namespace tovlin::ui {

namespace {

// One factory shared by the whole program; it is read in the constructor, so replacing it leaves
// existing players on the backend they have.
RecordingPlayback::Backends& backends() {
    static RecordingPlayback::Backends make;
    return make;
}

}  // namespace

void RecordingPlayback::setBackends(Backends make) { backends() = std::move(make); }

RecordingPlayback::RecordingPlayback(QObject* parent)
    : QObject(parent), m_backend(backends() ? backends()() : multimediaBackend()) {
    // The unique_ptr is the sole owner; a QObject parent would delete the backend a second time.
    m_backend->setParent(nullptr);
    connect(m_backend.get(), &PlayerBackend::positionChanged, this, &RecordingPlayback::positionChanged);
    connect(m_backend.get(), &PlayerBackend::durationChanged, this, &RecordingPlayback::durationChanged);
    connect(m_backend.get(), &PlayerBackend::playingChanged, this, &RecordingPlayback::playingChanged);
    // The media library's own text goes to the log; the player shows the program's.
    connect(m_backend.get(), &PlayerBackend::failed, this, [this](const QString& reason) {
        log(QStringLiteral("recording player: the video did not load: ") + reason);
        const view::Shell* shell = m_host ? m_host->shellRecord() : nullptr;
        m_error = L10n::text(L10n::Key::recPlayFailed, shell && shell->lang == "hu" ? Lang::hu : Lang::en);
        Q_EMIT errorChanged();
    });
}

// The player goes away paused.
RecordingPlayback::~RecordingPlayback() {
    // Disconnected first, so a signal raised by pause() does not reach an object that is being
    // destroyed.
    m_backend->disconnect(this);
    m_backend->pause();
}

QObject* RecordingPlayback::host() const { return m_host.data(); }

void RecordingPlayback::setHost(QObject* host) {
    auto* h = qobject_cast<SnapshotHost*>(host);
    // An object of another type casts to null and so counts as no host.
    if (h == m_host) return;
    m_host = h;
    load();
}

void RecordingPlayback::setVideo(const QString& mediaId) {
    if (mediaId == m_video) return;
    m_video = mediaId;
    load();
}

QVariant RecordingPlayback::start() const { return m_start ? QVariant(*m_start) : QVariant(); }

void RecordingPlayback::setStart(const QVariant& seconds) {
    bool ok = false;
    const double s = seconds.toDouble(&ok);
    std::optional<double> start;
    // Negative, non-finite or non-numeric input clears the start, while 0 is kept as a start of
    // its own.
    if (seconds.isValid() && !seconds.isNull() && ok && std::isfinite(s) && s >= 0) start = s;
    if (start == m_start) return;
    m_start = start;
    Q_EMIT sourceChanged();
}

void RecordingPlayback::setVideoSink(QObject* sink) {
    if (sink == m_sink) return;
    m_sink = sink;
    m_backend->setVideoSink(sink);
    Q_EMIT videoSinkChanged();
}

double RecordingPlayback::position() const { return m_backend->position(); }
double RecordingPlayback::duration() const { return m_backend->duration(); }
bool RecordingPlayback::playing() const { return m_backend->playing(); }

void RecordingPlayback::setResolver(std::function<QUrl(const QString&)> resolve) {
    m_resolve = std::move(resolve);
    load();
}

void RecordingPlayback::load() {
    QUrl file;
    if (!m_video.isEmpty()) {
        // A resolver wins over the host, even when it returns an empty address.
        if (m_resolve) {
            file = m_resolve(m_video);
        } else if (m_host) {
            file = m_host->mediaFile(m_video);
        }
    }
    if (file == m_file) return;
    m_file = file;
    // Cleared before setSource(), so a failure reported during that call is not wiped out.
    if (!m_error.isEmpty()) {
        m_error.clear();
        Q_EMIT errorChanged();
    }
    m_backend->pause();
    m_backend->setSource(file);
    // Paused at the given start, else at the beginning, so a frame shows before Play.
    if (!file.isEmpty()) m_backend->seek(m_start.value_or(0.0));
    Q_EMIT sourceChanged();
}

void RecordingPlayback::play() {
    if (!m_file.isEmpty()) m_backend->play();
}

void RecordingPlayback::pause() { m_backend->pause(); }

void RecordingPlayback::toggle() {
    if (m_backend->playing()) {
        pause();
    } else {
        play();
    }
}

void RecordingPlayback::seekTo(double seconds) {
    if (m_file.isEmpty() || !std::isfinite(seconds)) return;
    // A negative time such as -3 becomes 0; the upper end is left to the backend.
    m_backend->seek(std::max(0.0, seconds));
}

void RecordingPlayback::jump(double seconds) {
    if (m_file.isEmpty() || !std::isfinite(seconds)) return;
    m_backend->seek(std::max(0.0, seconds));
    m_backend->play();
}

}  // namespace tovlin::ui
