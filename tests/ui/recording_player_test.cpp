/*
 * Checks the exact commands RecordingPlayback gives its media backend, without decoding any video.
 * The fixture installs a factory before each test, so a player made in the test body gets a fake
 * that writes into the fixture's list of calls. The resolver knows one video, "m1", and answers
 * any other id with an empty address. Resolver and start are set before the video, because setting
 * the video is what opens the file. The list is cleared just before the step under test, so that a
 * comparison sees that step alone.
 */
#include "ui/recording_player.h"

#include "ui/snapshot_host.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace tovlin::ui {
namespace {

// Keeps what the player asked of it, as words: "source <url>", "seek <s>", "play", "pause".
class FakeBackend final : public PlayerBackend {
public:
    // The list is borrowed from the fixture and must outlive the backend, which still writes to it
    // while its player is being destroyed.
    explicit FakeBackend(std::vector<std::string>* calls) : m_calls(calls) {}
    void setSource(const QUrl& file) override { m_calls->push_back("source " + file.toString().toStdString()); }
    void play() override {
        m_calls->push_back("play");
        m_playing = true;
        // Sent after the flag is set, so a listener that asks playing() gets the new value.
        Q_EMIT playingChanged();
    }
    void pause() override {
        m_calls->push_back("pause");
        m_playing = false;
    }
    void seek(double seconds) override {
        // Logged in whole milliseconds, the rest cut off: 95 seconds reads "seek 95000".
        m_calls->push_back("seek " + std::to_string(static_cast<int>(seconds * 1000)));
        m_position = seconds;
        Q_EMIT positionChanged();
    }
    double position() const override { return m_position; }
    double duration() const override { return 302; }
    bool playing() const override { return m_playing; }
    void setVideoSink(QObject*) override {}

private:
    std::vector<std::string>* m_calls;
    double m_position = 0;
    bool m_playing = false;
};

class RecordingPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        RecordingPlayback::setBackends([this] { return std::make_unique<FakeBackend>(&calls); });
    }
    // The factory holds the fixture's address, so it must not stay installed once the fixture is
    // gone.
    void TearDown() override { RecordingPlayback::setBackends({}); }

    static QUrl fileOf(const QString& id) {
        return id == QLatin1String("m1") ? QUrl::fromLocalFile(QStringLiteral("/videos/game.mp4")) : QUrl();
    }

    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

// A video the media library cannot open shows the program's own text, in the interface
// language, not the library's; a new video clears it.
TEST_F(RecordingPlayerTest, ALoadFailureShowsTheProgramsText) {
    for (const char* lang : {"en", "hu"}) {
        SnapshotHost host;
        view::ViewState state;
        state.shell.lang = lang;
        host.apply(state);
        RecordingPlayback player;
        player.setHost(&host);
        player.setResolver(&fileOf);
        player.setVideo(QStringLiteral("m1"));
        // Made after the video is set, so the one change counted is the failure's.
        QSignalSpy changed(&player, &RecordingPlayback::errorChanged);
        Q_EMIT player.backend().failed(QStringLiteral("Could not open file"));
        EXPECT_EQ(changed.count(), 1);
        EXPECT_EQ(player.error(), std::string(lang) == "hu"
                                      ? QStringLiteral("Ez a felvétel nem játszható le: a fájl hiányzik vagy sérült.")
                                      : QStringLiteral("This recording can't be played: the file is missing or damaged."));
        // "m2" resolves to no file, yet the change of video still clears the old error.
        player.setVideo(QStringLiteral("m2"));
        EXPECT_TRUE(player.error().isEmpty());
    }
}

TEST_F(RecordingPlayerTest, OpensPausedAtTheStart) {
    RecordingPlayback player;
    player.setResolver(&fileOf);
    player.setStart(95.0);
    calls.clear();
    player.setVideo(QStringLiteral("m1"));
    // The pause comes before the new source, so that it does not start by itself, and the seek
    // after it, so that it applies to the new file.
    EXPECT_EQ(calls, (Calls{"pause", "source file:///videos/game.mp4", "seek 95000"}));
    EXPECT_FALSE(player.playing());
    EXPECT_DOUBLE_EQ(player.position(), 95);
}

TEST_F(RecordingPlayerTest, WithoutAStartShowsTheFirstFramePausedAndABadStartCountsAsNone) {
    for (const QVariant& start : {QVariant(), QVariant(-1.0), QVariant(std::numeric_limits<double>::quiet_NaN()),
                                  QVariant(QStringLiteral("soon"))}) {
        // Clearing here also drops the pause that the previous round's player logged when it was
        // destroyed. Since the player is made after it, the comparison also shows that making it
        // and setting a bad start ask nothing of the backend.
        calls.clear();
        RecordingPlayback player;
        player.setResolver(&fileOf);
        player.setStart(start);
        EXPECT_FALSE(player.start().isValid());
        player.setVideo(QStringLiteral("m1"));
        EXPECT_EQ(calls, (Calls{"pause", "source file:///videos/game.mp4", "seek 0"}));
    }
}

TEST_F(RecordingPlayerTest, AHighlightJumpSeeksExactlyThenPlays) {
    RecordingPlayback player;
    player.setResolver(&fileOf);
    player.setVideo(QStringLiteral("m1"));
    calls.clear();
    player.jump(725.9);
    // Seeking first means that nothing plays from the old place.
    EXPECT_EQ(calls, (Calls{"seek 725900", "play"}));
    EXPECT_TRUE(player.playing());
    // A scrub keeps playing as it did.
    calls.clear();
    // A place before the start is held at 0, and neither play nor pause is added.
    player.seekTo(-3);
    EXPECT_EQ(calls, (Calls{"seek 0"}));
    // The jump left the player playing and the scrub did not change that, so the toggle pauses.
    player.toggle();
    EXPECT_EQ(calls.back(), "pause");
}

TEST_F(RecordingPlayerTest, AnUnknownVideoPlaysNothing) {
    RecordingPlayback player;
    player.setResolver(&fileOf);
    player.setVideo(QStringLiteral("gone"));
    // What setting an unknown video asks of the backend is not checked here; the three calls below
    // must add nothing.
    calls.clear();
    player.play();
    player.jump(10);
    player.seekTo(10);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(player.file().isEmpty());
}

TEST_F(RecordingPlayerTest, ClosingPauses) {
    // Held by pointer so that the test can destroy the player while the list is still there to
    // read.
    auto player = std::make_unique<RecordingPlayback>();
    player->setResolver(&fileOf);
    player->setVideo(QStringLiteral("m1"));
    player->play();
    calls.clear();
    player.reset();
    EXPECT_EQ(calls, (Calls{"pause"}));
}

}  // namespace
}  // namespace tovlin::ui
