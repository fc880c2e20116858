/*
 * Sends the folder and player commands to a test model and checks the refusal, the settings and
 * the recordings state they leave behind. Choosing a folder takes two steps: the command stores a
 * pending request and yields a line for the shell, then answerFolder ends the request and, for a
 * picked folder, writes the setting. While one role is pending the other is refused. Changing the
 * recordings folder also empties the list and closes the player, so those tests put a player in
 * place first.
 */
#include "model/gameflow_seam.h"
#include "model/navigation.h"
#include "model/phase_groups.h"
#include "model/recordings_seam.h"
#include "recording/recording_folder.h"
#include "shell/commands/command_dispatch.h"
#include "shell/commands/outbound_lines.h"
#include "shell/protocol/serve_loop.h"
#include "shell_test_model.h"
#include "support/coro_test.h"
#include "support/temp_dir.h"

#include <QDir>

#include <gtest/gtest.h>

#include <chrono>

namespace tovlin::shell {
namespace {

using namespace std::chrono_literals;
namespace c = commands;

// The settings page of a model with a link opener that notes what it opens.
struct FolderRig {
    // The rig starts on the settings page because choosing a folder is refused elsewhere. The link
    // hook captures `this`, so a rig must stay where it was built.
    FolderRig() {
        model().navigation().showPage(view::Page::settings);
        model().functions.openLink = [this](const QUrl& url) { opened.push_back(url); };
    }
    model::TovlinModel& model() { return m.model(); }
    // Gives the refusal, so an empty result means that the command was carried out. That is why
    // the tests assert false for success.
    std::optional<QString> run(const Command& command) { return Dispatch::execute(command, model()); }
    // A player open on a recording the list holds.
    void playing() {
        // Written straight into the state, so no file has to exist. The player and the one list
        // entry share the same video path.
        tovlin::model::test::RecordingsSeam::mutate(model().recordings(), [](tovlin::model::test::RecordingsSeam::State& v) {
            recording::Saved saved;
            saved.video = QStringLiteral("/r/a.mp4");
            saved.hasVideo = true;
            v.recordings = {saved};
            recording::Playing p;
            p.file = saved.video;
            p.saved = saved;
            v.playing = p;
        });
    }

