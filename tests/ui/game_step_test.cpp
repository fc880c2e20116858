// The panel's game step over a rig's model with the League client stand-in: the item rows with
// their owned and next marks, the starting items before the third point, the runes' size by
// width, the parts row of the next item against the gold in hand, and the notice bar's Retry
// going through the host's checks as the shell's own input does.
#include "frame_fixture.h"

#include "ui/game_layout.h"

#include "model/champ_select_seam.h"
#include "model/client_connection_seam.h"
#include "model/live_game_seam.h"
#include "model/navigation.h"
#include "model/static_data_seam.h"
#include "opgg/matchup.h"
#include "support/coro_test.h"

#include <QAccessible>
#include <QColor>
#include <QSignalSpy>

#include <functional>

namespace tovlin::ui {
namespace {

using Player = records::LiveClient::Player;

league::Build lichBuild() {
    league::Build build;
    build.champion = QStringLiteral("Ahri");
    build.position = QStringLiteral("mid");
    build.coreItemIds = {6655, 3020};
    build.bootsId = 3020;
    build.starterItemIds = {1056};
    build.skillOrder = {QStringLiteral("Q"), QStringLiteral("W"), QStringLiteral("E"), QStringLiteral("Q")};
    build.skillMasteries = {QStringLiteral("Q"), QStringLiteral("E"), QStringLiteral("W")};
    return build;
}

std::shared_ptr<gamedata::GameData> partsData(const gamedata::GameData& from) {
    auto data = std::make_shared<gamedata::GameData>(from);
    data->champions[103] = gamedata::GameData::Champion{QStringLiteral("Ahri"), QStringLiteral("Ahri"), QStringLiteral("Ahri"), {}, {}};
    const std::vector<std::pair<int, int>> prices{{6655, 2900}, {3802, 1250}, {1026, 850},
                                                  {1052, 435},  {3020, 1100}, {1056, 400}};
    for (const auto& [id, price] : prices) {
        data->items[id] = gamedata::Described{QStringLiteral("Item %1").arg(id), {}, {}, price};
        data->itemPrices[id] = price;
    }
    data->runes[8112] = gamedata::Described{QStringLiteral("Electrocute"), {}, {}, {}};
    data->spells[4] = gamedata::Described{QStringLiteral("Flash"), {}, {}, {}};
    data->spells[14] = gamedata::Described{QStringLiteral("Ignite"), {}, {}, {}};
    data->itemParts[6655] = {3802, 1026};
    data->itemParts[3802] = {1052};
    return data;
}

class GameStep : public ::testing::Test {
protected:
    void SetUp() override {
        model = &rig.model();
        model::test::clientOf(*model) = *model->connection().discover()();
        model::test::runningOf(*model).set(true);
        model::test::setGameData(*model, partsData(model->gameData()));
        model::test::phaseOf(*model).set(model::phases::inProgress);
        rig.setPhase(model::phases::inProgress);
        model::Match& m = match();
        m.unsupported.set(false);
        const client::MyPick pick{103, QStringLiteral("mid"), 4, 14, true};
        m.pick.set(pick);
        m.buildPick = pick;
        m.build.set(lichBuild());
        m.meta.set(lichBuild());
        model->navigation().setManualStep(view::Step::game);
        records::ActivePlayer active;
        active.level = 6;
        active.skills = {{QStringLiteral("Q"), 3}, {QStringLiteral("W"), 1}, {QStringLiteral("E"), 1}, {QStringLiteral("R"), 1}};
        model::test::LiveGameSeam::active(model->liveGame()).set(active);
        hold({1026}, 1250);

        host = std::make_unique<SnapshotHost>(model);
        gamedata::Fetch fetch = [](QUrl) -> QCoro::Task<http::Reply> { co_return http::Reply{404, {}, {}}; };
        pieces = std::make_unique<NativePieces>(
            *model, std::make_shared<ChampionArt>(std::move(fetch), DiskCache(rig.dir.file(QStringLiteral("Icons")))), nullptr);
        loaded = loadMainWindow(*host, *pieces);
        ASSERT_TRUE(loaded.window);
        loaded.window->resize(900, 900);
        loaded.window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(loaded.window));
        update();
    }
    void TearDown() override {
        match().buildTask.cancel();
        loaded.engine.reset();
        pieces.reset();
        host.reset();
        tovlin::test::drainEvents();
        for (const std::string& line : logs.startingWith("qml: ")) ADD_FAILURE() << line;
    }
    // The own player holding `items`, with `gold` in hand.
    void hold(const std::vector<std::int64_t>& items, double gold) {
        Player me;
        me.championName = QStringLiteral("Ahri");
        me.position = QStringLiteral("MIDDLE");
        me.team = QStringLiteral("ORDER");
        std::vector<Player::Item> held;
        for (std::size_t i = 0; i < items.size(); ++i) held.push_back(Player::Item{items[i], {}, static_cast<std::int64_t>(i)});
        if (!held.empty()) me.items = std::move(held);
        model::test::LiveGameSeam::me(model->liveGame()).set(me);
        model::test::LiveGameSeam::players(model->liveGame()).set({me});
        model::test::LiveGameSeam::gold(model->liveGame()).set(gold);
    }
    void update() {
        QCoreApplication::processEvents();
        host->apply(shell::viewState(*model));
        (void)loaded.window->grabWindow();
    }
    QQuickItem* item(const char* name) { return findItem(loaded.window->contentItem(), QString::fromLatin1(name)); }
    // The parts' cells in order.
    std::vector<QQuickItem*> parts() {
        std::vector<QQuickItem*> out;
        QQuickItem* row = item("itemParts");
        if (!row) return out;
        for (QQuickItem* child : row->childItems())
            if (child->objectName() == QLatin1String("itemPart")) out.push_back(child);
        return out;
    }
    void click(QQuickItem* target) {
        ASSERT_TRUE(target);
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(loaded.window, Qt::LeftButton, {}, centre.toPoint());
    }
    model::Match& match() { return model::test::editMatch(*model); }
    // The item rows in order.
    std::vector<QQuickItem*> rows() {
        std::vector<QQuickItem*> out;
        collect(item("coreItems"), QStringLiteral("coreItem"), out);
        return out;
    }
    static void collect(QQuickItem* under, const QString& name, std::vector<QQuickItem*>& out) {
        if (!under) return;
        for (QQuickItem* child : under->childItems()) {
            if (child->objectName() == name) out.push_back(child);
            else collect(child, name, out);
        }
    }
    // The player's skill points, `points` spent of `level`.
    void spend(int level, int points) {
        records::ActivePlayer active;
        active.level = level;
        const std::vector<QString> keys{QStringLiteral("Q"), QStringLiteral("W"), QStringLiteral("E"), QStringLiteral("R")};
        for (int i = 0; i < 4; ++i) active.skills[keys[std::size_t(i)]] = points / 4 + (i < points % 4 ? 1 : 0);
        model::test::LiveGameSeam::active(model->liveGame()).set(active);
    }

