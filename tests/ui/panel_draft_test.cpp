// The champion-select step in the main window over a hand-made draft record: the arrangement
// and middle columns by the panel's size, the meta rows by its height, the click rule of the
// suggestion rows, Return in the search field, the swap buttons and the failure line, and no
// QML warning on the way.
#include "build_samples.h"
#include "draft_samples.h"
#include "ui/frame_fixture.h"
#include "ui/motion_curves.h"
#include "ui/rounded_picture.h"

#include <QAccessible>
#include <QColor>
#include <QCursor>
#include <QEasingCurve>
#include <QFont>
#include <QImage>
#include <QQuickItemGrabResult>
#include <QQmlContext>
#include <QQmlListReference>
#include <QQmlProperty>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>

#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <iostream>
#include <optional>
#include <vector>

// Qt's table of object hooks (QtCore).
extern quintptr Q_CORE_EXPORT qtHookData[];

namespace tovlin::ui {
namespace {

view::Row row(std::int64_t id, const char* name) {
    view::Row r;
    r.id = id;
    r.name = name;
    r.detail = "52.0%";
    r.help = std::string("Select ") + name;
    return r;
}

// A row with the lane's statistics and no detail of its own.
view::Row rated(std::int64_t id, const char* name, const char* tone = "positive") {
    view::Row r = row(id, name);
    r.detail.clear();
    r.rate = "52.3%";
    r.tone = tone;
    r.pick = "12% pick rate";
    r.share = "12%";
    r.winRate = 0.523;
    r.pickRate = 0.12;
    return r;
}

using test::sampleSeat;

view::Draft sampleDraft() {
    view::Draft d;
    d.title = "You're picking \u00b7 Mid";
    d.side = "Blue side \u00b7 your team picks first";
    d.pickTurn = true;
    d.ours.title = "Your team";
    d.ours.slots = {sampleSeat(1, "Not picked yet", true, 1), sampleSeat(2, "Not picked yet", false, 2)};
    d.theirs.title = "Enemy team";
    d.theirs.slots = {sampleSeat(6, "Not picked yet", false, 3)};
    d.pick.title = "Your pick \u00b7 Mid";
    d.pick.status = {"Selected in the client: Ahri. One click locks it in.", view::Tint::lumen, {}, {}};
    d.pick.clickable = true;
    d.pick.selected = 103;
    d.pick.rows = {row(103, "Ahri"), row(238, "Zed"), row(1, "Annie")};
    d.pick.rows[2].dim = true;
    view::Editor search;
    search.placeholder = "Search a champion";
    search.label = "Search";
    d.pick.search = search;
    d.meta.title = "Strong right now";
    d.meta.lane = "mid";
    for (int i = 0; i < 8; ++i) d.meta.rows.push_back(row(500 + i, "Meta"));
    view::Scaling scaling;
    scaling.title = "Scaling";
    scaling.phases = {{"early", -2}, {"mid", 0}, {"late", 2}};
    scaling.legend = {"early", "mid", "late"};
    scaling.help = "From the champions' win rates";
    d.ours.scaling = scaling;
    d.scaling = view::ScalingCard{scaling, std::nullopt, std::nullopt};
    view::Build build;
    build.champion = "Ahri";
    build.caption = {"Mid", "no. 1 on your list"};
    build.keystone.name = "Electrocute";
    build.spells = {{"Flash", "", std::nullopt, std::nullopt, std::nullopt}, {"Ignite", "", std::nullopt, std::nullopt, std::nullopt}};
    build.skillStart = {"Q", "W", "E"};
    build.skillMax = {"Q", "W", "E"};
    for (const char* level : {"Q", "W", "E", "Q", "Q", "R", "Q", "W", "Q", "W", "R", "W", "W", "E", "E", "R", "E", "E"})
        build.levels.push_back(level);
    d.build = build;
    return d;
}

// A label line of the team column: one styled text that wraps as a whole, the label bold in the
// text colour, then two spaces and the note in the secondary colour; read out as plain words.
void expectLabelLine(QQuickItem* line, const QString& label, const QString& note) {
    ASSERT_TRUE(line);
    EXPECT_EQ(line->property("textFormat").toInt(), 4);  // styled
    EXPECT_EQ(line->property("wrapMode").toInt(), 4);   // wraps where it can
    EXPECT_EQ(line->property("text").toString(), QStringLiteral("<b><font color=\"#f3effa\">") + label.toHtmlEscaped() +
                                                     QStringLiteral("</font></b>\u00a0 ") + note.toHtmlEscaped());
    EXPECT_EQ(line->property("color").value<QColor>().rgb(), qRgb(179, 173, 196));
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(line);
    ASSERT_TRUE(spoken);
    EXPECT_EQ(spoken->text(QAccessible::Name), label + QStringLiteral("  ") + note);
}

class DraftStep : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        if (HasFatalFailure()) return;
        draft = sampleDraft();
        showDraft();
    }
    void showDraft() {
        view::ViewState state = stepState("draft");
        state.draft = draft;
        show(state);
    }
    // The model's state with the client running on `step`, without the lobby and home parts.
    view::ViewState stepState(const char* step) {
        view::ViewState state = shell::viewState(*model);
        state.shell.client = true;
        state.shell.step = step;
        state.shell.noData.reset();
        state.lobby.reset();
        state.home.reset();
        return state;
    }
    // The window sized so the panel is `width` × about `height` (the rail comes and goes).
    void panelSize(int width, int height) {
        loaded.window->setHeight(height);
        resize(width);
        QQuickItem* panel = item("panelView");
        ASSERT_TRUE(panel);
        if (panel->width() != width) resize(2 * width - static_cast<int>(panel->width()));
        ASSERT_EQ(panel->width(), width);
        showDraft();
    }
    int visibleMetaRows() {
        int n = 0;
        visit(loaded.window->contentItem(), [&](QQuickItem* i) {
            if (i->objectName() == QStringLiteral("metaRow") && visibleAll(i)) ++n;
        });
        return n;
    }
    int visibleCount(const char* name) {
        int n = 0;
        visit(loaded.window->contentItem(), [&](QQuickItem* i) {
            if (i->objectName() == QLatin1String(name) && visibleAll(i)) ++n;
        });
        return n;
    }
    // The label of the shown meta section's lane segment.
    QString laneLabel(const char* lane) {
        QString label;
        visit(loaded.window->contentItem(), [&](QQuickItem* i) {
            if (!label.isEmpty() || i->objectName() != QStringLiteral("draftMeta") || !i->isVisible()) return;
            visit(i, [&](QQuickItem* segment) {
                if (segment->objectName() != QLatin1String("lane.") + QLatin1String(lane)) return;
                for (QQuickItem* child : segment->childItems())
                    if (label.isEmpty()) label = child->property("text").toString();
            });
        });
        return label;
    }
    static bool visibleAll(QQuickItem* i) { return i && i->isVisible(); }
    // The layer of the panel's ground that holds the art of `url`.
    static QQuickItem* artLayer(QQuickItem* back, const std::string& url) {
        for (const char* name : {"artLayer0", "artLayer1"}) {
            QQuickItem* layer = findItem(back, QString::fromLatin1(name));
            if (layer && layer->property("url").toUrl() == QUrl(QString::fromStdString(url))) return layer;
        }
        return nullptr;
    }
    // A layer with no address and neither of its pictures kept.
    static bool holdsNothing(QQuickItem* layer) {
        if (!layer->property("url").toUrl().isEmpty()) return false;
        for (const char* name : {"art", "topArtPicture"})
            if (!qobject_cast<RoundedPicture*>(findItem(layer, QString::fromLatin1(name)))->image().isNull()) return false;
        return true;
    }
    static void visit(QQuickItem* under, const std::function<void(QQuickItem*)>& f) {
        if (!under) return;
        f(under);
        for (QQuickItem* child : under->childItems()) visit(child, f);
    }
    QStringList refusals(const QSignalSpy& spy) {
        QStringList out;
        for (const QList<QVariant>& call : spy) out << call.at(0).toString();
        return out;
    }

    view::Draft draft;
};

TEST_F(DraftStep, TheArrangementAndTheMiddleFollowThePanelsSize) {
    enum class Rows { none, compact, list };
    struct Case {
        const char* what;
        int width, height;
        bool banPhase, locked, noPick;
        const char* arrangement;
        const char* middle;
        bool buildColumn;
        int metaRows;
        // The meta rows' form and whether the lane picker says "Jgl" and "Sup".
        Rows rows;
        bool shortLanes;
    };
    const std::vector<Case> cases{
        {"narrow", 1000, 1100, false, false, false, "narrowDraftColumn", nullptr, false, 8, Rows::list, false},
        {"no pick yet: the draft column and the build column", 1400, 1100, false, false, true, "draftColumn", nullptr, true, 8, Rows::list, false},
        {"medium, tall: the matchup and 6 rows under the pick", 1400, 1100, false, false, false, "draftWideBody", "draftMiddle.pickNarrow", false, 6, Rows::compact, true},
        {"medium, low: no meta", 1400, 700, false, false, false, "draftWideBody", "draftMiddle.pickNarrow", false, 0, Rows::none, false},
        {"medium, locked: the build in the middle", 1400, 1100, false, true, false, "draftWideBody", "draftMiddle.pickLocked", false, 0, Rows::none, false},
        {"wide: the build column", 1900, 1100, false, false, false, "draftWideBody", "draftMiddle.pickClassTwo", true, 6, Rows::compact, true},
        {"widest: the third block with 8 rows", 2300, 1100, false, false, false, "draftWideBody", "draftMiddle.pickWide", true, 8, Rows::compact, true},
        {"widest in the ban phase", 2300, 1100, true, false, false, "draftWideBody", "draftMiddle.banWide", true, 8, Rows::list, true},
        {"ban phase, medium: meta beside the pool", 1400, 850, true, false, false, "draftWideBody", "draftMiddle.ban", false, 3, Rows::list, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        draft.banPhase = c.banPhase;
        draft.pickTurn = !c.banPhase && !c.noPick;
        draft.ours.slots[0].locked = c.locked;
        draft.ours.slots[0].champion = c.locked ? 103 : 0;
        draft.ours.slots[0].place = c.noPick ? std::nullopt : std::optional<std::int64_t>(1);
        panelSize(c.width, c.height);
        for (const char* name : {"narrowDraftColumn", "draftWideBody", "draftColumn"})
            EXPECT_EQ(shown(item(name)), std::string(name) == c.arrangement) << name;
        // The header heads the wide body and the narrow column; the draft column has none.
        EXPECT_EQ(shown(item("draftHeader")), std::string(c.arrangement) != "draftColumn");
        if (c.middle) {
            EXPECT_TRUE(shown(item(c.middle))) << c.middle;
        }
        EXPECT_EQ(shown(item("draftBuildColumn")), c.buildColumn);
        EXPECT_EQ(visibleMetaRows(), c.metaRows);
        EXPECT_EQ(visibleCount("compactMetaRow"), c.rows == Rows::compact ? c.metaRows : 0);
        EXPECT_EQ(visibleCount("championListRow"), c.rows == Rows::list ? c.metaRows : 0);
        if (c.rows != Rows::none) {
            EXPECT_EQ(laneLabel("jungle"), QLatin1String(c.shortLanes ? "Jgl" : "Jungle"));
            EXPECT_EQ(laneLabel("support"), QLatin1String(c.shortLanes ? "Sup" : "Support"));
            EXPECT_EQ(laneLabel("mid"), QLatin1String("Mid"));
        }
        // The build area, with its skill grid, in the build column or in the middle once locked.
        EXPECT_EQ(shown(item("skillGrid")), c.buildColumn || c.locked);
    }
}

// In the middle width class the pick's build stands under the columns on a tall panel only
// until the pick locks in; then the middle column holds it, and it is not shown twice.
TEST_F(DraftStep, TheBuildUnderTheColumnsGoesOnceThePickLocksIn) {
    for (const bool locked : {false, true}) {
        SCOPED_TRACE(locked);
        draft.pickTurn = !locked;
        draft.ours.slots[0].locked = locked;
        draft.ours.slots[0].champion = locked ? 103 : 0;
        draft.ours.slots[0].place = 1;
        panelSize(1400, 1500);
        ASSERT_TRUE(shown(item("draftWideBody")));
        EXPECT_EQ(shown(item("draftMiddle.pickLocked")), locked);
        EXPECT_EQ(shown(item("draftBuildTitle")), !locked);
    }
}

// Counts the build cards made while it lives, from Qt's object hook: each card is named
// "compactBuildCard" as it is made (the shown one takes its own name after that).
class BuildCardsMade {
public:
    BuildCardsMade() {
        made = 0;
        chained = reinterpret_cast<AddObject>(qtHookData[addObjectHook]);
        qtHookData[addObjectHook] = reinterpret_cast<quintptr>(&countCard);
    }
    ~BuildCardsMade() { qtHookData[addObjectHook] = reinterpret_cast<quintptr>(chained); }
    BuildCardsMade(const BuildCardsMade&) = delete;
    BuildCardsMade& operator=(const BuildCardsMade&) = delete;
    [[nodiscard]] int count() const { return made; }

private:
    using AddObject = void (*)(QObject*);
    static constexpr int addObjectHook = 3;  // QHooks::AddQObject
    static void countCard(QObject* object) {
        QObject::connect(object, &QObject::objectNameChanged, [](const QString& name) {
            if (name == QLatin1String("compactBuildCard")) ++made;
        });
        if (chained) chained(object);
    }
    static inline std::atomic<int> made{0};
    static inline AddObject chained = nullptr;
};

// The build title under the columns takes its room once the columns are laid out: opening the
// step makes only the cards of the bands the settled room holds, none made for a moment and
// dropped, at a room for the row band, the compact band and the full one.
TEST_F(DraftStep, TheBuildTitleMakesOnlyTheCardsItsSettledRoomHolds) {
    for (const int height : {760, 900, 1500}) {
        SCOPED_TRACE(height);
        update();  // away from the draft
        ASSERT_TRUE(QTest::qWaitFor([&] { return !item("draftStep"); }, 2000));
        loaded.window->setHeight(height);
        resize(1400);
        if (QQuickItem* panel = item("panelView"); panel && panel->width() != 1400) resize(2 * 1400 - static_cast<int>(panel->width()));
        int cards = 0;
        {
            BuildCardsMade made;
            showDraft();
            (void)loaded.window->grabWindow();
            cards = made.count();
        }
        QQuickItem* title = item("draftBuildTitle");
        ASSERT_TRUE(title && title->isVisible());
        ASSERT_EQ(item("panelView")->width(), 1400);
        int kept = 0;
        std::function<void(QQuickItem*)> visit = [&](QQuickItem* under) {
            for (QQuickItem* child : under->childItems()) {
                const QString name = child->objectName();
                if (name == QLatin1String("compactBuildCard") || name == QLatin1String("buildTitleCard")) ++kept;
                visit(child);
            }
        };
        visit(title);
        EXPECT_GT(kept, 0);
        EXPECT_EQ(cards, kept) << "cards made and dropped while the step opened";
    }
}

// The tips against the lane opponent fold under their header by the stored setting in the
// draft column; in the matchup block of a low panel they open in a popover instead, and the
// setting stays as it was.
// The draft's matchup shows the pick's bar with whose rate it is on one line; a matchup with the
// opponent's header, read as one element, rings his icon in red, and the sentence of the rate
// against him wraps as one text with the rate bold in its tone.
TEST_F(DraftStep, TheMatchupShowsThePicksBarOrTheOpponentsHeader) {
    view::Matchup matchup;
    matchup.title = "Matchup vs Zed";
    matchup.tipsTitle = "Tips against Zed (1)";
    matchup.tips = {"Buy Zhonya's."};
    view::Matchup::Versus bar;
    bar.ours.name = "Ahri";
    bar.theirs.name = "Zed";
    bar.winRate = 0.45;
    bar.ourRate = "45.0%";
    bar.theirRate = "55.0%";
    bar.tone = "negative";
    bar.line = "Ahri's win rate against them \u00b7 1,200 games";
    matchup.bar = bar;
    draft.matchup = matchup;
    draft.pickTurn = false;
    draft.ours.slots[0].place.reset();
    panelSize(1400, 1100);
    ASSERT_TRUE(shown(item("ownMatchupBar")));
    QQuickItem* own = item("ownMatchupLine");
    EXPECT_EQ(own->property("text").toString(), QStringLiteral("Ahri's win rate against them \u00b7 1,200 games"));
    EXPECT_EQ(own->property("maximumLineCount").toInt(), 1) << "one line under the bar";
    EXPECT_FALSE(shown(item("opponentHeader")));

    draft.matchup->bar.reset();
    draft.matchup->opponent = view::Champ{238, "Zed", std::nullopt};
    draft.matchup->caption = "your likely lane opponent";
    draft.matchup->against = "Win rate against them <&>: 45.0% \u00b7 1,200 games, 45.0% of them ranked";
    draft.matchup->againstRate = "45.0%";
    draft.matchup->tone = "negative";
    showDraft();
    EXPECT_FALSE(shown(item("ownMatchupBar")));
    QQuickItem* header = item("opponentHeader");
    ASSERT_TRUE(shown(header));
    EXPECT_TRUE(shown(item("opponentRing")));
    // The header is read as one element: the name and the caption.
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(header);
    ASSERT_TRUE(spoken);
    EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("Zed, your likely lane opponent"));
    EXPECT_EQ(spoken->childCount(), 0);
    // The sentence is one text wrapping as a whole, escaped, its first percent bold in the tone.
    QQuickItem* against = item("matchupAgainst");
    ASSERT_TRUE(shown(against));
    EXPECT_EQ(against->property("textFormat").toInt(), 4);
    EXPECT_EQ(against->property("text").toString(),
              QStringLiteral("Win rate against them &lt;&amp;&gt;: <b><font color=\"#ff6b7a\">45.0%</font></b>"
                             " \u00b7 1,200 games, 45.0% of them ranked"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(against)->text(QAccessible::Name),
              QStringLiteral("Win rate against them <&>: 45.0% \u00b7 1,200 games, 45.0% of them ranked"));
    EXPECT_GT(against->property("lineCount").toInt(), 1);
    EXPECT_LE(against->width(), item("matchupBlock")->width());
}

TEST_F(DraftStep, TheEnemyTipsFoldByTheSettingOrOpenInAPopover) {
    view::Matchup matchup;
    matchup.title = "Matchup vs Zed";
    matchup.tipsTitle = "Tips against Zed (4)";
    matchup.tips = {"Buy Zhonya's.", "Ward the side brush.", "Trade when his shadow is down.", "Play safe at 6."};
    draft.matchup = matchup;
    view::Scout scout;
    scout.title = "Lobby scout";
    scout.averageLabel = "Team average";
    scout.together = "Ahri, Zed";
    scout.togetherLabel = "Played together";
    draft.ours.scout = scout;
    const auto bullets = [&] { return visibleCount("enemyTip"); };
    const auto popover = [&]() -> QObject* {
        QQuickItem* header = item("enemyTipsHeader");
        return header ? header->findChild<QObject*>(QStringLiteral("enemyTipsPopover")) : nullptr;
    };

    draft.pickTurn = false;
    draft.ours.slots[0].place.reset();
    panelSize(1400, 1100);
    ASSERT_TRUE(shown(item("draftColumn")));
    ASSERT_TRUE(shown(item("enemyTipsHeader")));
    EXPECT_EQ(bullets(), 0);
    click(item("enemyTipsHeader"));
    EXPECT_TRUE(model->settings().enemyTipsOpen());
    EXPECT_TRUE(QTest::qWaitFor([&] { return bullets() == 4; }));
    EXPECT_EQ(item("enemyTipsChevron")->rotation(), 180);
    click(item("enemyTipsHeader"));
    EXPECT_FALSE(model->settings().enemyTipsOpen());
    EXPECT_TRUE(QTest::qWaitFor([&] { return bullets() == 0; }));

    // Open in the setting, but the low matchup block shows no list: its tips are a popover.
    model->settings().setEnemyTipsOpen(true);
    draft.pickTurn = true;
    draft.ours.slots[0].place = 1;
    panelSize(1400, 800);
    ASSERT_TRUE(shown(item("draftMiddle.pickNarrow")));
    ASSERT_TRUE(shown(item("enemyTipsHeader")));
    EXPECT_EQ(bullets(), 0);
    ASSERT_TRUE(popover());
    EXPECT_FALSE(popover()->property("visible").toBool());
    click(item("enemyTipsHeader"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return popover()->property("opened").toBool(); }));
    EXPECT_TRUE(model->settings().enemyTipsOpen());
    // After the header's trailing edge, inside the matchup card (the header stands at its foot,
    // so the popover moves up), clear of the scout row under the card; the arrow at the header.
    const auto box = [](QQuickItem* i) { return i->mapRectToScene(QRectF(0, 0, i->width(), i->height())); };
    auto* ground = popover()->property("background").value<QQuickItem*>();
    ASSERT_TRUE(ground);
    QQuickItem* arrow = findItem(ground, QStringLiteral("enemyTipsPopoverArrow"));
    ASSERT_TRUE(arrow);
    const QRectF header = box(item("enemyTipsHeader"));
    const QRectF card = box(item("matchupBlock"));
    const QRectF pop = box(ground);
    EXPECT_NEAR(pop.left(), header.right() + 10, 0.5);
    EXPECT_LE(pop.bottom(), card.bottom() + 0.5);
    EXPECT_LT(pop.top(), header.top()) << "taller than the room under the header";
    if (pop.height() <= card.height()) {
        EXPECT_GE(pop.top(), card.top() - 0.5);
    }
    QQuickItem* scoutRow = item("scoutRow");
    ASSERT_TRUE(shown(scoutRow));
    EXPECT_FALSE(pop.intersects(box(scoutRow)));
    EXPECT_NEAR(box(arrow).center().y(), header.center().y(), 1.0);
    EXPECT_NEAR(box(arrow).center().x(), pop.left(), 0.5);
}

