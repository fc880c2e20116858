// The draft's build area on its own, in an offscreen window: which state it shows (the build's
// rows, the failure, the loading skeleton, the empty text), the full and compact forms by the
// room level, the apply bar's states, and the skill grid's ability icons.
#include "build_samples.h"
#include "qml_scene.h"

#include "ui/record_variant.h"
#include "view/view_state_draft.h"

#include <QColor>
#include <QQmlListReference>
#include <QTest>

#include <functional>
#include <vector>

namespace tovlin::ui {
namespace {

using test::sampleApply;
using test::sampleBuild;


view::Draft withBuild(std::optional<view::Apply> apply = sampleApply("idle")) {
    view::Draft draft;
    draft.build = sampleBuild();
    draft.head = view::PickHead{"Ahri", std::nullopt, {"Mid", "locked in"}};
    draft.apply = std::move(apply);
    return draft;
}

class BuildArea : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scene.load(R"(
            import QtQuick
            import Tovlin
            Item {
                id: root
                width: 700
                height: 1400
                property var calls: []
                QtObject {
                    id: fakePanel
                    property string expanded
                    function run(name, fields) { root.calls = root.calls.concat([name]); return "" }
                }
                Binding { target: Theme; property: "reduced"; value: true }
                DraftBuildArea { objectName: "area"; width: 560; panel: fakePanel }
            }
        )",
                               QStringLiteral("qrc:/tests/test.qml"), 700, 1400));
        area = scene.item(QStringLiteral("area"));
        ASSERT_TRUE(area);
    }
    void show(const view::Draft& draft, int level = 0, bool stacked = false) {
        area->setProperty("level", level);
        area->setProperty("stacked", stacked);
        area->setProperty("draft", RecordConverter(pool).convert(draft, QStringLiteral("d")));
        scene.render();
    }
    bool visible(const char* name) { return shown(findItem(area, QString::fromLatin1(name))); }
    std::vector<QQuickItem*> all(const char* name) {
        std::vector<QQuickItem*> out;
        const std::function<void(QQuickItem*)> visit = [&](QQuickItem* i) {
            if (i->objectName() == QLatin1String(name) && i->isVisible()) out.push_back(i);
            for (QQuickItem* child : i->childItems()) visit(child);
        };
        visit(area);
        return out;
    }

    model::test::ModelRig rig{model::test::ModelRigOptions{.withStore = false, .withClient = false}};
    QObject poolOwner;
    ListPool pool{&poolOwner};
    test::QmlScene scene{rig.model(), rig.dir.file(QStringLiteral("Icons"))};
    QQuickItem* area = nullptr;
};

