// The shell loop in this process: lines into its queue, lines out of a pipe, a real model
// (no League client) on a fake clock.
#include "model/gameflow_seam.h"
#include "model/recordings_seam.h"
#include "shell/protocol/serve_loop.h"

#include "model/matches_page.h"
#include "model/matches_page_seam.h"
#include "model/navigation.h"
#include "shell/commands/command_dispatch.h"
#include "shell/protocol/line_reader.h"
#include "shell/builders/snapshot_assembly.h"

#include "model/stored_games_seam.h"
#include "model/tovlin_model.h"
#include "recording/recording_folder.h"
#include "settings/settings_factory.h"
#include "support/coro_test.h"
#include "support/fake_clock.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

#include <QDir>

#include <gtest/gtest.h>

#include <csignal>
#include <string_view>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

namespace tovlin::shell {
namespace {

using tovlin::test::FakeClock;
using tovlin::test::TempDir;

// Everything a ServeLoop needs, wired to a pipe whose read end plays the shell. The settings and
// the OPGG client are declared before the model that is built on them, so they outlive it when the
// members are destroyed in reverse order.
struct LoopRig {
    TempDir dir;
    FakeClock clock;
    std::unique_ptr<settings::AppSettings> settings = settings::makeSettings(settings::SettingsMode::memoryOnly);
    opgg::OPGGClient opgg{QUrl(QStringLiteral("http://127.0.0.1:1/mcp"))};
    std::unique_ptr<model::TovlinModel> model;
    std::shared_ptr<LineQueue> lines = std::make_shared<LineQueue>();
    int pipeFds[2] = {-1, -1};
    std::unique_ptr<LineWriter> writer;
    std::unique_ptr<ServeLoop> loop;
    std::vector<const char*> dispatched;

