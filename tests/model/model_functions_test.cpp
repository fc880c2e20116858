// The platform defaults of the model's functions: the openers against a stand-in xdg-open on
// PATH that records its arguments, the folder guard of revealing and trashing, screen
// capture, and the plain defaults.
#include "model/model_functions.h"

#include "recording/file_error.h"
#include "support/caught.h"
#include "support/coro_test.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

// Puts a folder first on PATH (holding a recording xdg-open when asked) and takes the session
// bus away, so revealing falls back to the opener; puts both back at the end.
class Openers : public ::testing::Test {
protected:
    void SetUp() override {
        oldPath = qgetenv("PATH");
        oldBus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        bin = dir.file(QStringLiteral("bin"));
        ASSERT_TRUE(QDir().mkpath(bin));
        // PATH becomes this folder alone, so an opener installed on the machine cannot be found
        // and a test without installOpener has none at all.
        qputenv("PATH", bin.toUtf8());
        recordings = dir.file(QStringLiteral("My Recordings"));
        backup = dir.file(QStringLiteral("Backup"));
        ASSERT_TRUE(QDir().mkpath(recordings));
        ASSERT_TRUE(QDir().mkpath(backup));
        // The callback reads the two folder members through the fixture each time it is called, so
        // the fixture has to outlive these functions.
        functions = ModelFunctions::platformDefaults([this] { return std::vector<QString>{recordings, backup}; });
    }
    void TearDown() override {
        qputenv("PATH", oldPath);
        // An empty saved value is not written back, because that would leave a variable that was
        // unset present but empty.
        if (!oldBus.isEmpty()) qputenv("DBUS_SESSION_BUS_ADDRESS", oldBus);
    }

