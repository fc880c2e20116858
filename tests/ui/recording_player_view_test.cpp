// The recording player's view over a player record: the highlights with their labels, times
// and clip marks, the clip-here row, the failure line; its clicks send the host's commands and
// drive the playback exactly.
#include "ui/icon_table.h"
#include "ui/keyed_list_model.h"
#include "ui/list_pool.h"
#include "ui/qml_setup.h"
#include "ui/record_variant.h"
#include "ui/recording_player.h"

#include "command_log.h"
#include "frame_fixture.h"
#include "view/view_state_recording.h"

#include <QColor>
#include <QFont>
#include <QFontInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace tovlin::ui {
namespace {

class Backend final : public PlayerBackend {
public:
    explicit Backend(std::vector<std::string>* calls) : m_calls(calls) {}
    void setSource(const QUrl&) override {}
    void play() override { m_calls->push_back("play"); }
    void pause() override {}
    void seek(double s) override { m_calls->push_back("seek " + std::to_string(static_cast<int>(s * 10))); }
    double position() const override { return 42; }
    double duration() const override { return 302; }
    bool playing() const override { return false; }
    void setVideoSink(QObject*) override {}

private:
    std::vector<std::string>* m_calls;
};

view::Highlight highlight(std::string label, std::string time, std::string kind, double at, std::string state) {
    view::Highlight h;
    h.label = std::move(label);
    h.time = std::move(time);
    h.tint = kind == "death" ? view::Tint::alert : view::Tint::signal;
    h.kind = std::move(kind);
    h.at = at;
    h.clip = view::ClipMark{state, state == "save" ? "Save clip" : state == "saving" ? "Saving…" : "Clip saved",
                            state == "saved" ? std::optional<std::string>("c1") : std::nullopt};
    return h;
}

class RecordingPlayerView : public ::testing::Test {
protected:
    void SetUp() override {
        RecordingPlayback::setBackends([this] { return std::make_unique<Backend>(&calls); });
        registerQmlTypes();
        // The module's singletons (the symbol font among them).
        pieces.install(engine);
    }
    void TearDown() override {
        // The player before its window: the window's content only holds it as a visual child.
        made.reset();
        window.reset();
        RecordingPlayback::setBackends({});
    }

    QQuickItem* show(const view::Player& player) {
        RecordConverter converter(pool);
        pool.beginRound();
        const QVariant record = converter.convert(player, QStringLiteral("player"));
        pool.endRound(QStringLiteral("player."));
        QQmlComponent component(&engine, qmlAddress(u"RecordingPlayer"));
        made.reset(component.createWithInitialProperties(
            {{QStringLiteral("player"), record}, {QStringLiteral("host"), QVariant::fromValue<QObject*>(&log)}}));
        EXPECT_TRUE(made) << component.errorString().toStdString();
        auto* item = qobject_cast<QQuickItem*>(made.get());
        if (!item) return nullptr;
        auto* playback = qobject_cast<RecordingPlayback*>(item->property("playback").value<QObject*>());
        EXPECT_TRUE(playback);
        if (playback) playback->setResolver([](const QString&) { return QUrl::fromLocalFile(QStringLiteral("/v.mp4")); });
        window = std::make_unique<QQuickWindow>();
        window->resize(1400, 800);
        item->setParentItem(window->contentItem());
        item->setSize(QSizeF(1400, 800));
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return item;
    }
    void click(QQuickItem* item) {
        ASSERT_TRUE(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, centre.toPoint());
    }