    // The two bounds matter only to the test about a shell that does not read; the others take the
    // standard sizes. The loop is made but not started, so a test can fill the queue or change the
    // model first.
    explicit LoopRig(ServeLoop::Parts parts = {}, std::size_t writerBound = LineWriter::standardQueuedBytes,
                     std::size_t queuedLines = LineQueue::standardLines) {
        // Without this, a write after the read end is closed would end the whole test process by
        // signal; now the write just fails.
        std::signal(SIGPIPE, SIG_IGN);
        // The read end is made non-blocking next, so that output() stops at an empty pipe instead
        // of waiting for more. The write end stays blocking.
        EXPECT_EQ(::pipe2(pipeFds, O_CLOEXEC), 0);
        ::fcntl(pipeFds[0], F_SETFL, O_NONBLOCK);
        lines = std::make_shared<LineQueue>(queuedLines);
        writer = std::make_unique<LineWriter>(pipeFds[1], writerBound);
        model = std::make_unique<model::TovlinModel>(
            *settings, opgg, gamedata::DataDragon(DiskCache(dir.file(QStringLiteral("ddragon")))),
            [] { return std::optional<client::LCUClient>(); }, records::LiveClient::atPort(1), std::nullopt);
        model->clock = &clock;
        // A fixed time, so that the moment of the last user input can be compared exactly with
        // 1000.
        model->functions.now = [] { return Date{1000}; };
        loop = std::make_unique<ServeLoop>(*model, lines, *writer, std::move(parts));
    }
    // The order matters: the loop goes first because it uses the writer, and the write end is
    // closed last so that the writer cannot write to a closed descriptor.
    ~LoopRig() {
        loop.reset();
        ::close(pipeFds[0]);  // a writer blocked on a full pipe fails and ends
        writer.reset();
        ::close(pipeFds[1]);
    }
    // The lines written so far.
    std::vector<std::string> output() {
        // Lines may still sit in the writer's own queue; they have to reach the pipe before it is
        // read.
        writer->drain();
        std::string bytes;
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<std::size_t>(n));
        std::vector<std::string> out;
        // Reading takes the lines out of the pipe, so the next call returns only newer ones; tests
        // use that to discard what came before. Bytes after the last newline are dropped.
        std::size_t start = 0;
        for (std::size_t end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1)
            out.push_back(bytes.substr(start, end - start));
        return out;
    }
    // Output without the snapshot lines.
    std::vector<std::string> answers() {
        std::vector<std::string> out;
        for (auto& line : output())
            if (!line.starts_with(R"({"snapshot":)")) out.push_back(std::move(line));
        return out;
    }
};

// Accepts every command.
ServeLoop::Parts acceptingAll() {
    ServeLoop::Parts parts;
    // An empty result means accepted; a text would be the reason for refusing.
    parts.dispatch = [](const Command&, model::TovlinModel&) { return std::optional<QString>(); };
    return parts;
}

TEST(ServeLoop, AcceptedCommandsWriteOnlyTheirOwnAnswers) {
    LoopRig rig(acceptingAll());
    rig.loop->start();
    (void)rig.output();

    rig.loop->handle(R"({"t":"command","do":"setting","key":"loginLaunch","on":true})");
    EXPECT_EQ(rig.model->navigation().lastInput().sinceReference, 1000) << "an accepted command is the user's input";
    rig.loop->handle(R"({"t":"command","do":"chooseFolder","value":"record"})");  // nothing asked: no line
    // A chooseFolder command gets a line only while a folder request is pending. The start folder
    // "/b" in the answer comes from that request, as the command carries none.
    tovlin::model::test::RecordingsSeam::folderAsk(rig.model->recordings()).set(model::Recordings::FolderAsk{0, QStringLiteral("backup"), QStringLiteral("/b")});
    rig.loop->handle(R"({"t":"command","do":"chooseFolder","value":"backup"})");
    rig.loop->handle(R"({"t":"command","do":"eraseAll"})");
    model::test::StoredGamesSeam::eraseFailed(rig.model->storedGames()).set(true);
    rig.loop->handle(R"({"t":"command","do":"eraseAll"})");  // failed: no erased line
    rig.loop->handle(R"({"t":"command","do":"accept"})");
    // Six commands give three lines: the folder command without a request, the failed erase and
    // the plain accept write nothing.
    EXPECT_EQ(rig.answers(), (std::vector<std::string>{R"({"on":true,"t":"login"})",
                                                       R"({"role":"backup","start":"/b","t":"choose"})",
                                                       R"({"t":"erased"})"}));
}

TEST(ServeLoop, ARefusedCommandIsLoggedAnsweredAndChangesNothing) {
    LoopRig rig;
    tovlin::test::LogCapture logs;
    rig.loop->start();
    rig.loop->handle(R"({"t":"command","do":"setting","key":"loginLaunch","on":true})");
    // The marker takes the place of an overlong line in the queue and is answered with its own
    // error.
    rig.loop->handle(std::string(tooLongMarker));
    EXPECT_EQ(rig.answers(), (std::vector<std::string>{R"({"message":"loginLaunch: not offered now","t":"error"})",
                                                       R"({"message":"line too long","t":"error"})"}));
    EXPECT_TRUE(logs.contains("refused: loginLaunch: not offered now"));
    // The initial value is still there: a refused command does not count as the user's input.
    EXPECT_EQ(rig.model->navigation().lastInput().sinceReference, -1e18);
}

TEST(ServeLoop, LoginReportsOnlyWhereTheNativePartsRun) {
    LoopRig rig;  // not started: the model's own start-up work would mark the hub too
    // Notifications may arrive through the event loop, so the test drains it before reading the
    // count. It compares with the count after the first report, not with a fixed number.
    int changes = 0;
    QObject::connect(&rig.model->changeHub(), &ChangeHub::changed, [&] { ++changes; });
    rig.loop->handle(R"({"t":"login","state":"enabled"})");
    EXPECT_EQ(rig.model->loginState(), QStringLiteral("enabled"));
    tovlin::test::drainEvents();
    const int afterFirst = changes;
    rig.loop->handle(R"({"t":"login","state":"enabled"})");
    tovlin::test::drainEvents();
    EXPECT_EQ(changes, afterFirst) << "the same state notifies nobody";

    // Two separate reasons to refuse: first no native parts, then native parts in preview mode.
    // Both give the same error and leave the state at "enabled".
    rig.model->setNativeParts(false);
    rig.loop->handle(R"({"t":"login","state":"notFound"})");
    rig.model->setNativeParts(true);
    rig.model->setPreview(true);
    rig.loop->handle(R"({"t":"login","state":"notFound"})");
    EXPECT_EQ(rig.model->loginState(), QStringLiteral("enabled"));
    EXPECT_EQ(rig.answers(), (std::vector<std::string>(2, R"({"message":"login: not here","t":"error"})")));
}

TEST(ServeLoop, FolderAnswers) {
    LoopRig rig;
    const QString record = rig.dir.file(QStringLiteral("rec"));
    const QString elsewhere = rig.dir.file(QStringLiteral("elsewhere"));
    QDir().mkpath(record + QStringLiteral("/inner"));
    QDir().mkpath(elsewhere);
    rig.settings->setRecordFolder(record);
    // Puts the request into the model directly, so no chooseFolder command is needed.
    const auto ask = [&](const char* role) {
        tovlin::model::test::RecordingsSeam::folderAsk(rig.model->recordings()).set(model::Recordings::FolderAsk{0, QString::fromLatin1(role), std::nullopt});
    };
    // Calls answerFolder without the loop. An empty result means the answer was taken, a text is
    // the error; an empty path stands for a cancelled dialog.
    const auto answer = [&](const char* role, std::optional<QString> path) {
        return answerFolder(FolderAnswer{QString::fromLatin1(role), std::move(path)}, *rig.model);
    };

    EXPECT_EQ(answer("record", elsewhere), QStringLiteral("folder: not asked"));
    ask("backup");
    EXPECT_EQ(answer("record", elsewhere), QStringLiteral("folder: not asked"));
    EXPECT_TRUE(rig.model->recordings().folderAsk()) << "an answer for another role leaves the request";
    EXPECT_EQ(answer("backup", std::nullopt), std::nullopt) << "cancelled";
    EXPECT_FALSE(rig.model->recordings().folderAsk());

    struct Case {
        QString path;
        const char* reason;
    };
    // A relative path, a path that does not exist and a plain file are all refused with the same
    // reason.
    for (const Case& c : {Case{QStringLiteral("relative/path"), "folder: not a folder"},
                          Case{rig.dir.file(QStringLiteral("missing")), "folder: not a folder"},
                          Case{rig.dir.write(QStringLiteral("file"), "x"), "folder: not a folder"}}) {
        ask("record");
        EXPECT_EQ(answer("record", c.path), QString::fromLatin1(c.reason)) << c.path.toStdString();
        EXPECT_FALSE(rig.model->recordings().folderAsk()) << "the request is cleared even when refused";
    }
    // The request is pending and the folder exists, so only the missing native parts can cause
    // this refusal.
    rig.model->setNativeParts(false);
    ask("record");
    EXPECT_EQ(answer("record", elsewhere), QStringLiteral("folder: not now"));
    rig.model->setNativeParts(true);

    ask("backup");
    // A backup folder inside the recordings folder gives no error text: the refusal shows in
    // backupRefused and the setting stays empty. The next good answer clears the flag.
    EXPECT_EQ(answer("backup", record + QStringLiteral("/inner")), std::nullopt);
    EXPECT_TRUE(rig.model->recordings().backupRefused()) << "inside the recordings folder";
    EXPECT_TRUE(rig.settings->recordBackupFolder().isEmpty());
    ask("backup");
    EXPECT_EQ(answer("backup", elsewhere), std::nullopt);
    EXPECT_FALSE(rig.model->recordings().backupRefused());
    EXPECT_EQ(rig.settings->recordBackupFolder(), elsewhere);
    ask("record");
    EXPECT_EQ(answer("record", elsewhere), std::nullopt);
    EXPECT_EQ(rig.settings->recordFolder(), elsewhere);
}

TEST(ServeLoop, TheEndOfInputStopsTheSenderAfterTheLastLineIsAnswered) {
    LoopRig rig;
    bool finished = false;
    QObject::connect(rig.loop.get(), &ServeLoop::finished, [&] { finished = true; });
    // The queue is filled and finished before the loop starts, so the end of input is already
    // known while 100 lines still wait. They must be answered before finished is signalled.
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(rig.lines->push(R"({"t":"client","running":true})"));
    rig.lines->finish();
    rig.loop->start();
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return finished; }));
    EXPECT_TRUE(rig.loop->done());
    EXPECT_FALSE(rig.loop->sender().running());
    const auto out = rig.output();
    ASSERT_EQ(out.size(), 101u) << "one snapshot and every answer, in order";
    EXPECT_TRUE(out.front().starts_with(R"({"snapshot":)"));
    EXPECT_EQ(out.back(), R"({"message":"client: no shell transport here","t":"error"})");
}

