/*
 * Carries the shell's lines to the model and the answers back through the writer. The reader's and
 * the writer's callbacks arrive on other threads, so they only post a queued turn to the main
 * thread, which ends in takeLines. From there each line goes through handle, which turns a
 * BadMessage into an error line, and act, which picks the receiver by message kind. Snapshots
 * leave separately, through the sender the constructor wires to the page and media duties.
 */
#include "shell/protocol/serve_loop.h"

#include "foundation/log.h"
#include "model/gameflow.h"
#include "model/recordings.h"
#include "model/tovlin_model.h"
#include "recording/recording_folder.h"
#include "recording/recordings_list.h"
#include "settings/app_settings.h"
#include "shell/commands/bad_message.h"
#include "shell/commands/command_dispatch.h"
#include "shell/protocol/line_reader.h"
#include "shell/commands/outbound_lines.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>

#include <atomic>
#include <thread>
#include <type_traits>
#include <utility>

namespace tovlin::shell {

namespace {

// Lines handled in one turn of the event loop before the rest waits for the next turn.
constexpr int linesPerTurn = 64;

ServeLoop::Parts withDefaults(ServeLoop::Parts parts) {
    if (!parts.dispatch)
        parts.dispatch = [](const Command& command, model::TovlinModel&) -> std::optional<QString> {
            return notOffered(command);
        };
    if (!parts.answerFolder) parts.answerFolder = &answerFolder;
    if (!parts.build) parts.build = [](model::TovlinModel&) { return view::ViewState{}; };
    return parts;
}

}  // namespace

std::optional<QString> answerFolder(const FolderAnswer& answer, model::TovlinModel& model) {
    model::Recordings& recordings = model.recordings();
    const auto& ask = recordings.folderAsk();
    if (!ask || ask->role != answer.role) return QStringLiteral("folder: not asked");
    // Taken before the checks below, so a cancelled, untimely or unusable answer takes the ask
    // too; an answer with another role has already returned and leaves it open.
    recordings.takeFolderAsk();
    if (!answer.path) return std::nullopt;
    if (!model.nativeParts() || model.preview() || model.gameflow().phase() == QLatin1String("InProgress"))
        return QStringLiteral("folder: not now");
    const QString& path = *answer.path;
    // A relative path is refused before QFileInfo could resolve it against the working directory;
    // an empty path fails the same test.
    if (!path.startsWith(QLatin1Char('/')) || !QFileInfo(path).isDir()) return QStringLiteral("folder: not a folder");
    settings::AppSettings& settings = model.settings();
    if (answer.role == QLatin1String("record")) {
        recordings.setRecordFolder(path);
        recordings.checkRecordFolder();
        return std::nullopt;
    }
    // Any role but "record" lands here. The result is passed on either way, false for a good
    // folder, while a refused one leaves the stored backup folder as it was.
    const bool refused = recording::isRecordingFolder(path, settings.recordFolder());
    recordings.refuseBackup(refused);
    if (!refused) settings.setRecordBackupFolder(path);
    return std::nullopt;
}

QString notOffered(const Command& command) { return commandName(command) + QStringLiteral(": not offered now"); }

std::shared_ptr<LineQueue> startReading(int fd) {
    auto queue = std::make_shared<LineQueue>();
    // The lambda holds its own share of the queue, so the detached thread, which nobody joins, can
    // outlast the loop.
    std::thread([fd, queue] { readLines(fd, *queue); }).detach();
    return queue;
}

ServeLoop::ServeLoop(model::TovlinModel& model, std::shared_ptr<LineQueue> lines, LineWriter& writer, Parts parts,
                     QObject* parent)
    : QObject(parent),
      m_model(model),
      m_lines(std::move(lines)),
      m_writer(writer),
      m_parts(withDefaults(std::move(parts))),
      m_self(std::make_shared<ServeLoop*>(this)) {
    auto build = m_parts.build;
    // The page duties replace the four hooks a caller may have set. The sender calls into
    // m_pageDuties, so it must be destroyed first, which the order of the two members in the class
    // ensures.
    if (m_parts.roundDuties.page) {
        m_pageDuties = std::make_unique<PageDuties>(model);
        SnapshotSender::Duties own = m_pageDuties->duties(m_parts.timing.longestWait);
        m_parts.duties.nextDue = std::move(own.nextDue);
        m_parts.duties.beforeBuild = std::move(own.beforeBuild);
        m_parts.duties.afterBuild = std::move(own.afterBuild);
        m_parts.duties.afterSnapshot = std::move(own.afterSnapshot);
    }
    if (m_parts.roundDuties.media) {
        m_parts.duties.media = [&model] {
            recording::MediaLine line = model.recordings().mediaLine();
            return MediaLine{std::move(line.folders), std::move(line.files)};
        };
        m_parts.duties.sendMedia = [&writer](std::string line) { writer.emit(std::move(line)); };
    }
    // Made last, because it copies the duties as they stand now; later changes to m_parts.duties
    // would not reach it.
    m_sender = std::make_unique<SnapshotSender>(
        *model.clock, model.changeHub(), [build, &model] { return build(model); },
        [&writer](std::string line) { writer.emitSnapshot(std::move(line)); }, m_parts.timing, m_parts.duties);
}

// Turns already queued may run after the loop is gone: the cleared cell makes them do nothing, and
// dropping the callbacks keeps the queue and the writer from posting more.
ServeLoop::~ServeLoop() {
    *m_self = nullptr;
    m_lines->setReadyCallback({});
    if (m_waitingForRoom) m_writer.whenRoom({});
}

void ServeLoop::start() {
    if (m_started) return;
    m_started = true;
    // A settings change wakes the sender like any model change (the hub is held weakly).
    m_model.settings().setChangeHub(&m_model.changeHub());
    // The model starts first, because the sender's start runs a round at once and builds from the
    // model.
    m_model.start();
    m_sender->start();
    // The reader calls this on its own thread; one queued turn is enough for any number of lines.
    auto posted = std::make_shared<std::atomic<bool>>(false);
    std::weak_ptr<ServeLoop*> self = m_self;
    m_lines->setReadyCallback([self, posted] {
        if (posted->exchange(true)) return;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, posted] {
                // Cleared before the lines are taken, so a line arriving meanwhile posts a new
                // turn; cleared afterwards, its wake-up could be lost.
                posted->store(false);
                const auto loop = self.lock();
                if (loop && *loop) (*loop)->takeLines();
            },
            Qt::QueuedConnection);
    });
    takeLines();
}