    std::vector<std::string> calls;
    model::test::ModelRig rig{model::test::ModelRigOptions{.withStore = false, .withClient = false}};
    NativePieces pieces{rig.model(),
                        std::make_shared<ChampionArt>([](QUrl) -> QCoro::Task<http::Reply> { co_return http::Reply{404, {}, {}}; },
                                                      DiskCache(rig.dir.file(QStringLiteral("Icons")))),
                        nullptr};
    QQmlEngine engine;
    ListPool pool{&engine};
    CommandLog log;
    std::unique_ptr<QQuickWindow> window;
    // The shown player: the caller of create owns what it makes.
    std::unique_ptr<QObject> made;
};

std::vector<QQuickItem*> named(QQuickItem* under, const QString& name) {
    std::vector<QQuickItem*> out;
    if (!under) return out;
    if (under->objectName() == name && under->isVisible()) out.push_back(under);
    for (QQuickItem* child : under->childItems())
        for (QQuickItem* found : named(child, name)) out.push_back(found);
    return out;
}

TEST_F(RecordingPlayerView, HighlightsJumpExactlyAndClipThroughTheHost) {
    view::Player player;
    player.video = "m7";
    player.start = 95;
    player.highlightsTitle = "Highlights";
    player.highlights = {highlight("Kill (us) + Death", "12:05", "kill", 720.5, "save"),
                         highlight("Death", "15:30", "death", 925, "saving"),
                         highlight("Dragon", "20:00", "dragon", 1190, "saved")};
    player.clipHere = "Clip from here";
    player.clipHereHelp = "The 15 seconds before the playhead and the 5 after.";
    player.clipHereOn = true;
    player.here = view::ClipMark{"saving", "Saving…", std::nullopt};
    player.failure = "The clip failed: disk full";
    player.reveal = "Show in Files";
    player.revealOn = true;
    player.close = "Close";
    QQuickItem* root = show(player);
    ASSERT_TRUE(root);

    const auto rows = named(root, QStringLiteral("highlight"));
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_TRUE(findItem(root, QStringLiteral("highlightsTitle"))->isVisible());
    // Each row leads with its kind's symbol, in the kind's colour.
    const std::pair<const char*, QColor> looks[] = {
        {"scope", QColor(91, 208, 138)}, {"xmark.circle", QColor(255, 107, 122)}, {"lizard", QColor(91, 208, 138)}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        QQuickItem* symbol = findItem(rows[i], QStringLiteral("highlightSymbol"));
        ASSERT_TRUE(symbol);
        EXPECT_EQ(symbol->property("symbol").toString(), QString::fromLatin1(looks[i].first));
        EXPECT_EQ(symbol->property("color").value<QColor>(), looks[i].second);
    }
    // The dragon is drawn (the symbol font has no lizard), the others are the font's glyphs.
    EXPECT_TRUE(findItem(rows[2], QStringLiteral("markDragon"))->isVisible());
    EXPECT_FALSE(findItem(rows[2], QStringLiteral("markGlyph"))->isVisible());
    EXPECT_FALSE(findItem(rows[0], QStringLiteral("markDragon"))->isVisible());
    EXPECT_TRUE(findItem(rows[0], QStringLiteral("markGlyph"))->isVisible());
    // The clip marks are the icon font's scissors and filled check.
    EXPECT_EQ(findItem(rows[0], QStringLiteral("clipGlyph"))->property("text").toString(), IconTable::glyph(QStringLiteral("scissors")));
    EXPECT_EQ(findItem(rows[2], QStringLiteral("clipGlyph"))->property("text").toString(),
              IconTable::glyph(QStringLiteral("checkmark.circle.fill")));
    EXPECT_EQ(findItem(rows[2], QStringLiteral("clipGlyph"))->property("color").value<QColor>(), QColor(91, 208, 138));
    // The time: fixed-width digits at the label's weight, in the secondary colour.
    QQuickItem* time = findItem(rows[0], QStringLiteral("highlightTime"));
    ASSERT_TRUE(time);
    const QFont timeFont = time->property("font").value<QFont>();
    EXPECT_EQ(timeFont.weight(), QFont::Normal);
    EXPECT_TRUE(QFontInfo(timeFont).fixedPitch());
    EXPECT_EQ(time->property("color").value<QColor>(), QColor(179, 173, 196));
    EXPECT_TRUE(findItem(root, QStringLiteral("clipFailure"))->isVisible());
    // A clip here under way disables the button; highlight clips stay offered.
    EXPECT_FALSE(findItem(root, QStringLiteral("clipHere"))->isEnabled());

    calls.clear();
    click(findItem(rows[0], QStringLiteral("jump")));
    EXPECT_EQ(calls, (std::vector<std::string>{"seek 7205", "play"}));

    click(findItem(rows[0], QStringLiteral("clipMark")));
    click(findItem(rows[1], QStringLiteral("clipMark")));  // saving: nothing
    click(findItem(rows[2], QStringLiteral("clipMark")));  // saved: shows the clip's file
    ASSERT_EQ(log.sent.size(), 2U);
    EXPECT_EQ(log.sent[0].first, QStringLiteral("clipSave"));
    EXPECT_EQ(log.sent[0].second.value(QStringLiteral("video")).toString(), QStringLiteral("m7"));
    EXPECT_DOUBLE_EQ(log.sent[0].second.value(QStringLiteral("at")).toDouble(), 720.5);
    EXPECT_EQ(log.sent[1].first, QStringLiteral("reveal"));
    EXPECT_EQ(log.sent[1].second.value(QStringLiteral("file")).toString(), QStringLiteral("c1"));

    click(findItem(root, QStringLiteral("revealVideo")));
    EXPECT_EQ(log.sent.back().first, QStringLiteral("reveal"));
    EXPECT_EQ(log.sent.back().second.value(QStringLiteral("file")).toString(), QStringLiteral("m7"));
    if (const QString out = qEnvironmentVariable("TOVLIN_PLAYER_SHOT"); !out.isEmpty()) window->grabWindow().save(out);
}

// More highlights than the column holds: the scroll indicator stands at rest, not only while
// the list moves.
TEST_F(RecordingPlayerView, ALongHighlightListShowsItsScrollIndicatorAtRest) {
    view::Player player;
    player.video = "m7";
    player.highlightsTitle = "Highlights";
    for (int i = 0; i < 60; ++i) player.highlights.push_back(highlight("Kill", "5:10", "kill", 290 + i, "save"));
    QQuickItem* root = show(player);
    ASSERT_TRUE(root);
    QQuickItem* bar = findItem(root, QStringLiteral("highlightsBar"));
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FALSE(bar->property("active").toBool()) << "at rest";
    auto* handle = bar->property("contentItem").value<QQuickItem*>();
    ASSERT_TRUE(handle);
    EXPECT_GT(handle->opacity(), 0.0) << "the handle drawn at rest";
}

TEST_F(RecordingPlayerView, WhileNoClipCanBeMadeTheScissorsShowDisabled) {
    view::Player player;
    player.video = "m7";
    player.highlightsTitle = "Highlights";
    // A game on (or a preview, or the recording's files on the move): the clip-here row stands
    // with its button disabled.
    player.clipHere = "Clip from here";
    player.highlights = {highlight("Kill", "5:10", "kill", 290, "off"), highlight("Death", "6:00", "death", 340, "off")};
    player.highlights[0].clip->help = "Save clip";
    // A long label stays on two lines.
    player.highlights[1].label = "Death + Kill (us) + Assist (us) + Multikill + Dragon (us) + Baron (them) + Rift Herald";
    player.reveal = "Show in Files";  // no file viewer: shown, disabled
    QQuickItem* root = show(player);
    ASSERT_TRUE(root);
    const auto rows = named(root, QStringLiteral("highlight"));
    ASSERT_EQ(rows.size(), 2U);
    QQuickItem* mark = findItem(rows[0], QStringLiteral("clipMark"));
    ASSERT_TRUE(mark);
    EXPECT_TRUE(mark->isVisible());
    EXPECT_FALSE(mark->isEnabled());
    EXPECT_EQ(findItem(mark, QStringLiteral("clipGlyph"))->property("text").toString(), IconTable::glyph(QStringLiteral("scissors")));
    EXPECT_TRUE(findItem(root, QStringLiteral("clipHereRow"))->isVisible());
    QQuickItem* clipHere = findItem(root, QStringLiteral("clipHere"));
    ASSERT_TRUE(clipHere);
    EXPECT_FALSE(clipHere->isEnabled());
    QQuickItem* reveal = findItem(root, QStringLiteral("revealVideo"));
    ASSERT_TRUE(reveal);
    EXPECT_TRUE(reveal->isVisible());
    EXPECT_FALSE(reveal->isEnabled());
    QQuickItem* longLabel = findItem(rows[1], QStringLiteral("highlightLabel"));
    ASSERT_TRUE(longLabel);
    EXPECT_EQ(longLabel->property("lineCount").toInt(), 2);
    EXPECT_TRUE(longLabel->property("truncated").toBool());
    click(mark);
    click(findItem(rows[1], QStringLiteral("clipMark")));
    click(reveal);
    click(clipHere);
    EXPECT_TRUE(log.sent.empty()) << "a disabled clip or reveal sends nothing";
    // The jump still plays.
    calls.clear();
    click(findItem(rows[1], QStringLiteral("jump")));
    EXPECT_EQ(calls, (std::vector<std::string>{"seek 3400", "play"}));
}

TEST_F(RecordingPlayerView, WithoutHighlightsTheClipHereRowStillWorks) {
    view::Player player;
    player.video = "m7";
    player.highlightsTitle = "Highlights";
    player.clipHere = "Clip from here";
    player.clipHereOn = true;
    player.reveal = "Show in Files";
    QQuickItem* root = show(player);
    ASSERT_TRUE(root);
    EXPECT_FALSE(findItem(root, QStringLiteral("highlightsTitle"))->isVisible());
    EXPECT_TRUE(named(root, QStringLiteral("highlight")).empty());
    EXPECT_FALSE(findItem(root, QStringLiteral("clipFailure"))->isVisible());
    // The column's parts stand at its top, the reveal button under the row.
    QQuickItem* side = findItem(root, QStringLiteral("sideColumn"));
    QQuickItem* row = findItem(root, QStringLiteral("clipHereRow"));
    QQuickItem* reveal = findItem(root, QStringLiteral("revealVideo"));
    ASSERT_TRUE(side && row && reveal);
    EXPECT_NEAR(row->mapToItem(side, QPointF(0, 0)).y(), 0, 0.5);
    EXPECT_NEAR(reveal->mapToItem(side, QPointF(0, 0)).y(), row->height() + 8, 0.5);
    click(findItem(root, QStringLiteral("clipHere")));
    ASSERT_EQ(log.sent.size(), 1U);
    EXPECT_EQ(log.sent[0].first, QStringLiteral("clipHere"));
    EXPECT_DOUBLE_EQ(log.sent[0].second.value(QStringLiteral("at")).toDouble(), 42);
}

// The video's own controls: play and pause as symbols named in the language, the full-screen
// toggle there and back (the window as it was) showing the video alone over the whole window,
// Escape leaving full screen first and then closing the player; the video keeps 960 x 540
// where the window has the room.
TEST_F(RecordingPlayerView, TheControlsAreSymbolsAndEscapeCloses) {
    view::Player player;
    player.video = "m7";
    player.play = "Lejátszás";
    player.pause = "Szünet";
    player.fullScreen = "Teljes képernyő";
    player.windowed = "Kilépés a teljes képernyőből";
    QQuickItem* root = show(player);
    ASSERT_TRUE(root);
    QQuickItem* play = findItem(root, QStringLiteral("playPause"));
    ASSERT_TRUE(play);
    EXPECT_EQ(play->property("symbol").toString(), QStringLiteral("play.fill"));
    EXPECT_EQ(play->property("label").toString(), QStringLiteral("Lejátszás"));
    QQuickItem* glyph = findItem(play, QStringLiteral("symbolGlyph"));
    ASSERT_TRUE(glyph);
    EXPECT_EQ(glyph->property("font").value<QFont>().family(), QStringLiteral("Material Icons"));

    QQuickItem* video = findItem(root, QStringLiteral("video"));
    ASSERT_TRUE(video);
    EXPECT_GE(video->width(), 960);
    EXPECT_GE(video->height(), 540);
    // While open, the window keeps the room of the video's 960 x 540 beside the highlights
    // (its minimum, where the platform's windows take size hints).
    ASSERT_TRUE(QTest::qWaitFor([&] { return root->property("windowRoom").toSizeF().width() > 0; }, 2000));
    const QSizeF room = root->property("windowRoom").toSizeF();
    // Within the screen (the offscreen one is smaller than that).
    const QSize screen = window->screen()->availableVirtualSize();
    EXPECT_EQ(room.width(), std::min(32 + 960 + 16 + 280, screen.width()));
    EXPECT_EQ(room.height(), std::min(32 + 540 + 8 + 32, screen.height()));
    if (root->property("sizeHints").toBool()) {
        EXPECT_EQ(window->minimumSize(), room.toSize());
    }

    QQuickItem* toggle = findItem(root, QStringLiteral("fullScreenToggle"));
    ASSERT_TRUE(toggle);
    EXPECT_EQ(toggle->property("label").toString(), QStringLiteral("Teljes képernyő"));
    QQuickItem* side = findItem(root, QStringLiteral("sideColumn"));
    ASSERT_TRUE(side);
    const auto layer = [&] { return findItem(window->contentItem(), QStringLiteral("fullScreenVideo")); };
    const auto shownToggle = [&]() -> QQuickItem* {
        QQuickItem* full = layer();
        return full && full->isVisible() ? findItem(full, QStringLiteral("fullScreenToggle"))
                                         : findItem(root, QStringLiteral("fullScreenToggle"));
    };
    click(toggle);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->visibility() == QWindow::FullScreen; }, 2000));
    QQuickItem* full = layer();
    ASSERT_TRUE(full);
    EXPECT_TRUE(full->isVisible());
    EXPECT_EQ(full->parentItem(), window->contentItem()) << "over the whole window, not inside the player";
    EXPECT_EQ(full->size(), window->contentItem()->size());
    EXPECT_GT(full->z(), root->z());
    EXPECT_FALSE(findItem(full, QStringLiteral("sideColumn"))) << "the video alone, no highlights";
    ASSERT_TRUE(shownToggle());
    EXPECT_EQ(shownToggle()->property("label").toString(), QStringLiteral("Kilépés a teljes képernyőből"));

    // The first Escape leaves full screen and keeps the player.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->visibility() != QWindow::FullScreen; }, 2000));
    EXPECT_FALSE(full->isVisible());
    for (const auto& sent : log.sent) EXPECT_NE(sent.first, QStringLiteral("playClose"));

    // There and back by the toggle. Full screen here is the offscreen screen, smaller than the
    // item: the toggle is pressed through its signal.
    QMetaObject::invokeMethod(shownToggle(), "clicked");
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->visibility() == QWindow::FullScreen; }, 2000));
    QMetaObject::invokeMethod(shownToggle(), "clicked");
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->visibility() != QWindow::FullScreen; }, 2000));
    EXPECT_EQ(shownToggle()->property("label").toString(), QStringLiteral("Teljes képernyő"));

    // Out of full screen, Escape closes the player.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    ASSERT_FALSE(log.sent.empty());
    EXPECT_EQ(log.sent.back().first, QStringLiteral("playClose"));
    // Closed (gone with its window: no hover help of its buttons comes up after the test), the
    // window's own minimum comes back.
    made.reset();
    EXPECT_EQ(window->minimumSize(), QSize(0, 0));
}

}  // namespace
}  // namespace tovlin::ui

