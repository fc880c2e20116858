#include "recording/recorder.h"

#include "foundation/log.h"
#include "foundation/off_main.h"
#include "foundation/task.h"
#include "recording/capture_size.h"
#include "recording/file_error.h"
#include "recording/markers.h"
#include "recording/media_probe.h"
#include "recording/recording_names.h"
#include "recording/start_failure.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <chrono>
#include <cmath>
#include <exception>
#include <filesystem>
#include <system_error>

namespace tovlin::recording {

namespace {

using namespace std::chrono_literals;

const QString inProgress = QStringLiteral("InProgress");
const QString overOrOff = QStringLiteral("game over or switched off");
const QString released = QStringLiteral("released: no finish callback, the file plays");
constexpr std::int64_t startSpace = 4'999'999'999;  // more than this to start
constexpr std::int64_t keepSpace = 1'999'999'999;   // at most this stops a recording
constexpr int captureFps = 60;
// A capture that breaks after this much video is taken up again in a new file of the same
// game; one that breaks sooner counts as one that cannot start, and no other follows.
constexpr double resumableAfter = 10;

// A folder that cannot take the recording (it cannot be created, or no file can be made in
// it): the one failure that is tried again in the default folder.
class FolderUnusable : public FileError {
public:
    explicit FolderUnusable(const FileError& e) : FileError(e) {}
};

double secondsBetween(Clock::TimePoint from, Clock::TimePoint to) {
    return std::chrono::duration<double>(to - from).count();
}

QString wholeSeconds(double seconds) {
    return QString::number(std::isfinite(seconds) ? static_cast<std::int64_t>(seconds) : 0);
}

}  // namespace

Recorder::Recorder(Parts parts, QObject* parent) : QObject(parent), m_parts(std::move(parts)) {
    if (!m_parts.clock) m_parts.clock = &Clock::system();
    if (!m_parts.freeSpace) m_parts.freeSpace = [](const QString& folder) { return freeSpace(folder); };
    m_disk.setMaxThreadCount(1);
    m_disk.setExpiryTimeout(-1);
}

Recorder::~Recorder() { m_disk.waitForDone(); }

void Recorder::start() {
    m_started = true;
    evaluate();
}

void Recorder::setPhase(const QString& phase) {
    m_phase = phase;
    evaluate();
}

void Recorder::setSettings(const RecorderSettings& settings) {
    m_settings = settings;
    evaluate();
}

void Recorder::setMatch(const RecorderMatch& match) {
    m_match = match;
    evaluate();
}

void Recorder::setLive(const RecorderLive& live) {
    m_live = live;
    evaluate();
}

void Recorder::setPermitted(std::optional<bool> permitted) {
    m_permitted = permitted;
    evaluate();
}

bool Recorder::isBusy() const { return m_session != nullptr || m_recordingFile.has_value(); }

void Recorder::evaluate() {
    // Quitting: the last recording is being finished, and no new one may start meanwhile.
    if (!m_started || m_quitting) return;
    // A change handed over while evaluating (a host callback answering at once) runs the
    // evaluation once more afterwards instead of inside itself.
    if (m_evaluating) {
        m_evaluateAgain = true;
        return;
    }
    m_evaluating = true;
    do {
        m_evaluateAgain = false;
        evaluateOnce();
    } while (m_evaluateAgain);
    m_evaluating = false;
}

void Recorder::evaluateOnce() {
    if (m_phase != inProgress) m_starter->failed = false;
    if (!m_settings.recordGames) {
        stop(overOrOff);
        setTrouble(std::nullopt);
        return;
    }
    const bool ok = mayRecord(std::nullopt);
    const QString folderPath = m_settings.recordFolder;
    const std::optional<std::int64_t> champion = championOfGame();
    if (!ok) {
        stop(overOrOff);
        return;
    }
    if (m_session) {
        if (m_sidecar) {
            if (!m_sidecar->gameId) m_sidecar->gameId = m_match.gameId;
            if (!m_sidecar->championId) m_sidecar->championId = champion;
        }
        const Clock::TimePoint now = m_parts.clock->now();
        if (m_startedAt && !m_offset && m_live.gameTime) m_offset = secondsBetween(*m_startedAt, now) - *m_live.gameTime;
        const std::pair<std::size_t, std::size_t> counts{m_live.events.size(), m_live.players.size()};
        if (m_offset && m_live.me && m_marked != counts) {
            if (m_sidecar) m_sidecar->markers = markers(m_live.events, m_live.me, m_live.players, *m_offset);
            m_marked = counts;
        }
        if (!m_written || now - *m_written >= 60s) {
            writeSidecar();
            checkDisk();
        }
        return;
    }
    if (!m_starter->starting && !m_starter->failed) begin(folderPath);
}

std::optional<std::int64_t> Recorder::championOfGame() const {
    if (m_live.me && m_live.meChampionId && *m_live.meChampionId > 0) return m_live.meChampionId;
    return m_match.pickChampionId;
}

bool Recorder::mayRecord(std::optional<std::int64_t> freeBytes) {
    const bool allowed = permitted();  // asked every time, so a new phase refreshes the access
    return !m_quitting && m_phase == inProgress && m_match.unsupported == false && m_settings.recordGames && allowed &&
           (!freeBytes || *freeBytes > startSpace);
}

bool Recorder::permitted() {
    if (m_permissionPhase != m_phase) {
        m_permissionPhase = m_phase;
        if (m_parts.host.refreshAccess) m_parts.host.refreshAccess();
    }
    return m_permitted ? *m_permitted : m_parts.backend->permitted();
}

void Recorder::stop(const QString& reason) {
    if (!m_session) return;
    const double duration = m_session->recordedDuration();
    if (m_sidecar) m_sidecar->duration = duration;
    writeSidecar();
    const std::optional<QString> file = m_recordingFile;
    std::shared_ptr<CaptureSession> session = std::move(m_session);
    const std::uint64_t id = m_sessionId;
    m_finishing = session;
    m_finishingId = id;
    m_sidecar.reset();
    m_sidecarPath.reset();
    m_startedAt.reset();
    m_session.reset();
    m_sessionId = 0;
    m_offset.reset();
    TaskHandle::start(QStringLiteral("recording-end"), this, [this, session, id, file](TaskContext context) mutable {
        return endOfCapture(std::move(session), id, file, context);
    });
    log(QStringLiteral("recording stopped (") + reason + QStringLiteral("): ") + wholeSeconds(duration) +
        QStringLiteral(" s"));
}

QCoro::Task<> Recorder::endOfCapture(std::shared_ptr<CaptureSession> session, std::uint64_t id,
                                     std::optional<QString> file, TaskContext context) {
    Clock& clock = *m_parts.clock;  // read now: after a wait only alive() says whether the recorder is there
    auto stopping = session->stop();
    co_await std::move(stopping);
    // From here the session lives on only while its end has not been reported.
    const std::weak_ptr<CaptureSession> watched = session;
    session.reset();
    auto sleeping = sleepFor(10s, context.token(), clock);
    co_await std::move(sleeping);
    if (!context.alive() || watched.expired()) co_return;
    if (!file) {
        if (m_finishingId == id) fileDone(id, released);
        co_return;
    }
    auto check = [path = *file] { return isPlayable(path); };
    bool plays = false;
    try {
        auto checking = offMain(std::move(check));
        plays = co_await std::move(checking);
    } catch (const std::exception&) {
        plays = false;
    }
    if (!context.alive() || m_finishingId != id) co_return;
    if (plays)
        fileDone(id, released);
    else
        log("recording file: no finish callback, does not play yet; kept as being written");
}

void Recorder::fileDone(std::uint64_t output, const QString& note) {
    if (m_finishingId == output) {
        m_finishing.reset();
        m_finishingId = 0;
    }
    if (m_fileOutput == output) {
        m_fileOutput = 0;
        setRecordingFile(std::nullopt);
        log(QStringLiteral("recording file ") + note);
    }
}

void Recorder::fail(std::uint64_t source, const QString& message, bool forTheGame) {
    if (!m_session || source != m_sessionId) return;  // a report about an older recording
    if (forTheGame || !(m_session->recordedDuration() >= resumableAfter)) m_starter->failed = true;
    stop(QStringLiteral("error ") + message);
}

void Recorder::writeSidecar() {
    if (!m_sidecar || !m_sidecarPath) return;
    m_written = m_parts.clock->now();
    (void)QtConcurrent::run(&m_disk, [sidecar = *m_sidecar, path = *m_sidecarPath] {
        try {
            recording::writeSidecar(path, sidecar);
        } catch (const std::exception& e) {
            log(QStringLiteral("recording sidecar not written: ") + failureText(e));
        }
    });
}

void Recorder::checkDisk() {
    if (!m_session || !m_sidecarPath) return;
    const QString folder = QFileInfo(*m_sidecarPath).path();
    (void)QtConcurrent::run(&m_disk, [self = QPointer<Recorder>(this), id = m_sessionId, folder, measure = m_parts.freeSpace] {
        const std::optional<std::int64_t> free = measure(folder);
        if (free && *free <= keepSpace)
            postToMain([self, id] {
                if (!self || !self->m_session || id != self->m_sessionId) return;
                self->setTrouble(RecordingTrouble::stoppedLowSpace);
                self->fail(id, QStringLiteral("less than 2 GB free"), true);
            });
    });
}

void Recorder::setTrouble(std::optional<RecordingTrouble> trouble) {
    if (m_trouble == trouble) return;
    m_trouble = trouble;
    if (m_parts.host.troubleChanged) m_parts.host.troubleChanged(m_trouble);
}

void Recorder::setRecordingFile(std::optional<QString> video) {
    if (m_recordingFile == video) return;
    m_recordingFile = std::move(video);
    if (m_parts.host.recordingFileChanged) m_parts.host.recordingFileChanged(m_recordingFile);
}

QCoro::Task<> Recorder::finishBeforeQuit() {
    m_quitting = true;
    stop(QStringLiteral("quit"));
    const QPointer<Recorder> self(this);
    for (int check = 0; check < 110 && self && m_recordingFile; ++check) {
        auto sleeping = sleepFor(100ms, CancelToken(), *m_parts.clock);
        co_await std::move(sleeping);
    }
    if (!self) co_return;
    auto drain = runOnPool(&m_disk, [] {});
    co_await std::move(drain);
}

// The start attempt.

void Recorder::begin(const QString& folderPath) {
    if (!m_parts.backend->gameRunning()) return;
    m_starter->starting = true;
    TaskHandle::start(QStringLiteral("recording-start"), this, [this, folderPath](TaskContext context) {
        return [](std::shared_ptr<Starter> starter, QPointer<Recorder> self, QString folderPath,
                  TaskContext context) -> QCoro::Task<> {
            auto operation = [self, folderPath, context] { return self->startRecording(folderPath, context); };
            auto completion = [self](StartOutcome outcome) {
                if (self) self->settle(outcome);
            };
            auto run = starter->run(operation, completion);
            co_await std::move(run);
        }(m_starter, QPointer<Recorder>(this), folderPath, context);
    });
}

QCoro::Task<StartOutcome> Recorder::startRecording(QString folderPath, TaskContext context) {
    const Clock::TimePoint asked = m_parts.clock->now();
    auto check = [folderPath, measure = m_parts.freeSpace] {
        const UsableFolder usable = usableFolder(folderPath);
        return std::pair<UsableFolder, std::optional<std::int64_t>>(usable, measure(usable.folder));
    };
    auto checking = offMain(std::move(check));
    const auto checked = co_await std::move(checking);
    const UsableFolder usable = checked.first;
    const std::optional<std::int64_t> free = checked.second;
    if (!context.alive()) co_return StartOutcome::notStarted();
    const double waited = secondsBetween(asked, m_parts.clock->now());
    if (waited > 1) log(QStringLiteral("recording: folder answered after ") + wholeSeconds(waited) + QStringLiteral(" s"));
    if (!mayRecord(std::nullopt)) {
        log("recording: not started, game over or switched off during the folder check");
        co_return StartOutcome::notStarted();
    }
    if (!mayRecord(free)) {
        log("recording skipped: less than 5 GB free");
        setTrouble(RecordingTrouble::lowSpace);
        co_return StartOutcome::lowSpace();
    }
    if (usable.fellBack) log("recording: chosen folder unavailable, using default");

    bool fellBack = usable.fellBack;
    std::exception_ptr error;
    std::optional<CaptureContent> content;
    try {
        auto finding = findGame(context);
        content = co_await std::move(finding);
    } catch (...) {
        error = std::current_exception();
    }
    if (!context.alive()) co_return StartOutcome::notStarted();
    if (!error) {
        bool folderFailed = false;
        try {
            auto setUp = setUpCapture(*content, usable.folder, context);
            co_await std::move(setUp);
        } catch (const FolderUnusable&) {
            folderFailed = true;
            error = std::current_exception();
        } catch (...) {
            error = std::current_exception();
        }
        if (!context.alive()) co_return StartOutcome::notStarted();
        if (folderFailed && usable.folder != defaultFolder()) {
            log("recording: chosen folder unavailable, using default");
            fellBack = true;
            error = nullptr;
            try {
                auto again = setUpCapture(*content, defaultFolder(), context);
                co_await std::move(again);
            } catch (...) {
                error = std::current_exception();
            }
            if (!context.alive()) co_return StartOutcome::notStarted();
        }
    }
    if (!error) {
        setTrouble(std::nullopt);
        if (!mayRecord(std::nullopt)) stop(overOrOff);  // the game ended during the set-up
        co_return StartOutcome::started(fellBack);
    }
    QString text = QStringLiteral("error 0");
    try {
        std::rethrow_exception(error);
    } catch (const FolderUnusable& e) {
        setTrouble(RecordingTrouble::folderUnwritable);
        text = failureText(e);
    } catch (const std::exception& e) {
        text = failureText(e);
    } catch (...) {
    }
    log(QStringLiteral("recording failed to start: ") + text);
    if (!mayRecord(std::nullopt)) stop(overOrOff);
    co_return StartOutcome::failed(fellBack);
}

QCoro::Task<std::optional<CaptureContent>> Recorder::findGame(TaskContext context) {
    auto asking = m_parts.backend->gameContent();
    std::optional<CaptureContent> content = co_await std::move(asking);
    if (content) co_return content;
    for (int waits = 0;;) {
        auto sleeping = sleepFor(1s, context.token(), *m_parts.clock);
        const bool slept = co_await std::move(sleeping);
        if (!slept || !context.alive()) throw FileError(QStringLiteral("posix"), ECANCELED, QStringLiteral("cancelled"));
        auto again = m_parts.backend->gameContent();
        content = co_await std::move(again);
        if (!context.alive()) co_return std::nullopt;
        if (content) {
            log(QStringLiteral("recording: game listed after ") + QString::number(waits + 1) + QStringLiteral(" s"));
            co_return content;
        }
        if (++waits == 20) throw Failure(Failure::Kind::noGame);
    }
}

QCoro::Task<> Recorder::setUpCapture(CaptureContent content, QString folder, TaskContext context) {
    // The game's largest window (the earlier of equal ones) and the display at its middle.
    const CaptureWindow* window = nullptr;
    for (const CaptureWindow& w : content.windows)
        if (!window || w.frame.area() > window->frame.area()) window = &w;
    const CaptureDisplay* display = nullptr;
    if (window) {
        const double cx = window->frame.x + window->frame.width / 2.0;
        const double cy = window->frame.y + window->frame.height / 2.0;
        for (const CaptureDisplay& d : content.displays)
            if (d.frame.contains(cx, cy)) {
                display = &d;
                break;
            }
    }
    if (!display && !content.displays.empty()) display = &content.displays.front();
    if (!display) throw Failure(Failure::Kind::noDisplay);
    const std::optional<PixelSize> mode = m_parts.backend->displayMode(*display);
    if (!mode) throw Failure(Failure::Kind::noDisplay);

    // The video shows the display at its scale, as the settings' resolution choices give it,
    // with the game's window drawn at its place: a window that moves, grows or shrinks stays
    // whole in the picture.
    CaptureConfig config;
    config.source = {display->frame.x, display->frame.y, mode->width, mode->height};
    if (window) {
        config.window = window->id;
        config.windowFrame = window->frame;
    }
    const FrameSize size = evenSize(mode->width, mode->height, captureScale(mode->width, m_settings.recordScale));
    config.width = static_cast<int>(size.width);
    config.height = static_cast<int>(size.height);
    config.fps = captureFps;

    const Date start = Date::now();
    const std::optional<std::int64_t> gameId = m_match.gameId;
    try {
        std::error_code made;
        std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), made);
        if (made) throw FileError::posix(made.value(), folder);
        config.output = reserveVideo(folder, start, gameId);
    } catch (const FileError& e) {
        throw FolderUnusable(e);
    }

    const std::uint64_t id = m_nextId++;
    m_startingId = id;
    std::shared_ptr<CaptureSession> session;
    std::exception_ptr error;
    try {
        auto starting = m_parts.backend->start(config, eventsFor(id));
        session = co_await std::move(starting);
    } catch (...) {
        error = std::current_exception();
    }
    if (!context.alive()) co_return;
    if (error || !session) {
        QFile::remove(config.output);  // a failed set-up leaves nothing behind
        installed();
        if (error) std::rethrow_exception(error);
        throw FileError(QStringLiteral("capture"), 0, QStringLiteral("no session"));
    }

    m_startedAt = m_parts.clock->now();
    m_session = std::move(session);
    m_sessionId = id;
    m_offset.reset();
    m_marked.reset();
    setRecordingFile(config.output);
    m_fileOutput = id;
    m_sidecarPath = sidecarPathOf(config.output);
    m_sidecar = Sidecar{gameId, start, std::nullopt, std::nullopt, {}};
    writeSidecar();
    log(QStringLiteral("recording started: %1x%2, %3 fps").arg(config.width).arg(config.height).arg(config.fps));
    installed();
}

