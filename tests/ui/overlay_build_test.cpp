// The overlay's build card on its own, in an offscreen window: the start rows before the third
// point, the core items with their marks once the build is followed, and the lane matchup.
#include "qml_scene.h"

#include "ui/record_variant.h"

namespace tovlin::ui {
namespace {

view::Item item(const char* name) {
    view::Item i;
    i.name = name;
    return i;
}

class OverlayBuild : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scene.load(R"(
            import QtQuick
            import Tovlin
            Item {
                width: 400
                height: 900
                BuildCardContent { objectName: "card" }
            }
        )",
                               QStringLiteral("qrc:/tests/test.qml"), 400, 900));
        card = scene.item(QStringLiteral("card"));
        ASSERT_TRUE(card);
    }
    // A game in the lead state `lead` with three core items, the second held, the third next.
    view::Game game(const char* lead) {
        view::Game g;
        g.champion = view::Champ{103, "Ahri", {}};
        view::Skills skills;
        skills.lead = lead;
        view::Order order;
        order.loading = "Loading · your first points";
        order.start = {{"Q", "plan"}, {"W", "plan"}, {"E", "plan"}};
        order.maxShort = "Max";
        skills.order = order;
        g.skills = skills;
        view::Items items;
        items.title = "Items";
        items.starter = {item("Doran's Ring"), item("Health Potion")};
        items.core = {{item("Luden's"), false, false}, {item("Shadowflame"), true, false}, {item("Zhonya's"), false, true}};
        items.next = "Next item: Zhonya's";
        g.items = items;
        return g;
    }
    void show(const view::Game& g) {
        card->setProperty("game", RecordConverter(pool).convert(g, QStringLiteral("g")));
        scene.render();
    }
    int shownCount(const char* name) {
        int n = 0;
        std::function<void(QQuickItem*)> visit = [&](QQuickItem* under) {
            for (QQuickItem* child : under->childItems()) {
                if (child->objectName() == QLatin1String(name) && shown(child)) ++n;
                visit(child);
            }
        };
        visit(card);
        return n;
    }
    bool visible(const char* name) { return shown(findItem(card, QString::fromLatin1(name))); }
    QString text(const char* name) { return findItem(card, QString::fromLatin1(name))->property("text").toString(); }

    model::test::ModelRig rig{model::test::ModelRigOptions{.withStore = false, .withClient = false}};
    QObject poolOwner;
    ListPool pool{&poolOwner};
    test::QmlScene scene{rig.model(), rig.dir.file(QStringLiteral("Icons"))};
    QQuickItem* card = nullptr;
};

// Before the third point the card plans the start: the loading line (while loading), the start
// keys and the starting items with their names; no core items yet.
TEST_F(OverlayBuild, TheStartRowsBeforeTheThirdPoint) {
    struct Case {
        const char* lead;
        bool loading;
    };
    for (const Case& k : {Case{"loading", true}, Case{"plan", false}, Case{"start", false}}) {
        show(game(k.lead));
        EXPECT_EQ(visible("overlayLoading"), k.loading) << k.lead;
        EXPECT_TRUE(visible("overlayStartLine")) << k.lead;
        EXPECT_TRUE(visible("overlayStarter")) << k.lead;
        EXPECT_EQ(shownCount("overlayStarterName"), 2) << k.lead;
        EXPECT_FALSE(visible("overlayItemsTitle")) << k.lead;
        EXPECT_FALSE(visible("overlayCoreItems")) << k.lead;
        EXPECT_FALSE(visible("overlayNextItem")) << k.lead;
    }
    EXPECT_EQ(text("overlayLoading"), QStringLiteral("Loading · your first points"));
}

// Following the build: the upper-cased title, a mark between cells (none before the first),
// the held item checked and the next one outlined; no start rows.
TEST_F(OverlayBuild, TheCoreItemsCarryTheirMarks) {
    show(game("next"));
    EXPECT_TRUE(visible("overlayItemsTitle"));
    EXPECT_EQ(text("overlayItemsTitle"), QStringLiteral("ITEMS"));
    EXPECT_EQ(shownCount("overlayItemMark"), 2);
    EXPECT_EQ(shownCount("overlayOwnedMark"), 1);
    // The check's bottom-right corner 3 beyond the icon's, right and down.
    QQuickItem* mark = findItem(card, QStringLiteral("overlayOwnedMark"));
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->x() + mark->width(), mark->parentItem()->width() + 3);
    EXPECT_EQ(mark->y() + mark->height(), mark->parentItem()->height() + 3);
    EXPECT_EQ(shownCount("overlayNextOutline"), 1);
    EXPECT_TRUE(visible("overlayNextItem"));
    EXPECT_FALSE(visible("overlayStartLine"));
    EXPECT_FALSE(visible("overlayStarter"));
    EXPECT_FALSE(visible("overlayLoading"));
}

