// The players module beside the program: what opening it gives, and why it cannot be had.
#include "ui/qt_media_module.h"

#include "recording/media_module.h"
#include "support/temp_dir.h"

#include <QFile>

#include <gtest/gtest.h>

namespace tovlin::ui {
namespace {

// This passes only where the module has been built into the place qtMedia() looks in. The check on
// media has to stop the test, because the lines after it dereference the optional.
TEST(QtMediaModule, TheCopyBesideTheProgramGivesEveryMaker) {
    const LoadedQtMedia& loaded = qtMedia();
    ASSERT_TRUE(loaded.media.has_value()) << loaded.failure.toStdString();
    EXPECT_NE(loaded.media->clipPlayer, nullptr);
    EXPECT_NE(loaded.media->stillMaker, nullptr);
    EXPECT_NE(loaded.media->playerBackend, nullptr);
}

TEST(QtMediaModule, AFileThatIsNoPlayersModuleIsRefusedWithItsReason) {
    test::TempDir dir;
    const QString text = dir.file(QStringLiteral("tovlin_qt_media.so"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a library");
    // Closing writes the buffered bytes out, so the loader meets a file with content that is no
    // library.
    file.close();
    const QString other = recording::programFolder() + QStringLiteral("/tovlin_recorder_ffmpeg.so");
    struct Case {
        QString path;
        const char* reason;
    };
    // Each case gets one step further than the one before: a bare name, an absolute path with no
    // file, a file that is no library, and a library that is some other module. The last needs the
    // recorder's module to be there, or the reason would be the missing file.
    for (const Case& c : {Case{QStringLiteral("tovlin_qt_media.so"), "has no absolute path"},
                          Case{dir.file(QStringLiteral("gone.so")), "is missing beside the program"},
                          Case{text, "does not load"},
                          Case{other, "is not a media module of this program"}}) {
        SCOPED_TRACE(c.path.toStdString());
        const LoadedQtMedia loaded = loadQtMedia(c.path);
        EXPECT_FALSE(loaded.media.has_value());
        EXPECT_TRUE(loaded.failure.startsWith(QStringLiteral("media players unavailable: "))) << loaded.failure.toStdString();
        EXPECT_TRUE(loaded.failure.contains(QLatin1String(c.reason))) << loaded.failure.toStdString();
    }
}

}  // namespace
}  // namespace tovlin::ui
