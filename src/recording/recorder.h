// The recorder: records every game in progress while recording is on, into an MP4 file in the
// recordings folder with its sidecar beside it, and finishes the file when the game ends, on
// a failure and at quit. The model hands it what it follows (phase, settings, match, live
// game, permission); each change runs the evaluation again. Main thread only.
#pragma once

#include "foundation/clock.h"
#include "foundation/date.h"
#include "foundation/task.h"
#include "recording/capture_backend.h"
#include "recording/recorder_input.h"
#include "recording/recording_folder.h"
#include "recording/sidecar.h"
#include "recording/start_guard.h"

#include <QObject>
#include <QThreadPool>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tovlin::recording {

class Recorder : public QObject {
    Q_OBJECT
public:
    struct Parts {
        CaptureBackend* backend = nullptr;  // required; outlives the recorder
        Clock* clock = &Clock::system();
        // The free bytes of a folder's volume (`freeSpace` unless a test injects figures);
        // called off the main thread.
        std::function<std::optional<std::int64_t>(const QString& folder)> freeSpace;
        RecorderHost host;
    };

    explicit Recorder(Parts parts, QObject* parent = nullptr);
    ~Recorder() override;

    // Begins following: evaluates now and after every change handed over below.
    void start();

    void setPhase(const QString& phase);
    void setSettings(const RecorderSettings& settings);
    void setMatch(const RecorderMatch& match);
    void setLive(const RecorderLive& live);
    // The model's last known permission; nothing until a refresh found it.
    void setPermitted(std::optional<bool> permitted);

    // Recording, or a file still being finished.
    [[nodiscard]] bool isBusy() const;
    [[nodiscard]] const std::optional<QString>& recordingFile() const { return m_recordingFile; }
    [[nodiscard]] bool isRecording() const { return m_session != nullptr; }
    [[nodiscard]] const Starter& starter() const { return *m_starter; }

    // Stops with the reason "quit", waits for the file to be finished (at most 11 s) and for
    // the last sidecar write. No recording starts after it.
    QCoro::Task<> finishBeforeQuit();

private:
    void evaluate();
    void evaluateOnce();
    [[nodiscard]] bool mayRecord(std::optional<std::int64_t> freeBytes);
    [[nodiscard]] bool permitted();
    [[nodiscard]] std::optional<std::int64_t> championOfGame() const;
    void stop(const QString& reason);
    // Stops a recording that broke. `forTheGame`, or a recording that broke soon after its
    // start: no other starts in this game.
    void fail(std::uint64_t source, const QString& message, bool forTheGame = false);
    void fileDone(std::uint64_t output, const QString& note);
    void writeSidecar();
    void checkDisk();
    void setRecordingFile(std::optional<QString> video);
    void setTrouble(std::optional<RecordingTrouble> trouble);

    void begin(const QString& folderPath);
    QCoro::Task<StartOutcome> startRecording(QString folderPath, TaskContext context);
    QCoro::Task<std::optional<CaptureContent>> findGame(TaskContext context);
    QCoro::Task<> setUpCapture(CaptureContent content, QString folder, TaskContext context);
    void settle(StartOutcome outcome);
    QCoro::Task<> endOfCapture(std::shared_ptr<CaptureSession> session, std::uint64_t id,
                               std::optional<QString> file, TaskContext context);
    SessionEvents eventsFor(std::uint64_t id);
    void report(std::uint64_t id, std::function<void(Recorder&)> what);
    void installed();

    Parts m_parts;
    bool m_started = false;
    bool m_evaluating = false;
    bool m_evaluateAgain = false;
    bool m_quitting = false;  // from finishBeforeQuit on

    QString m_phase;
    RecorderSettings m_settings;
    RecorderMatch m_match;
    RecorderLive m_live;
    std::optional<bool> m_permitted;
    std::optional<QString> m_permissionPhase;

    std::shared_ptr<CaptureSession> m_session;  // set while recording
    std::uint64_t m_sessionId = 0;
    std::uint64_t m_nextId = 1;
    std::shared_ptr<Starter> m_starter = std::make_shared<Starter>();
    std::uint64_t m_startingId = 0;  // the session being put in place
    std::vector<std::function<void()>> m_deferred;  // its reports that came before it was in place
    std::optional<Sidecar> m_sidecar;
    std::optional<QString> m_sidecarPath;
    std::optional<Clock::TimePoint> m_startedAt;
    std::optional<double> m_offset;
    std::optional<Clock::TimePoint> m_written;  // nothing: never written
    std::optional<std::pair<std::size_t, std::size_t>> m_marked;
    std::uint64_t m_fileOutput = 0;
    std::shared_ptr<CaptureSession> m_finishing;  // a stopped session not yet ended
    std::uint64_t m_finishingId = 0;
    std::optional<QString> m_recordingFile;
    std::optional<RecordingTrouble> m_trouble;

    QThreadPool m_disk;  // sidecar writes and free-space checks, one at a time, in order
};

}  // namespace tovlin::recording