// The medium width names the bans after the team's title and shows them in a row below it;
// the other widths show the ban row in the title line. No bans, no name.
TEST_F(DraftStep, TheMediumWidthNamesTheBansBesideTheTitle) {
    draft.ours.bans = {{24, "Jax", std::nullopt}, {157, "Yasuo", std::nullopt}};
    struct Case {
        const char* what;
        int width;
        bool bans;
        const char* label;
    };
    for (const Case& c : std::vector<Case>{{"medium", 1400, true, "Bans"},
                                            {"medium, no bans", 1400, false, ""},
                                            {"wide", 1900, true, nullptr}}) {
        SCOPED_TRACE(c.what);
        if (!c.bans) draft.ours.bans.clear();
        panelSize(c.width, 1100);
        QQuickItem* ours = nullptr;
        visit(loaded.window->contentItem(), [&](QQuickItem* i) {
            if (!ours && i->objectName() == QStringLiteral("ourTeam") && shown(i)) ours = i;
        });
        ASSERT_TRUE(ours);
        QQuickItem* label = findItem(ours, QStringLiteral("bansLabel"));
        ASSERT_TRUE(label);
        EXPECT_EQ(shown(label), c.label != nullptr);
        if (c.label) {
            EXPECT_EQ(label->property("text").toString(), QString::fromUtf8(c.label));
        }
        QQuickItem* row = findItem(ours, QStringLiteral("ourBans"));
        EXPECT_EQ(row != nullptr && shown(row), c.bans);
    }
}

// Our team's make-up: the damage label bold in the text colour with its based-on note in the
// secondary one; a tag cut to one line in the medium class, its help text holding it whole; a
// tag of our team marked by its symbol; the lobby scout's labelled facts, the average only
// when known.
// The team column's faces: the damage and profile note lines and the enemy's frontline line in
// the subheadline face (11), tags in callout (12), the marks in the caption font (12); a tag's mark
// stands on its text's first baseline, a check's and a hint's is centred on the text.
TEST_F(DraftStep, TheTeamColumnsLinesAndMarksKeepTheirFaces) {
    const auto teamNamed = [this](const char* name) {
        QQuickItem* found = nullptr;
        visit(loaded.window->contentItem(), [&](QQuickItem* i) {
            if (!found && i->objectName() == QLatin1String(name) && shown(i)) found = i;
        });
        return found;
    };
    const auto pixels = [](QQuickItem* item) { return item->property("font").value<QFont>().pixelSize(); };
    const auto baseline = [](QQuickItem* item) { return item->mapToScene(QPointF(0, item->baselineOffset())).y(); };
    const auto centre = [](QQuickItem* item) { return item->mapToScene(QPointF(0, item->height() / 2)).y(); };
    const std::string wrapping = "Little crowd control: the team holds no one down for long, so a fed carry walks through";
    draft.ours.signals = true;
    draft.ours.facts = {{wrapping, view::Tint::mist, true, {}}, {"No frontline", view::Tint::mist, false, {}}};
    draft.ours.damage = view::Team::Damage{"Mostly magic damage", "based on 3/5 champions", "magic: 2 · physical: 1",
                                           2, 0, 1, "From the client's champion data."};
    draft.theirs.signals = false;
    draft.theirs.facts = {{"Frontline: Garen, Sion", view::Tint::haze, std::nullopt, {}}};
    draft.theirs.note = view::Team::Note{"Mostly physical damage", "based on 2/5 champions"};
    for (const int width : {1400, 1900}) {
        SCOPED_TRACE(width);
        panelSize(width, 1100);
        QQuickItem* ours = teamNamed("ourTeam");
        ASSERT_TRUE(ours);
        EXPECT_EQ(pixels(findItem(ours, QStringLiteral("damageLabel"))), 11);
        std::vector<QQuickItem*> facts;
        visit(ours, [&](QQuickItem* i) {
            if (i->objectName() == QStringLiteral("teamFact") && shown(i)) facts.push_back(i);
        });
        ASSERT_EQ(facts.size(), 2U);
        for (QQuickItem* fact : facts) {
            QQuickItem* mark = findItem(fact, QStringLiteral("teamFactMark"));
            QQuickItem* text = findItem(fact, QStringLiteral("teamFactText"));
            ASSERT_TRUE(mark && text && shown(mark));
            EXPECT_EQ(pixels(mark), 12) << "the mark in the caption font";
            EXPECT_EQ(pixels(text), 12) << "the tag in callout";
            EXPECT_NEAR(baseline(mark), baseline(text), 0.5) << "on the first text baseline";
        }
        QQuickItem* theirs = teamNamed("theirTeam");
        ASSERT_TRUE(theirs);
        QQuickItem* note = findItem(theirs, QStringLiteral("profileNote"));
        ASSERT_TRUE(shown(note));
        EXPECT_EQ(pixels(note), 11);
        QQuickItem* frontline = findItem(findItem(theirs, QStringLiteral("teamFact")), QStringLiteral("teamFactText"));
        ASSERT_TRUE(shown(frontline));
        EXPECT_EQ(frontline->property("text").toString(), QStringLiteral("Frontline: Garen, Sion"));
        EXPECT_EQ(pixels(frontline), 11);
        EXPECT_EQ(frontline->property("color").value<QColor>().rgb(), qRgb(179, 173, 196)) << "the secondary colour";
    }
    // Our checks and hints without signals: the mark in the caption font, centred on a wrapped text.
    draft.ours.signals = false;
    draft.ours.damage.reset();
    draft.ours.facts = {{wrapping + ", and every fight after it goes the same way", view::Tint::mist, false, {}}};
    panelSize(1400, 1100);
    QQuickItem* fact = nullptr;
    visit(teamNamed("ourTeam"), [&](QQuickItem* i) {
        if (!fact && i->objectName() == QStringLiteral("teamFact") && shown(i)) fact = i;
    });
    ASSERT_TRUE(fact);
    QQuickItem* mark = findItem(fact, QStringLiteral("teamFactMark"));
    QQuickItem* text = findItem(fact, QStringLiteral("teamFactText"));
    ASSERT_GT(text->property("lineCount").toInt(), 1);
    EXPECT_EQ(pixels(mark), 12);
    EXPECT_NEAR(centre(mark), centre(text), 0.5);
}

TEST_F(DraftStep, TheTeamCardShowsItsTagsDamageAndScoutFacts) {
    const std::string longTag =
        "Little crowd control: the team holds no one down for long, so a fed carry walks through every fight";
    draft.ours.signals = true;
    draft.ours.facts = {{longTag, view::Tint::mist, true, {}}, {"No frontline", view::Tint::mist, false, {}}};
    draft.ours.damage = view::Team::Damage{"Mostly magic damage", "based on 3/5 <champions>", "magic: 2 · physical: 1",
                                           2, 0, 1, "From the client's champion data."};
    view::Scout scout;
    scout.title = "Lobby scout";
    scout.averageLabel = "Team average";
    scout.together = "Ahri, Zed\nJax, Lux";
    scout.togetherLabel = "Played together";
    draft.ours.scout = scout;
    const auto shownOurs = [this] {
        QQuickItem* found = nullptr;
        visit(loaded.window->contentItem(), [&](QQuickItem* i) {
            if (!found && i->objectName() == QStringLiteral("ourTeam") && shown(i)) found = i;
        });
        return found;
    };
    panelSize(1400, 1100);
    QQuickItem* ours = shownOurs();
    ASSERT_TRUE(ours);

    // The label with its note, escaped: the note's "<" stays a character.
    QQuickItem* label = findItem(ours, QStringLiteral("damageLabel"));
    expectLabelLine(label, QStringLiteral("Mostly magic damage"), QStringLiteral("based on 3/5 <champions>"));
    // Too long for the column's one line: it wraps inside the column as one text.
    QQuickItem* split = findItem(ours, QStringLiteral("damageSplit"));
    ASSERT_TRUE(split);
    EXPECT_EQ(label->property("lineCount").toInt(), 2);
    EXPECT_LE(label->width(), split->width());
    QQuickItem* fact = findItem(ours, QStringLiteral("teamFact"));
    ASSERT_TRUE(fact);

    // The long tag: cut, and whole in its tip.
    QQuickItem* text = findItem(fact, QStringLiteral("teamFactText"));
    EXPECT_TRUE(text->property("truncated").toBool());
    QObject* tip = nullptr;
    for (QQuickItem* child : fact->childItems())
        if (child->property("wanted").isValid()) tip = child;
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->property("text").toString().toStdString(), longTag);

    // The scout's facts: no average line without an average, then one with it.
    auto facts = [&] {
        ours = shownOurs();
        QQuickItem* average = findItem(ours, QStringLiteral("scoutAverage"));
        QQuickItem* together = findItem(ours, QStringLiteral("scoutTogether"));
        return std::pair{average, together};
    };
    panelSize(1900, 1100);
    auto [average, together] = facts();
    ASSERT_TRUE(average && together);
    EXPECT_FALSE(shown(average));
    ASSERT_TRUE(shown(together));
    EXPECT_EQ(findItem(together, QStringLiteral("scoutFactLabel"))->property("text").toString(),
              QStringLiteral("Played together"));
    EXPECT_EQ(findItem(together, QStringLiteral("scoutFactValue"))->property("lineCount").toInt(), 2);
    draft.ours.scout->average = "Gold II (4 ranked)";
    showDraft();
    std::tie(average, together) = facts();
    ASSERT_TRUE(shown(average));
    EXPECT_EQ(findItem(average, QStringLiteral("scoutFactValue"))->property("text").toString(),
              QStringLiteral("Gold II (4 ranked)"));
}

