// The shell loop of both headless modes: lines from the reader, one at a time on the main
// thread, each decoded, checked and acted on; the snapshot sender running meanwhile; at the
// end of input the sender stops and every queued line is written before `finished`. While the
// writer is full (the shell reads no answers) no line is taken.
#pragma once

#include "shell/commands/command.h"
#include "shell/protocol/inbound_message.h"
#include "shell/protocol/line_queue.h"
#include "shell/protocol/line_writer.h"
#include "shell/protocol/page_duties.h"
#include "shell/protocol/snapshot_sender.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// The shell's answer to the model's folder request: nothing when taken, else the refusal
// ("folder: not asked", "folder: not now", "folder: not a folder"). A refused backup folder
// is no refusal: it shows as the recordings' backupRefused.
[[nodiscard]] std::optional<QString> answerFolder(const FolderAnswer& answer, model::TovlinModel& model);

// "<name>: not offered now".
[[nodiscard]] QString notOffered(const Command& command);

// With `page`, the rounds run the page duties (recording access, raise, page loads), which
// take the duties' nextDue and hooks; with `media`, each round sends the model's media line
// when it changed.
struct RoundDuties {
    bool page = false;
    bool media = false;
};

class ServeLoop : public QObject {
    Q_OBJECT
public:
    // Runs one command; nothing when done, else the refusal's reason.
    using Dispatch = std::function<std::optional<QString>(const Command&, model::TovlinModel&)>;
    // Hands the shell's folder answer to the model; nothing when taken, else the reason.
    using FolderHandler = std::function<std::optional<QString>(const shell::FolderAnswer&, model::TovlinModel&)>;
    // The whole interface state of one snapshot round.
    using Build = std::function<view::ViewState(model::TovlinModel&)>;

    struct Parts {
        Dispatch dispatch;        // default: every command refused as not offered
        FolderHandler answerFolder;  // default: shell::answerFolder
        Build build;              // default: an empty state
        SnapshotSender::Duties duties;
        SenderTiming timing;
        RoundDuties roundDuties;
    };

    // `lines` is filled by the reader (see startReading); `writer` outlives the loop.
    ServeLoop(model::TovlinModel& model, std::shared_ptr<LineQueue> lines, LineWriter& writer, Parts parts = {},
              QObject* parent = nullptr);
    ~ServeLoop() override;

    // Starts the model and the sender, then takes lines as they come.
    void start();

    [[nodiscard]] bool done() const { return m_done; }
    // Whether the loop takes no line until the writer has room again.
    [[nodiscard]] bool waitingForRoom() const { return m_waitingForRoom; }
    [[nodiscard]] SnapshotSender& sender() { return *m_sender; }

    // Handles one line as read (the marker included); public for the protocol tests.
    void handle(std::string_view line);

Q_SIGNALS:
    // The input has ended and every line written so far is out.
    void finished();

private:
    void takeLines();
    void waitForRoom();
    void act(const Inbound& inbound);
    void refuse(const QString& reason);
    void finish();

    model::TovlinModel& m_model;
    std::shared_ptr<LineQueue> m_lines;
    LineWriter& m_writer;
    Parts m_parts;
    std::unique_ptr<PageDuties> m_pageDuties;
    std::unique_ptr<SnapshotSender> m_sender;
    // Cleared when the loop goes, so a late wake-up from the reader finds nothing.
    std::shared_ptr<ServeLoop*> m_self;
    bool m_started = false;
    bool m_done = false;
    bool m_waitingForRoom = false;
};

// Reads `fd` on a detached thread into a new queue (the thread keeps it alive).
[[nodiscard]] std::shared_ptr<LineQueue> startReading(int fd);

}  // namespace tovlin::shell