    // An xdg-open that writes its argument count and each argument on a line of its own.
    void installOpener() {
        const QString script = bin + QStringLiteral("/xdg-open");
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The script writes to a .part file and then renames it, so the waiting test never reads a
        // half-written list. It calls mv by its full path because PATH holds only the test's
        // folder. The count on the first line tells one argument with a blank in it from two
        // arguments.
        file.write("#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"" +
                   argvFile().toUtf8() + ".part\"\n/bin/mv \"" + argvFile().toUtf8() + ".part\" \"" + argvFile().toUtf8() +
                   "\"\n");
        file.close();
        ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    [[nodiscard]] QString argvFile() const { return dir.file(QStringLiteral("argv")); }
    // The opener's argument count and arguments, once it has run.
    [[nodiscard]] QStringList openerArguments() const {
        // The opener is a process of its own, so its file appears some time after the call. If it
        // never does, the empty list makes the caller's comparison fail.
        if (!tovlin::test::spinUntil([&] { return QFileInfo::exists(argvFile()); })) return {};
        QFile file(argvFile());
        if (!file.open(QIODevice::ReadOnly)) return {};
        QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        // The script ends each argument with a line break, so the split leaves one empty piece at
        // the end that is not an argument.
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        return lines;
    }

    tovlin::test::TempDir dir;
    QByteArray oldPath;
    QByteArray oldBus;
    QString bin;
    QString recordings;
    QString backup;
    ModelFunctions functions;
};

TEST_F(Openers, WebLinkGoesToTheOpenerAsOneArgument) {
    installOpener();
    functions.openLink(QUrl(QStringLiteral("https://example.com/patch notes?a=1&b=2")));
    // The blank arrives as %20, and the ampersand stays inside the single argument, as it would
    // not if a shell read the link.
    EXPECT_EQ(openerArguments(), (QStringList{QStringLiteral("1"), QStringLiteral("https://example.com/patch%20notes?a=1&b=2")}));
}

TEST_F(Openers, OnlyWebLinksAndRecordingFoldersAreOpened) {
    installOpener();
    tovlin::test::LogCapture log;
    // Each link fails in its own way: a script scheme, another protocol, a bare path, a bare name,
    // and a web scheme without a host.
    for (const char* link : {"javascript:alert(1)", "ftp://example.com/x", "/usr/bin/xterm", "tovlin.desktop", "http://"})
        functions.openLink(QUrl(QString::fromLatin1(link)));
    EXPECT_EQ(log.count("combo video: not a web link, not opened"), 5);
    // Local links: only an existing folder that is a recording folder or inside one.
    const QString video = dir.write(QStringLiteral("My Recordings/game.mp4"), "video");
    // In turn: a file outside, an existing folder outside, a file inside a recording folder, the
    // parent of the recording folders, and a folder inside that does not exist.
    for (const QString& path : {QStringLiteral("/etc/passwd"), QStringLiteral("/etc"), video, dir.path(),
                                recordings + QStringLiteral("/missing")})
        functions.openLink(QUrl::fromLocalFile(path));
    EXPECT_EQ(log.count("recording: not a recording folder, not opened"), 5);
    EXPECT_FALSE(QFileInfo::exists(argvFile()));
    // QUrl puts the scheme in lower case, so a link written with HTTP is accepted and reaches the
    // opener as http.
    functions.openLink(QUrl(QStringLiteral("HTTP://example.com/")));
    EXPECT_EQ(openerArguments().value(1), QStringLiteral("http://example.com/"));
}

TEST_F(Openers, ARecordingFolderOpensInTheFileManager) {
    installOpener();
    const QString inner = backup + QStringLiteral("/2026");
    ASSERT_TRUE(QDir().mkpath(inner));
    functions.openLink(QUrl::fromLocalFile(inner));
    EXPECT_EQ(openerArguments(), (QStringList{QStringLiteral("1"), QFileInfo(inner).canonicalFilePath()}));
}

TEST_F(Openers, AShippedDocumentOpensAndNoOtherFile) {
    installOpener();
    tovlin::test::LogCapture log;
    const QString notices = dir.write(QStringLiteral("share/doc/THIRD_PARTY_NOTICES.md"), "# notices");
    const QString other = dir.write(QStringLiteral("share/doc/other.md"), "# other");
    // The notices lie outside the recording folder, so only the second callback's list can let
    // them through.
    const ModelFunctions shipped = ModelFunctions::platformDefaults(
        [this] { return std::vector<QString>{recordings}; }, [notices] { return std::vector<QString>{notices}; });
    // Another file beside it, a link to that file and their folder are not the document.
    const QString link = dir.file(QStringLiteral("other-link.md"));
    ASSERT_TRUE(QFile::link(other, link));
    for (const QString& path : {other, link, dir.file(QStringLiteral("share/doc"))})
        shipped.openLink(QUrl::fromLocalFile(path));
    EXPECT_EQ(log.count("recording: not a recording folder, not opened"), 3);
    EXPECT_FALSE(QFileInfo::exists(argvFile()));
    shipped.openLink(QUrl::fromLocalFile(notices));
    EXPECT_EQ(openerArguments(), (QStringList{QStringLiteral("1"), notices}));
}

TEST_F(Openers, RevealShowsTheFolderOfARecordingWhosePathHasBlanks) {
    installOpener();
    const QString file = dir.write(QStringLiteral("My Recordings/game one.mp4"), "video");
    functions.revealFile(file);
    // Without the session bus the file itself cannot be selected, so the opener gets the folder
    // that holds it.
    EXPECT_EQ(openerArguments(), (QStringList{QStringLiteral("1"), QFileInfo(recordings).canonicalFilePath()}));
}

TEST_F(Openers, RevealAndTrashRefuseFilesOutsideTheRecordingFolders) {
    installOpener();
    tovlin::test::LogCapture log;
    const QString outside = dir.write(QStringLiteral("elsewhere/notes.txt"), "mine");
    // A link inside the recordings folder that leads out of it, and a path that climbs out.
    ASSERT_TRUE(QFile::link(outside, recordings + QStringLiteral("/link.mp4")));
    const QString climbing = recordings + QStringLiteral("/../elsewhere/notes.txt");
    // Besides the three ways out, a missing file, the recording folder itself and a relative name
    // are refused. Revealing reports a refusal with a log line and trashing with a FileError, so
    // each path goes through both.
    for (const QString& file : {outside, recordings + QStringLiteral("/link.mp4"), climbing,
                                recordings + QStringLiteral("/missing.mp4"), recordings, QStringLiteral("notes.txt")}) {
        functions.revealFile(file);
        const auto failure = tovlin::test::thrownBy<recording::FileError>([&] { (void)functions.trashFile(file); });
        EXPECT_TRUE(failure.has_value()) << file.toStdString();
    }
    // Lets queued work run first, so that an opener started late would still be noticed below.
    tovlin::test::drainEvents();
    EXPECT_EQ(log.count("recording: not a recording file, not revealed"), 6);
    // The link and the climbing path both lead to this file, so its survival shows that neither
    // was followed to the trash.
    EXPECT_TRUE(QFileInfo::exists(outside));
    EXPECT_FALSE(QFileInfo::exists(argvFile()));
}

TEST_F(Openers, TrashMovesARecordingOfTheBackupFolder) {
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    // The home trash lies under XDG_DATA_HOME, so this keeps the test's file out of the user's own
    // trash. The data folder and the recording share one temporary folder.
    qputenv("XDG_DATA_HOME", dir.file(QStringLiteral("data")).toUtf8());
    const QString file = dir.write(QStringLiteral("Backup/old game.mp4"), "video");
    const std::optional<QString> went = functions.trashFile(file);
    EXPECT_FALSE(QFileInfo::exists(file));
    ASSERT_TRUE(went.has_value());
    EXPECT_TRUE(QFileInfo::exists(*went));
    EXPECT_TRUE(went->startsWith(dir.file(QStringLiteral("data/Trash/files/"))));
    if (oldData.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", oldData);
}

TEST_F(Openers, MissingOpenerLeavesOneLineEach) {
    // installOpener is left out on purpose here: PATH points to an empty folder, so starting
    // xdg-open fails. The two callers log under different prefixes, one line each.
    tovlin::test::LogCapture log;
    const QString file = dir.write(QStringLiteral("My Recordings/game.mp4"), "video");
    functions.openLink(QUrl(QStringLiteral("https://example.com/")));
    functions.revealFile(file);
    EXPECT_EQ(log.count("combo video: the opener did not start"), 1);
    EXPECT_EQ(log.count("recording: the opener did not start"), 1);
}

TEST(PlatformDefaults, ScreenCaptureWhereADisplayExists) {
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    // One of the two variables is enough, and an empty value counts as no display.
    const struct {
        const char* display;
        const char* wayland;
        bool access;
    } cases[] = {{":0", "", true}, {"", "wayland-0", true}, {"", "", false}};
    for (const auto& c : cases) {
        qputenv("DISPLAY", c.display);
        qputenv("WAYLAND_DISPLAY", c.wayland);
        // Made anew for each case, after the variables are set, so that the result reflects this
        // case's environment.
        const ModelFunctions f = ModelFunctions::platformDefaults([] { return std::vector<QString>{}; });
        // This has to be an assertion that stops the test, since the lines below dereference
        // screenCapture.
        ASSERT_EQ(f.screenCapture.has_value(), c.access) << c.display << c.wayland;
        if (c.access) {
            EXPECT_TRUE(f.screenCapture->permitted());
            EXPECT_FALSE(f.screenCapture->display().has_value());  // no screens without a GUI application
        }
    }
    qputenv("DISPLAY", display);
    qputenv("WAYLAND_DISPLAY", wayland);
}

TEST(PlatformDefaults, PlainValues) {
    const ModelFunctions f = ModelFunctions::platformDefaults([] { return std::vector<QString>{}; });
    EXPECT_EQ(f.doubleClickInterval(), 0.5);
    EXPECT_FALSE(f.appleSpeaks(Lang::en));
    EXPECT_FALSE(f.appleSpeaks(Lang::hu));
    // These three are unset by default, so code that uses them has to test them first, while
    // readRecordings and now are expected to be filled.
    EXPECT_FALSE(f.clipExport);
    EXPECT_FALSE(f.appleOverview);
    EXPECT_FALSE(f.overviewRunner);
    EXPECT_TRUE(f.readRecordings);
    EXPECT_TRUE(f.now);
}

}  // namespace
}  // namespace tovlin::model