// One state below the header, by precedence: the build, the failure (even while loading again),
// the loading skeleton, the empty text.
TEST_F(BuildArea, ShowsOneStateBelowTheHeader) {
    struct Case {
        const char* what;
        std::function<view::Draft()> draft;
        bool rows, failure, retry;
        std::size_t skeletons;
        bool empty;
    };
    const std::vector<Case> cases{
        {"build", [] { return withBuild(); }, true, false, false, 0, false},
        {"failure",
         [] {
             view::Draft d;
             d.pending = view::Line{"OP.GG did not answer.", view::Tint::alert, {}, {}};
             return d;
         },
         false, true, true, 0, false},
        {"failure while loading again",
         [] {
             view::Draft d;
             d.pending = view::Line{"OP.GG did not answer.", view::Tint::alert, {}, "Loading from OP.GG…"};
             d.loading = false;
             return d;
         },
         false, true, false, 0, false},
        {"loading",
         [] {
             view::Draft d;
             d.pending = view::Line{"Loading from OP.GG…", view::Tint::haze, {}, {}};
             d.loading = true;
             d.head = view::PickHead{"Ahri", std::nullopt, {"Mid"}};
             return d;
         },
         false, false, false, 4, false},
        {"empty",
         [] {
             view::Draft d;
             d.pending = view::Line{"Hover a champion in the client…", view::Tint::haze, {}, {}};
             return d;
         },
         false, false, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        show(c.draft());
        EXPECT_EQ(visible("buildAreaRunes"), c.rows);
        EXPECT_EQ(visible("buildAreaSpells"), c.rows);
        EXPECT_EQ(visible("applyBar"), c.rows);
        EXPECT_EQ(visible("buildLoadingState"), c.failure);
        EXPECT_EQ(visible("loadRetry"), c.retry);
        EXPECT_EQ(all("buildSkeleton").size(), c.skeletons);
        EXPECT_EQ(visible("buildPending"), c.empty);
        EXPECT_TRUE(visible("fullBuild"));
    }
    // The header names the champion while its build loads; with no pick the link stands alone.
    show(cases[3].draft());
    EXPECT_TRUE(visible("buildChampion"));
    show(cases[4].draft());
    EXPECT_FALSE(visible("buildChampion"));
    // The champion is the pick's: a build without a pick names none either.
    view::Draft unpicked = withBuild();
    unpicked.head.reset();
    show(unpicked);
    EXPECT_TRUE(visible("buildAreaRunes"));
    EXPECT_FALSE(visible("buildChampion"));
    EXPECT_TRUE(visible("fullBuild"));
}

// The skeleton's rows stand for the runes, spells, skill order and items at the room level.
TEST_F(BuildArea, TheSkeletonFollowsTheRoomLevel) {
    view::Draft d;
    d.pending = view::Line{"Loading from OP.GG…", view::Tint::haze, {}, {}};
    d.loading = true;
    const std::vector<std::pair<int, std::vector<double>>> cases{
        {0, {200, 66, 180, 250}}, {1, {110, 66, 180, 250}}, {2, {110, 66, 180, 130}}, {3, {110, 66, 80, 130}}};
    for (const auto& [level, heights] : cases) {
        SCOPED_TRACE(level);
        show(d, level);
        std::vector<double> seen;
        for (QQuickItem* s : all("buildSkeleton")) {
            seen.push_back(s->height());
            EXPECT_EQ(s->width(), area->width());
        }
        EXPECT_EQ(seen, heights);
    }
}

// The rows' forms by the room level: full runes only at 0, the grid down to 2, the full items
// (with boots) at 0 and 1.
TEST_F(BuildArea, TheRowsTakeTheirFormFromTheRoomLevel) {
    struct Case {
        int level;
        bool fullRunes, grid, fullItems;
    };
    for (const Case& c : std::vector<Case>{{0, true, true, true}, {1, false, true, true}, {2, false, true, false}, {3, false, false, false}}) {
        SCOPED_TRACE(c.level);
        show(withBuild(), c.level);
        EXPECT_EQ(visible("keystoneEntry"), c.fullRunes);
        EXPECT_EQ(visible("runeIcons"), !c.fullRunes);
        EXPECT_EQ(visible("runeNames"), !c.fullRunes);
        EXPECT_EQ(visible("skillGrid"), c.grid);
        EXPECT_TRUE(visible("skillStartLine"));
        EXPECT_TRUE(visible("skillMaxLine"));
        EXPECT_EQ(visible("coreCaption"), c.fullItems);
        EXPECT_EQ(visible("bootsEntry"), c.fullItems);
        EXPECT_EQ(visible("compactCoreRow"), !c.fullItems);
    }
    show(withBuild(), 1);
    EXPECT_EQ(findItem(area, QStringLiteral("runeNames"))->property("text").toString(),
              QStringLiteral("Domination · Sorcery · Adaptive Force · Adaptive Force · Health"));
}

// The first summoner spell carries "D", every later one "F"; an empty max order drops the skill
// group, and a build with only boots keeps the items group; without starters no "Start" row.
TEST_F(BuildArea, SpellKeysAndTheGroupsThatDropOut) {
    show(withBuild());
    QStringList keys;
    const std::function<void(QQuickItem*)> visit = [&](QQuickItem* i) {
        if (i->objectName() == QLatin1String("describedEntry") && i->isVisible()) {
            QQuickItem* key = findItem(i, QStringLiteral("describedKey"));
            if (key && key->isVisible()) keys << key->property("text").toString();
        }
        for (QQuickItem* child : i->childItems()) visit(child);
    };
    visit(findItem(area, QStringLiteral("buildAreaSpells")));
    EXPECT_EQ(keys, (QStringList{QStringLiteral("D"), QStringLiteral("F"), QStringLiteral("F")}));

    view::Draft d = withBuild();
    d.build->skillMax.clear();
    d.build->starter.clear();
    d.build->core.clear();
    show(d, 2);
    EXPECT_FALSE(visible("buildAreaSkills"));
    EXPECT_TRUE(visible("buildAreaItems"));  // the boots alone keep the group
    EXPECT_FALSE(visible("compactStarterRow"));
    d.build->boots.reset();
    show(d, 0);
    EXPECT_FALSE(visible("buildAreaItems"));
    EXPECT_TRUE(visible("buildAreaSpells"));
}

// The apply bar ends the rows in its states: the applied line under a secondary Apply, the
// rune-page limit under the tick boxes without Apply, or in the bar's place where the area is
// stacked; no bar without an apply record (outside champion select).
TEST_F(BuildArea, TheApplyBarShowsItsStates) {
    struct Case {
        const char* state;
        bool stacked;
        bool primary, secondary, appliedLine, notice, limitRows, checks;
    };
    const std::vector<Case> cases{
        {"idle", false, true, false, false, false, false, true},
        {"applied", false, false, true, true, false, false, true},
        {"pagesFull", false, false, false, false, true, false, true},
        {"pagesFull", true, false, false, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + (c.stacked ? ", stacked" : ""));
        show(withBuild(sampleApply(c.state)), 0, c.stacked);
        EXPECT_EQ(visible("applyPrimary"), c.primary);
        EXPECT_EQ(visible("applySecondary"), c.secondary);
        EXPECT_EQ(visible("appliedLine"), c.appliedLine);
        EXPECT_EQ(visible("pagesFullText"), c.notice);
        EXPECT_EQ(visible("pagesFullRowText"), c.limitRows);
        EXPECT_EQ(visible("applyRow"), c.checks);
        EXPECT_EQ(visible("overwriteButton"), c.limitRows || c.notice);
        if (c.checks && c.primary) {
            // The row's Apply at its natural size, centred in its 160-wide frame.
            QQuickItem* frame = findItem(findItem(area, QStringLiteral("applyRow")), QStringLiteral("applyButton"));
            QQuickItem* face = findItem(frame, QStringLiteral("applyPrimary"));
            ASSERT_TRUE(frame && face);
            const auto middle = [](const QQuickItem* i) { return i->mapToScene(QPointF(i->width() / 2, 0)).x(); };
            EXPECT_NEAR(frame->width(), 160, 0.5);
            EXPECT_LT(face->width(), 160);
            EXPECT_NEAR(middle(face), middle(frame), 0.5);
        }
    }
    show(withBuild(std::nullopt));
    EXPECT_FALSE(visible("applyBar"));
    EXPECT_TRUE(visible("buildAreaItems"));
}

// A known ability with an icon heads its grid row with that icon; an unknown one, or a cell
// under 16, shows the key letter. Every known ability keeps a card the keyboard can open; an
// unknown one has none.
TEST_F(BuildArea, TheGridHeadsItsRowsWithTheAbilities) {
    view::Draft d = withBuild();
    d.abilities["Q"] = test::sampleItem("Orb of Deception", "https://example.test/q.png");
    d.abilities["W"] = test::sampleItem("Fox-Fire");  // no icon
    show(d);
    const auto focusableCard = [&](const char* name) {
        QQuickItem* card = findItem(area, QString::fromLatin1(name));
        return shown(card) && card->activeFocusOnTab();
    };
    EXPECT_TRUE(visible("abilityIcon.Q"));
    EXPECT_FALSE(visible("abilityIcon.W"));
    EXPECT_FALSE(visible("abilityIcon.E"));
    EXPECT_TRUE(focusableCard("abilityCard.Q")) << "over the icon";
    EXPECT_TRUE(focusableCard("abilityCard.W")) << "over the letter";
    EXPECT_FALSE(visible("abilityCard.E"));
    EXPECT_EQ(findItem(findItem(area, QStringLiteral("abilityIcon.Q")), QStringLiteral("frame"))->property("radius").toDouble(), 0.0)
        << "square corners";
    area->setWidth(100);  // the cells shrink under 16
    scene.render();
    EXPECT_FALSE(visible("abilityIcon.Q"));
    EXPECT_TRUE(focusableCard("abilityCard.Q")) << "the letter keeps the card";
}

// The caption's "locked in" turns green only while the pick is locked.
TEST_F(BuildArea, TheCaptionsLockedInIsGreenWhileLocked) {
    ASSERT_TRUE(scene.load(R"(
            import QtQuick
            import Tovlin
            Item {
                width: 700
                height: 1400
                Binding {
                    target: Texts
                    property: "shell"
                    value: ({ labels: { indexOf: (key) => key === "build.locked" ? 0 : -1, get: (i) => ({ title: "locked in" }) } })
                }
                DraftBuildArea { objectName: "area"; width: 560 }
            }
        )",
                           QStringLiteral("qrc:/tests/test2.qml"), 700, 1400));
    area = scene.item(QStringLiteral("area"));
    ASSERT_TRUE(area);
    for (const bool locked : {false, true}) {
        SCOPED_TRACE(locked);
        area->setProperty("locked", locked);
        show(withBuild(std::nullopt));
        const std::vector<QQuickItem*> parts = all("captionPart");
        ASSERT_EQ(parts.size(), 2U);
        EXPECT_EQ(parts[1]->property("text").toString(), QStringLiteral(" · locked in"));
        EXPECT_EQ(parts[1]->property("color").value<QColor>() == parts[0]->property("color").value<QColor>(), !locked);
    }
}