void ServeLoop::takeLines() {
    if (m_done) return;
    // With room in the writer, 150 waiting lines take three turns: 64, 64 and 22.
    for (int i = 0; i < linesPerTurn; ++i) {
        // Asked before the pop, so a line held back keeps its place in the queue.
        if (!m_writer.hasRoom()) {
            // The shell does not read its answers: take no more input (the reader's queue then
            // fills and holds the shell back) until the writer has room again.
            waitForRoom();
            return;
        }
        auto line = m_lines->tryPop();
        if (!line) {
            if (m_lines->ended()) finish();
            return;
        }
        handle(*line);
    }
    // More may wait: go on in the next turn, letting timers and the sender run in between.
    std::weak_ptr<ServeLoop*> self = m_self;
    QMetaObject::invokeMethod(
        this,
        [self] {
            const auto loop = self.lock();
            if (loop && *loop) (*loop)->takeLines();
        },
        Qt::QueuedConnection);
}

void ServeLoop::waitForRoom() {
    // Reader wake-ups still arrive while the writer is full; the flag keeps them from registering
    // the callback again.
    if (m_waitingForRoom) return;
    m_waitingForRoom = true;
    // Called on the writer's thread; the lines are taken again on the main thread.
    std::weak_ptr<ServeLoop*> self = m_self;
    m_writer.whenRoom([self] {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app) return;
        QMetaObject::invokeMethod(
            app,
            [self] {
                const auto loop = self.lock();
                if (!loop || !*loop) return;
                (*loop)->m_waitingForRoom = false;
                (*loop)->takeLines();
            },
            Qt::QueuedConnection);
    });
}

void ServeLoop::handle(std::string_view line) {
    try {
        const auto inbound = acceptLine(line);
        if (inbound) act(*inbound);
    } catch (const BadMessage& bad) {
        refuse(bad.reason());
    }
}

void ServeLoop::act(const Inbound& inbound) {
    std::visit(
        [&](const auto& kind) {
            using K = std::decay_t<decltype(kind)>;
            if constexpr (std::is_same_v<K, Command>) {
                // The qualifier is needed: inside the class, plain Dispatch names the callback
                // type.
                DispatchOutcome outcome = shell::Dispatch::run(kind, m_model, m_parts.dispatch);
                // The refusal itself is only logged here; the shell gets the outcome's own lines,
                // in their order.
                if (outcome.refusal) tovlin::log(QStringLiteral("refused: ") + *outcome.refusal);
                for (std::string& line : outcome.lines) m_writer.emit(std::move(line));
            } else if constexpr (std::is_same_v<K, HttpAnswer> || std::is_same_v<K, ClientReport>) {
                refuse(refusalOf(kind));
            } else if constexpr (std::is_same_v<K, FolderAnswer>) {
                if (const auto reason = m_parts.answerFolder(kind, m_model)) refuse(*reason);
            } else {
                // A kind newly added to Inbound fails to compile here until it has its own branch.
                static_assert(std::is_same_v<K, LoginReport>);
                if (!m_model.nativeParts() || m_model.preview()) {
                    refuse(QStringLiteral("login: not here"));
                    return;
                }
                m_model.setLoginState(kind.state);
            }
        },
        inbound);
}

void ServeLoop::refuse(const QString& reason) {
    tovlin::log(QStringLiteral("refused: ") + reason);
    m_writer.emit(errorLine(reason));
}

void ServeLoop::finish() {
    m_done = true;
    // Stopped before the drain, so no later round queues a snapshot behind it.
    m_sender->stop();
    m_writer.drain();
    Q_EMIT finished();
}

}  // namespace tovlin::shell