// The header's detail is the card's own line (level, then position), not the panel's.
TEST_F(OverlayBuild, TheHeaderShowsTheCardCaption) {
    view::Game g = game("next");
    g.caption = "Mid · level 13";
    g.cardCaption = "level 13 · Mid";
    show(g);
    EXPECT_EQ(text("overlayDetail"), QStringLiteral("level 13 · Mid"));
}

// The matchup block shows only with the lane advantage: the rule, the upper-cased title and
// the verdict in its side's colour.
TEST_F(OverlayBuild, TheMatchupShowsWithTheLaneAdvantage) {
    view::Game g = game("next");
    view::Matchup matchup;
    matchup.title = "Matchup vs Zed";
    g.matchup = matchup;
    show(g);
    EXPECT_FALSE(visible("overlayMatchupRule"));
    EXPECT_FALSE(visible("overlayMatchup"));
    EXPECT_FALSE(visible("overlayAdvantage"));

    g.matchup->facts = {{"Lane advantage", "Zed", view::Tint::alert}, {"Solo kills", "You", view::Tint::signal}};
    show(g);
    EXPECT_TRUE(visible("overlayMatchupRule"));
    EXPECT_EQ(text("overlayMatchup"), QStringLiteral("MATCHUP VS ZED"));
    QQuickItem* advantage = findItem(card, QStringLiteral("overlayAdvantage"));
    ASSERT_TRUE(shown(advantage));
    EXPECT_EQ(advantage->property("value").toString(), QStringLiteral("Zed"));
    EXPECT_EQ(advantage->property("valueColor").value<QColor>(), QColor::fromRgb(255, 107, 122));
}

// The settings' switches take their rows away, from the live card and from the layout mode's
// sample alike: skills the start keys and the lead rows, items the starting and core items and
// the next-item line, matchup the rule, the title and the verdict; the header always stays.
TEST_F(OverlayBuild, TheSwitchesTakeTheirRowsAway) {
    view::Game g = game("next");
    g.skills->next = "Next level: W";
    view::Matchup matchup;
    matchup.title = "Matchup vs Zed";
    matchup.facts = {{"Lane advantage", "Zed", view::Tint::alert}};
    g.matchup = matchup;
    const QVariantMap sample{{QStringLiteral("icon"), QString()},
                             {QStringLiteral("name"), QStringLiteral("Ahri")},
                             {QStringLiteral("detail"), QStringLiteral("Level 11 · Mid")},
                             {QStringLiteral("max"), QStringList{QStringLiteral("Q")}},
                             {QStringLiteral("levelUp"), QStringLiteral("R")},
                             {QStringLiteral("levelUpText"), QStringLiteral("Level up R")},
                             {QStringLiteral("then"), QStringLiteral("then Q")},
                             {QStringLiteral("itemsTitle"), QStringLiteral("ITEMS")},
                             {QStringLiteral("items"), QVariantList{QVariantMap{{QStringLiteral("name"), QStringLiteral("Luden's")}}}},
                             {QStringLiteral("next"), QStringLiteral("Next item: Luden's")},
                             {QStringLiteral("matchup"), QStringLiteral("MATCHUP VS ZED")}};
    struct Case {
        bool skills, items, matchup;
    };
    for (const bool sampled : {false, true}) {
        card->setProperty("sample", QVariant(sample));
        card->setProperty("layout", sampled);
        for (const Case& k : {Case{true, true, true}, Case{false, true, true}, Case{true, false, true},
                              Case{true, true, false}, Case{false, false, false}}) {
            card->setProperty("showSkills", k.skills);
            card->setProperty("showItems", k.items);
            card->setProperty("showMatchup", k.matchup);
            show(g);
            const std::string at = std::string(sampled ? "sample " : "live ") + (k.skills ? "S" : "-") +
                                   (k.items ? "I" : "-") + (k.matchup ? "M" : "-");
            EXPECT_EQ(visible("overlayLead"), k.skills) << at;
            EXPECT_EQ(visible("overlayItemsTitle"), k.items) << at;
            EXPECT_EQ(visible("overlayCoreItems"), k.items) << at;
            EXPECT_EQ(visible("overlayNextItem"), k.items) << at;
            EXPECT_EQ(visible("overlayMatchupRule"), k.matchup) << at;
            EXPECT_EQ(visible("overlayMatchup"), k.matchup) << at;
            EXPECT_EQ(visible("overlayAdvantage"), k.matchup && !sampled) << at;
            EXPECT_GT(card->height(), 0) << at;
        }
    }
    // Before the third point: the start keys go with the skills, the starting items with the items.
    card->setProperty("layout", false);
    for (const Case& k : {Case{false, true, true}, Case{true, false, true}}) {
        card->setProperty("showSkills", k.skills);
        card->setProperty("showItems", k.items);
        show(game("plan"));
        EXPECT_EQ(visible("overlayStartLine"), k.skills) << k.skills;
        EXPECT_EQ(visible("overlayStarter"), k.items) << k.items;
    }
}

}  // namespace
}  // namespace tovlin::ui