// Without a pick action and off the pick turn, the draft column with the team's hints (the
// record's hints, not its tags, whatever their mark), each in the callout face with its triangle
// centred on it; on the pick turn the pick section shows without a hover.
TEST_F(DraftStep, TheDraftColumnShowsThePickSectionOnThePickTurn) {
    draft.ours.slots[0].place.reset();
    draft.ours.slots[0].placeText.reset();
    draft.pickTurn = false;
    draft.ours.signals = true;
    draft.ours.facts = {{"Short range", view::Tint::haze, false, {}}, {"Strong late", view::Tint::mist, true, {}}};
    panelSize(1400, 1000);
    EXPECT_TRUE(shown(item("draftColumn")));
    EXPECT_FALSE(shown(item("pickSection")));
    EXPECT_FALSE(shown(item("teamHintSection"))) << "a tag is no hint";
    const QString longHint = QStringLiteral(
        "No magic damage on your team: every enemy can stack armour and walk through the fights unharmed, one after another");
    draft.ours.hints = std::vector<std::string>{"No engage", longHint.toStdString()};
    showDraft();
    ASSERT_TRUE(shown(item("teamHintSection")));
    std::vector<QString> hints;
    std::vector<int> lines;
    visit(item("teamHintSection"), [&](QQuickItem* i) {
        if (i->objectName() != QStringLiteral("teamHint") || !visibleAll(i)) return;
        QQuickItem* text = findItem(i, QStringLiteral("teamHintText"));
        hints.push_back(text->property("text").toString());
        lines.push_back(text->property("lineCount").toInt());
        // In the callout face, the triangle centred on the text, the wrapped one's too.
        EXPECT_EQ(text->property("font").value<QFont>().pixelSize(), 12);
        QQuickItem* mark = findItem(i, QStringLiteral("teamHintMark"));
        ASSERT_TRUE(mark);
        EXPECT_NEAR(mark->y() + mark->height() / 2, text->y() + text->height() / 2, 0.5);
    });
    EXPECT_EQ(hints, (std::vector<QString>{QStringLiteral("No engage"), longHint}));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], 1);
    EXPECT_GT(lines[1], 1);
    draft.pickTurn = true;
    showDraft();
    EXPECT_TRUE(shown(item("draftWideBody")));
    EXPECT_TRUE(shown(item("pickSection")));
}

// The art behind the page by the page: the glow beside the pick and on the wide build step, the
// top crop there, in the game and on the lobby (an ARAM lobby too), brighter on the wide build
// step and with no line under it there and in the game. Once the splash has landed the layers show.
TEST_F(DraftStep, TheArtBehindThePageFollowsThePage) {
    const std::string splash = "https://art.test/Ahri_0.jpg";
    draft.ours.slots[0].splash = {splash};
    view::Build art;
    art.champion = "Ahri";
    art.art = {splash};
    struct Case {
        const char* what;
        std::function<void(view::ViewState&)> arrange;
        bool top, glow, line;
        double opacity;
    };
    const std::vector<Case> cases{
        {"the pick beside the draft", [](view::ViewState&) {}, true, true, true, 0.62},
        {"the draft column",
         [](view::ViewState& s) {
             s.draft->ours.slots[0].place.reset();
             s.draft->pickTurn = false;
         },
         false, false, true, 0.62},
        {"the wide build step",
         [&](view::ViewState& s) {
             s.shell.step = "build";
             s.build = view::BuildPage{};
             s.build->build = art;
         },
         true, true, false, 0.85},
        {"the game",
         [&](view::ViewState& s) {
             s.shell.step = "game";
             s.game = view::Game{};
             s.game->build = art;
         },
         true, false, false, 0.62},
        {"an ARAM lobby",
         [&](view::ViewState& s) {
             s.shell.step = "lobby";
             s.lobby = view::Lobby{};
             s.lobby->aram = true;
             s.lobby->build = art;
         },
         true, false, true, 0.62},
    };
    panelSize(1400, 1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view::ViewState state = shell::viewState(*model);
        state.shell.client = true;
        state.shell.step = "draft";
        state.shell.noData.reset();
        state.lobby.reset();
        state.home.reset();
        state.draft = draft;
        c.arrange(state);
        show(state);
        QQuickItem* back = item("panelArt");
        ASSERT_TRUE(back);
        EXPECT_EQ(back->property("topShown").toBool(), c.top);
        EXPECT_EQ(back->property("glowShown").toBool(), c.glow);
        EXPECT_EQ(back->property("line").toBool(), c.line);
        EXPECT_DOUBLE_EQ(back->property("topOpacity").toDouble(), c.opacity);
        EXPECT_EQ(back->property("url").toUrl(), QUrl(QString::fromStdString(splash)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return back->property("painted").toBool(); }));
        QQuickItem* layer = artLayer(back, splash);
        ASSERT_TRUE(layer);
        EXPECT_TRUE(QTest::qWaitFor([&] { return layer->opacity() == 1.0; }));
        EXPECT_EQ(shown(findItem(layer, QStringLiteral("topArtLine"))), c.top && c.line);
        // Both pictures are cut a third of the way down.
        EXPECT_DOUBLE_EQ(findItem(layer, QStringLiteral("topArtPicture"))->property("verticalGuide").toDouble(), 0.33);
        EXPECT_DOUBLE_EQ(findItem(layer, QStringLiteral("art"))->property("verticalGuide").toDouble(), 0.33);
    }
}

// One splash after another: the old one stays while the new one loads, then the two cross-fade
// (both part-way at once, not a cut); at rest the old layer has let go of its pictures. No art
// at all fades the last one out.
TEST_F(DraftStep, ANewSplashCrossFadesOverTheOld) {
    panelSize(1400, 1000);
    const std::string first = "https://art.test/Ahri_0.jpg";
    const std::string second = "https://art.test/Zed_0.jpg";
    draft.ours.slots[0].splash = {first};
    showDraft();
    QQuickItem* back = item("panelArt");
    ASSERT_TRUE(back);
    QQuickItem* old = artLayer(back, first);
    ASSERT_TRUE(old);
    ASSERT_TRUE(QTest::qWaitFor([&] { return old->opacity() == 1.0; }));

    draft.ours.slots[0].splash = {second};
    showDraft();
    QQuickItem* next = artLayer(back, second);
    ASSERT_TRUE(next);
    ASSERT_NE(next, old);
    const auto between = [](QQuickItem* i) { return i->opacity() > 0.0 && i->opacity() < 1.0; };
    EXPECT_TRUE(QTest::qWaitFor([&] { return between(old) && between(next); }, 2000)) << "a cross-fade";
    ASSERT_TRUE(QTest::qWaitFor([&] { return next->opacity() == 1.0 && old->opacity() == 0.0; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return holdsNothing(old); })) << "the old layer lets its pictures go";
    EXPECT_TRUE(back->property("painted").toBool());

    draft.ours.slots[0].splash.clear();
    showDraft();
    EXPECT_TRUE(QTest::qWaitFor([&] { return between(next); }, 2000)) << "a fade out";
    ASSERT_TRUE(QTest::qWaitFor([&] { return next->opacity() == 0.0; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return holdsNothing(old) && holdsNothing(next); }));
    EXPECT_FALSE(back->property("painted").toBool());
}

// Without a pick the build column stands 16 beside the draft column, top-aligned and at most
// 560 wide; on a narrow panel it stands 12 under it.
TEST_F(DraftStep, TheDraftColumnHasTheBuildColumnBesideIt) {
    draft.ours.slots[0].place.reset();
    draft.ours.slots[0].placeText.reset();
    draft.pickTurn = false;
    struct Case {
        int width;
        bool beside;
    };
    for (const Case c : {Case{1400, true}, Case{1100, true}, Case{1000, false}}) {
        SCOPED_TRACE(c.width);
        panelSize(c.width, 1000);
        QQuickItem* column = item("draftColumn");
        QQuickItem* build = findItem(item("draftColumns"), QStringLiteral("draftBuildColumn"));
        ASSERT_TRUE(shown(column) && shown(build));
        EXPECT_TRUE(shown(findItem(build, QStringLiteral("buildAreaRunes"))));
        const QRectF first = column->mapRectToScene(QRectF(0, 0, column->width(), column->height()));
        const QRectF second = build->mapRectToScene(QRectF(0, 0, build->width(), build->height()));
        const double room = item("draftStep")->width();
        EXPECT_EQ(first.width(), 360);
        if (c.beside) {
            EXPECT_EQ(second.left(), first.right() + 16);
            EXPECT_EQ(second.top(), first.top());
            EXPECT_EQ(second.width(), std::min(560.0, room - 376));
        } else {
            EXPECT_EQ(second.left(), first.left());
            EXPECT_EQ(second.top(), first.bottom() + 12);
            EXPECT_EQ(second.width(), std::min(560.0, room));
        }
    }
}

// A turn that ends and a new search text clear the hovered row; other changes keep it.
TEST_F(DraftStep, TheHoveredRowGoesWhenATurnEndsOrTheSearchChanges) {
    panelSize(1400, 1000);
    QQuickItem* step = item("draftStep");
    ASSERT_TRUE(step);
    view::Editor banSearch;
    banSearch.placeholder = "Search a champion to ban";
    struct Case {
        const char* what;
        std::function<void(view::Draft&)> change;
        bool cleared;
    };
    const std::vector<Case> cases{
        {"the pick turn ends", [](view::Draft& d) { d.pickTurn = false; }, true},
        {"the ban turn ends", [](view::Draft& d) { d.banTurn = false; }, true},
        {"the pick search changes", [](view::Draft& d) { d.pick.search->search = "ze"; }, true},
        {"the ban search changes", [](view::Draft& d) { d.ban->search->search = "ah"; }, true},
        {"another seat's caption changes", [](view::Draft& d) { d.ours.slots[1].name = "Jax"; }, false},
    };
    const view::Draft start = [&] {
        view::Draft d = draft;
        d.banTurn = true;
        d.ban.emplace();
        d.ban->title = "Ban suggestions";
        d.ban->search = banSearch;
        return d;
    }();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        draft = start;
        showDraft();
        step->setProperty("hoveredRow", QStringLiteral("pick|Zed"));
        c.change(draft);
        showDraft();
        const QVariant hovered = step->property("hoveredRow");
        EXPECT_EQ(hovered.isNull() || !hovered.isValid(), c.cleared) << hovered.toString().toStdString();
    }
}

// A tag cut short shows its whole text in a tip once the pointer has rested on it, and the tip
// goes when the pointer leaves.
TEST_F(DraftStep, ACutTagShowsItsWholeTextWhileThePointerRestsOnIt) {
    const std::string longTag =
        "Little crowd control: the team holds no one down for long, so a fed carry walks through every fight";
    draft.ours.signals = true;
    draft.ours.facts = {{longTag, view::Tint::mist, true, {}}};
    panelSize(1400, 1100);
    QQuickItem* fact = nullptr;
    visit(loaded.window->contentItem(), [&](QQuickItem* i) {
        if (!fact && i->objectName() == QStringLiteral("teamFact") && visibleAll(i)) fact = i;
    });
    ASSERT_TRUE(fact);
    ASSERT_TRUE(findItem(fact, QStringLiteral("teamFactText"))->property("truncated").toBool());
    const auto tip = [&]() -> QObject* {
        for (QObject* child : fact->findChildren<QObject*>())
            if (child->inherits("QQuickToolTip")) return child;
        return nullptr;
    };
    const QPoint centre = fact->mapToScene(QPointF(fact->width() / 2, fact->height() / 2)).toPoint();
    QTest::mouseMove(loaded.window, centre);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tip() && tip()->property("visible").toBool(); }));
    EXPECT_EQ(tip()->property("text").toString().toStdString(), longTag);
    auto* content = qvariant_cast<QQuickItem*>(tip()->property("contentItem"));
    ASSERT_TRUE(content);
    EXPECT_TRUE(content->isVisible());
    EXPECT_EQ(content->property("text").toString().toStdString(), longTag);
    QTest::mouseMove(loaded.window, QPoint(2, loaded.window->height() - 2));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tip()->property("visible").toBool(); }));
}

// The page goes back to its top on entering champion select, when a ban or pick turn starts and
// when the player's pick locks in; a turn that ends leaves it where it is.
TEST_F(DraftStep, ThePageGoesBackToItsTopAtTheDraftsMoments) {
    panelSize(1400, 700);
    QQuickItem* scroll = item("panelScroll");
    ASSERT_TRUE(scroll);
    const view::Draft calm = [this] {
        view::Draft d = draft;
        d.pickTurn = false;
        return d;
    }();
    const auto showIn = [this](const char* phase) {
        view::ViewState state = shell::viewState(*model);
        state.shell.client = true;
        state.shell.step = "draft";
        state.shell.phase = phase;
        state.shell.noData.reset();
        state.lobby.reset();
        state.home.reset();
        state.draft = draft;
        show(state);
    };
    struct Case {
        const char* what;
        const char* phaseBefore;
        std::function<void(view::Draft&)> before;
        std::function<void(view::Draft&)> change;
        bool top;
    };
    const std::vector<Case> cases{
        {"a pick turn starts", "ChampSelect", {}, [](view::Draft& d) { d.pickTurn = true; }, true},
        {"a ban turn starts", "ChampSelect", {}, [](view::Draft& d) { d.banTurn = true; }, true},
        {"the pick locks in", "ChampSelect", {}, [](view::Draft& d) { d.ours.slots[0].locked = true; }, true},
        {"champion select begins", "Lobby", {}, {}, true},
        {"a pick turn ends", "ChampSelect", [](view::Draft& d) { d.pickTurn = true; }, [](view::Draft& d) { d.pickTurn = false; }, false},
        {"another seat locks in", "ChampSelect", {}, [](view::Draft& d) { d.ours.slots[1].locked = true; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        draft = calm;
        if (c.before) c.before(draft);
        showIn(c.phaseBefore);
        scroll->setProperty("contentY", 200.0);
        if (c.change) c.change(draft);
        showIn("ChampSelect");
        EXPECT_EQ(scroll->property("contentY").toDouble(), c.top ? 0.0 : 200.0);
    }
}

// Every click that reaches the command entry is refused here (the model is not in champion
// select), so the refusals count the clicks sent.
TEST_F(DraftStep, OnlyASelectionMadeInAnActiveWindowLetsTheNextClickLockIn) {
    panelSize(1400, 1000);
    loaded.window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(loaded.window));
    QSignalSpy refused(host.get(), &SnapshotHost::refused);
    click(item("pickRow.238"));  // selects
    click(item("pickRow.103"));  // the selected row: locks in
    click(item("pickRow.1"));    // taken: nothing
    EXPECT_EQ(refused.count(), 2);
    for (const QString& r : refusals(refused)) EXPECT_TRUE(r.startsWith(QStringLiteral("click"))) << r.toStdString();

    // A press in an inactive window selects Zed and arms the row.
    QQuickItem* zed = item("pickRow.238");
    ASSERT_TRUE(zed);
    QVariant sent;
    ASSERT_TRUE(QMetaObject::invokeMethod(zed, "press", Q_RETURN_ARG(QVariant, sent), Q_ARG(QVariant, false)));
    EXPECT_EQ(refused.count(), 3);
    draft.pick.selected = 238;
    showDraft();
    click(item("pickRow.238"));  // the first click after it only disarms
    EXPECT_EQ(refused.count(), 3);
    click(item("pickRow.238"));  // now it locks in
    EXPECT_EQ(refused.count(), 4);

    // While a select runs, nothing is sent.
    draft.pick.status.busy = "selecting";
    showDraft();
    click(item("pickRow.103"));
    EXPECT_EQ(refused.count(), 4);
}

// While the pick's select or lock-in runs, its rows (the pick list's, the search's and the
// counters') are at half strength, take no hover highlight and show the plain pointer; the
// ban rows stay as they are, and the rows come back once the line is no longer busy.
TEST_F(DraftStep, WhileTheActionRunsItsRowsWaitAtHalfStrength) {
    draft.pick.search->search = "ze";
    draft.pick.search->found = {row(238, "Zed")};
    view::List counters;
    counters.title = "Strong against Yasuo";
    counters.rows = {row(90, "Malzahar")};
    draft.counters = counters;
    panelSize(2300, 1000);
    QQuickItem* step = item("draftStep");
    ASSERT_TRUE(step);
    QQuickItem* section = item("pickSection");
    ASSERT_TRUE(section);
    QQuickItem* const found = findItem(findItem(section, QStringLiteral("draftFound.238")), QStringLiteral("pickRow.238"));
    QQuickItem* const counter = findItem(item("counterSection"), QStringLiteral("pickRow.90"));
    ASSERT_TRUE(found && counter);
    struct Look {
        const char* what;
        QQuickItem* row;
        QString key;
    };
    const std::vector<Look> rows{
        {"a pick row", findItem(section, QStringLiteral("pickRow.238")), QStringLiteral("pick|Zed")},
        {"a search result", found, QStringLiteral("search|Zed")},
        {"a counter row", counter, QStringLiteral("counter|Malzahar")},
    };
    for (const bool busy : {true, false}) {
        draft.pick.status.text = busy ? "Selecting\u2026" : "Selected in the client: Ahri. One click locks it in.";
        if (busy) draft.pick.status.busy = "Selecting\u2026";
        else draft.pick.status.busy.reset();
        showDraft();
        for (const Look& r : rows) {
            SCOPED_TRACE(std::string(r.what) + (busy ? ", busy" : ", at rest"));
            ASSERT_TRUE(r.row);
            step->setProperty("hoveredRow", r.key);
            EXPECT_EQ(r.row->property("hovered").toBool(), !busy) << "the hover highlight";
            EXPECT_EQ(r.row->opacity(), busy ? 0.5 : 1.0);
            QQuickItem* const button = findItem(r.row, QStringLiteral("rowButton"));
            ASSERT_TRUE(button);
            EXPECT_EQ(button->cursor().shape(), busy ? Qt::ArrowCursor : Qt::PointingHandCursor);
        }
    }
}

// A row takes its selected look on a spring (under reduced motion on a 200 ms ease), from its
// plain look and back: at once after the change it has not moved yet, and it settles 62 high
// with its capsule 32 high in the accent colour, while the row left loses its ground.
TEST_F(DraftStep, TheSelectedLookComesInAndGoesOut) {
    panelSize(1400, 1000);
    QTest::mouseMove(loaded.window, QPoint(2, loaded.window->height() - 2));
    QQuickItem* const root = item("rootView");
    ASSERT_TRUE(root);
    const auto lift = [](QQuickItem* row) { return row->property("lift").toDouble(); };
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        root->setProperty("reduced", reduced);
        draft.pick.selected = 103;
        showDraft();
        QQuickItem* const ahri = item("pickRow.103");
        QQuickItem* const zed = item("pickRow.238");
        ASSERT_TRUE(ahri && zed);
        ASSERT_TRUE(QTest::qWaitFor([&] { return lift(ahri) == 1.0 && lift(zed) == 0.0; }));
        draft.pick.selected = 238;
        showDraft();
        EXPECT_LT(lift(zed), 1.0);
        EXPECT_GT(lift(ahri), 0.0);
        // The path not taken jumps; the one taken moves.
        EXPECT_EQ(zed->property(reduced ? "springLift" : "easedLift").toDouble(), 1.0);
        EXPECT_LT(zed->property(reduced ? "easedLift" : "springLift").toDouble(), 1.0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return lift(zed) == 1.0 && lift(ahri) == 0.0; }));
        EXPECT_EQ(zed->height(), 62);
        QQuickItem* const capsule = findItem(zed, QStringLiteral("actionCapsule"));
        ASSERT_TRUE(capsule);
        EXPECT_EQ(capsule->height(), 32);
        EXPECT_EQ(capsule->property("color").value<QColor>().rgb(), QColor(255, 148, 102).rgb()) << "the accent";
        EXPECT_FALSE(shown(findItem(ahri, QStringLiteral("selectedGround"))->parentItem()));
        EXPECT_TRUE(shown(findItem(zed, QStringLiteral("selectedGround"))));
    }
    root->setProperty("reduced", false);
}