SessionEvents Recorder::eventsFor(std::uint64_t id) {
    const QPointer<Recorder> self(this);
    auto post = [self, id](std::function<void(Recorder&)> what) {
        postToMain([self, id, what] {
            if (self) self->report(id, what);
        });
    };
    SessionEvents events;
    events.streamStopped = [post, id](const QString& error) { post([id, error](Recorder& r) { r.fail(id, error); }); };
    events.finished = [post, id] { post([id](Recorder& r) { r.fileDone(id, QStringLiteral("finished")); }); };
    events.failed = [post, id](const QString& error) {
        post([id, error](Recorder& r) {
            r.fileDone(id, QStringLiteral("failed: ") + error);
            r.fail(id, error);
        });
    };
    return events;
}

void Recorder::report(std::uint64_t id, std::function<void(Recorder&)> what) {
    // A report that comes while its session is still being put in place waits for it.
    if (m_startingId == id) {
        m_deferred.push_back([this, what] { what(*this); });
        return;
    }
    what(*this);
}

void Recorder::installed() {
    m_startingId = 0;
    auto reports = std::move(m_deferred);
    m_deferred.clear();
    for (auto& r : reports) r();
}

void Recorder::settle(StartOutcome outcome) {
    if (outcome.kind != StartOutcome::Kind::started && outcome.kind != StartOutcome::Kind::failed) return;
    if (m_parts.host.storeFellBack) m_parts.host.storeFellBack(outcome.fellBack);
}

}  // namespace tovlin::recording