TEST(ServeLoop, AShellThatReadsNoAnswersIsReadNoFurtherUntilItDoes) {
    constexpr int total = 2000;
    // The writer's bound is thrice the pipe: once the loop has stopped, all the writer can still
    // move into the pipe leaves it more than half full, so the loop does not resume on its own.
    int pipeFds[2];
    // A throwaway pipe finds out the capacity the kernel really grants, which may be more than the
    // 4096 bytes asked for. The bound has to be known before the rig is built.
    ASSERT_EQ(::pipe(pipeFds), 0);
    const int pipeSize = ::fcntl(pipeFds[1], F_SETPIPE_SZ, 4096);
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    ASSERT_GT(pipeSize, 0);
    const auto bound = static_cast<std::size_t>(3 * pipeSize);
    // The queue has room for all 2000 lines, so the pushes below succeed before the loop takes the
    // first one.
    LoopRig rig({}, bound, total);
    // Done while the pipe is still empty and the loop not started; the size must be the one the
    // bound was computed from.
    ASSERT_EQ(::fcntl(rig.pipeFds[1], F_SETPIPE_SZ, pipeSize), pipeSize);
    bool finished = false;
    QObject::connect(rig.loop.get(), &ServeLoop::finished, [&] { finished = true; });
    // "x" is not JSON, so these lines all get the same error, 44 bytes with its newline.
    for (int i = 0; i < total; ++i) ASSERT_TRUE(rig.lines->push("x"));
    rig.lines->finish();
    rig.loop->start();

    // Nobody reads the pipe: the loop stops taking lines once the writer is full. The writer's
    // thread may move lines into the pipe only after that (under load it often does), taking
    // the writer below its bound again: the wait is for the loop's pause and for the pipe to
    // hold all it can, not for the writer to be full.
    const std::size_t answerSize = std::string_view(R"({"message":"not a JSON object","t":"error"})").size() + 1;
    // The pipe counts as full when one more answer would not fit: with 4096 bytes, from 4053
    // unread bytes on, since 4053 + 44 = 4097.
    const auto pipeFull = [&] {
        int unread = 0;
        return ::ioctl(rig.pipeFds[0], FIONREAD, &unread) == 0 &&
               static_cast<std::size_t>(unread) + answerSize > static_cast<std::size_t>(pipeSize);
    };
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return rig.loop->waitingForRoom() && pipeFull(); }));
    tovlin::test::drainEvents();
    EXPECT_TRUE(rig.loop->waitingForRoom());
    const std::size_t waiting = rig.lines->size();
    // With a 4096-byte pipe, the pipe and the writer hold about 16384 bytes, or some 370 answers.
    // Far more than half of the 2000 lines must therefore still be queued.
    EXPECT_GT(waiting, std::size_t{total / 2});
    tovlin::test::drainEvents();
    // Events were drained once more in between; an unchanged size shows that the loop really
    // pauses and is not just slow.
    EXPECT_EQ(rig.lines->size(), waiting);
    // The loop may pass the bound by the answer it was writing, 44 bytes, which fits in the 64
    // allowed here.
    EXPECT_LT(rig.writer->queuedBytes(), bound + 64u) << "at most one line's answer past the bound";
    EXPECT_FALSE(finished);

    // Once the shell reads again every line is answered, in order, and the loop ends.
    ::fcntl(rig.pipeFds[0], F_SETFL, 0);
    // The reader thread alone changes this until join(), and this thread reads it only afterwards,
    // so no lock is needed.
    int answers = 0;
    std::thread reader([&] {
        std::string bytes;
        char buffer[4096];
        while (answers < total) {
            // The read end is blocking again by now, so this waits for data; zero means that no
            // write end is open any more.
            const ssize_t n = ::read(rig.pipeFds[0], buffer, sizeof buffer);
            if (n <= 0) return;
            bytes.append(buffer, static_cast<std::size_t>(n));
            // Complete lines are cut off the front, while a line split between two reads stays
            // until its rest arrives. The snapshot does not match and is not counted.
            for (std::size_t end; (end = bytes.find('\n')) != std::string::npos; bytes.erase(0, end + 1))
                if (bytes.compare(0, end, R"({"message":"not a JSON object","t":"error"})") == 0) ++answers;
        }
    });
    // The loop works through this thread's events, so they must keep running while the other
    // thread empties the pipe.
    const bool ended = tovlin::test::spinUntil([&] { return finished; });
    if (!ended) ::close(rig.pipeFds[1]);  // let the reader go before failing
    reader.join();
    ASSERT_TRUE(ended);
    EXPECT_EQ(answers, total);
}