// The rows come in one after another when the build arrives: each fades in rising 6 after 30 ms
// more than the row before; under reduced motion they only fade, at once. A build that changes
// while shown, and one that goes, start no entrance.
TEST_F(BuildArea, TheRowsComeInOneAfterAnother) {
    const char* rows[] = {"buildAreaRunes", "buildAreaSpells", "buildAreaSkills", "buildAreaItems"};
    const auto entrance = [&](const char* row) -> QObject* {
        QQuickItem* item = findItem(area, QString::fromLatin1(row));
        if (!item) return nullptr;
        QQmlListReference transforms(item, "transform");
        return transforms.count() == 1 ? transforms.at(0) : nullptr;
    };
    const auto anyRunning = [&] {
        for (const char* row : rows)
            if (entrance(row)->property("running").toBool()) return true;
        return false;
    };
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        show(view::Draft{});
        for (int i = 0; i < 4; ++i) {
            QObject* e = entrance(rows[i]);
            ASSERT_TRUE(e) << rows[i];
            e->setProperty("reduced", reduced);
            EXPECT_EQ(e->property("delay").toInt(), reduced ? 0 : 30 * i) << rows[i];
            EXPECT_EQ(e->property("offset").toDouble(), reduced ? 0.0 : 6.0) << rows[i];
        }
        show(withBuild());
        for (const char* row : rows) EXPECT_TRUE(entrance(row)->property("running").toBool()) << row;
        ASSERT_TRUE(QTest::qWaitFor([&] { return !anyRunning(); }));
        for (const char* row : rows) {
            QQuickItem* item = findItem(area, QString::fromLatin1(row));
            EXPECT_TRUE(shown(item)) << row;
            EXPECT_EQ(item->opacity(), 1.0) << row;
            EXPECT_EQ(entrance(row)->property("y").toDouble(), 0.0) << row;
        }
        view::Draft other = withBuild();
        other.build->champion = "Zed";
        show(other);
        EXPECT_FALSE(anyRunning());
        show(view::Draft{});
        EXPECT_FALSE(anyRunning());
    }
}

}  // namespace
}  // namespace tovlin::ui