    tovlin::test::LogCapture logs;
    model::test::ModelRig rig;
    model::TovlinModel* model = nullptr;
    std::unique_ptr<SnapshotHost> host;
    std::unique_ptr<NativePieces> pieces;
    LoadedWindow loaded;
};

// The rows: the next item's name in lavender and its icon outlined; an owned one faded, its
// name grey, the badge on and "owned" spoken; the boots row last and never outlined, even while
// the next item is the same pair of boots among the core items; the note names the next item
// in lavender.
TEST_F(GameStep, TheItemRowsMarkOwnedAndNextItems) {
    const QColor lavender(185, 166, 255), grey(179, 173, 196), text(243, 239, 250);
    struct Row {
        const char* name;
        bool owned;
        bool next;
    };
    struct Case {
        const char* what;
        std::vector<std::int64_t> held;
        std::vector<Row> rows;
        const char* next;
    };
    const std::vector<Case> cases{
        {"only a part held", {1026}, {{"Item 6655", false, true}, {"Item 3020", false, false}, {"Item 3020", false, false}}, "Item 6655"},
        {"the first item held", {6655}, {{"Item 6655", true, false}, {"Item 3020", false, true}, {"Item 3020", false, false}}, "Item 3020"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hold(c.held, 0);
        update();
        QTest::qWait(500);  // the badge's entrance
        ASSERT_EQ(item("itemColumn")->property("form").toString(), QStringLiteral("rows"));
        const std::vector<QQuickItem*> found = rows();
        ASSERT_EQ(found.size(), c.rows.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            SCOPED_TRACE(i);
            const Row& want = c.rows[i];
            QQuickItem* name = findItem(found[i], QStringLiteral("coreItemName"));
            ASSERT_TRUE(name);
            EXPECT_EQ(name->property("text").toString(), QString::fromLatin1(want.name));
            EXPECT_EQ(name->property("color").value<QColor>(), want.owned ? grey : want.next ? lavender : text);
            EXPECT_EQ(shown(findItem(found[i], QStringLiteral("nextOutline"))), want.next);
            QQuickItem* badge = findItem(found[i], QStringLiteral("ownedBadge"));
            EXPECT_EQ(shown(badge), want.owned);
            if (want.owned) {
                // Its bottom-right corner 3 beyond the icon's, right and down.
                const QQuickItem* icon = badge->parentItem();
                EXPECT_EQ(badge->x() + badge->width(), icon->width() + 3);
                EXPECT_EQ(badge->y() + badge->height(), icon->height() + 3);
            }
            EXPECT_EQ(found[i]->height(), 30);
            const QString spoken = QString::fromLatin1(want.name) + (want.owned ? QStringLiteral(", owned") : QString());
            QAccessibleInterface* spokenBy = QAccessible::queryAccessibleInterface(found[i]);
            ASSERT_TRUE(spokenBy);
            EXPECT_EQ(spokenBy->text(QAccessible::Name), spoken);
        }
        QQuickItem* note = item("nextItemText");
        ASSERT_TRUE(shown(note));
        EXPECT_TRUE(note->property("text").toString().contains(QStringLiteral("<font color=\"#b9a6ff\">") + QString::fromLatin1(c.next) + QStringLiteral("</font>")))
            << note->property("text").toString().toStdString();
    }
}

// The starting items show as named cells, 84 wide, only until the third skill point is spent.
TEST_F(GameStep, StartingItemsShowOnlyBeforeTheThirdPoint) {
    for (const auto& [points, wanted] : std::vector<std::pair<int, bool>>{{2, true}, {3, false}}) {
        SCOPED_TRACE(points);
        spend(6, points);
        update();
        ASSERT_TRUE(item("starterItems"));
        EXPECT_EQ(shown(item("starterItems")), wanted);
        if (!wanted) continue;
        std::vector<QQuickItem*> cells;
        collect(item("starterItems"), QStringLiteral("starterItem"), cells);
        ASSERT_EQ(cells.size(), 1u);
        EXPECT_EQ(cells[0]->width(), 84);
        QQuickItem* name = findItem(cells[0], QStringLiteral("starterName"));
        ASSERT_TRUE(name);
        EXPECT_EQ(name->property("text").toString(), QStringLiteral("Item 1056"));
    }
}

// The runes are 26 in the three-column width class and 22 narrower and wider; the skill grid's
// cell comes from the game layout, and in four columns (no lane pairs beside them) from the
// build step's column widths.
TEST_F(GameStep, TheRunesAndTheSkillCellFollowTheWidth) {
    model::test::LiveGameSeam::players(model->liveGame()).set({});
    struct Case {
        int width;
        int columns;
        int runes;
    };
    for (const Case& c : {Case{900, 2, 22}, Case{1200, 3, 26}, Case{2300, 4, 22}}) {
        SCOPED_TRACE(c.width);
        loaded.window->resize(c.width, 900);
        update();
        QQuickItem* step = item("gameStep");
        ASSERT_EQ(step->property("columns").toInt(), c.columns);
        QQuickItem* runes = item("gameRuneRows");
        ASSERT_TRUE(runes) << step->property("content").toString().toStdString();
        EXPECT_EQ(runes->property("iconSize").toInt(), c.runes);
        const double panel = step->property("panelWidth").toDouble();
        const int cell = c.columns == 4 ? game_layout::columnWidths(panel).rows : game_layout::gameLayout(false, panel).cellSize;
        ASSERT_TRUE(item("skillColumn"));
        EXPECT_EQ(item("skillColumn")->property("cellSize").toInt(), cell);
        if (c.columns == 4) {
            EXPECT_GT(cell, 18) << "not the grid's own default";
        }
    }
}

// The runes and the summoner spells stand on two cards, one after the other: "Runes" in lavender
// over the full rune rows, the keystone named; "Summoner spells" over the spells, each named after
// its key, "D" for the first and "F" for the later ones.
TEST_F(GameStep, TheRunesAndTheSpellsStandOnTheirOwnCards) {
    league::Build build = lichBuild();
    build.perkIds = {8112, 8126, 8138, 8135, 8233, 8237, 5008, 5008, 5001};
    build.spellIds = {4, 14};
    match().build.set(build);
    update();
    QQuickItem* runes = item("gameRunesCard");
    QQuickItem* spells = item("gameSpellsCard");
    ASSERT_TRUE(runes && runes->isVisible() && spells && spells->isVisible());
    EXPECT_GT(spells->mapToScene(QPointF(0, 0)).y(), runes->mapToScene(QPointF(0, runes->height())).y());
    const auto title = [](QQuickItem* card) { return findItem(card, QStringLiteral("cardSectionTitle")); };
    ASSERT_TRUE(title(runes) && title(spells));
    EXPECT_EQ(title(runes)->property("text").toString(), QStringLiteral("RUNES"));
    EXPECT_EQ(title(runes)->property("color").value<QColor>().rgb(), qRgb(185, 166, 255));
    EXPECT_EQ(title(spells)->property("text").toString(), QStringLiteral("SUMMONER SPELLS"));
    EXPECT_EQ(title(spells)->property("color").value<QColor>().rgb(), qRgb(179, 173, 196));
    QQuickItem* keystone = findItem(runes, QStringLiteral("keystoneEntry"));
    ASSERT_TRUE(keystone && keystone->isVisible());
    EXPECT_EQ(keystone->property("name").toString(), QStringLiteral("Electrocute"));
    EXPECT_FALSE(findItem(runes, QStringLiteral("runeIcons"))->isVisible()) << "the full form";

    std::vector<QString> keys;
    std::vector<QString> names;
    const std::function<void(QQuickItem*)> walk = [&](QQuickItem* under) {
        if (under->objectName() == QLatin1String("describedKey") && under->isVisible())
            keys.push_back(under->property("text").toString());
        if (under->objectName() == QLatin1String("describedEntry") && under->isVisible())
            names.push_back(under->parentItem()->property("name").toString());
        for (QQuickItem* child : under->childItems()) walk(child);
    };
    walk(spells);
    EXPECT_EQ(keys, (std::vector<QString>{QStringLiteral("D"), QStringLiteral("F")}));
    EXPECT_EQ(names, (std::vector<QString>{QStringLiteral("Flash"), QStringLiteral("Ignite")}));
}

// Before the third point the skill column shows the start line with the game's steps: the
// spent one dimmed, the one to level now on its accent cap and named when read out.
TEST_F(GameStep, TheStartLineMarksTheStepToLevelNow) {
    records::ActivePlayer active;
    active.level = 2;
    active.skills = {{QStringLiteral("Q"), 1}, {QStringLiteral("W"), 0}, {QStringLiteral("E"), 0}, {QStringLiteral("R"), 0}};
    model::test::LiveGameSeam::active(model->liveGame()).set(active);
    update();
    QQuickItem* line = item("skillStartLine");
    ASSERT_TRUE(line && line->isVisible());
    EXPECT_EQ(line->property("spoken").toString(), QStringLiteral("Start: Q › W › E. Level up: W"));
    std::vector<QString> keys;
    std::vector<QString> now;
    const std::function<void(QQuickItem*)> walk = [&](QQuickItem* under) {
        if (under->objectName() == QLatin1String("skillStartKey") && under->isVisible())
            keys.push_back(under->property("text").toString());
        if (under->objectName() == QLatin1String("skillStartNow") && under->isVisible())
            now.push_back(under->childItems().at(0)->property("text").toString());
        for (QQuickItem* child : under->childItems()) walk(child);
    };
    walk(line);
    EXPECT_EQ(keys, (std::vector<QString>{QStringLiteral("Q"), QStringLiteral("E")}));
    EXPECT_EQ(now, std::vector<QString>{QStringLiteral("W")});
}

// A held part is faded with a tick; a missing one shows its cost, green once the gold in hand
// covers it and grey while it does not.
TEST_F(GameStep, ThePartsRowMarksHeldAndMissingParts) {
    struct Case {
        const char* what;
        double gold;
        bool affordable;
    };
    for (const Case& c : {Case{"gold covers the cost", 1250.0, true}, Case{"one gold short", 1249.0, false}}) {
        SCOPED_TRACE(c.what);
        hold({1026}, c.gold);
        update();
        ASSERT_TRUE(shown(item("gameStep")));
        const std::vector<QQuickItem*> cells = parts();
        ASSERT_EQ(cells.size(), 2u);
        QQuickItem* cost = findItem(cells[0], QStringLiteral("partCost"));
        ASSERT_TRUE(cost);
        EXPECT_EQ(cost->property("text").toString(), QStringLiteral("1,250"));
        EXPECT_EQ(cost->property("color").value<QColor>(), c.affordable ? QColor(91, 208, 138) : QColor(179, 173, 196));
        EXPECT_FALSE(findItem(cells[0], QStringLiteral("partHeld")));
        QQuickItem* held = findItem(cells[1], QStringLiteral("partHeld"));
        ASSERT_TRUE(held) << "the held part has its tick";
        EXPECT_FALSE(findItem(cells[1], QStringLiteral("partCost")));
        EXPECT_DOUBLE_EQ(findItem(cells[1], QStringLiteral("item.Item 1026"))->opacity(), 0.4);
        EXPECT_DOUBLE_EQ(findItem(cells[0], QStringLiteral("item.Item 3802"))->opacity(), 1.0);
    }

    // Holding the next item itself moves on to the boots, which have no parts: no row.
    hold({6655}, 0);
    update();
    EXPECT_TRUE(parts().empty());
    EXPECT_FALSE(shown(item("itemParts")));
}

// While the build shown is a stand-in, the notice bar offers Retry: it runs the build's load
// again through the host; once the stand-in is gone the host refuses it as the shell would.
TEST_F(GameStep, TheNoticesRetryGoesThroughTheHost) {
    EXPECT_FALSE(shown(item("gameNotice")));
    league::Build stale = lichBuild();
    stale.fromRiot = true;
    match().meta.set(stale);
    update();
    ASSERT_TRUE(shown(item("gameNotice")));
    QQuickItem* retry = findItem(item("gameNotice"), QStringLiteral("warningRetry"));
    ASSERT_TRUE(shown(retry));
    EXPECT_FALSE(shown(item("gameNoticeText")));

    QSignalSpy refused(host.get(), &SnapshotHost::refused);
    click(retry);
    EXPECT_TRUE(refused.isEmpty());
    EXPECT_TRUE(match().buildTask.isRunning()) << "the build loads again";
    match().buildTask.cancel();

    // The view still offers Retry when the model no longer does: the host refuses.
    match().meta.set(lichBuild());
    click(retry);
    ASSERT_EQ(refused.size(), 1);
    EXPECT_EQ(refused.first().first().toString(), QStringLiteral("retry: not offered now"));
    EXPECT_FALSE(match().buildTask.isRunning());

    // A game reached without champion select: the plain note, no Retry.
    match().startedInGame.set(true);
    update();
    ASSERT_TRUE(shown(item("gameNotice")));
    EXPECT_FALSE(shown(findItem(item("gameNotice"), QStringLiteral("warningRetry"))));
    EXPECT_TRUE(shown(item("gameNoticeText")));
}

// In the game the guide's tip is a button: cut to three lines (two on a narrow panel), a chevron after it, a click
// opening it whole in a popover; the tips against the opponent open in a popover as well.
TEST_F(GameStep, TheGuideTipOpensInAPopover) {
    model::Match& m = match();
    m.counterTarget.set(QStringLiteral("Zed"));
    m.laneOpponent.set(238);
    opgg::Matchup guide;
    guide.advantage = opgg::Matchup::Side::me;
    guide.playStyle = QStringLiteral("aggressive");
    guide.tip = QStringLiteral("Stay behind your minions until level six, then look for his energy to run out before "
                               "you trade, and keep your charm for the moment he dashes in with his shadow.");
    m.matchup.set(guide);
    m.enemyTips.set({QStringLiteral("Dodge the shuriken"), QStringLiteral("Hold Flash for his ultimate")});
    update();
    QQuickItem* tip = item("matchupTip");
    ASSERT_TRUE(tip && tip->isVisible());
    EXPECT_TRUE(item("matchupTipChevron")->isVisible());
    QQuickItem* text = item("matchupTipText");
    EXPECT_EQ(text->property("maximumLineCount").toInt(), 2) << "two lines on a narrow panel";
    loaded.window->resize(1400, 900);
    update();
    EXPECT_EQ(item("matchupTipText")->property("maximumLineCount").toInt(), 3);
    loaded.window->resize(900, 900);
    update();
    tip = item("matchupTip");
    ASSERT_TRUE(tip && tip->isVisible());
    QObject* popover = tip->findChild<QObject*>(QStringLiteral("matchupTipPopover"));
    ASSERT_TRUE(popover);
    EXPECT_FALSE(popover->property("visible").toBool());
    click(tip);
    EXPECT_TRUE(QTest::qWaitFor([&] { return popover->property("visible").toBool(); }));

    QQuickItem* header = item("enemyTipsHeader");
    ASSERT_TRUE(header && header->isVisible());
    QObject* tips = header->findChild<QObject*>(QStringLiteral("enemyTipsPopover"));
    ASSERT_TRUE(tips);
    click(header);
    EXPECT_TRUE(QTest::qWaitFor([&] { return tips->property("visible").toBool(); }));
}

// The matchup's pop-overs open beside their row and stay inside their card from top to bottom
// (moved up from a row at its foot), so they cover nothing under it: the matchup card among the
// columns, the build card's frame beside the players.
TEST_F(GameStep, TheMatchupPopoversStayInsideTheirCard) {
    model::Match& m = match();
    m.counterTarget.set(QStringLiteral("Zed"));
    m.laneOpponent.set(238);
    opgg::Matchup guide;
    guide.advantage = opgg::Matchup::Side::me;
    guide.tip = QStringLiteral("Stay behind your minions until level six, then look for his energy to run out.");
    m.matchup.set(guide);
    m.enemyTips.set({QStringLiteral("Dodge the shuriken"), QStringLiteral("Hold Flash for his ultimate"),
                     QStringLiteral("Trade when his shadow is down"), QStringLiteral("Play safe at six")});
    m.botOpponent.set(model::Match::BotOpponent{
        22, QStringLiteral("adc"),
        {QStringLiteral("Her arrow stuns from afar."), QStringLiteral("Dodge the volley."),
         QStringLiteral("She has no dash: catch her out of position."), QStringLiteral("Her slows fall off late.")}});
    const auto box = [](QQuickItem* i) { return i->mapRectToScene(QRectF(0, 0, i->width(), i->height())); };
    struct Case {
        const char* row;
        const char* popover;
        double gap;
    };
    for (const auto& [width, bounds] : {std::pair{900, "matchupBlock"}, std::pair{1600, "gameBuildCard"}}) {
        SCOPED_TRACE(width);
        loaded.window->resize(width, 900);
        update();
        ASSERT_TRUE(shown(item(bounds)));
        for (const Case& c : {Case{"matchupTip", "matchupTipPopover", 8}, Case{"enemyTipsHeader", "enemyTipsPopover", 10},
                              Case{"botOpponentRow", "botTipsPopover", 8}}) {
            SCOPED_TRACE(c.popover);
            QQuickItem* row = item(c.row);
            ASSERT_TRUE(shown(row));
            QObject* popover = row->findChild<QObject*>(QString::fromLatin1(c.popover));
            ASSERT_TRUE(popover);
            click(row);
            ASSERT_TRUE(QTest::qWaitFor([&] { return popover->property("opened").toBool(); }));
            update();
            auto* ground = popover->property("background").value<QQuickItem*>();
            ASSERT_TRUE(ground);
            const QRectF pop = box(ground);
            const QRectF card = box(item(bounds));
            const QRectF at = box(row);
            // Where the window has room after the row; else the window moves it in.
            if (at.right() + c.gap + pop.width() <= loaded.window->width() - 8) {
                EXPECT_NEAR(pop.left(), at.right() + c.gap, 0.5);
            }
            ASSERT_LE(pop.height(), card.height());
            EXPECT_GE(pop.top(), card.top() - 0.5);
            EXPECT_LE(pop.bottom(), card.bottom() + 0.5);
            EXPECT_LT(pop.top(), at.bottom()) << "beside its row";
            EXPECT_GT(pop.bottom(), at.top()) << "beside its row";
            QMetaObject::invokeMethod(popover, "close");
            ASSERT_TRUE(QTest::qWaitFor([&] { return !popover->property("visible").toBool(); }));
            QTest::qWait(350);  // past the closing press's guard
        }
    }
}

}  // namespace
}  // namespace tovlin::ui