// One row is hovered at a time: the row left last clears the hover only when it still holds it.
TEST_F(DraftStep, TheHoverFollowsThePointerFromRowToRow) {
    panelSize(1400, 1000);
    QQuickItem* step = item("draftStep");
    const auto moveTo = [&](const char* name) {
        QQuickItem* row = item(name);
        ASSERT_TRUE(row);
        QTest::mouseMove(loaded.window, row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint());
    };
    moveTo("pickRow.238");
    EXPECT_EQ(step->property("hoveredRow").toString(), QStringLiteral("pick|Zed"));
    moveTo("pickRow.103");
    EXPECT_EQ(step->property("hoveredRow").toString(), QStringLiteral("pick|Ahri"));
    QTest::mouseMove(loaded.window, QPoint(2, loaded.window->height() - 2));
    EXPECT_FALSE(step->property("hoveredRow").isValid() && !step->property("hoveredRow").isNull());
}

TEST_F(DraftStep, ReturnInTheSearchSelectsAndNeverClicks) {
    panelSize(1400, 1000);
    QSignalSpy refused(host.get(), &SnapshotHost::refused);
    QQuickItem* field = item("draftSearch.pick");
    ASSERT_TRUE(shown(field));
    field->forceActiveFocus();
    QTest::keyClick(loaded.window, Qt::Key_Return);
    const QStringList r = refusals(refused);
    ASSERT_EQ(r.size(), 1);
    EXPECT_TRUE(r.front().startsWith(QStringLiteral("draftReturn"))) << r.front().toStdString();
}

// A received swap offers Accept and Decline, each sent as the swap command; the failure line
// shows under the rows, and goes with the notice once no received or sent offer is left.
TEST_F(DraftStep, SwapButtonsSendTheSwapAndAFailureShowsUnderTheRows) {
    view::Swaps swaps;
    swaps.rows = {{"position-swaps", 7, true, "Kai'Sa asks: Lane swap", std::nullopt}};
    swaps.accept = "Accept";
    swaps.decline = "Decline";
    swaps.menu = "Swap";
    draft.swaps = swaps;
    panelSize(1400, 1000);
    QSignalSpy refused(host.get(), &SnapshotHost::refused);
    click(item("swapAccept"));
    click(item("swapDecline"));
    const QStringList r = refusals(refused);
    ASSERT_EQ(r.size(), 2);
    for (const QString& text : r) EXPECT_TRUE(text.startsWith(QStringLiteral("swap"))) << text.toStdString();
    EXPECT_FALSE(shown(item("swapFailed")));

    draft.swaps->failed = "The swap did not go through.";
    showDraft();
    EXPECT_TRUE(shown(item("swapNotice")));
    EXPECT_TRUE(shown(item("swapFailed"))) << "under the rows";

    draft.swaps->rows.clear();
    showDraft();
    EXPECT_FALSE(shown(item("swapNotice"))) << "no received or sent offer: no notice, so no failure line";
    EXPECT_FALSE(shown(item("swapFailed")));
}

// Below 600 wide an offer's text and outcome are one text that wraps as a whole, the outcome
// after " · " bold in lavender; the outside texts stay text, and the reader gets them plain.
// From 600 the wide row keeps them side by side.
TEST_F(DraftStep, ANarrowSwapRowIsOneWrappingText) {
    view::Swaps swaps;
    swaps.rows = {{"position-swaps", 7, true, "<b>Kai'Sa</b> & co asks: Lane swap", "you'd play Bot, they'd play <i>Mid</i>"},
                  {"pick-order-swaps", 8, false, "Sent: Pick order swap · Ahri", std::nullopt}};
    swaps.accept = "Accept";
    swaps.decline = "Decline";
    swaps.menu = "Swap";
    draft.swaps = swaps;
    struct Case {
        int width;
        bool narrow;
    };
    for (const Case c : {Case{560, true}, Case{599, true}, Case{600, false}, Case{1400, false}}) {
        SCOPED_TRACE(c.width);
        panelSize(c.width, 1000);
        QQuickItem* notice = item("swapNotice");
        ASSERT_TRUE(shown(notice));
        QQuickItem* row = item("swap.position-swaps.7");
        ASSERT_TRUE(row);
        QQuickItem* line = findItem(row, QStringLiteral("swapLine"));
        ASSERT_TRUE(line);
        EXPECT_EQ(shown(line), c.narrow);
        EXPECT_EQ(shown(findItem(row, QStringLiteral("swapText"))), !c.narrow);
        if (!c.narrow) continue;
        EXPECT_EQ(line->property("textFormat").toInt(), 4) << "styled text";
        EXPECT_EQ(line->property("wrapMode").toInt(), 4) << "wraps";
        EXPECT_EQ(line->property("text").toString(),
                  QStringLiteral("&lt;b&gt;Kai'Sa&lt;/b&gt; &amp; co asks: Lane swap<b><font color=\"#b9a6ff\"> \u00b7 you'd "
                                 "play Bot, they'd play &lt;i&gt;Mid&lt;/i&gt;</font></b>"));
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(line);
        ASSERT_TRUE(spoken);
        EXPECT_EQ(spoken->text(QAccessible::Name),
                  QStringLiteral("<b>Kai'Sa</b> & co asks: Lane swap \u00b7 you'd play Bot, they'd play <i>Mid</i>"));
        // Without an outcome the second part is empty.
        QQuickItem* sent = findItem(item("swap.pick-order-swaps.8"), QStringLiteral("swapLine"));
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->property("text").toString(), QStringLiteral("Sent: Pick order swap · Ahri"));
        // The text wraps as a whole: it is as wide as its place, under the row's width.
        EXPECT_LE(line->width(), row->width());
        // Accept and Decline stand under the text, past the symbol, and the row holds them
        // above the next offer.
        QQuickItem* answers = findItem(row, QStringLiteral("swapAnswers"));
        ASSERT_TRUE(answers);
        QTest::qWait(50);
        const auto box = [&](QQuickItem* i) { return i->mapRectToItem(notice, QRectF(0, 0, i->width(), i->height())); };
        const QRectF rowBox = box(row), lineBox = box(line), answersBox = box(answers), nextBox = box(item("swap.pick-order-swaps.8"));
        EXPECT_GE(answersBox.top(), lineBox.bottom() + 8 - 0.5);
        EXPECT_NEAR(answersBox.left(), rowBox.left() + 28, 0.5);
        EXPECT_LE(answersBox.bottom(), rowBox.bottom() + 0.5);
        EXPECT_NEAR(nextBox.top(), rowBox.bottom() + 6, 0.5) << "the notice's spacing between the rows";
    }
}

// A teammate's scouting line keeps to one line: the rank, the premade chip and no more than
// two tags, as many as fit beside them. Only the player's own seat glows.
TEST_F(DraftStep, ASeatsScoutingLineKeepsToOneLineAndOnlyThePlayersSeatGlows) {
    draft.ours.slots[1].player = "Gold II \u00b7 54 games";
    draft.ours.slots[1].premade = view::Premade{1, "Premade group 1"};
    draft.ours.slots[1].tags = {{"Win streak", true, "Win streak"}, {"OTP", false, "One-trick"}, {"Met", false, "Met before"}};
    for (const int width : {1400, 1900}) {
        SCOPED_TRACE(width);
        panelSize(width, 1000);
        QQuickItem* const teammate = item("slot.2");
        ASSERT_TRUE(teammate);
        QQuickItem* const line = findItem(teammate, QStringLiteral("slotPlayer"));
        ASSERT_TRUE(line && visibleAll(line));
        int tags = 0;
        std::vector<double> middles;
        visit(teammate, [&](QQuickItem* i) {
            if (!visibleAll(i)) return;
            const QString type = QString::fromLatin1(i->metaObject()->className());
            const bool tag = type.startsWith(QStringLiteral("TagChip")) || i->objectName() == QStringLiteral("slotTag");
            tags += tag;
            if (tag || type.startsWith(QStringLiteral("PremadeChip")))
                middles.push_back(i->mapToItem(line, QPointF(0, i->height() / 2)).y());
        });
        EXPECT_LE(tags, 2);
        ASSERT_FALSE(middles.empty()) << "the premade chip is in the line";
        for (const double middle : middles) EXPECT_NEAR(middle, middles.front(), 1.0) << "one line";
        QQuickItem* const glow = findItem(item("slot.1"), QStringLiteral("slotGlow"));
        ASSERT_TRUE(glow);
        EXPECT_TRUE(visibleAll(glow));
        EXPECT_FALSE(visibleAll(findItem(teammate, QStringLiteral("slotGlow"))));
    }
}

// A seat's card: the least height by its form and the width class, with no room added round a
// compact card's icon; the ground in the selection colour; the name row with the tier chip beside
// the name and the verdict at its own size at the far end, all at the row's top, however long the
// name; the ARAM win rate in the headline face.
TEST_F(DraftStep, ASeatsCardKeepsItsHeightGroundAndNameRow) {
    draft.theirs.slots[0].captions.clear();
    // A teammate with his lane verdict (a muted one, with its games line), and one with his
    // champion's ARAM figures.
    view::Slot& judged = draft.ours.slots[1];
    judged.icon = "https://static.test/img/champion/Lux.png";
    judged.locked = true;
    judged.verdict = view::Verdict{view::Champ{238, "Zed", std::nullopt}, "\u25bc 47.0%", "muted", "310 games", "Few games"};
    view::Slot rated = sampleSeat(3, "Lux", false, std::nullopt);
    rated.icon = judged.icon;
    rated.locked = true;
    rated.stats = view::SlotStats{"53.0%", "positive", "2,400 games", 2, "T2"};
    draft.ours.slots.push_back(rated);
    view::Slot bare = sampleSeat(4, "Aatrox", false, std::nullopt);
    bare.icon = rated.icon;
    bare.captions.clear();
    draft.ours.slots.push_back(bare);
    const auto box = [](QQuickItem* in, QQuickItem* row) { return in->mapRectToItem(row, QRectF(0, 0, in->width(), in->height())); };
    struct Case {
        int width;
        double compact, full;
    };
    for (const Case& c : {Case{1400, 29, 58}, Case{1900, 34, 68}}) {
        for (const char* name : {"Lux", "Aurelion Sol the Star Forger"}) {
            SCOPED_TRACE(std::to_string(c.width) + " " + name);
            draft.ours.slots[1].name = name;
            panelSize(c.width, 1000);
            EXPECT_EQ(item("slot.6")->height(), c.compact);
            EXPECT_EQ(item("slot.1")->height(), c.full);
            EXPECT_EQ(findItem(item("slot.6"), QStringLiteral("slotGround"))->property("color").value<QColor>(),
                      QColor::fromRgbF(42 / 255.0, 37 / 255.0, 56 / 255.0, 0.55));

            // The verdict at its own size at the row's far end and top, however long the name.
            QQuickItem* row = findItem(item("slot.2"), QStringLiteral("slotNameRow"));
            QQuickItem* text = findItem(row, QStringLiteral("slotName"));
            QQuickItem* verdict = findItem(row, QStringLiteral("laneVerdict"));
            QQuickItem* chip = findItem(row, QStringLiteral("verdictChip"));
            ASSERT_TRUE(shown(text) && shown(verdict) && shown(chip));
            EXPECT_NEAR(box(chip, row).right(), row->width(), 0.5);
            EXPECT_NEAR(chip->width(), chip->implicitWidth(), 0.5);
            EXPECT_GE(verdict->width(), verdict->implicitWidth() - 0.5);
            EXPECT_GT(verdict->height(), text->height()) << "with its games line";
            EXPECT_EQ(box(text, row).top(), 0);
            EXPECT_EQ(box(verdict, row).top(), 0);
            EXPECT_EQ(text->property("truncated").toBool(), std::string(name) != "Lux");

            // The tier chip right beside the name, at the top.
            row = findItem(item("slot.3"), QStringLiteral("slotNameRow"));
            text = findItem(row, QStringLiteral("slotName"));
            QQuickItem* tier = findItem(row, QStringLiteral("slotTier"));
            ASSERT_TRUE(shown(text) && shown(tier));
            EXPECT_FALSE(text->property("truncated").toBool());
            EXPECT_NEAR(box(tier, row).left(), box(text, row).right() + 4, 0.5);
            EXPECT_EQ(box(tier, row).top(), 0);
            EXPECT_EQ(box(text, row).left(), 0) << "at the icon's side";
            const QFont nameFont = text->property("font").value<QFont>();
            EXPECT_EQ(nameFont.pixelSize(), 12) << "the callout face";
            EXPECT_EQ(nameFont.weight(), QFont::Bold);
            // A seat with neither, and no caption under its name: the name at the icon's side too.
            row = findItem(item("slot.4"), QStringLiteral("slotNameRow"));
            text = findItem(row, QStringLiteral("slotName"));
            ASSERT_TRUE(shown(text));
            EXPECT_EQ(box(text, row).left(), 0) << "at the icon's side";
            const QFont rate = findItem(item("slot.3"), QStringLiteral("slotRate"))->property("font").value<QFont>();
            EXPECT_EQ(rate.pixelSize(), 14);
            EXPECT_EQ(rate.weight(), QFont::DemiBold);
        }
    }
}

