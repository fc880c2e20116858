// The history views (matches page, match detail, season, progress) in a window of their own,
// fed by a host over a rig's model whose stored games the test sets: the views are the
// contents of the profile frame's tabs, loaded here without it.
#pragma once

#include "model/gameflow_seam.h"
#include "model/matches_page_seam.h"
#include "model/navigation.h"
#include "model/stored_games_seam.h"
#include "ui/chart_kit.h"
#include "ui/frame_fixture.h"

#include "client/recent_games.h"
#include "records/damage_profile.h"
#include "records/match_detail.h"
#include "records/rating.h"
#include "records/rune_outcomes.h"
#include "shell/builders/snapshot_assembly.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>
#include <vector>

namespace tovlin::ui::test {

// The harness window: one view at a time, each bound to its part of the host's profile.
inline constexpr const char* historyHarness = R"(
import QtQuick
import QtQuick.Window
import Tovlin
Window {
    id: w
    property var host: null
    property string view: "matches"
    readonly property var profile: host && host.profile ? host.profile : null
    width: 1400
    height: 1000
    color: Theme.background
    MatchesPage {
        objectName: "matchesView"
        anchors.fill: parent
        anchors.margins: 16
        visible: w.view === "matches"
        matches: visible && w.profile && w.profile.matches ? w.profile.matches : ({})
        host: w.host
    }
    Flickable {
        anchors.fill: parent
        anchors.margins: 16
        visible: w.view !== "matches"
        contentHeight: Math.max(season.implicitHeight, progress.implicitHeight, summary.implicitHeight, pool.implicitHeight)
        SeasonView {
            id: season
            objectName: "seasonView"
            width: parent.width
            visible: w.view === "season"
            season: visible && w.profile && w.profile.season ? w.profile.season : ({})
        }
        ProgressPage {
            id: progress
            objectName: "progressView"
            width: parent.width
            visible: w.view === "progress"
            progress: visible && w.profile && w.profile.progress ? w.profile.progress : ({})
            host: w.host
        }
        PoolTab {
            id: pool
            objectName: "poolView"
            width: parent.width
            visible: w.view === "pool"
            page: visible && w.profile && w.profile.pool ? w.profile.pool : ({})
            screenWidth: width
        }
        MatchDetailView {
            id: summary
            objectName: "summaryDetail"
            width: parent.width
            visible: w.view === "summary"
            game: visible && w.host && w.host.summary && w.host.summary.open ? w.host.summary.open : ({})
            host: w.host
        }
    }
}
)";

// Each test gets its own rig, host, engine and window. A test changes the model through seams,
// update() turns the model into a view state for the host, and the harness bindings carry it into
// the view on show. The helpers that change the model, the view or the input end with update(), so
// a test can read the items straight after them.
class HistoryFixture : public ::testing::Test {
protected:
    // A failed ASSERT here leaves SetUp at once and gtest skips the test body but still runs
    // TearDown, which therefore has to cope with a null window or engine.
    void SetUp() override {
        model = &rig.model();
        host = std::make_unique<SnapshotHost>(model);
        // Answers each request with 404 and no body, so icons never depend on a network.
        gamedata::Fetch fetch = [](QUrl) -> QCoro::Task<http::Reply> { co_return http::Reply{404, {}, {}}; };
        pieces = std::make_unique<NativePieces>(
            *model, std::make_shared<ChampionArt>(std::move(fetch), DiskCache(rig.dir.file(QStringLiteral("Icons")))),
            nullptr);
        registerQmlTypes();
        engine = std::make_unique<QQmlEngine>();
        // Connected before the harness is loaded, so that warnings from loading and first binding
        // are caught too. They are only collected here; TearDown turns them into failures.
        QObject::connect(engine.get(), &QQmlEngine::warnings, engine.get(), [this](const QList<QQmlError>& warnings) {
            for (const QQmlError& w : warnings) qmlWarnings.push_back(w.toString().toStdString());
        });
        // Has to come before the component is created, as its bindings run during creation.
        pieces->install(*engine);
        QQmlComponent component(engine.get());
        component.setData(historyHarness, QUrl(QStringLiteral("qrc:/tests/Harness.qml")));
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        // The caller owns what create() returns, so the window outlives the local component. The
        // cast gives null when creation fails or the root is no window, and the next check stops
        // there.
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_TRUE(window) << component.errorString().toStdString();
        // Until this point host is null and the views bind to empty objects. The cast to QObject*
        // makes the variant hold a type that QML can read properties from.
        window->setProperty("host", QVariant::fromValue(static_cast<QObject*>(host.get())));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        client::Profile profile;
        profile.name = QStringLiteral("Me#EUW");
        model::test::profileOf(*model).set(profile);
        model->navigation().showPage(view::Page::profile);
        update();
    }
    // The window goes before the engine its objects run in, and both go before the loop, so that
    // warnings raised while they are destroyed count as well. One warning is enough to fail a test
    // whose own checks all passed.
    void TearDown() override {
        window.reset();
        engine.reset();
        for (const std::string& line : qmlWarnings) ADD_FAILURE() << line;
    }

