/*
 * Plays one clip on a stage and swaps in the next without a gap. A new clip is prepared in m_next
 * while m_player goes on drawing; when the new player settles, or the ready timeout runs out,
 * swapIn moves it to m_player, ready or failed. Once its duration is known, lengthKnown asks for
 * still frames, which later serve as seek points. Setters act on the clip only once m_started is
 * set, and updateTicker has to follow changes to the player, pause, window or length, since it
 * derives the ticker from them.
 */
#include "ui/ability_video.h"

#include <QBuffer>

#include <cmath>

namespace tovlin::ui {

namespace ability_video {

// For 16 seconds this gives 1, 3, 5 and so on up to 15, so neither the very first nor the very
// last picture is asked for.
std::vector<double> frameTimes(double length) {
    std::vector<double> out;
    if (!std::isfinite(length) || length <= 0) return out;
    for (int i = 0; i < frameCount; ++i) out.push_back(length * (i + 0.5) / frameCount);
    return out;
}

// Index 3 of 8 in a 16 second clip gives 6, the start of the segment whose still was taken at 7;
// the last index gives 14, so a jump never lands on the end.
std::optional<double> seekTarget(double length, int index, int count) {
    if (count <= 0 || index < 0 || index >= count || !std::isfinite(length) || length <= 0) return std::nullopt;
    return length * index / count;
}

}  // namespace ability_video

namespace {

// The PNG travels inside the address itself, so a view can show the frame without a file or an
// image provider.
QString pictureUrl(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

}  // namespace

// The delegated constructor marks the stage as started; this takes it back, so nothing loads until
// componentComplete.
AbilityStage::AbilityStage(QObject* parent) : AbilityStage(mediaBackend(), parent) { m_started = false; }

AbilityStage::AbilityStage(ClipBackend backend, QObject* parent) : QObject(parent), m_backend(std::move(backend)) {
    m_started = true;
    m_readyTimeout.setSingleShot(true);
    m_readyTimeout.setInterval(ability_video::readyWithinMs);
    // A player that is still loading here is swapped in all the same, and swapIn counts any status
    // but ready as failed.
    connect(&m_readyTimeout, &QTimer::timeout, this, [this] {
        if (m_next) swapIn();
    });
    m_ticker.setInterval(100);
    connect(&m_ticker, &QTimer::timeout, this, &AbilityStage::progressChanged);
}

AbilityStage::~AbilityStage() = default;

void AbilityStage::componentComplete() {
    m_started = true;
    if (m_inSight) clipChanged();
}

void AbilityStage::setVideo(const QUrl& video) {
    if (video == m_video) return;
    m_video = video;
    Q_EMIT videoChanged();
    if (m_started && m_inSight) clipChanged();
}

void AbilityStage::setInSight(bool inSight) {
    if (inSight == m_inSight) return;
    m_inSight = inSight;
    Q_EMIT inSightChanged();
    if (!m_started) return;
    // Shown again: the clip is looked at afresh; taken off: the players go with what they hold.
    if (inSight) clipChanged();
    else clear();
}

void AbilityStage::setReduced(bool reduced) {
    if (reduced == m_reduced) return;
    m_reduced = reduced;
    Q_EMIT reducedChanged();
}

// Hiding pauses the player but leaves m_paused alone, so showing the window again resumes the clip
// unless the user had paused it.
void AbilityStage::setWindowShown(bool shown) {
    if (shown == m_shown) return;
    m_shown = shown;
    Q_EMIT windowShownChanged();
    if (m_player && !m_failed) {
        if (!shown) m_player->pause();
        else if (!m_paused) m_player->play();
    }
    updateTicker();
}

void AbilityStage::setVideoSink(QObject* sink) {
    if (sink == m_sink) return;
    m_sink = sink;
    Q_EMIT videoSinkChanged();
    if (m_player) m_player->show(sink);
}

// The order matters: a failed player stays in m_player, so failure is tested first, and a clip on
// screen reads as playing or paused even while m_next is loading.
QString AbilityStage::state() const {
    if (m_video.isEmpty()) return QStringLiteral("none");
    if (m_failed) return QStringLiteral("failed");
    if (m_player) return m_paused ? QStringLiteral("paused") : QStringLiteral("playing");
    if (m_next) return QStringLiteral("loading");
    return QStringLiteral("waiting");
}

double AbilityStage::progress() const {
    if (!m_player || m_failed) return 0;
    // The floor of 0.01 keeps the division defined while the length is still 0.
    const double p = m_player->position() / std::max(m_length, 0.01);
    return std::isfinite(p) ? std::clamp(p, 0.0, 1.0) : 0.0;
}

void AbilityStage::clipChanged() {
    // A preparation still running for the previous clip is dropped with its player.
    m_next.reset();
    m_readyTimeout.stop();
    if (!m_reduced && !m_video.isEmpty()) {
        load();
        return;
    }
    clear();
}

void AbilityStage::clear() {
    m_next.reset();
    m_readyTimeout.stop();
    // The player lets go of the sink before it is destroyed, as the sink belongs to the view and
    // is handed on to the next player.
    if (m_player) m_player->show(nullptr);
    m_player.reset();
    m_stills.reset();
    m_failed = false;
    m_paused = false;
    m_length = 0;
    const bool hadFrames = !m_frames.empty();
    m_frames.clear();
    m_frameUrls.clear();
    updateTicker();
    Q_EMIT changed();
    Q_EMIT progressChanged();
    if (hadFrames) Q_EMIT framesChanged();
}

void AbilityStage::load() {
    if (m_video.isEmpty() || !m_backend.player || !m_inSight) return;
    m_next = m_backend.player(m_video);
    if (!m_next) return;
    // A failed player goes at once so that the state reads as loading on a retry; a working one
    // keeps playing until swapIn.
    if (m_failed) {
        if (m_player) m_player->show(nullptr);
        m_player.reset();
        m_failed = false;
    }
    ClipPlayer* next = m_next.get();
    connect(next, &ClipPlayer::statusChanged, this, [this, next] { settle(next); });
    m_readyTimeout.start();
    Q_EMIT changed();
    // The player may have settled before the signal was connected, in which case no signal would
    // follow and only this call notices it.
    settle(next);
}

void AbilityStage::settle(ClipPlayer* player) {
    // Once swapIn has emptied m_next, or another clip has replaced it, a late call for the old
    // player ends here.
    if (player != m_next.get()) return;
    if (player->status() == ClipPlayer::Status::loading) return;
    swapIn();
}

// Needs a player in m_next: it is moved and then used without a test, so both callers check first.
void AbilityStage::swapIn() {
    m_readyTimeout.stop();
    if (m_player) m_player->show(nullptr);
    m_player = std::move(m_next);
    m_stills.reset();
    m_failed = m_player->status() != ClipPlayer::Status::ready;
    m_paused = false;
    m_length = 0;
    const bool hadFrames = !m_frames.empty();
    m_frames.clear();
    m_frameUrls.clear();
    ClipPlayer* player = m_player.get();
    disconnect(player, &ClipPlayer::statusChanged, this, nullptr);
    if (!m_failed) {
        connect(player, &ClipPlayer::ended, this, [this, player] {
            if (player == m_player.get()) playedToEnd();
        });
        connect(player, &ClipPlayer::durationChanged, this, [this, player] {
            // Only the first usable length counts, so later duration signals don't make the stills
            // again.
            if (player == m_player.get() && m_length <= 0) lengthKnown();
        });
        connect(player, &ClipPlayer::seeked, this, &AbilityStage::progressChanged);
        player->show(m_sink);
        if (m_shown) player->play();
    }
    updateTicker();
    Q_EMIT changed();
    Q_EMIT progressChanged();
    if (hadFrames) Q_EMIT framesChanged();
    // Comes last, so listeners have seen the old frames go before new ones are asked for; it
    // covers a duration known before the connection above.
    if (!m_failed && player->duration() > 0) lengthKnown();
}

void AbilityStage::lengthKnown() {
    const double length = m_player ? m_player->duration() : 0;
    if (!std::isfinite(length) || length <= 0) return;
    m_length = length;
    updateTicker();
    Q_EMIT changed();
    if (!m_backend.stills) return;
    m_stills = m_backend.stills();
    if (!m_stills) return;
    ClipPlayer* player = m_player.get();
    StillMaker* stills = m_stills.get();
    // The captured pointers are only compared, never followed, so it does no harm if their objects
    // are gone.
    connect(stills, &StillMaker::made, this, [this, player, stills](const QList<QImage>& frames) {
        // Frames of a clip no longer on screen are dropped.
        if (player != m_player.get() || stills != m_stills.get()) return;
        m_frames.clear();
        m_frameUrls.clear();
        for (const QImage& frame : frames) {
            if (frame.isNull() || static_cast<int>(m_frames.size()) >= ability_video::frameCount) continue;
            // Shrinks to fit 160 by 90 with the aspect kept, so 1280 by 960 becomes 120 by 90;
            // smaller frames are not enlarged.
            const QImage small = frame.width() > 160 || frame.height() > 90
                                     ? frame.scaled(160, 90, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                     : frame;
            m_frames.push_back(small);
            m_frameUrls.push_back(pictureUrl(small));
        }
        Q_EMIT framesChanged();
    });
    stills->make(m_video, ability_video::frameTimes(length));
}

void AbilityStage::playedToEnd() {
    m_player->seek(0);
    // This makes the loop; a clip that ends while paused or hidden just waits at its start.
    if (m_shown && !m_paused) m_player->play();
}

void AbilityStage::togglePlay() {
    // With nothing playable, the button means Play or Retry. This is also how a clip starts under
    // reduced motion, where clipChanged doesn't load.
    if (!m_player || m_failed) {
        load();
        return;
    }
    m_paused = !m_paused;
    if (m_paused) m_player->pause();
    else if (m_shown) m_player->play();
    updateTicker();
    Q_EMIT changed();
}

void AbilityStage::seekToFrame(int index) {
    if (!m_player || m_failed) return;
    // Until the stills arrive the count is 0, so seekTarget gives nothing and the call has no
    // effect.
    const auto target = ability_video::seekTarget(m_length, index, static_cast<int>(m_frames.size()));
    if (target) m_player->seek(*target);
}

void AbilityStage::updateTicker() {
    const bool run = m_player && !m_failed && !m_paused && m_shown && m_length > 0;
    // Starting a running QTimer would restart its interval, so it is started only when idle.
    if (run && !m_ticker.isActive()) m_ticker.start();
    else if (!run) m_ticker.stop();
}

}  // namespace tovlin::ui