// A teammate's seat with offers has a swap button whose menu is made on its first tap and lists
// the offers; an entry sends the swap request. Seats without offers make no menu.
TEST_F(DraftStep, TheSwapMenuIsMadeOnItsFirstTapAndSendsTheOffer) {
    view::Swaps swaps;
    swaps.menu = "Swap";
    draft.swaps = swaps;
    draft.ours.slots[1].offers = {{"position-swaps", 7, "Lane swap"}};
    panelSize(1400, 1000);
    ASSERT_EQ(visibleCount("swapButton"), 1);
    QQuickItem* const button = item("swapButton");
    const auto menu = [button] { return button->parentItem()->property("menu").value<QObject*>(); };
    EXPECT_EQ(menu(), nullptr);
    QSignalSpy refused(host.get(), &SnapshotHost::refused);
    click(button);
    QObject* const made = menu();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->objectName(), QStringLiteral("swapOffers"));
    QQuickItem* entry = item("offer.position-swaps.7");
    ASSERT_TRUE(entry);
    ASSERT_TRUE(QTest::qWaitFor([entry] { return entry->isVisible() && entry->height() > 0 && entry->opacity() == 1; }));
    click(entry);
    const QStringList r = refusals(refused);
    ASSERT_EQ(r.size(), 1);
    EXPECT_TRUE(r.front().startsWith(QStringLiteral("swap"))) << r.front().toStdString();
    // A second tap opens the same menu again.
    ASSERT_TRUE(QTest::qWaitFor([made] { return !made->property("visible").toBool(); }));
    click(button);
    EXPECT_EQ(menu(), made);
    EXPECT_TRUE(QTest::qWaitFor([made] { return made->property("visible").toBool(); }));
}

// A seat's and a row's alternative pieces are made only where they show: every one made is on
// screen, at either width of the lists, and a swap button comes and goes with its seat's offers.
TEST_F(DraftStep, ASeatOrRowMakesOnlyThePiecesItShows) {
    // Made where what holds it is on screen (a piece of a hidden section does not count).
    const auto made = [this](const char* name) {
        int n = 0;
        visit(loaded.window->contentItem(), [&](QQuickItem* i) {
            QQuickItem* holder = i->parentItem() ? i->parentItem()->parentItem() : nullptr;
            n += i->objectName() == QLatin1String(name) && holder && visibleAll(holder);
        });
        return n;
    };
    view::Swaps swaps;
    swaps.menu = "Swap";
    draft.swaps = swaps;
    draft.ours.slots[1].offers = {{"position-swaps", 7, "Lane swap"}};
    for (const int width : {1100, 1400}) {
        SCOPED_TRACE(width);
        panelSize(width, 1000);
        for (const char* name : {"swapButton", "emptySeat", "slotArt", "slotTier", "slotStats", "rateColumns", "rateBar",
                                 "toneRates", "rowDetail", "chosenBuild", "rankMoved", "masteryText"}) {
            SCOPED_TRACE(name);
            EXPECT_EQ(made(name), visibleCount(name));
        }
        EXPECT_EQ(made("swapButton"), 1) << "only the seat that offers a swap";
    }
    draft.ours.slots[1].offers.clear();
    showDraft();
    EXPECT_EQ(made("swapButton"), 0);
}

// The matchup block is made only once the draft has a lane opponent (or hard matchups where they
// show): before, no arrangement holds one, shown or hidden.
TEST_F(DraftStep, TheMatchupBlockIsMadeOnlyWithAMatchup) {
    const auto blocks = [this] {
        int n = 0;
        visit(loaded.window->contentItem(), [&](QQuickItem* i) { n += i->objectName() == QStringLiteral("matchupColumn"); });
        return n;
    };
    view::Matchup matchup;
    matchup.title = "Matchup vs Zed";
    for (const auto& [width, height] : {std::pair{1400, 1100}, std::pair{2300, 1100}}) {
        SCOPED_TRACE(width);
        draft.matchup.reset();
        panelSize(width, height);
        EXPECT_EQ(blocks(), 0);
        draft.matchup = matchup;
        showDraft();
        EXPECT_GE(blocks(), 1);
        EXPECT_TRUE(shown(item("matchupColumn")));
    }
    // The narrow column has the one-line lane row instead: no block even with a matchup.
    draft.matchup = matchup;
    panelSize(1000, 1100);
    showDraft();
    EXPECT_EQ(blocks(), 0);
}

// Each list keys its rows apart: Zed hovered among the counters leaves the pick list's Zed dark.
TEST_F(DraftStep, AChampionHoveredInOneListLightsOnlyThere) {
    view::List counters;
    counters.title = "Strong against Yasuo";
    counters.rows = {row(238, "Zed")};
    draft.counters = counters;
    panelSize(2300, 1000);
    QQuickItem* counter = findItem(item("counterSection"), QStringLiteral("pickRow.238"));
    QQuickItem* picked = findItem(item("pickSection"), QStringLiteral("pickRow.238"));
    ASSERT_TRUE(shown(counter));
    ASSERT_TRUE(shown(picked));
    QTest::mouseMove(loaded.window, counter->mapToScene(QPointF(counter->width() / 2, counter->height() / 2)).toPoint());
    EXPECT_EQ(item("draftStep")->property("hoveredRow").toString(), QStringLiteral("counter|Zed"));
    EXPECT_TRUE(counter->property("hovered").toBool());
    EXPECT_FALSE(picked->property("hovered").toBool());
}

// Wide pick rows stand the toned win rate with its bar and the bare pick rate in columns under
// the header; narrower, the two rate texts join the caption over a rate bar; outside the turn
// a plain row ends in the toned win rate over the pick rate, or in the form rings.
TEST_F(DraftStep, TheRatesOfARowFollowItsFormAndTheTurn) {
    draft.pick.rows = {rated(103, "Ahri"), rated(238, "Zed", "negative"), row(1, "Annie")};
    draft.pick.heads = {"Win rate", "Pick rate"};
    const auto in = [&](const char* rowName, const char* name) {
        return findItem(findItem(item("pickSection"), QString::fromLatin1(rowName)), QString::fromLatin1(name));
    };
    panelSize(1400, 1000);
    ASSERT_TRUE(item("pickSection")->property("wide").toBool());
    EXPECT_TRUE(shown(item("rateHeader")));
    EXPECT_TRUE(shown(in("pickRow.238", "rateColumns")));
    EXPECT_EQ(in("pickRow.238", "pickShare")->property("text").toString(), QStringLiteral("12%"));
    EXPECT_EQ(in("pickRow.238", "winRateCell")->property("color").value<QColor>().rgb(), qRgb(255, 107, 122))
        << "a negative rate in red";
    EXPECT_NEAR(in("pickRow.238", "columnBar")->property("fill").toDouble(), (0.523 - 0.44) / 0.14, 1e-9);
    EXPECT_FALSE(shown(in("pickRow.238", "rateBar")));
    EXPECT_FALSE(shown(in("pickRow.238", "captionLine")));
    EXPECT_FALSE(shown(in("pickRow.1", "rateColumns"))) << "a row without statistics has no columns";

    panelSize(1100, 1000);
    ASSERT_FALSE(item("pickSection")->property("wide").toBool());
    EXPECT_FALSE(shown(item("rateHeader")));
    EXPECT_FALSE(shown(in("pickRow.238", "rateColumns")));
    EXPECT_EQ(in("pickRow.238", "captionLine")->property("text").toString(), QStringLiteral("52.3% \u00b7 12% pick rate"));
    EXPECT_TRUE(shown(in("pickRow.238", "rateBar")));
    EXPECT_EQ(in("pickRow.1", "captionLine")->property("text").toString(), QStringLiteral("52.0%")) << "the detail first";

    draft.pickTurn = false;
    draft.pick.clickable = false;
    draft.pick.rows[1].form = std::vector<bool>{true, false};
    showDraft();
    EXPECT_FALSE(shown(in("pickRow.103", "captionLine"))) << "a plain row's caption never carries the rates";
    EXPECT_TRUE(shown(in("pickRow.103", "toneRates")));
    EXPECT_FALSE(shown(in("pickRow.238", "toneRates")));
    EXPECT_FALSE(shown(in("pickRow.238", "actionCapsule")));
}

// The search's results come under its field while the suggestions stay; a click on a result
// sends the click and empties the search.
TEST_F(DraftStep, SearchResultsFollowTheFieldBesideTheSuggestions) {
    draft.pick.search->search = "ze";
    draft.pick.search->found = {row(238, "Zed")};
    draft.pick.search->target = 238;
    panelSize(1400, 1000);
    QQuickItem* section = item("pickSection");
    QQuickItem* found = findItem(section, QStringLiteral("draftFound.238"));
    QQuickItem* field = findItem(section, QStringLiteral("draftSearch.pick"));
    ASSERT_TRUE(shown(found));
    EXPECT_TRUE(shown(findItem(section, QStringLiteral("pickRow.103")))) << "the suggestions stay";
    EXPECT_GT(found->mapToScene(QPointF()).y(), field->mapToScene(QPointF()).y());
    EXPECT_EQ(findItem(found, QStringLiteral("foundTarget")), nullptr) << "Return's match wears no look of its own";
    ASSERT_TRUE(section->property("large").toBool());
    EXPECT_EQ(findItem(findItem(section, QStringLiteral("pickRow.103")), QStringLiteral("rowIcon"))->width(), 32);
    EXPECT_EQ(findItem(found, QStringLiteral("rowIcon"))->width(), 26) << "a search result keeps the small icon";
    QSignalSpy refused(host.get(), &SnapshotHost::refused);
    click(findItem(found, QStringLiteral("pickRow.238")));
    const QStringList r = refusals(refused);
    ASSERT_EQ(r.size(), 2);
    EXPECT_TRUE(r[0].startsWith(QStringLiteral("draftSearch"))) << r[0].toStdString();
    EXPECT_TRUE(r[1].startsWith(QStringLiteral("click"))) << r[1].toStdString();
    EXPECT_EQ(field->property("text").toString(), QString()) << "the field empties on the click";
}

// The pick section: the no-list note above the rows, the highlighted ground on the pick turn,
// and once locked in only the chosen build's row while the build stands beside the draft.
TEST_F(DraftStep, ThePickSectionsNoteGroundAndChosenBuild) {
    draft.pick.note = "You have no list for this lane: Mid. Showing your usual champions.";
    panelSize(1400, 1000);
    QQuickItem* section = item("pickSection");
    QQuickItem* note = findItem(section, QStringLiteral("pickNote"));
    ASSERT_TRUE(shown(note));
    EXPECT_LT(note->mapToScene(QPointF()).y(), findItem(section, QStringLiteral("pickRow.103"))->mapToScene(QPointF()).y());
    EXPECT_FALSE(shown(findItem(section, QStringLiteral("banNote"))));
    QQuickItem* card = nullptr;
    for (QQuickItem* child : section->childItems())
        if (child->property("ground").isValid()) card = child;
    ASSERT_TRUE(card);
    EXPECT_EQ(card->property("ground").value<QColor>().rgb(), qRgb(36, 31, 51)) << "the turn's ground";

    draft.ours.slots[0].locked = true;
    draft.ours.slots[0].name = "Ahri";
    draft.ours.slots[0].champion = 103;
    draft.pick.done = true;
    draft.pick.rows.clear();
    draft.pick.search.reset();
    draft.pick.chosen = view::Chosen{"Ahri", std::nullopt, "Mid \u00b7 vs Zed", "\u2713 Applied", std::nullopt};
    panelSize(1900, 1000);
    ASSERT_EQ(item("draftStep")->property("arrangement").toString(), QStringLiteral("wide"));
    section = item("pickSection");
    ASSERT_TRUE(shown(section));
    EXPECT_TRUE(shown(findItem(section, QStringLiteral("chosenBuild"))));
    EXPECT_EQ(findItem(section, QStringLiteral("chosenApplied"))->property("text").toString(),
              QStringLiteral("\u2713 Applied"));
    EXPECT_FALSE(shown(findItem(section, QStringLiteral("pickNote"))));
    EXPECT_FALSE(shown(findItem(section, QStringLiteral("pickRow.103"))));
    // Before its build comes the row says it loads; after the load failed, the failure in red
    // with Retry.
    draft.pick.chosen = view::Chosen{"", std::nullopt, "", std::nullopt, "Loading from OP.GG…"};
    draft.pending = view::Line{"Couldn't load the build.", view::Tint::alert, {}, {}};
    showDraft();
    section = item("pickSection");
    QQuickItem* const load = findItem(section, QStringLiteral("chosenLoadState"));
    ASSERT_TRUE(shown(load));
    EXPECT_TRUE(shown(findItem(load, QStringLiteral("loadRetry"))));
    EXPECT_EQ(findItem(load, QStringLiteral("loadText"))->property("color").value<QColor>().rgb(), qRgb(255, 107, 122));
    draft.pending.reset();
    showDraft();
    EXPECT_FALSE(shown(findItem(item("pickSection"), QStringLiteral("chosenLoadState"))));
    draft.pick.chosen = view::Chosen{"Ahri", std::nullopt, "Mid \u00b7 vs Zed", "\u2713 Applied", std::nullopt};
    panelSize(900, 1000);
    section = item("pickSection");
    ASSERT_TRUE(shown(section));
    EXPECT_FALSE(shown(findItem(section, QStringLiteral("chosenBuild")))) << "not beside the draft";
    EXPECT_TRUE(shown(findItem(section, QStringLiteral("turnState"))));
}

// The locked pick's line: the green mark in the line's own size stands on the text's first
// baseline as a letter does (its drawn bottom on the row where the letters' drawing ends), also
// when the text wraps to a second line.
TEST_F(DraftStep, TheDoneMarkStandsOnTheTurnLinesBaseline) {
    draft.pick.done = true;
    draft.pick.rows.clear();
    draft.pick.search.reset();
    // Texts without letters that reach under the baseline.
    for (const char* text : {"Locked in: Ahri", "Locked in: Ahri the Nine Tailed Fox whose name here runs on and on so "
                                                "that it has to break onto the next line in all the widths this card has"}) {
        SCOPED_TRACE(text);
        draft.pick.status = {text, view::Tint::signal, {}, {}};
        panelSize(900, 1000);
        QQuickItem* const line = findItem(item("pickSection"), QStringLiteral("turnState"));
        ASSERT_TRUE(shown(line));
        QQuickItem* const mark = findItem(line, QStringLiteral("doneMark"));
        QQuickItem* const words = findItem(line, QStringLiteral("turnStateText"));
        ASSERT_TRUE(mark && words);
        ASSERT_TRUE(QTest::qWaitFor([&] { return line->property("drawn").toDouble() == 1.0; }));
        QQuickItem* const glyph = mark->childItems().value(0);
        ASSERT_TRUE(glyph);
        EXPECT_EQ(glyph->property("font").value<QFont>().pixelSize(), words->property("font").value<QFont>().pixelSize());
        if (std::string(text).size() > 20) {
            EXPECT_EQ(words->property("lineCount").toInt(), 2) << "wrapped";
        }
        QImage frame;
        qreal dpr = 1;
        // The lowest row of green drawing within a scene rectangle.
        const auto inkBottom = [&](QRectF area) {
            int bottom = -1;
            const QRect px((area.topLeft() * dpr).toPoint(), (area.bottomRight() * dpr).toPoint());
            for (int y = px.top(); y <= px.bottom(); ++y)
                for (int x = px.left(); x <= px.right(); ++x) {
                    const QColor c = frame.pixelColor(x, y);
                    if (c.green() > 110 && c.green() > c.red() + 40) bottom = y;
                }
            return bottom;
        };
        const double firstLine = words->property("font").value<QFont>().pixelSize() * 1.3;
        int markBottom = -1, textBottom = -1;
        // Once the step has come in whole and stands still (the places read with each frame).
        (void)QTest::qWaitFor([&] {
            frame = loaded.window->grabWindow();
            dpr = frame.devicePixelRatio();
            const QPointF at = mark->mapToScene(QPointF());
            const QPointF textAt = words->mapToScene(QPointF());
            markBottom = inkBottom(QRectF(at, QSizeF(mark->width(), mark->height())));
            textBottom = inkBottom(QRectF(textAt, QSizeF(words->width(), firstLine)));
            return markBottom >= 0 && textBottom >= 0 && frame == loaded.window->grabWindow();
        }, 3000);
        ASSERT_GE(markBottom, 0);
        ASSERT_GE(textBottom, 0);
        EXPECT_EQ(markBottom, textBottom) << "the mark's drawing ends where the first line's letters do";
    }
}

