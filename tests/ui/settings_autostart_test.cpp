/*
 * Launch at login is tested here as a desktop entry file below a config directory: set() writes or
 * removes it and returns nullopt on success, and state() tells whether it is registered. The first
 * tests drive Autostart alone in a temporary directory. The last two give the host a callback that
 * calls set() and returns the resulting state with the failure; the host's "setting" command runs
 * it, and the model's login state takes what came back. The settings page has to be shown before
 * that command is accepted.
 */
#include "ui/autostart.h"
#include "ui/snapshot_host.h"

#include "model/model_rig.h"
#include "model/navigation.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

#include <QFile>

#include <gtest/gtest.h>

namespace tovlin::ui {
namespace {

TEST(Autostart, WritesAndRemovesTheEntry) {
    test::TempDir dir;
    const Autostart autostart(dir.path(), QStringLiteral("/opt/my apps/tovlin"));
    EXPECT_EQ(autostart.entryPath(), dir.path() + QStringLiteral("/autostart/tovlin.desktop"));
    EXPECT_EQ(autostart.state(), QStringLiteral("notRegistered"));
    EXPECT_EQ(autostart.set(false), std::nullopt);  // removing nothing is fine

    ASSERT_EQ(autostart.set(true), std::nullopt);
    EXPECT_EQ(autostart.state(), QStringLiteral("enabled"));
    QFile file(autostart.entryPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString entry = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(entry.startsWith(QStringLiteral("[Desktop Entry]\n")));
    EXPECT_TRUE(entry.contains(QStringLiteral("\nType=Application\n")));
    // The line breaks at both ends of the needle pin the whole line. The space in the program path
    // is why the quotes matter: unquoted, it would split the path into two arguments.
    EXPECT_TRUE(entry.contains(QStringLiteral("\nExec=\"/opt/my apps/tovlin\"\n")));

    ASSERT_EQ(autostart.set(false), std::nullopt);
    EXPECT_FALSE(QFile::exists(autostart.entryPath()));
    EXPECT_EQ(autostart.state(), QStringLiteral("notRegistered"));
}

TEST(Autostart, ExecValueEscapesWhatTheEntryWouldExpand) {
    EXPECT_EQ(Autostart::execValue(QStringLiteral("/usr/bin/tovlin")), QStringLiteral("\"/usr/bin/tovlin\""));
    // Two layers of escaping add up: a quote, dollar or backtick gets a backslash for the quoted
    // argument, then that backslash is doubled for the entry's string value. The single backslash
    // before y thus becomes two, then four.
    EXPECT_EQ(Autostart::execValue(QStringLiteral("/a \"b\"/$HOME/`x`\\y")),
              QStringLiteral("\"/a \\\\\"b\\\\\"/\\\\$HOME/\\\\`x\\\\`\\\\\\\\y\""));
    // A lone percent sign starts a field code in Exec, so it is doubled.
    EXPECT_EQ(Autostart::execValue(QStringLiteral("/opt/100%/tovlin")), QStringLiteral("\"/opt/100%%/tovlin\""));
}

TEST(Autostart, AProgramPathWithALineBreakIsRefused) {
    test::TempDir dir;
    const Autostart autostart(dir.path(), QStringLiteral("/tmp/x\nExec=evil"));
    EXPECT_NE(autostart.set(true), std::nullopt);
    EXPECT_FALSE(QFile::exists(autostart.entryPath()));
}

TEST(Autostart, AFolderThatCannotBeMadeFails) {
    test::TempDir dir;
    // A plain file stands where the config directory should be, so no folder can be made below it,
    // whatever the user's permissions.
    const QString blocker = dir.write(QStringLiteral("config"), QByteArray("a file"));
    const Autostart autostart(blocker, QStringLiteral("/usr/bin/tovlin"));
    EXPECT_NE(autostart.set(true), std::nullopt);
    EXPECT_EQ(autostart.state(), QStringLiteral("notRegistered"));
}

// The host switches the entry only when the shell accepted the command, and the model's login
// state follows the file.
TEST(Autostart, TheHostSwitchesItThroughTheShellCommand) {
    test::TempDir dir;
    const Autostart autostart(dir.path(), QStringLiteral("/usr/bin/tovlin"));
    model::test::ModelRig rig(model::test::ModelRigOptions{.withStore = false, .withClient = false});
    model::TovlinModel& model = rig.model();
    SnapshotHost host(&model);
    int calls = 0;
    host.setLoginItem([&](bool on) {
        ++calls;
        // The switch comes before state() is read, so the pair carries the state after the
        // attempt, failed or not.
        const auto failure = autostart.set(on);
        return std::pair{autostart.state(), failure};
    });
    const QVariantMap on{{QStringLiteral("key"), QStringLiteral("loginLaunch")}, {QStringLiteral("on"), true}};
    const QVariantMap off{{QStringLiteral("key"), QStringLiteral("loginLaunch")}, {QStringLiteral("on"), false}};

    // Not on the settings page, and no login state yet: refused, nothing written.
    model.setLoginState(autostart.state());
    EXPECT_FALSE(host.command(QStringLiteral("setting"), on).isEmpty());
    EXPECT_EQ(calls, 0);
    // Only the page changes between the refused command and the accepted one; the login state was
    // already set.
    model.navigation().showPage(view::Page::settings);
    EXPECT_EQ(host.command(QStringLiteral("setting"), on), QString());
    EXPECT_TRUE(QFile::exists(autostart.entryPath()));
    EXPECT_EQ(model.loginState(), std::optional<QString>(QStringLiteral("enabled")));
    EXPECT_EQ(host.command(QStringLiteral("setting"), off), QString());
    EXPECT_FALSE(QFile::exists(autostart.entryPath()));
    EXPECT_EQ(model.loginState(), std::optional<QString>(QStringLiteral("notRegistered")));
    EXPECT_EQ(calls, 2);

    // A preview refuses it.
    model.setPreview(true);
    // Page and login state still allow the command, so preview alone refuses it, before the
    // callback runs.
    EXPECT_FALSE(host.command(QStringLiteral("setting"), on).isEmpty());
    EXPECT_EQ(calls, 2);
}

TEST(Autostart, AFailedSwitchIsLoggedAndTheStateFollowsTheFile) {
    test::TempDir dir;
    const Autostart autostart(dir.write(QStringLiteral("config"), QByteArray("a file")), QStringLiteral("/usr/bin/tovlin"));
    model::test::ModelRig rig(model::test::ModelRigOptions{.withStore = false, .withClient = false});
    model::TovlinModel& model = rig.model();
    SnapshotHost host(&model);
    host.setLoginItem([&](bool on) {
        const auto failure = autostart.set(on);
        return std::pair{autostart.state(), failure};
    });
    model.setLoginState(autostart.state());
    model.navigation().showPage(view::Page::settings);
    tovlin::test::LogCapture logs;
    // An empty answer means the command was accepted, not that the switch worked; the failure
    // shows in the log and the login state.
    EXPECT_EQ(host.command(QStringLiteral("setting"), {{QStringLiteral("key"), QStringLiteral("loginLaunch")},
                                                       {QStringLiteral("on"), true}}),
              QString());
    EXPECT_EQ(logs.startingWith("login item: ").size(), 1U);
    EXPECT_EQ(model.loginState(), std::optional<QString>(QStringLiteral("notRegistered")));
}

}  // namespace
}  // namespace tovlin::ui
