// The media module: found only beside the executable, its interface version checked, and a
// missing or wrong module a clear "recording unavailable" failure instead of a crash.
#include "recording/media_module.h"
#include "recording/start_failure.h"
#include "support/temp_dir.h"
#include "test_video.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace tovlin::recording {
namespace {

// Covers the good path through the real module: the path is built from the program's folder, the
// engine loads, and it reads a real video. On failure the text in LoadedEngine says why, so it is
// printed with the assertion.
TEST(MediaModule, TheModuleBesideTheProgramLoadsAndReadsAVideo) {
    EXPECT_EQ(mediaModulePath(), programFolder() + QStringLiteral("/tovlin_recorder_ffmpeg.so"));
    EXPECT_FALSE(mediaUnavailable());
    const LoadedEngine loaded = loadMediaEngine(mediaModulePath());
    ASSERT_TRUE(loaded.engine) << loaded.failure.toStdString();
    test::TempDir dir;
    const QString video = dir.file(QStringLiteral("video.mp4"));
    ASSERT_TRUE(test::copyTestVideo(video));
    const std::optional<MediaInfo> info = loaded.engine->probe(video);
    ASSERT_TRUE(info);
    EXPECT_NEAR(info->duration, 20, 0.1);
    EXPECT_EQ(&mediaEngine(), loaded.engine);  // one engine per process
}

// In every case loadMediaEngine returns normally with no engine and a text naming the module's
// file. The wrong version module aborts if its factory is called, so reaching the end of the loop
// also shows that the version is checked first.
TEST(MediaModule, AMissingOrForeignModuleIsAClearFailure) {
    test::TempDir dir;
    // Written into a folder of its own, because the "missing" case uses the same file name
    // directly under the temporary folder and needs it to be absent there.
    const QString text = dir.write(QStringLiteral("text/tovlin_recorder_ffmpeg.so"), "not a library");
    // The "wrong version" text holds both numbers: the module answers with mediaEngineVersion + 1,
    // here 4 against 3. When the interface version is raised, this text and the one in the last
    // test must change with it.
    const struct {
        const char* name;
        QString path;
        const char* expected;
    } cases[] = {
        {"missing", dir.file(QStringLiteral("tovlin_recorder_ffmpeg.so")),
         "recording unavailable: tovlin_recorder_ffmpeg.so is missing beside the program"},
        {"relative", QStringLiteral("tovlin_recorder_ffmpeg.so"),
         "recording unavailable: tovlin_recorder_ffmpeg.so has no absolute path"},
        {"not a library", text, "recording unavailable: tovlin_recorder_ffmpeg.so does not load: "},
        {"no entry points", QStringLiteral(TOVLIN_NO_ENTRY_MODULE),
         "recording unavailable: tovlin_test_no_entry_module.so is not a media module of this program"},
        {"wrong version", QStringLiteral(TOVLIN_WRONG_VERSION_MODULE),
         "recording unavailable: tovlin_test_wrong_version_module.so has interface version 4, this program needs 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LoadedEngine loaded = loadMediaEngine(c.path);
        EXPECT_FALSE(loaded.engine);
        // Only the beginning is compared, since the "not a library" text goes on with a reason
        // that is not fixed here.
        EXPECT_TRUE(loaded.failure.startsWith(QLatin1String(c.expected))) << loaded.failure.toStdString();
        // The recorder's log line gives the same text.
        EXPECT_EQ(failureText(MediaUnavailable(loaded.failure)), loaded.failure);
    }
}

// The recording child in a folder of its own, with `module` (if any) beside it as the media
// module, the real module in its working folder and on the library path; what it says on
// its error output when it tries to record.
QString childFailure(const test::TempDir& dir, const QString& module) {
    const QString bin = dir.file(QStringLiteral("bin"));
    const QString elsewhere = dir.file(QStringLiteral("elsewhere"));
    EXPECT_TRUE(QDir().mkpath(bin) && QDir().mkpath(elsewhere));
    const QString child = bin + QStringLiteral("/recording_child");
    // QFile::copy does not overwrite, and the test calls this function twice with the same folder,
    // so the copy of the earlier call has to go first.
    QFile::remove(child);
    EXPECT_TRUE(QFile::copy(QStringLiteral(TOVLIN_RECORDING_CHILD), child));
    // Removed even when no module is asked for; otherwise a module left by an earlier call would
    // still lie beside the child.
    QFile::remove(bin + QStringLiteral("/tovlin_recorder_ffmpeg.so"));
    if (!module.isEmpty()) {
        EXPECT_TRUE(QFile::copy(module, bin + QStringLiteral("/tovlin_recorder_ffmpeg.so")));
    }
    QFile::remove(elsewhere + QStringLiteral("/tovlin_recorder_ffmpeg.so"));
    // The real module is put where it must not be found. If the child looked in its working folder
    // or on the library path, it would load this one and the expected failure text would not
    // appear.
    EXPECT_TRUE(QFile::copy(mediaModulePath(), elsewhere + QStringLiteral("/tovlin_recorder_ffmpeg.so")));
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_LIBRARY_PATH"), elsewhere);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(elsewhere);
    process.start(child, {QStringLiteral(":99"), QStringLiteral("1"), QStringLiteral("320"), QStringLiteral("240"),
                          dir.file(QStringLiteral("out.mp4"))});
    EXPECT_TRUE(process.waitForFinished(20000));
    // The child must end by itself with exit code 1; a crash or a hang past 20 s fails here,
    // before the text is compared.
    EXPECT_EQ(process.exitCode(), 1);
    return QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
}

// The first run has no module beside the child, the second has one of the wrong version. In both a
// working module is within reach elsewhere, so each failure text shows that the child did not turn
// to it.
TEST(MediaModule, TheProgramLooksForItsModuleOnlyBesideItself) {
    test::TempDir dir;
    EXPECT_EQ(childFailure(dir, {}),
              QStringLiteral("recording unavailable: tovlin_recorder_ffmpeg.so is missing beside the program"));
    EXPECT_EQ(childFailure(dir, QStringLiteral(TOVLIN_WRONG_VERSION_MODULE)),
              QStringLiteral("recording unavailable: tovlin_recorder_ffmpeg.so has interface version 4, "
                             "this program needs 3"));
}

}  // namespace
}  // namespace tovlin::recording