    // Pending events run first, so that the state is taken from a settled model. The grab is made
    // for its side effect: it polishes and renders the scene, which brings positions and sizes up
    // to date. The picture itself is dropped.
    void update() {
        QCoreApplication::processEvents();
        host->apply(shell::viewState(*model));
        (void)window->grabWindow();
    }
    // Takes "matches", "season", "progress", "pool" or "summary". Any other name shows an empty
    // window, as no view's visible binding matches it.
    void showView(const char* name) {
        window->setProperty("view", QString::fromLatin1(name));
        update();
    }
    // Writes the window's picture when HISTORY_LOOKS names a folder (for looking at it by hand).
    void look(const char* name) {
        const QByteArray folder = qgetenv("HISTORY_LOOKS");
        // Unset and empty both come back as an empty array, so a normal run writes nothing.
        if (folder.isEmpty()) return;
        window->grabWindow().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".png"));
    }
    // The window's root item holds the content and the popups' overlay.
    QQuickItem* root() { return window->contentItem()->parentItem() ? window->contentItem()->parentItem() : window->contentItem(); }
    QQuickItem* item(const QString& name) { return findItem(root(), name); }
    QQuickItem* item(const char* name) { return item(QString::fromLatin1(name)); }
    // Every item of that name, in tree order.
    std::vector<QQuickItem*> items(const char* name) {
        std::vector<QQuickItem*> out;
        collect(root(), QString::fromLatin1(name), out);
        return out;
    }
    // `at` is in the target's own coordinates, and a negative x means the middle: a 100 by 30 item
    // is clicked at (50, 15). The press goes to the window at that point, so the target must be
    // scrolled into view first.
    void click(QQuickItem* target, QPointF at = {-1, -1}) {
        ASSERT_TRUE(target);
        const QPointF local = at.x() < 0 ? QPointF(target->width() / 2, target->height() / 2) : at;
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, target->mapToScene(local).toPoint());
        update();
    }
    void storeGames(std::vector<client::RecentGame> games) {
        model::test::StoredGamesSeam::games(model->storedGames()).set(std::move(games));
        update();
    }
    // Opens `game` with its detail as loaded; `extras` adds the rating card, the damage profile
    // and two rune rows, as the page's load of the earlier games makes them.
    void openDetail(std::int64_t game, std::optional<records::MatchDetail> detail, bool extras = false) {
        // Game, detail and extras change in one mutation, followed by a single update. Without
        // extras, or without a detail, v.extras stays as it was.
        model::test::MatchesPageSeam::view(model->matchesPage()).mutate([&](model::MatchesView& v) {
            v.open = game;
            if (extras && detail) {
                // Filled in before the card and the profile are computed from the detail. Damage
                // dealt adds up to 20000, split 60, 32.5 and 7.5 percent; damage taken adds up to
                // 19900.
                for (records::MatchDetail::Line& line : detail->lines) {
                    line.stats[QStringLiteral("magicDamageDealtToChampions")] = 12000;
                    line.stats[QStringLiteral("physicalDamageDealtToChampions")] = 6500;
                    line.stats[QStringLiteral("trueDamageDealtToChampions")] = 1500;
                    line.stats[QStringLiteral("magicalDamageTaken")] = 8000;
                    line.stats[QStringLiteral("physicalDamageTaken")] = 11000;
                    line.stats[QStringLiteral("trueDamageTaken")] = 900;
                }
                model::OpenExtras more;
                more.game = game;
                more.card = records::Rating::gameCard(*detail, {*detail, *detail}, false);
                more.damage = records::DamageProfile::compute(
                    *detail, [](int) { return records::DamageProfile::BaseStats{}; }, {});
                // One row has both numbers and one has neither, so both forms of a row get drawn.
                more.runes = std::vector<records::RuneOutcomes::Row>{
                    {8112, QStringLiteral("Damage dealt: 1234"), 1234.4, 1200.0},
                    {8139, QStringLiteral("Healing: 300"), std::nullopt, std::nullopt}};
                v.extras = more;
            }
            // Moved last, because the extras above still read it.
            v.detail = std::move(detail);
            v.failed = false;
        });
        update();
    }
    // The first shown item of that name.
    QQuickItem* shownItem(const char* name) {
        // The harness keeps its hidden views in the tree, so a name may also turn up in one of
        // those; they are passed over. Null when none is shown.
        for (QQuickItem* found : items(name))
            if (shown(found)) return found;
        return nullptr;
    }
    [[nodiscard]] std::optional<std::int64_t> openGame() {
        return model::test::MatchesPageSeam::view(model->matchesPage()).get().open;
    }

    tovlin::test::LogCapture logs;
    // Declared before the host, pieces and engine, so it is destroyed after them; `model` points
    // into it.
    model::test::ModelRig rig{model::test::ModelRigOptions{.withStore = false, .withClient = false}};
    model::TovlinModel* model = nullptr;
    std::unique_ptr<SnapshotHost> host;
    std::unique_ptr<NativePieces> pieces;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    // Destroyed before the engine by member order, yet the engine's handler writes to it, which is
    // why TearDown resets the engine itself.
    std::vector<std::string> qmlWarnings;

private:
    // Walks visual children depth first, a parent before its children, and takes hidden items too.
    // Siblings come in childItems() order, not by their place on screen.
    static void collect(QQuickItem* under, const QString& name, std::vector<QQuickItem*>& out) {
        if (!under) return;
        if (under->objectName() == name) out.push_back(under);
        for (QQuickItem* child : under->childItems()) collect(child, name, out);
    }
};

}  // namespace tovlin::ui::test