// A window opened on the player's pick turn pulses the pick card: its first page stands from its
// first frame, so nothing waits for it to come in.
TEST_F(DraftStep, AWindowOpenedOnThePickTurnPulsesThePickCard) {
    loaded.engine.reset();
    loaded.window = nullptr;
    showDraft();
    loaded = loadMainWindow(*host, *pieces);
    ASSERT_TRUE(loaded.window);
    loaded.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(loaded.window));
    QQuickItem* const section = item("pickSection");
    ASSERT_TRUE(section);
    QObject* const pulse = findItem(section, QStringLiteral("turnPulse"));
    ASSERT_TRUE(pulse);
    QObject* const swell = pulse->findChild<QObject*>(QStringLiteral("pulseSwell"));
    ASSERT_TRUE(swell);
    EXPECT_TRUE(QTest::qWaitFor([&] { return swell->property("running").toBool(); }, 3000));
}

// Coming back to the Live page during the pick turn starts the step as a new one: the pick
// card's pulse runs once the page has come in, the search field is empty (the shell's text is
// emptied too) and no row is left hovered. While the page is hidden nothing runs. The old
// search's results, hint and Return stay away while the shown search is still the old one (the
// shell here never empties it), until the player types again or the shown search is empty.
TEST_F(DraftStep, AReturnToLiveStartsTheStepAfresh) {
    draft.pick.search->search = "ze";
    draft.pick.search->found = {row(238, "Zed")};
    draft.pick.search->returnHint = "Press Return to select Zed";
    panelSize(1400, 1000);
    QQuickItem* const step = item("draftStep");
    QQuickItem* const section = item("pickSection");
    ASSERT_TRUE(step && section);
    QQuickItem* const field = findItem(section, QStringLiteral("draftSearch.pick"));
    QObject* const pulse = findItem(section, QStringLiteral("turnPulse"));
    ASSERT_TRUE(field && pulse);
    QObject* const swell = pulse->findChild<QObject*>(QStringLiteral("pulseSwell"));
    ASSERT_TRUE(swell);
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("ze"));
    EXPECT_TRUE(shown(findItem(section, QStringLiteral("draftFound.238"))));
    EXPECT_EQ(field->property("hint").toString(), QStringLiteral("Press Return to select Zed"));
    ASSERT_TRUE(QMetaObject::invokeMethod(swell, "stop"));
    step->setProperty("hoveredRow", QStringLiteral("pick|Zed"));
    const int shows = step->property("cardShows").toInt();

    QSignalSpy refused(host.get(), &SnapshotHost::refused);
    click(item("rail.champions"));
    showDraft();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !step->isVisible(); }, 3000)) << "the Live page is kept, hidden";
    EXPECT_FALSE(swell->property("running").toBool());
    EXPECT_EQ(step->property("cardShows").toInt(), shows);
    EXPECT_TRUE(refusals(refused).filter(QStringLiteral("draftSearch")).isEmpty()) << "leaving keeps the search";

    click(item("rail.live"));
    showDraft();
    ASSERT_TRUE(step->isVisible());
    EXPECT_EQ(field->property("text").toString(), QString());
    EXPECT_EQ(refusals(refused).filter(QStringLiteral("draftSearch")).size(), 1) << "the shell's text is emptied";
    const QVariant hovered = step->property("hoveredRow");
    EXPECT_TRUE(hovered.isNull() || !hovered.isValid());
    ASSERT_TRUE(QTest::qWaitFor([&] { return swell->property("running").toBool(); }, 3000)) << "the pulse runs";
    EXPECT_EQ(step->property("cardShows").toInt(), shows + 1);

    // The shell still shows "ze" with its result and its Return hint.
    EXPECT_FALSE(shown(findItem(section, QStringLiteral("draftFound.238")))) << "the old results are hidden";
    EXPECT_FALSE(shown(findItem(section, QStringLiteral("draftNoMatch"))));
    EXPECT_EQ(field->property("hint").toString(), QString());
    field->forceActiveFocus();
    QTest::keyClick(loaded.window, Qt::Key_Return);
    EXPECT_TRUE(refusals(refused).filter(QStringLiteral("draftReturn")).isEmpty()) << "Return selects nothing";

    // Typing again shows what the shell finds.
    QTest::keyClick(loaded.window, 'z');
    EXPECT_EQ(refusals(refused).filter(QStringLiteral("draftSearch")).size(), 2);
    draft.pick.search->search = "z";
    showDraft();
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("z"));
    EXPECT_TRUE(shown(findItem(section, QStringLiteral("draftFound.238"))));
    EXPECT_EQ(field->property("hint").toString(), QStringLiteral("Press Return to select Zed"));

    // Once the shell's text is empty, a later one is shown again, whoever typed it.
    click(item("rail.champions"));
    showDraft();
    click(item("rail.live"));
    showDraft();
    ASSERT_TRUE(step->isVisible());
    EXPECT_FALSE(shown(findItem(section, QStringLiteral("draftFound.238"))));
    draft.pick.search->search.clear();
    draft.pick.search->found.clear();
    showDraft();
    draft.pick.search->search = "ze";
    draft.pick.search->found = {row(238, "Zed")};
    showDraft();
    EXPECT_TRUE(shown(findItem(section, QStringLiteral("draftFound.238"))));
}

// In the ban phase while declaring, the pool list starts with the pick's turn-state line.
TEST_F(DraftStep, ThePoolShowsThePickLineWhileDeclaringInTheBanPhase) {
    view::List mine;
    mine.title = "Your pool \u00b7 Mid";
    mine.rows = {row(238, "Zed")};
    draft.mine = mine;
    draft.pick.status = {"Declare your pick", view::Tint::lumen, {}, {}};
    draft.pickTurn = false;
    draft.banPhase = true;
    draft.declaring = true;
    draft.pick.bold = true;
    panelSize(1400, 1000);
    QQuickItem* const line = findItem(item("poolSection"), QStringLiteral("poolTurnState"));
    EXPECT_TRUE(shown(line));
    // The pick's line as the pick section has it: bold, and once done with its checkmark, which
    // comes in from nothing.
    QQuickItem* const text = findItem(line, QStringLiteral("poolTurnStateText"));
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->property("font").value<QFont>().bold());
    EXPECT_FALSE(shown(findItem(line, QStringLiteral("doneMark"))));
    draft.pick.done = true;
    showDraft();
    EXPECT_LT(line->property("drawn").toDouble(), 1.0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return line->property("drawn").toDouble() == 1.0; }));
    QQuickItem* const mark = findItem(line, QStringLiteral("doneMark"));
    ASSERT_TRUE(shown(mark));
    EXPECT_GT(mark->width(), 0);
    draft.declaring = false;
    showDraft();
    EXPECT_FALSE(shown(findItem(item("poolSection"), QStringLiteral("poolTurnState"))));
}

// Without the team's signals the profile's damage label leads in bold with its note in the
// secondary colour, and our check and hint lines stand under the scaling, whole however long,
// their marks centred on them.
TEST_F(DraftStep, WithoutSignalsTheProfileNoteLeadsAndTheChecksFollowTheScaling) {
    const std::string longHint =
        "No frontline: nobody on the team can stand in front of the carries, so every fight starts on the back foot";
    draft.ours.signals = false;
    draft.ours.note = view::Team::Note{"Mostly magic damage", "based on 3/5 champions"};
    draft.ours.facts = {{"Enough engage", view::Tint::mist, true, {}}, {longHint, view::Tint::mist, false, {}}};
    panelSize(1400, 1100);
    QQuickItem* ours = nullptr;
    visit(loaded.window->contentItem(), [&](QQuickItem* i) {
        if (!ours && i->objectName() == QStringLiteral("ourTeam") && shown(i)) ours = i;
    });
    ASSERT_TRUE(ours);
    QQuickItem* note = findItem(ours, QStringLiteral("profileNote"));
    ASSERT_TRUE(shown(note));
    expectLabelLine(note, QStringLiteral("Mostly magic damage"), QStringLiteral("based on 3/5 champions"));

    QQuickItem* scaling = findItem(ours, QStringLiteral("scalingBlock"));
    ASSERT_TRUE(shown(scaling));
    std::vector<QQuickItem*> lines;
    visit(ours, [&](QQuickItem* i) {
        if (i->objectName() == QStringLiteral("teamFact") && i->isVisible()) lines.push_back(i);
    });
    ASSERT_EQ(lines.size(), 2u);
    for (QQuickItem* line : lines) {
        EXPECT_GT(line->y(), scaling->y() + scaling->height() - 0.5);
        EXPECT_GT(line->y(), note->y());
    }
    QQuickItem* hint = findItem(lines[1], QStringLiteral("teamFactText"));
    EXPECT_EQ(hint->property("text").toString().toStdString(), longHint);
    EXPECT_FALSE(hint->property("truncated").toBool());
    EXPECT_GT(hint->property("lineCount").toInt(), 1);
    // The marks stand centred on their texts, the wrapped one's too.
    for (QQuickItem* line : lines) {
        QQuickItem* mark = findItem(line, QStringLiteral("teamFactMark"));
        QQuickItem* text = findItem(line, QStringLiteral("teamFactText"));
        ASSERT_TRUE(shown(mark) && text);
        EXPECT_NEAR(mark->y() + mark->height() / 2, text->y() + text->height() / 2, 0.5);
    }
}

// On a narrow panel the lane opponent stands in one row: his square icon in a red rounded ring,
// then one text of up to three runs (the title, the share in bold, the games in the secondary
// colour), escaped, two lines at most; the reader gets it plain. Without a row, no card.
TEST_F(DraftStep, TheNarrowColumnNamesTheLaneOpponentInOneRow) {
    draft.lane = view::LaneRow{view::Champ{134, "<i>Syndra</i>", std::nullopt}, "Matchup vs <i>Syndra</i> & co",
                               "48.8%", "4,120 games"};
    view::Matchup matchup;
    matchup.title = "Matchup vs Syndra";
    matchup.tipsTitle = "Tips against Syndra (1)";
    matchup.tips = {"Dodge the stun."};
    draft.matchup = matchup;
    panelSize(1000, 1100);
    ASSERT_TRUE(shown(item("narrowDraftColumn")));
    ASSERT_TRUE(shown(item("draftMatchupRow")));
    EXPECT_FALSE(shown(item("matchupBlock"))) << "the narrow column has the row, not the whole column";
    QQuickItem* ring = item("laneOpponentRing");
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->property("radius").toDouble(), 7);
    EXPECT_EQ(QQmlProperty::read(ring, QStringLiteral("border.color")).value<QColor>().rgb(), qRgb(255, 107, 122));
    QQuickItem* icon = item("laneOpponentIcon");
    EXPECT_EQ(icon->width(), 32);
    EXPECT_TRUE(icon->property("square").toBool());

    struct Case {
        std::optional<std::string> rate, games;
        QString text, spoken;
    };
    const QString title = QStringLiteral("Matchup vs &lt;i&gt;Syndra&lt;/i&gt; &amp; co");
    const QString plain = QStringLiteral("Matchup vs <i>Syndra</i> & co");
    const std::vector<Case> cases{
        {"48.8%", "4,120 games",
         title + QStringLiteral("<b> \u00b7 48.8%</b><font color=\"#b3adc4\"> \u00b7 4,120 games</font>"),
         plain + QStringLiteral(" \u00b7 48.8% \u00b7 4,120 games")},
        {"0.0%", "0 games", title + QStringLiteral("<b> \u00b7 0.0%</b><font color=\"#b3adc4\"> \u00b7 0 games</font>"),
         plain + QStringLiteral(" \u00b7 0.0% \u00b7 0 games")},
        {std::nullopt, std::nullopt, title, plain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spoken.toStdString());
        draft.lane->rate = c.rate;
        draft.lane->games = c.games;
        showDraft();
        QQuickItem* text = item("laneMatchupText");
        ASSERT_TRUE(shown(text));
        EXPECT_EQ(text->property("textFormat").toInt(), 4) << "styled text";
        EXPECT_EQ(text->property("maximumLineCount").toInt(), 2);
        EXPECT_EQ(text->property("elide").toInt(), Qt::ElideRight);
        EXPECT_EQ(text->property("text").toString(), c.text);
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(text);
        ASSERT_TRUE(spoken);
        EXPECT_EQ(spoken->text(QAccessible::Name), c.spoken);
    }
    // A long title with both runs stays within two lines of the row.
    draft.lane->title = std::string(300, 'x').replace(50, 1, " ").replace(120, 1, " ").replace(200, 1, " ");
    draft.lane->rate = "48.8%";
    draft.lane->games = "4,120 games";
    showDraft();
    QQuickItem* text = item("laneMatchupText");
    EXPECT_EQ(text->property("lineCount").toInt(), 2);
    EXPECT_TRUE(text->property("truncated").toBool());
    EXPECT_LE(text->x() + text->width(), item("laneMatchupRow")->width() + 0.5);

    draft.lane.reset();
    showDraft();
    EXPECT_FALSE(shown(item("draftMatchupRow")));
}