// The loop's parts as the headless modes run it: the real builders, dispatch and round duties.
ServeLoop::Parts headlessParts() {
    ServeLoop::Parts parts;
    parts.build = [](model::TovlinModel& m) { return viewState(m); };
    parts.dispatch = [](const Command& c, model::TovlinModel& m) { return Dispatch::execute(c, m); };
    parts.roundDuties.page = true;
    return parts;
}

TEST(ServeLoop, ASettingsCommandShowsInTheNextRound) {
    LoopRig rig(headlessParts());
    rig.loop->start();
    rig.clock.advance(std::chrono::milliseconds(250));
    // Reading here also removes the first snapshot, so the count after the command covers only
    // what the command caused.
    ASSERT_EQ(rig.output().size(), 1u) << "the first snapshot";

    rig.loop->handle(R"({"t":"command","do":"lang","lang":"hu"})");
    rig.clock.advance(std::chrono::milliseconds(250));
    const auto out = rig.output();
    ASSERT_EQ(out.size(), 1u) << "the change is sent within one interval, not at the longest wait";
    EXPECT_TRUE(out.front().starts_with(R"({"snapshot":)"));
}

// On the wire a page chosen inside the interval waits for it like any other change.
TEST(ServeLoop, ANavigateInsideTheIntervalIsSentAfterIt) {
    LoopRig rig(headlessParts());
    rig.loop->start();
    // Moves well past the 250 ms interval, so that the first page change has nothing to wait for.
    rig.clock.advance(std::chrono::milliseconds(1000));
    ASSERT_EQ(rig.output().size(), 1u) << "the first snapshot";
    rig.loop->handle(R"({"t":"command","do":"navigate","page":"coach"})");  // answered at once
    rig.clock.advance(std::chrono::milliseconds(20));
    ASSERT_EQ(rig.output().size(), 1u) << "past the interval: sent at once";
    const int rounds = rig.loop->sender().rounds();
    rig.loop->handle(R"({"t":"command","do":"navigate","page":"profile"})");
    // The interval counts from the last send, not from the command. The coach page went out at
    // 1000 ms and the second command came at 1020, so 229 ms more gives 1249, one short of the
    // 1250 at which the next round is due.
    rig.clock.advance(std::chrono::milliseconds(229));
    EXPECT_EQ(rig.loop->sender().rounds(), rounds);
    EXPECT_TRUE(rig.output().empty());
    rig.clock.advance(std::chrono::milliseconds(1));
    EXPECT_EQ(rig.loop->sender().rounds(), rounds + 1);
    const auto out = rig.output();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NE(out.front().find(R"("page":"profile")"), std::string::npos);
}