    test::ShellModel m;
    tovlin::test::TempDir dir;
    std::vector<QUrl> opened;
};

// The rig is a base of its own, not part of the fixture, so that the table test can build a new
// one for each case.
class RecordingFolderCommands : public ::testing::Test, public FolderRig {};

TEST_F(RecordingFolderCommands, RefusedWhereTheSettingsPageDoesNotOfferThem) {
    // `given` changes a new rig just before the command runs; `refusal` is the full text expected
    // back.
    struct Case {
        const char* what;
        Command command;
        std::function<void(FolderRig&)> given;
        const char* refusal;
    };
    const auto onProfile = [](FolderRig& t) { t.model().navigation().showPage(view::Page::profile); };
    const auto nothing = [](FolderRig&) {};
    const Case cases[] = {
        {"choose off the page", c::ChooseFolder{QStringLiteral("record")}, onProfile, "chooseFolder: not offered now"},
        {"default already", c::RecordFolderDefault{}, nothing, "recordFolderDefault: not offered now"},
        {"open without a link hook", c::RecordFolderOpen{},
         [](FolderRig& t) { t.model().functions.openLink = nullptr; }, "recordFolderOpen: not offered now"},
        {"no backup to turn off", c::RecordBackupOff{}, nothing, "recordBackupOff: not offered now"},
        {"choose the backup while the recordings folder is asked for", c::ChooseFolder{QStringLiteral("backup")},
         [](FolderRig& t) { t.model().recordings().askFolder(QStringLiteral("record")); },
         "chooseFolder: not offered now"},
    };
    for (const Case& k : cases) {
        // A new rig for each case, so a cleared hook or a pending request cannot cause the refusal
        // of the next one.
        FolderRig t;
        k.given(t);
        // A refused command must leave the request as it was. This matters most in the last case,
        // where the pending "record" request must not be replaced by "backup".
        const auto before = t.model().recordings().folderAsk();
        EXPECT_EQ(t.run(k.command), QString::fromUtf8(k.refusal)) << k.what;
        EXPECT_EQ(t.model().recordings().folderAsk(), before) << k.what;
    }
}

// A running game fixes only the capture size: the folders can still be changed.
TEST_F(RecordingFolderCommands, DuringAGameTheFoldersStayChangeable) {
    // Both folders are set first: with nothing to reset, these commands are refused outside a game
    // too, and the test would show nothing about the game.
    model().settings().setRecordFolder(QStringLiteral("/mnt/rec"));
    model().settings().setRecordBackupFolder(QStringLiteral("/mnt/backup"));
    model::test::phaseOf(model()).set(model::phases::inProgress);
    EXPECT_EQ(run(c::RecordFolderDefault{}), std::nullopt);
    EXPECT_TRUE(model().settings().recordFolder().isEmpty());
    EXPECT_EQ(run(c::RecordBackupOff{}), std::nullopt);
    EXPECT_TRUE(model().settings().recordBackupFolder().isEmpty());
}

TEST_F(RecordingFolderCommands, ChoosingAFolderAsksTheShellWhereToStart) {
    // `run` is used here instead of `execute` because its outcome also carries the lines meant for
    // the shell.
    const DispatchOutcome record = Dispatch::run(c::ChooseFolder{QStringLiteral("record")}, model());
    ASSERT_FALSE(record.refusal);
    ASSERT_TRUE(model().recordings().folderAsk());
    // No folder has been chosen, so the dialog starts at the default one. The request and the line
    // to the shell must name the same place.
    EXPECT_EQ(model().recordings().folderAsk()->start, recording::defaultFolder());
    EXPECT_EQ(record.lines, std::vector<std::string>{folderRequestLine(QStringLiteral("record"), recording::defaultFolder())});

    // Asked again: a new request in place of the pending one.
    ASSERT_FALSE(run(c::ChooseFolder{QStringLiteral("record")}));
    // `t` counts the requests: the first had 1, so the repeated one has 2 and can be told from it.
    EXPECT_EQ(model().recordings().folderAsk()->t, 2);
    // Once answered (here cancelled), the backup can be asked for; it has no start while unset.
    EXPECT_EQ(answerFolder(FolderAnswer{QStringLiteral("record"), std::nullopt}, model()), std::nullopt);
    const DispatchOutcome backup = Dispatch::run(c::ChooseFolder{QStringLiteral("backup")}, model());
    ASSERT_FALSE(backup.refusal) << backup.refusal->toStdString();
    EXPECT_EQ(model().recordings().folderAsk()->role, QStringLiteral("backup"));
    EXPECT_FALSE(model().recordings().folderAsk()->start);
    // An unset start is left out of the line, not sent as an empty value.
    EXPECT_EQ(backup.lines, std::vector<std::string>{R"({"role":"backup","t":"choose"})"});
    model().settings().setRecordBackupFolder(QStringLiteral("/mnt/backup"));
    ASSERT_FALSE(run(c::ChooseFolder{QStringLiteral("backup")}));  // the pending role asks again
    // The start is taken from the settings anew at each request, so the folder set in between
    // shows up.
    EXPECT_EQ(model().recordings().folderAsk()->start, QStringLiteral("/mnt/backup"));
}

TEST_F(RecordingFolderCommands, TheDefaultFolderAgainEmptiesTheListAndClosesThePlayer) {
    // With the default folder already in use the command would be refused, so another one is set
    // first.
    model().settings().setRecordFolder(dir.path());
    playing();
    ASSERT_FALSE(run(c::RecordFolderDefault{}));
    EXPECT_TRUE(model().settings().recordFolder().isEmpty());
    EXPECT_TRUE(model().recordings().saved().empty());
    EXPECT_FALSE(model().recordings().playing());
}

TEST_F(RecordingFolderCommands, AnAnsweredRecordingsFolderClosesThePlayerToo) {
    // The request is placed directly, without the command, so that there is something for the
    // answer to belong to.
    model().recordings().askFolder(QStringLiteral("record"));
    playing();
    EXPECT_EQ(answerFolder(FolderAnswer{QStringLiteral("record"), dir.path()}, model()), std::nullopt);
    EXPECT_EQ(model().settings().recordFolder(), dir.path());
    EXPECT_FALSE(model().recordings().playing());
    EXPECT_TRUE(model().recordings().saved().empty());
}

TEST_F(RecordingFolderCommands, OpeningTheFolderOpensTheUsableOneMadeWhenMissing) {
    // A chosen folder that is gone: the default one is opened, made first.
    model().settings().setRecordFolder(dir.path() + QStringLiteral("/gone"));
    // Removed first, so that the last check proves that the command made the folder.
    QDir(recording::defaultFolder()).removeRecursively();
    ASSERT_FALSE(run(c::RecordFolderOpen{}));
    // The link may be opened after the command has returned, so the test waits for the hook before
    // it looks at the URL.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !opened.empty(); }));
    EXPECT_EQ(opened, std::vector<QUrl>{QUrl::fromLocalFile(recording::defaultFolder())});
    EXPECT_TRUE(QFileInfo(recording::defaultFolder()).isDir());

    // Without this the next wait would end at once on the URL from the first half.
    opened.clear();
    model().settings().setRecordFolder(dir.path());
    ASSERT_FALSE(run(c::RecordFolderOpen{}));
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !opened.empty(); }));
    EXPECT_EQ(opened, std::vector<QUrl>{QUrl::fromLocalFile(dir.path())});
}

TEST_F(RecordingFolderCommands, TurningTheBackupOff) {
    model().settings().setRecordBackupFolder(QStringLiteral("/mnt/backup"));
    ASSERT_FALSE(run(c::RecordBackupOff{}));
    EXPECT_TRUE(model().settings().recordBackupFolder().isEmpty());
}

TEST_F(RecordingFolderCommands, ClosingThePlayer) {
    client::Profile p;
    p.name = QStringLiteral("Tester#EUW");
    model::test::profileOf(model()).set(p);
    // Closing works away from the settings page, where choosing a folder is refused.
    model().navigation().showPage(view::Page::profile);
    playing();
    EXPECT_FALSE(run(c::PlayClose{}));
    EXPECT_FALSE(model().recordings().playing());
    // The first close removed the player, so the same command is now refused with its own reason.
    EXPECT_EQ(run(c::PlayClose{}), QStringLiteral("playClose: no player"));
}

}  // namespace
}  // namespace tovlin::shell