// On a narrow panel the pick's build stands in one card: its icon row, then the compact apply
// bar, whose states follow the apply record; without a build there is no card, and without an
// apply record (outside champion select) the row stands alone.
TEST_F(DraftStep, TheNarrowColumnsBuildPreviewEndsInTheCompactApplyBar) {
    struct Case {
        const char* state;
        bool primary, secondary, appliedLine, notice, failed;
    };
    const std::vector<Case> cases{
        {"idle", true, false, false, false, false},
        {"applied", false, true, true, false, false},
        {"pagesFull", false, false, false, true, false},
        {"failed", false, true, false, false, true},
    };
    draft.pickTurn = false;
    draft.build = test::sampleBuild();
    panelSize(1000, 1100);
    ASSERT_TRUE(shown(item("narrowDraftColumn")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        draft.apply = test::sampleApply(c.state);
        showDraft();
        QQuickItem* preview = item("draftBuildPreview");
        ASSERT_TRUE(shown(preview));
        QQuickItem* bar = findItem(preview, QStringLiteral("applyBar"));
        ASSERT_TRUE(shown(bar));
        EXPECT_FALSE(shown(findItem(bar, QStringLiteral("applyRow")))) << "the compact form has no full row";
        EXPECT_TRUE(shown(findItem(bar, QStringLiteral("applyChecks"))));
        EXPECT_EQ(shown(findItem(bar, QStringLiteral("applyPrimary"))), c.primary);
        EXPECT_EQ(shown(findItem(bar, QStringLiteral("applySecondary"))), c.secondary);
        EXPECT_EQ(shown(findItem(bar, QStringLiteral("appliedLine"))), c.appliedLine);
        EXPECT_EQ(shown(findItem(bar, QStringLiteral("pagesFullText"))), c.notice);
        EXPECT_EQ(shown(findItem(bar, QStringLiteral("overwriteButton"))), c.notice);
        EXPECT_EQ(shown(findItem(bar, QStringLiteral("applyFailed"))), c.failed);
    }
    // The keystone is round; the spells and the core items are square. In order from the
    // leading edge, none over the next: the keystone, the spells, the skill start; the core
    // items end at the trailing edge.
    QQuickItem* row = item("buildPreviewIcons");
    std::vector<QQuickItem*> icons;
    QRectF before;
    for (QQuickItem* part : row->childItems()) {
        for (QQuickItem* icon : part->childItems()) {
            if (!icon->isVisible() || icon->width() <= 0) continue;  // the repeaters
            const QRectF at = icon->mapRectToItem(row, QRectF(0, 0, icon->width(), icon->height()));
            EXPECT_GE(at.left() + 0.5, before.right()) << icon->objectName().toStdString();
            EXPECT_GE(at.top(), -0.5);
            EXPECT_LE(at.bottom(), row->height() + 0.5);
            before = at;
            icons.push_back(icon);
        }
    }
    EXPECT_NEAR(before.right(), row->width(), 0.5) << "the last core item at the trailing edge";
    int round = 0, square = 0;
    for (QQuickItem* icon : icons) {
        if (!icon->property("square").isValid()) continue;
        const bool isRound = icon->property("round").toBool();
        round += isRound;
        square += !isRound;
        if (!isRound) {
            EXPECT_TRUE(icon->property("square").toBool()) << icon->objectName().toStdString();
        }
    }
    EXPECT_EQ(round, 1);
    EXPECT_GE(square, 3);
    draft.apply.reset();
    showDraft();
    ASSERT_TRUE(shown(item("draftBuildPreview")));
    EXPECT_FALSE(shown(findItem(item("draftBuildPreview"), QStringLiteral("applyBar"))));
    draft.build.reset();
    showDraft();
    EXPECT_FALSE(shown(item("draftBuildPreview")));
}

// The matchup's facts bold in their colour; the tip after its "EN" badge, whole in the draft;
// the bot-lane partner's row folds his tips under it and has no fold without tips.
TEST_F(DraftStep, TheMatchupsFactsTipAndBotLanePartner) {
    view::Matchup matchup;
    matchup.title = "Matchup vs Zed";
    matchup.facts = {{"Lane advantage", "You", view::Tint::signal}};
    matchup.tip = "Stay behind your minions until level six, then look for his energy to run out before you trade";
    matchup.tipTag = "EN";
    matchup.tipHelp = "OP.GG provides this in English only";
    view::Matchup::Bot bot;
    bot.champion = view::Champ{22, "Ashe", std::nullopt};
    bot.title = "Enemy ADC: Ashe";
    bot.tipsTitle = "Tips against Ashe";
    bot.tips = {"Her arrow stuns from afar.", "Dodge the volley."};
    matchup.bot = bot;
    draft.matchup = matchup;
    draft.pickTurn = false;
    draft.ours.slots[0].place.reset();
    panelSize(1400, 1100);
    ASSERT_TRUE(shown(item("draftColumn")));
    QQuickItem* value = item("matchupFactValue");
    ASSERT_TRUE(shown(value));
    EXPECT_TRUE(value->property("font").value<QFont>().bold());
    EXPECT_EQ(value->property("color").value<QColor>().rgb(), qRgb(91, 208, 138));
    EXPECT_TRUE(shown(item("matchupTipBadge")));
    QQuickItem* tip = item("matchupTipText");
    EXPECT_FALSE(tip->property("truncated").toBool());
    EXPECT_EQ(tip->property("color").value<QColor>().rgb(), qRgb(179, 173, 196));

    QQuickItem* row = item("botOpponentRow");
    ASSERT_TRUE(shown(row));
    EXPECT_EQ(row->height(), 32);
    EXPECT_EQ(item("botOpponentTitle")->property("text").toString(), QStringLiteral("Enemy ADC: Ashe"));
    ASSERT_TRUE(shown(item("botTipsChevron")));
    EXPECT_EQ(visibleCount("botTip"), 0);
    click(row);
    EXPECT_TRUE(QTest::qWaitFor([&] { return visibleCount("botTip") == 2; }));
    EXPECT_EQ(item("botTipsChevron")->rotation(), 180);
    click(row);
    EXPECT_TRUE(QTest::qWaitFor([&] { return visibleCount("botTip") == 0; }));

    draft.matchup->bot->tips.clear();
    showDraft();
    EXPECT_FALSE(shown(item("botTipsChevron")));
    click(item("botOpponentRow"));
    QTest::qWait(50);
    EXPECT_EQ(visibleCount("botTip"), 0);
}

// Outside texts (a champion's or player's name, OP.GG's tips) are never read as markup.
// The card's legend names the three phases under the chart's left edge, centre and right edge,
// also for a team with only two steps.
TEST_F(DraftStep, TheScalingLegendStandsUnderTheChartsEdgesAndCentre) {
    draft.scaling->ours.phases = {{"early", -1}, {"mid", 1}};
    draft.scaling->theirs = draft.scaling->ours;
    panelSize(2300, 1100);
    QQuickItem* card = item("scalingSection");
    ASSERT_TRUE(shown(card));
    QQuickItem* chart = findItem(card, QStringLiteral("scalingChart"));
    ASSERT_TRUE(shown(chart));
    const QRectF frame = chart->mapRectToScene(QRectF(0, 0, chart->width(), chart->height()));
    ASSERT_GT(frame.width(), 100);
    const char* names[] = {"early", "mid", "late"};
    QRectF texts[3];
    for (int i = 0; i < 3; ++i) {
        QQuickItem* text = findItem(card, QStringLiteral("legendText.%1").arg(i));
        ASSERT_TRUE(shown(text)) << i;
        EXPECT_EQ(text->property("text").toString(), QString::fromLatin1(names[i]));
        texts[i] = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
        EXPECT_GT(texts[i].width(), 0) << i;
        EXPECT_GE(texts[i].top(), frame.bottom()) << i << " stands under the chart";
    }
    EXPECT_NEAR(texts[0].left(), frame.left(), 0.5);
    EXPECT_NEAR(texts[1].center().x(), frame.center().x(), 0.5);
    EXPECT_NEAR(texts[2].right(), frame.right(), 0.5);
    EXPECT_EQ(texts[0].top(), texts[2].top()) << "one row";
}

// The scaling card follows the draft's own scaling record: it stays when the columns' blocks
// are gone (the client has left champion select while the step stays on the draft), and
// shows a tip only when the record has one.
TEST_F(DraftStep, TheScalingCardStandsOnItsOwnRecord) {
    draft.ours.scaling.reset();
    draft.theirs.scaling.reset();
    panelSize(2300, 1100);
    QQuickItem* card = item("scalingSection");
    ASSERT_TRUE(shown(card));
    EXPECT_FALSE(shown(findItem(item("ourTeam"), QStringLiteral("scalingBlock"))));
    EXPECT_FALSE(shown(findItem(card, QStringLiteral("scalingTip"))));
    draft.scaling->tip = "Strong early: trade before the enemy's items come.";
    showDraft();
    card = item("scalingSection");
    ASSERT_TRUE(shown(card));
    EXPECT_TRUE(shown(findItem(card, QStringLiteral("scalingTip"))));
    draft.scaling.reset();
    showDraft();
    EXPECT_FALSE(shown(item("scalingSection")));
}

TEST_F(DraftStep, EveryTextItShowsIsPlain) {
    draft.ours.slots[1].name = "<b>Zed</b>";
    draft.ours.slots[1].player = "<img src=\"https://example.test/x.png\">";
    panelSize(1900, 1000);
    int texts = 0;
    bool markupShown = false;
    visit(item("draftStep"), [&](QQuickItem* it) {
        if (!it->inherits("QQuickText")) return;
        ++texts;
        const QString text = it->property("text").toString();
        if (styledPiece(it))
            EXPECT_FALSE(text.contains(QStringLiteral("<img")) || text.contains(QStringLiteral("<b>Zed"))) << text.toStdString();
        else
            EXPECT_EQ(it->property("textFormat").toInt(), 0) << text.toStdString();
        markupShown = markupShown || text == QStringLiteral("<b>Zed</b>");
    });
    EXPECT_GT(texts, 20);
    EXPECT_TRUE(markupShown);
}

// A new step's page comes in from the side of its place in the step order while the page before
// leaves towards the other side (from the game back to the draft: the draft from the left, the
// game page to the right); under reduced motion both only fade. The page leaving takes no input,
// no part of the scroll height and no lookup, and it is gone once the new page has settled.
TEST_F(DraftStep, ANewStepComesInAsThePageBeforeLeaves) {
    panelSize(1400, 1000);
    QQuickItem* const root = item("rootView");
    ASSERT_TRUE(root);
    const auto showGame = [this] {
        view::ViewState state = stepState("game");
        state.draft.reset();
        state.game = view::Game{};
        show(state);
    };
    struct Case {
        const char* step;
        bool reduced;
        const char* page;
        const char* left;
        int side;  // where the new page comes in from: -1 the left, 1 the right, 0 in place
    };
    const std::vector<Case> cases{
        {"game", false, "panelPage.game", "draftStep", 1},
        {"draft", false, "panelPage.draft", "gameStep", -1},
        {"game", true, "panelPage.game", "draftStep", 0},
        {"draft", true, "panelPage.draft", "gameStep", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.step) + (c.reduced ? ", reduced motion" : ""));
        // The panel's inset while the new page shows: the game step fills the panel's width.
        const double edge = std::string(c.step) == "game" ? 0 : 16;
        root->setProperty("reduced", c.reduced);
        if (std::string(c.step) == "game") showGame();
        else showDraft();
        QQuickItem* const page = item(c.page);
        QQuickItem* const slot = leavingSlot();
        ASSERT_TRUE(shown(page));
        ASSERT_TRUE(slot);
        const auto leaving = [slot] { return slot->property("item").value<QQuickItem*>(); };
        ASSERT_TRUE(leaving()) << "the page before stays for its leave";
        EXPECT_EQ(leaving()->objectName(), QString::fromLatin1(c.left));
        EXPECT_FALSE(slot->isEnabled());
        EXPECT_TRUE(page->isEnabled());
        if (std::string(c.left) == "draftStep") {
            EXPECT_FALSE(item("pickSection"));
        }
        EXPECT_EQ(item("panelScroll")->property("contentHeight").toDouble(), page->implicitHeight() + 2 * edge);
        // Mid-way: both pages part faded, moving apart (read as the event loop turns, so a
        // loaded machine that skips past the whole change is told apart from a wrong one).
        struct Midway {
            double pageOpacity, pageX, slotX;
        };
        std::optional<Midway> midway;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            if (!leaving()) return true;
            if (slot->opacity() >= 0.9) return false;
            midway = Midway{page->opacity(), page->x(), slot->x()};
            return true;
        }));
        if (midway) {
            EXPECT_LT(midway->pageOpacity, 1.0);
            if (c.side == 0) {
                EXPECT_EQ(midway->pageX, edge);
                EXPECT_EQ(midway->slotX, edge);
            } else {
                EXPECT_GT((midway->pageX - edge) * c.side, 0.0) << midway->pageX;
                EXPECT_LT((midway->slotX - edge) * c.side, 0.0) << midway->slotX;
            }
        } else {
            std::cerr << "note: the machine was too loaded to see the change mid-way\n";
        }
        // Under reduced motion the pages ease in and out; else they move on the page spring.
        int animations = 0;
        for (QObject* group : item("panelView")->children()) {
            if (!group->inherits("QQuickParallelAnimation")) continue;
            for (QObject* animation : group->children()) {
                ++animations;
                const QEasingCurve easing = QQmlProperty::read(animation, QStringLiteral("easing")).value<QEasingCurve>();
                EXPECT_EQ(animation->property("duration").toInt(), c.reduced ? 200 : page_spring::runMs());
                if (c.reduced) {
                    EXPECT_EQ(easing.type(), QEasingCurve::InOutQuad);
                } else {
                    EXPECT_EQ(easing.valueForProgress(0.2), page_spring::eased(0.2));
                }
            }
        }
        EXPECT_EQ(animations, 4) << "the entering page's and the leaving page's move and fade";
        ASSERT_TRUE(QTest::qWaitFor([&] { return !leaving() && page->opacity() == 1.0; }));
        EXPECT_TRUE(slot->childItems().isEmpty());
        EXPECT_EQ(page->x(), edge);
        if (std::string(c.left) == "draftStep") {
            EXPECT_FALSE(item("draftStep"));
        }
    }
    root->setProperty("reduced", false);
}

// A suggestion row comes in as it is inserted into its list: after its index's delay it fades in
// rising 6 (under reduced motion it only fades, at once); the rows that stay do not come in
// again, and a dimmed row keeps its dimmed look once in.
TEST_F(DraftStep, ASuggestionRowComesInAsItIsInserted) {
    view::List counters;
    counters.title = "Strong against Yasuo";
    counters.rows = {row(238, "Zed"), row(1, "Annie")};
    draft.counters = counters;
    panelSize(2300, 1000);
    QQuickItem* const root = item("rootView");
    ASSERT_TRUE(root);
    // A row's item in its list, and the entrance on it.
    const auto entry = [this](const char* list, std::int64_t id) -> std::pair<QQuickItem*, QObject*> {
        QQuickItem* row = findItem(item(list), QStringLiteral("pickRow.%1").arg(id));
        QQuickItem* placed = row ? row->parentItem() : nullptr;
        if (!placed) return {nullptr, nullptr};
        QQmlListReference transforms(placed, "transform");
        return {placed, transforms.count() == 1 ? transforms.at(0) : nullptr};
    };
    struct List {
        const char* name;
        std::vector<std::int64_t> staying;
        int index;  // Akali's
    };
    const std::vector<List> lists{{"pickSection", {103, 238, 1}, 3}, {"counterSection", {238, 1}, 2}};
    const auto settled = [&] {
        for (const List& l : lists)
            for (std::int64_t id : l.staying) {
                auto [placed, rise] = entry(l.name, id);
                if (!rise || rise->property("running").toBool()) return false;
            }
        return true;
    };
    ASSERT_TRUE(QTest::qWaitFor(settled));
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        root->setProperty("reduced", reduced);
        draft.pick.rows.push_back(row(84, "Akali"));
        draft.counters->rows.push_back(row(84, "Akali"));
        showDraft();
        for (const List& l : lists) {
            SCOPED_TRACE(l.name);
            auto [added, rise] = entry(l.name, 84);
            ASSERT_TRUE(added && rise);
            EXPECT_TRUE(rise->property("running").toBool());
            EXPECT_LT(added->opacity(), 1.0);
            EXPECT_EQ(rise->property("y").toDouble(), reduced ? 0.0 : 6.0);
            EXPECT_EQ(rise->property("delay").toInt(), reduced ? 0 : 30 * l.index);
            for (std::int64_t id : l.staying) {
                auto [placed, its] = entry(l.name, id);
                ASSERT_TRUE(placed && its) << id;
                EXPECT_FALSE(its->property("running").toBool()) << id;
                EXPECT_EQ(placed->opacity(), 1.0) << id;
            }
        }
        ASSERT_TRUE(QTest::qWaitFor([&] {
            for (const List& l : lists)
                if (entry(l.name, 84).second->property("running").toBool()) return false;
            return true;
        }));
        for (const List& l : lists) {
            auto [added, rise] = entry(l.name, 84);
            EXPECT_EQ(added->opacity(), 1.0) << l.name;
            EXPECT_EQ(rise->property("y").toDouble(), 0.0) << l.name;
        }
        // Annie is dimmed in the pick list: her row keeps its own opacity inside the entrance's.
        auto [annie, annieRise] = entry("pickSection", 1);
        EXPECT_EQ(annie->opacity(), 1.0);
        EXPECT_DOUBLE_EQ(item("pickRow.1")->opacity(), 0.4);
        draft.pick.rows.pop_back();
        draft.counters->rows.pop_back();
        showDraft();
        EXPECT_TRUE(settled());
    }
    root->setProperty("reduced", false);
}

