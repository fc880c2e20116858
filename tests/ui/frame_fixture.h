// The main window over a rig's model, loaded offscreen: the feed's rounds by hand, items found
// by name, clicks and widths.
#pragma once

#include "model/gameflow_seam.h"
#include "ui/native_pieces.h"
#include "ui/qml_setup.h"
#include "ui/snapshot_host.h"

#include "model/model_rig.h"
#include "model/phase_groups.h"
#include "shell/builders/snapshot_assembly.h"
#include "support/log_capture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QQuickItem>
#include <QRectF>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tovlin::ui {

// The first item named `name` under `under`, and the first of them that is visible.
inline void findNamed(QQuickItem* under, const QString& name, QQuickItem*& first, QQuickItem*& firstShown) {
    if (!under || firstShown) return;
    // The panel's page that leaves on a new step is never the one a test means.
    if (under->objectName() == QLatin1String("panelPage.leaving")) return;
    if (under->objectName() == name) {
        if (!first) first = under;
        if (under->isVisible()) firstShown = under;
    }
    for (QQuickItem* child : under->childItems()) findNamed(child, name, first, firstShown);
}

// The item named `name`: the one shown where a hidden arrangement holds one named alike, else
// the first.
inline QQuickItem* findItem(QQuickItem* under, const QString& name) {
    QQuickItem* first = nullptr;
    QQuickItem* firstShown = nullptr;
    findNamed(under, name, first, firstShown);
    return firstShown ? firstShown : first;
}

// The first item named `name` in the shown part of the tree (hidden branches are skipped).
inline QQuickItem* findShownItem(QQuickItem* under, const QString& name) {
    if (!under->isVisible()) return nullptr;
    if (under->objectName() == name) return under;
    for (QQuickItem* child : under->childItems())
        if (QQuickItem* found = findShownItem(child, name)) return found;
    return nullptr;
}

// True when the item and all its ancestors are visible.
inline bool shown(QQuickItem* item) { return item && item->isVisible(); }

// The tip `holder` opens (a hover-help piece whose `tip` is its tool tip) once it shows, with its
// bubble's rectangle in the scene; none when it does not open within three seconds.
struct OpenedTip {
    QObject* tip = nullptr;
    QRectF bubble;
};
inline std::optional<OpenedTip> openedTip(QObject* holder) {
    QObject* tip = nullptr;
    if (!holder || !QTest::qWaitFor([&] {
            tip = holder->property("tip").value<QObject*>();
            return tip && tip->property("opened").toBool();
        }, 3000))
        return std::nullopt;
    auto* bubble = tip->property("background").value<QQuickItem*>();
    if (!bubble) return std::nullopt;
    return OpenedTip{tip, QRectF(bubble->mapToScene(QPointF(0, 0)), bubble->size())};
}

// Whether the item is one of the views' styled-text pieces, which escape every outside text.
inline bool styledPiece(const QQuickItem* item) {
    const QLatin1String type(item->metaObject()->className());
    return type.startsWith(QLatin1String("EmphasisText_"));
}

class FrameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        model = &rig.model();
        host = std::make_unique<SnapshotHost>(model);
        update();
        // The art's peer answers every address with one small picture and notes what it was asked
        // for; a load still under way when the test ends writes into a list it keeps alive itself.
        gamedata::Fetch fetch = [asked = m_asked](QUrl url) -> QCoro::Task<http::Reply> {
            asked->push_back(url);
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
        // A page chosen while the window is shown is made just after the next frame.
        if (loaded.window) (void)QTest::qWaitFor([&] { return !pagePending(loaded.window->contentItem()); }, 2000);
        if (loaded.window) (void)loaded.window->grabWindow();
    }
    static bool pagePending(const QQuickItem* under) {
        if (under->objectName().startsWith(QLatin1String("page.")) && under->property("pending").toBool()) return true;
        for (const QQuickItem* child : under->childItems())
            if (pagePending(child)) return true;
        return false;
    }
    QQuickItem* item(const char* name) { return findItem(loaded.window->contentItem(), QString::fromLatin1(name)); }
    // The panel's slot of the page that leaves on a new step (empty at rest), which lookups skip.
    QQuickItem* leavingSlot() {
        QQuickItem* scroll = item("panelScroll");
        auto* content = scroll ? scroll->property("contentItem").value<QQuickItem*>() : nullptr;
        for (QQuickItem* slot : content ? content->childItems() : QList<QQuickItem*>{})
            if (slot->objectName() == QLatin1String("panelPage.leaving")) return slot;
        return nullptr;
    }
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
        model::test::phaseOf(*model).set(model::phases::readyCheck);
        model::test::readyCheckOf(*model).set(state);
        update();
        // The strip moves in or out; what it holds is pressed where it comes to rest.
        if (QQuickItem* holder = item("readyHolder"))
            (void)QTest::qWaitFor([holder] {
                const double shown = holder->property("shown").toDouble();
                return shown == (holder->property("present").toBool() ? 1.0 : 0.0);
            }, 2000);
    }

    tovlin::test::LogCapture logs;
    model::test::ModelRig rig{model::test::ModelRigOptions{.withStore = false, .withClient = false}};
    model::TovlinModel* model = nullptr;
    std::unique_ptr<SnapshotHost> host;
    std::shared_ptr<std::vector<QUrl>> m_asked = std::make_shared<std::vector<QUrl>>();
    std::vector<QUrl>& artAsked = *m_asked;
    std::unique_ptr<NativePieces> pieces;
    LoadedWindow loaded;
};

}  // namespace tovlin::ui
