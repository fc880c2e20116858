#include "ui/native_pieces.h"
#include "ui/qml_setup.h"
#include "ui/snapshot_host.h"

#include "model/model_rig.h"
#include "model/phase_groups.h"
#include "shell/snapshot_assembly.h"
#include "support/log_capture.h"

#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QQuickItem>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace tovlin::ui {
namespace {

QQuickItem* findItem(QQuickItem* under, const QString& name) {
    if (!under) return nullptr;
    if (under->objectName() == name) return under;
    for (QQuickItem* child : under->childItems())
        if (QQuickItem* found = findItem(child, name)) return found;
    return nullptr;
}

// True when the item and all its ancestors are visible.
bool shown(QQuickItem* item) { return item && item->isVisible(); }

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        model = &rig.model();
        host = std::make_unique<SnapshotHost>(model);
        update();
        // The art's peer answers every address with one small picture and notes what it was asked for.
        gamedata::Fetch fetch = [this](QUrl url) -> QCoro::Task<http::Reply> {
            artAsked.push_back(url);
            QImage picture(32, 32, QImage::Format_RGB32);
            picture.fill(Qt::darkCyan);
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            picture.save(&buffer, "PNG");
            co_return http::Reply{200, {}, png};
        };
        pieces = std::make_unique<NativePieces>(
            *model, std::make_shared<ChampionArt>(std::move(fetch), DiskCache(rig.dir.file(QStringLiteral("Icons")))),
            nullptr);
        loaded = loadMainWindow(*host, *pieces);
        ASSERT_TRUE(loaded.window);
        loaded.window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(loaded.window));
    }
    void TearDown() override {
        loaded.engine.reset();
        // Every binding of the frame resolves: the engine reported no warning.
        for (const std::string& line : logs.startingWith("qml: ")) ADD_FAILURE() << line;
    }

    // A round of the feed: the model's state into the host, then a frame.
    void update() { show(shell::viewState(*model)); }
    void show(const view::ViewState& state) {
        QCoreApplication::processEvents();  // the clocks follow the model's changes
        host->apply(state);
        if (loaded.window) (void)loaded.window->grabWindow();
    }
    QQuickItem* item(const char* name) { return findItem(loaded.window->contentItem(), QString::fromLatin1(name)); }
    void click(QQuickItem* target) {
        ASSERT_TRUE(target);
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(loaded.window, Qt::LeftButton, {}, centre.toPoint());
    }
    void resize(int width) {
        loaded.window->setWidth(width);
        ASSERT_TRUE(QTest::qWaitFor([&] { return loaded.window->contentItem()->width() == width; }));
        update();
    }
    void openReadyCheck(std::optional<model::ReadyCheckState> state) {
        model->phase.set(model::phases::readyCheck);
        model->readyCheck.set(state);
        update();
    }

    tovlin::test::LogCapture logs;
    model::test::ModelRig rig{model::test::ModelRigOptions{.withStore = false, .withClient = false}};
    model::TovlinModel* model = nullptr;
    std::unique_ptr<SnapshotHost> host;
    std::vector<QUrl> artAsked;
    std::unique_ptr<NativePieces> pieces;
    LoadedWindow loaded;
};

TEST_F(MainWindow, OpensAtItsSizeWithTheNativeTitle) {
    EXPECT_EQ(loaded.window->width(), 1200);
    EXPECT_EQ(loaded.window->height(), 760);
    EXPECT_EQ(loaded.window->minimumSize(), QSize(416, 600));
    EXPECT_EQ(loaded.window->title(), QStringLiteral("Tovlin"));
    EXPECT_FALSE(loaded.window->flags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(shown(item("readyStrip")));
    EXPECT_TRUE(shown(item("rail")));
}

TEST_F(MainWindow, AcceptIsOfferedOnlyWhileTheCheckIsOpen) {
    struct Case {
        const char* what;
        std::optional<model::ReadyCheckState> state;
        bool strip, button, enabled;
    };
    const std::vector<Case> cases{
        {"open", model::ReadyCheckState::open, true, true, true},
        {"accepting", model::ReadyCheckState::accepting, true, true, false},
        {"failed", model::ReadyCheckState::failed, true, true, true},
        {"accepted", model::ReadyCheckState::accepted, true, false, false},
        {"none", std::nullopt, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openReadyCheck(c.state);
        EXPECT_EQ(shown(item("readyStrip")), c.strip);
        QQuickItem* button = item("readyAcceptButton");
        ASSERT_TRUE(button);
        EXPECT_EQ(shown(button), c.button);
        EXPECT_EQ(button->isEnabled(), c.enabled);
    }
    openReadyCheck(model::ReadyCheckState::accepted);
    EXPECT_TRUE(shown(item("readyAccepted")));
}

TEST_F(MainWindow, AcceptGoesThroughTheCommandPath) {
    openReadyCheck(model::ReadyCheckState::open);
    QQuickItem* title = item("readyTitle");
    ASSERT_TRUE(title);
    std::string expected;
    for (const view::Labeled& label : shell::viewState(*model).shell.labels)
        if (label.key == "ready.title") expected = label.title;
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(title->property("text").toString(), QString::fromStdString(expected));
    rig.setNow(Date::fromUnix(1'766'000'500));
    click(item("readyAcceptButton"));
    EXPECT_EQ(model->lastInput, rig.now());  // dispatched and accepted, as a shell line would be
}

TEST_F(MainWindow, TheRailSwitchesThePage) {
    ASSERT_TRUE(item("page.live"));
    click(item("rail.profile"));
    EXPECT_EQ(model->page.get(), view::Page::profile);
    update();
    EXPECT_TRUE(item("page.profile"));
    QQuickItem* railItem = item("rail.profile");
    ASSERT_TRUE(railItem);
    EXPECT_TRUE(railItem->property("current").toBool());
    EXPECT_FALSE(item("rail.live")->property("current").toBool());
}

TEST_F(MainWindow, BelowElevenHundredTheRailMakesWayForThePageMenu) {
    resize(1100);
    EXPECT_TRUE(shown(item("rail")));
    EXPECT_FALSE(shown(item("pageMenu")));
    resize(1099);
    EXPECT_FALSE(shown(item("rail")));
    EXPECT_TRUE(shown(item("pageMenu")));
}

TEST_F(MainWindow, APreviewSaysSoInTheTitleAndTheMark) {
    model->preview = true;
    update();
    EXPECT_EQ(loaded.window->title(), QStringLiteral("Tovlin · Preview"));
    EXPECT_TRUE(shown(item("previewMark")));
}

}  // namespace
}  // namespace tovlin::ui