// The matchup block takes the lane matchup's place of the hard matchups once the opponent is
// named, and each comes in as a list's first row does; under reduced motion it only fades.
TEST_F(DraftStep, TheLaneMatchupComesInInPlaceOfTheHardMatchups) {
    QQuickItem* const root = item("rootView");
    ASSERT_TRUE(root);
    const auto entrance = [this](const char* name) -> QObject* {
        QQuickItem* card = item(name);
        if (!card) return nullptr;
        QQmlListReference transforms(card, "transform");
        return transforms.count() == 1 ? transforms.at(0) : nullptr;
    };
    view::Matchups hard;
    hard.title = "Hard matchups";
    hard.rows = {{{238, "Zed", std::nullopt}, "46.2%", "negative", "2,311 games"}};
    view::Matchup matchup;
    matchup.title = "Matchup vs Zed";
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        root->setProperty("reduced", reduced);
        draft.matchup.reset();
        draft.hard = hard;
        panelSize(2300, 1100);
        ASSERT_TRUE(shown(item("laneHardMatchups")));
        ASSERT_TRUE(entrance("laneHardMatchups"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !entrance("laneHardMatchups")->property("running").toBool(); }));
        EXPECT_EQ(item("laneHardMatchups")->opacity(), 1.0);
        draft.hard.reset();
        draft.matchup = matchup;
        showDraft();
        QQuickItem* const card = item("matchupBlock");
        ASSERT_TRUE(shown(card));
        EXPECT_FALSE(shown(item("laneHardMatchups")));
        QObject* const rise = entrance("matchupBlock");
        ASSERT_TRUE(rise);
        EXPECT_TRUE(rise->property("running").toBool());
        EXPECT_EQ(rise->property("delay").toInt(), 0);
        EXPECT_LT(card->opacity(), 1.0);
        EXPECT_EQ(rise->property("y").toDouble(), reduced ? 0.0 : 6.0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !rise->property("running").toBool(); }));
        EXPECT_EQ(card->opacity(), 1.0);
        EXPECT_EQ(rise->property("y").toDouble(), 0.0);
    }
    root->setProperty("reduced", false);
}

// A matchup block made once the step is shown comes in; one made with the step is there from the
// start.
TEST_F(DraftStep, TheMatchupBlockComesInWhenItsMatchupArrives) {
    const auto entrance = [this]() -> QObject* {
        QQuickItem* card = item("matchupBlock");
        if (!card) return nullptr;
        QQmlListReference transforms(card, "transform");
        return transforms.count() == 1 ? transforms.at(0) : nullptr;
    };
    view::Matchup matchup;
    matchup.title = "Matchup vs Zed";
    draft.matchup = matchup;
    panelSize(2300, 1100);
    ASSERT_TRUE(shown(item("matchupBlock")));
    ASSERT_TRUE(entrance());
    EXPECT_FALSE(entrance()->property("running").toBool()) << "made with the step";
    EXPECT_EQ(item("matchupBlock")->opacity(), 1.0);
    draft.matchup.reset();
    draft.hard.reset();
    showDraft();
    ASSERT_FALSE(shown(item("matchupBlock")));
    draft.matchup = matchup;
    showDraft();
    ASSERT_TRUE(shown(item("matchupBlock")));
    QObject* const rise = entrance();
    ASSERT_TRUE(rise);
    EXPECT_TRUE(rise->property("running").toBool()) << "made into the shown step";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rise->property("running").toBool(); }));
    EXPECT_EQ(item("matchupBlock")->opacity(), 1.0);
}

// In a column of its own the build card reaches the panel's foot, its apply bar at the bottom,
// whatever the rows leave free.
TEST_F(DraftStep, TheBuildColumnReachesThePanelsFootWithItsApplyBar) {
    draft.apply = view::Apply{};
    for (const auto& [width, height] : {std::pair{1900, 880}, std::pair{1900, 1100}, std::pair{2300, 1000}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        panelSize(width, height);
        QQuickItem* const panel = item("panelView");
        QQuickItem* const column = item("draftBuildColumn");
        QQuickItem* const bar = item("buildAreaApply");
        ASSERT_TRUE(panel && shown(column) && shown(bar));
        const QRectF columnRect = column->mapRectToItem(panel, QRectF(0, 0, column->width(), column->height()));
        const QRectF barRect = bar->mapRectToItem(panel, QRectF(0, 0, bar->width(), bar->height()));
        EXPECT_NEAR(columnRect.bottom(), panel->height() - 16, 1.0) << "to the panel's foot inside its margin";
        EXPECT_NEAR(barRect.bottom(), columnRect.bottom() - 14, 1.0) << "the apply bar at the card's foot";
    }
}

// The art beside the header starts after the header's texts: its end is that of the side line, and
// of the picks-left line once that comes.
TEST_F(DraftStep, TheHeaderTextsEndWhereTheirLastLineDoes) {
    panelSize(1400, 1000);
    QQuickItem* const panel = item("panelView");
    ASSERT_TRUE(panel);
    const auto endOf = [panel](QQuickItem* text) { return text->mapToItem(panel, QPointF(text->width(), 0)).x(); };
    QQuickItem* side = item("draftSide");
    ASSERT_TRUE(shown(side));
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::abs(panel->property("headerTextEnd").toDouble() - endOf(side)) < 1.0; }))
        << panel->property("headerTextEnd").toDouble() << " vs " << endOf(side);
    draft.picksLeft = "3 players still to pick";
    showDraft();
    QQuickItem* const left = item("draftPicksLeft");
    ASSERT_TRUE(shown(left));
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(panel->property("headerTextEnd").toDouble() - endOf(left)) < 1.0; }))
        << panel->property("headerTextEnd").toDouble() << " vs " << endOf(left);
}

// Short of room the header's three texts stay side by side on one first baseline, 12 apart, the
// headline on its line and the two others wrapping in their own places, not dropped under it.
TEST_F(DraftStep, TheHeaderTextsWrapInTheirOwnPlaces) {
    draft.side = "Blue side · your team picks first";
    draft.picksLeft = "Still to pick: 1 on your team, 3 on theirs.";
    showDraft();
    for (const int width : {1400, 620}) {
        SCOPED_TRACE(width);
        panelSize(width, 900);
        QQuickItem* const title = item("draftTitle");
        QQuickItem* const side = item("draftSide");
        QQuickItem* const left = item("draftPicksLeft");
        ASSERT_TRUE(shown(title) && shown(side) && shown(left));
        const auto at = [](QQuickItem* text) { return text->mapToScene(QPointF(0, 0)); };
        const auto baseline = [&at](QQuickItem* text) { return at(text).y() + text->property("baselineOffset").toDouble(); };
        EXPECT_NEAR(baseline(side), baseline(title), 0.5);
        EXPECT_NEAR(baseline(left), baseline(title), 0.5);
        EXPECT_NEAR(at(side).x(), at(title).x() + title->width() + 12, 0.5);
        EXPECT_NEAR(at(left).x(), at(side).x() + side->width() + 12, 0.5);
        EXPECT_EQ(title->property("lineCount").toInt(), 1);
        const bool wraps = width < 1000;
        EXPECT_EQ(side->property("lineCount").toInt() > 1, wraps);
        EXPECT_EQ(left->property("lineCount").toInt() > 1, wraps);
    }
}

// Each row keeps its pieces side by side and wraps them in place: the scout row's title, summary and mark 10 apart at the start, the wide
// swap row's outcome beside its text, and a team title too long for its line beside its "Bans".
TEST_F(DraftStep, RowsWrapTheirTextsInPlaceBesideEachOther) {
    const auto box = [](QQuickItem* i) { return i->mapRectToScene(QRectF(0, 0, i->width(), i->height())); };
    draft.ours.title = "Az ellenfél csapata, hosszú címmel";
    draft.ours.bans = {{24, "Jax", std::nullopt}};
    view::Scout scout;
    scout.title = "Lobby scout";
    scout.line = "Top + Jungle: 3 games together";
    scout.help = "Premade groups";
    draft.ours.scout = scout;
    view::Swaps swaps;
    swaps.rows = {{"position-swaps", 7, true, "Kai'Sa · ADC asks: Lane swap", "you'd play ADC, they'd play Mid"}};
    swaps.accept = "Accept";
    swaps.decline = "Decline";
    draft.swaps = swaps;

    panelSize(600, 1000);
    QQuickItem* text = item("swapText");
    QQuickItem* outcome = item("swapOutcome");
    ASSERT_TRUE(shown(text) && shown(outcome));
    ASSERT_GT(text->property("lineCount").toInt(), 1) << "the text wraps at 600";
    const double drawn = std::ceil(text->property("contentWidth").toDouble());
    EXPECT_NEAR(box(outcome).left(), box(text).left() + drawn + 4, 0.5) << "4 after the text's widest line";
    EXPECT_NEAR(box(outcome).top(), box(text).top(), 3.0);

    // The medium class: the title stays on one line and the "Bans" text gives way, beside it while
    // the line has room, under it otherwise; only a title too long for the whole row wraps.
    struct TitleCase {
        const char* title;
        bool wraps;
        bool beside;
    };
    for (const TitleCase& c : {TitleCase{"Our team", false, true}, TitleCase{"Az ellenfél csapata, hosszú", false, false},
                               TitleCase{"Az ellenfél csapata, hosszú címmel és még sok szóval", true, false}}) {
        SCOPED_TRACE(c.title);
        draft.ours.title = c.title;
        panelSize(1400, 1000);
        QQuickItem* ours = nullptr;
        visit(loaded.window->contentItem(), [&](QQuickItem* i) {
            if (!ours && i->objectName() == QStringLiteral("ourTeam") && shown(i)) ours = i;
        });
        ASSERT_TRUE(ours);
        QQuickItem* teamTitle = findItem(ours, QStringLiteral("teamTitle"));
        QQuickItem* bans = findItem(ours, QStringLiteral("bansLabel"));
        QQuickItem* titleRow = findItem(ours, QStringLiteral("teamTitleRow"));
        ASSERT_TRUE(teamTitle && shown(bans) && titleRow);
        EXPECT_EQ(teamTitle->property("lineCount").toInt() > 1, c.wraps);
        EXPECT_LE(box(teamTitle).right(), box(titleRow).right() + 0.5);
        EXPECT_LE(box(bans).right(), box(titleRow).right() + 0.5);
        EXPECT_FALSE(bans->property("truncated").toBool());
        EXPECT_EQ(titleRow->property("stacked").toBool(), !c.beside);
        if (c.beside) {
            EXPECT_GE(box(bans).left(), box(teamTitle).right() + 4 - 0.5);
            EXPECT_LT(box(bans).top(), box(teamTitle).bottom()) << "the bans stay on the title's row";
        } else {
            EXPECT_GE(box(bans).top(), box(teamTitle).bottom() - 0.5) << "the text under the title";
        }
    }

    // The wide class: the title keeps its one line beside the ban row too; a title with no room
    // for the five bans beside it puts them under it.
    draft.ours.bans = {{24, "Jax", std::nullopt}, {157, "Yasuo", std::nullopt}, {238, "Zed", std::nullopt},
                       {555, "Pyke", std::nullopt}, {11, "Master Yi", std::nullopt}};
    for (const TitleCase& c : {TitleCase{"Our team", false, true}, TitleCase{"Az ellenfél csapata", false, false}}) {
        SCOPED_TRACE(c.title);
        draft.ours.title = c.title;
        panelSize(1900, 1000);
        QQuickItem* ours = nullptr;
        visit(loaded.window->contentItem(), [&](QQuickItem* i) {
            if (!ours && i->objectName() == QStringLiteral("ourTeam") && shown(i)) ours = i;
        });
        ASSERT_TRUE(ours);
        QQuickItem* teamTitle = findItem(ours, QStringLiteral("teamTitle"));
        QQuickItem* bans = findItem(ours, QStringLiteral("besideBans"));
        QQuickItem* titleRow = findItem(ours, QStringLiteral("teamTitleRow"));
        ASSERT_TRUE(teamTitle && shown(bans) && titleRow);
        EXPECT_EQ(teamTitle->property("lineCount").toInt(), 1);
        EXPECT_LE(box(bans).right(), box(titleRow).right() + 0.5);
        if (c.beside) EXPECT_GE(box(bans).left(), box(teamTitle).right() + 4 - 0.5);
        else EXPECT_GE(box(bans).top(), box(teamTitle).bottom() - 0.5) << "the bans under the title";
    }

    // The scout's own row: the medium class in the ban phase.
    draft.banPhase = true;
    panelSize(1800, 1100);
    QQuickItem* row = item("scoutRow");
    ASSERT_TRUE(shown(row));
    QQuickItem* rowTitle = findItem(row, QStringLiteral("scoutRowTitle"));
    QQuickItem* line = findItem(row, QStringLiteral("scoutLine"));
    QQuickItem* mark = findItem(row, QStringLiteral("scoutRowMark"));
    ASSERT_TRUE(rowTitle && line && mark);
    EXPECT_NEAR(box(line).left(), box(rowTitle).right() + 10, 0.5);
    EXPECT_NEAR(box(mark).left(), box(line).right() + 10, 0.5);

    // The mark's drawn bottom stands on the baseline, as the title's capitals and the line's
    // round letters do, to the pixel (measured on the drawn row: the lowest line of pixels with
    // ink in each piece's box).
    const QSharedPointer<QQuickItemGrabResult> grab = row->grabToImage();
    ASSERT_TRUE(grab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !grab->image().isNull(); }));
    const QImage picture = grab->image().convertToFormat(QImage::Format_ARGB32);
    const auto inkBottom = [&](QQuickItem* piece) {
        const QRect area = row->mapRectFromItem(piece, QRectF(0, 0, piece->width(), piece->height() + 4))
                               .toAlignedRect()
                               .intersected(picture.rect());
        int bottom = -1;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qAlpha(picture.pixel(x, y)) > 128) bottom = y;
        return bottom;
    };
    const int titleInk = inkBottom(rowTitle);
    ASSERT_GT(titleInk, 0);
    EXPECT_EQ(inkBottom(mark), titleInk) << "the mark ends on the row the letters end on";
}

// A round that changes only values, in plain fields and in the rows of a list, updates the
// delegates in place: no repeater anywhere in the window makes a delegate again.
TEST_F(DraftStep, ARoundThatChangesOnlyValuesMakesNoDelegateAgain) {
    panelSize(1900, 1100);
    // Each repeater's spy, with the file it stands in.
    std::vector<std::pair<std::unique_ptr<QSignalSpy>, QString>> made;
    visit(loaded.window->contentItem(), [&](QQuickItem* i) {
        if (!i->inherits("QQuickRepeater")) return;
        const QQmlContext* context = qmlContext(i);
        made.emplace_back(std::make_unique<QSignalSpy>(i, SIGNAL(itemAdded(int,QQuickItem*))),
                          context ? context->baseUrl().fileName() : QString());
    });
    ASSERT_GT(made.size(), 10u);
    const std::vector<std::function<void(view::Draft&)>> rounds{
        [](view::Draft&) {},
        [](view::Draft& d) { d.title = "You're picking \u00b7 Top"; },
        [](view::Draft& d) { d.pick.rows[0].detail = "53.1%"; d.meta.rows[2].name = "Other"; },
        [](view::Draft& d) { d.ours.slots[1].name = "Zed"; d.ours.slots[1].captions[0].text = "Top"; },
    };
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        SCOPED_TRACE(i);
        rounds[i](draft);
        showDraft();
        for (const auto& [spy, file] : made) EXPECT_EQ(spy->count(), 0) << file.toStdString();
    }
}

}  // namespace
}  // namespace tovlin::ui