// The media line of the model's recordings goes out before the snapshot, and again only when
// it changes.
TEST(ServeLoop, TheMediaStepSendsTheModelsMediaLine) {
    ServeLoop::Parts parts;
    // Only the media duty is switched on, so the page duty of headlessParts plays no part here.
    parts.roundDuties.media = true;
    LoopRig rig(std::move(parts));
    const QString video = rig.dir.file(QStringLiteral("a.mp4"));
    const QString id = QStringLiteral("0123456789abcdef0123456789abcdef");
    rig.loop->start();
    rig.clock.advance(std::chrono::milliseconds(250));
    ASSERT_EQ(rig.output().size(), 1u) << "no recordings: the empty media line is not sent";

    recording::Saved saved;
    saved.video = video;
    saved.hasVideo = true;
    // The recording and the id for its video path are set in one change. The id is what the test
    // looks for in the line sent.
    tovlin::model::test::RecordingsSeam::mutate(rig.model->recordings(), [&](tovlin::model::test::RecordingsSeam::State& v) {
        v.recordings = {saved};
        v.mediaIds = {{video, id}};
    });
    rig.clock.advance(std::chrono::milliseconds(250));
    const recording::MediaLine media = rig.model->recordings().mediaLine();
    ASSERT_EQ(media.files.size(), 1u);
    const std::vector<std::string> out = rig.output();
    ASSERT_EQ(out.size(), 1u);
    // The expected text is built from the model's own media data, so this checks that the loop
    // passes it on unchanged.
    EXPECT_EQ(out[0], mediaLineText(MediaLine{media.folders, media.files}));
    EXPECT_NE(out[0].find(id.toStdString()), std::string::npos);

    // The phase change may bring a new snapshot, so other lines are allowed here and only a
    // repeated media line fails the test.
    model::test::phaseOf(*rig.model).set(QStringLiteral("Lobby"));  // another round, the same media
    rig.clock.advance(std::chrono::milliseconds(250));
    for (const std::string& line : rig.output()) EXPECT_FALSE(line.starts_with(R"({"t":"media")")) << line;
}

}  // namespace
}  // namespace tovlin::shell
