// The recording player in a real window of the X display: a window smaller than the room of the
// 960 x 540 video beside the highlights grows to it when the player opens (within the screen)
// and goes back on closing, unless it was resized meanwhile; a larger one keeps its size.
#include "ui/frame_fixture.h"
#include "ui/list_pool.h"
#include "ui/qml_setup.h"
#include "ui/record_variant.h"
#include "ui/recording_player.h"
#include "view/view_state_recording.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace tovlin::ui {
namespace {

// Opens the recording player in a shown window and follows the window's size and minimum size
// through opening, an optional resize and closing. The backend here plays nothing and gives fixed
// answers, so only the layout is at work. The fixture shows a window, builds the player from a
// converted record and ties it to the window's content size. The test then waits for each size, as
// the window system applies sizes some time after they are asked for.
class StillBackend final : public PlayerBackend {
public:
    void setSource(const QUrl&) override {}
    void play() override {}
    void pause() override {}
    void seek(double) override {}
    double position() const override { return 0; }
    double duration() const override { return 90; }
    bool playing() const override { return false; }
    void setVideoSink(QObject*) override {}
};

class PlayerWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // Other platforms skip here; TearDown still runs then, with both pointers null.
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            GTEST_SKIP() << "no X display: the test runs under xvfb-run (scripts/setup.sh installs Xvfb)";
        RecordingPlayback::setBackends([] { return std::make_unique<StillBackend>(); });
        registerQmlTypes();
        pieces.install(engine);
    }
    // The player goes before the window whose content item is its visual parent, and the backend
    // factory is put back last.
    void TearDown() override {
        made.reset();
        window.reset();
        RecordingPlayback::setBackends({});
    }

    // A window of `size` showing nothing yet.
    void showWindow(QSize size) {
        window = std::make_unique<QQuickWindow>();
        window->resize(size);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->size() == size; }, 2000));
    }
    // The player over the whole window, as the profile screen holds it.
    QQuickItem* open() {
        view::Player player;
        player.video = "m1";
        RecordConverter converter(pool);
        pool.beginRound();
        const QVariant record = converter.convert(player, QStringLiteral("player"));
        pool.endRound(QStringLiteral("player."));
        QQmlComponent component(&engine, qmlAddress(u"RecordingPlayer"));
        made.reset(component.createWithInitialProperties({{QStringLiteral("player"), record}}));
        EXPECT_TRUE(made) << component.errorString().toStdString();
        auto* item = qobject_cast<QQuickItem*>(made.get());
        // A fatal assertion cannot be used in a function that returns a value, so the caller
        // checks for null.
        if (!item) return nullptr;
        QQuickItem* content = window->contentItem();
        item->setParentItem(content);
        item->setSize(content->size());
        // The player has no anchors here, so its size is copied on each change; with the item as
        // context, the connections end when it is destroyed.
        QObject::connect(content, &QQuickItem::widthChanged, item, [item, content] { item->setWidth(content->width()); });
        QObject::connect(content, &QQuickItem::heightChanged, item, [item, content] { item->setHeight(content->height()); });
        return item;
    }
    // The window's size the player asks for: the video's room within the screen.
    [[nodiscard]] QSize room() const {
        // On a screen large enough this is 1288 x 612; on one 1280 wide the width stops at 1280.
        const QSize screen = window->screen()->availableVirtualSize();
        return {std::min(32 + 960 + 16 + 280, screen.width()), std::min(32 + 540 + 8 + 32, screen.height())};
    }

    // The order of the members matters: the pieces use the rig's model and folder, and the engine,
    // declared after the pieces, is destroyed before them.
    model::test::ModelRig rig{model::test::ModelRigOptions{.withStore = false, .withClient = false}};
    NativePieces pieces{rig.model(),
                        std::make_shared<ChampionArt>([](QUrl) -> QCoro::Task<http::Reply> { co_return http::Reply{404, {}, {}}; },
                                                      DiskCache(rig.dir.file(QStringLiteral("Icons")))),
                        nullptr};
    QQmlEngine engine;
    ListPool pool{&engine};
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QObject> made;
};

TEST_F(PlayerWindow, ASmallerWindowGrowsToTheVideosRoomAndBackOnClosing) {
    struct Case {
        const char* name;
        QSize before;
        bool resizedWhileOpen;
    };
    for (const Case& c : {Case{"narrower", {1000, 760}, false}, Case{"narrower and lower", {690, 500}, false},
                          Case{"resized while open", {800, 560}, true}, Case{"larger", {1500, 900}, false}}) {
        SCOPED_TRACE(c.name);
        // An assertion inside the helper only leaves the helper; this wrapper ends the test as
        // well.
        ASSERT_NO_FATAL_FAILURE(showWindow(c.before));
        QQuickItem* player = open();
        ASSERT_TRUE(player);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->minimumSize() == room(); }, 3000));
        // Each side grows on its own: 1000 x 760 becomes 1288 x 760, while 1500 x 900 stays as it
        // is.
        const QSize grown = c.before.expandedTo(room());
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->size() == grown; }, 3000))
            << window->width() << " x " << window->height();
        QQuickItem* video = findItem(player, QStringLiteral("video"));
        ASSERT_TRUE(video);
        // 328 is the room's width without the video (32 + 16 + 280), and 72 below its height
        // without it (32 + 8 + 32).
        ASSERT_TRUE(QTest::qWaitFor([&] { return video->width() >= std::min(960, room().width() - 328); }, 3000))
            << video->width();
        EXPECT_GE(video->height(), std::min(540, room().height() - 72));
        QSize after = grown;
        if (c.resizedWhileOpen) {
            // Differs from the grown size on both sides, so closing can tell that the window was
            // resized: 1288 x 612 becomes 1328 x 632, which has to stay.
            after = grown + QSize(40, 20);
            window->resize(after);
            ASSERT_TRUE(QTest::qWaitFor([&] { return window->size() == after; }, 3000));
        }
        // Closed: the window's own minimum, and its size from before where the player made it.
        made.reset();
        const QSize closed = c.resizedWhileOpen ? after : c.before;
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->size() == closed; }, 3000))
            << window->width() << " x " << window->height();
        // The window was shown without a minimum of its own, so the player's must be gone.
        EXPECT_EQ(window->minimumSize(), QSize(0, 0));
        window.reset();
    }
}

}  // namespace
}  // namespace tovlin::ui
