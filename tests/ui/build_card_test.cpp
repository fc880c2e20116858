// The compact build card and the build title block on their own, in an offscreen window: the
// band that fits the room, what each band shows, and the apply controls only with an apply
// record.
#include "build_samples.h"
#include "qml_scene.h"

#include "ui/build_layout.h"
#include "ui/record_variant.h"

#include <algorithm>
#include <QTest>
#include <QTextLayout>

#include <array>
#include <functional>
#include <tuple>

namespace tovlin::ui {
namespace {

using test::sampleApply;
using test::sampleBuild;

void visitCardItems(QQuickItem* under, const std::function<void(QQuickItem*)>& visit) {
    if (!under) return;
    visit(under);
    for (QQuickItem* child : under->childItems()) visitCardItems(child, visit);
}

class BuildCard : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scene.load(R"(
            import QtQuick
            import Tovlin
            Item {
                id: root
                width: 1400
                height: 900
                property var calls: []
                QtObject {
                    id: fakePanel
                    objectName: "fakePanel"
                    property real width: 1500
                    property bool railless: false
                    property QtObject host: QtObject {
                        property var stats: null
                        function coreStats() { return stats }
                    }
                    function run(name, fields) { root.calls = root.calls.concat([name]); return "" }
                }
                // The shell's one label these cards read.
                Binding {
                    target: Texts
                    property: "shell"
                    value: ({ labels: { indexOf: (key) => key === "build.locked" ? 0 : -1, get: (i) => ({ title: "locked in" }) } })
                }
                Binding { target: Theme; property: "reduced"; value: true }
                BuildTitle { objectName: "title"; width: 1372; titleWidth: 1440; panel: fakePanel; phase: "ChampSelect" }
            }
        )",
                               QStringLiteral("qrc:/tests/test.qml"), 1400, 900));
        title = scene.item(QStringLiteral("title"));
        ASSERT_TRUE(title);
    }
    void show(const view::Build& build, std::optional<view::Apply> apply, double room) {
        title->setProperty("build", RecordConverter(pool).convert(build, QStringLiteral("b")));
        if (!apply) title->setProperty("withApply", false);  // never an apply control without its record
        title->setProperty("apply", apply ? RecordConverter(pool).convert(*apply, QStringLiteral("a")) : QVariant());
        title->setProperty("withApply", apply.has_value());
        title->setProperty("room", room);
        scene.render();
    }
    QQuickItem* shownCard() { return findItem(title, QStringLiteral("buildTitleCard")); }
    bool inCard(const char* name) { return shown(findItem(shownCard(), QString::fromLatin1(name))); }

    model::test::ModelRig rig{model::test::ModelRigOptions{.withStore = false, .withClient = false}};
    QObject poolOwner;
    ListPool pool{&poolOwner};
    test::QmlScene scene{rig.model(), rig.dir.file(QStringLiteral("Icons"))};
    QQuickItem* title = nullptr;
};

TEST_F(BuildCard, TheTitleShowsTheRichestBandThatFits) {
    show(sampleBuild(), std::nullopt, 2000);
    EXPECT_EQ(title->property("band").toString(), QStringLiteral("full"));
    EXPECT_TRUE(inCard("cardColumns"));
    EXPECT_FALSE(inCard("applyChecks"));  // outside champion select: no apply controls

    show(sampleBuild(), std::nullopt, 64);
    EXPECT_TRUE(title->isVisible());
    EXPECT_EQ(title->property("band").toString(), QStringLiteral("row"));  // nothing fits: the last one
    EXPECT_TRUE(inCard("miniBuild"));

    show(sampleBuild(), std::nullopt, 63.9);
    EXPECT_FALSE(title->isVisible());
}

TEST_F(BuildCard, EachBandCarriesItsApplyControls) {
    struct Case {
        const char* state;
        double room;
        const char* band;
        bool headerChecks, headerStatus, statusRows;
    };
    const std::vector<Case> cases{
        {"idle", 2000, "full", false, false, false},
        {"failed", 64, "note", true, true, false},  // the note is the last resort with a status
        {"declined", 64, "row", true, false, false},  // nothing to say: no status rows
        {"applied", 64, "note", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        show(sampleBuild(), sampleApply(c.state), c.room);
        EXPECT_EQ(title->property("band").toString(), QString::fromLatin1(c.band));
        QQuickItem* header = findItem(shownCard(), QStringLiteral("cardHeader"));
        ASSERT_TRUE(header);
        EXPECT_EQ(shown(findItem(header, QStringLiteral("applyChecks"))), c.headerChecks);
        EXPECT_EQ(inCard("headerApplyStatus"), c.headerStatus);
        EXPECT_EQ(inCard("cardApplyStatus"), c.statusRows);
    }
    show(sampleBuild(), sampleApply("idle"), 2000);
    EXPECT_TRUE(inCard("applyBar"));  // the full band's apply column
}

// The title measures each band but the last on a card of its own that makes only that band's
// body (its skill grid and rune page with it), and the card shown makes only the body of its
// band; a measured band is as high as the shown card in it.
TEST_F(BuildCard, OnlyTheBandsInUseMakeTheirSkillGrids) {
    struct Case {
        double room;
        const char* band;
        int fullGrids, compactGrids;  // over the shown card and the measured ones
    };
    // The measured card of `band`, or null.
    const auto measured = [&](const char* band) {
        QQuickItem* found = nullptr;
        visitCardItems(title, [&](QQuickItem* i) {
            if (i->objectName() == QStringLiteral("compactBuildCard") && i->property("band") == QLatin1String(band)) found = i;
        });
        return found;
    };
    const auto grids = [&](const char* name) {
        int count = 0;
        visitCardItems(title, [&](QQuickItem* i) { count += i->objectName() == QLatin1String(name) ? 1 : 0; });
        return count;
    };
    show(sampleBuild(), std::nullopt, 2000);
    ASSERT_TRUE(measured("full") && shownCard());
    EXPECT_EQ(measured("full")->implicitHeight(), shownCard()->implicitHeight());
    const double compactRoom = measured("full")->implicitHeight() - 1;
    // In the row band's small room neither richer band can fit by its least height: no card is
    // made to measure them.
    for (const Case& c : {Case{2000, "full", 2, 1}, Case{compactRoom, "compact", 1, 2}, Case{64, "row", 0, 0}}) {
        SCOPED_TRACE(c.band);
        show(sampleBuild(), std::nullopt, c.room);
        ASSERT_EQ(title->property("band").toString(), QLatin1String(c.band));
        EXPECT_EQ(grids("cardSkillGrid"), c.fullGrids);
        EXPECT_EQ(grids("skillGrid"), c.compactGrids);
        EXPECT_EQ(grids("cardColumns"), c.fullGrids);
        EXPECT_EQ(grids("cardCompactBody"), c.compactGrids);
        EXPECT_EQ(grids("runeRows"), c.fullGrids);
        EXPECT_FALSE(measured("row")) << "the last band is not measured";
        if (std::string(c.band) != "row") {
            ASSERT_TRUE(measured(c.band));
            EXPECT_EQ(measured(c.band)->implicitHeight(), shownCard()->implicitHeight());
        }
    }
}

// A band's least height never passes its card's height, whatever rows the build has, so no band
// that fits is passed over; between the least height and the card's own, the card is measured
// and the band still given up; and a room grown again brings the richer band back.
TEST_F(BuildCard, ABandsLeastHeightNeverPassesItsCard) {
    const auto measured = [&](const char* band) {
        QQuickItem* found = nullptr;
        visitCardItems(title, [&](QQuickItem* i) {
            if (i->objectName() == QStringLiteral("compactBuildCard") && i->property("band") == QLatin1String(band)) found = i;
        });
        return found;
    };
    struct Case {
        const char* what;
        bool starter, core;
    };
    for (const Case& c : {Case{"every row", true, true}, Case{"no starter", false, true}, Case{"no core", true, false},
                          Case{"neither", false, false}}) {
        view::Build build = sampleBuild();
        if (!c.starter) build.starter.clear();
        if (!c.core) build.core.clear();
        const int starters = static_cast<int>(build.starter.size());
        const int cores = static_cast<int>(build.core.size());
        for (const bool withApply : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (withApply ? ", with apply" : ""));
            const std::optional<view::Apply> apply = withApply ? std::optional(sampleApply("idle")) : std::nullopt;
            show(build, apply, 2000);
            for (const char* band : {"full", "compact"}) {
                ASSERT_TRUE(measured(band)) << band;
                EXPECT_LE(build_layout::titleCardFloor(QString::fromLatin1(band), starters, cores), measured(band)->implicitHeight())
                    << band;
            }
            show(build, apply, 64);
            ASSERT_EQ(title->property("band").toString(), QStringLiteral("row"));
            EXPECT_LE(build_layout::titleCardFloor(QStringLiteral("row"), starters, cores), shownCard()->implicitHeight());
        }
    }

    show(sampleBuild(), std::nullopt, 2000);
    ASSERT_TRUE(measured("compact"));
    const double compactHeight = measured("compact")->implicitHeight();
    const double floor = build_layout::titleCardFloor(QStringLiteral("compact"), 1, 2);
    ASSERT_LT(floor + 1, compactHeight);
    show(sampleBuild(), std::nullopt, floor + 1);
    EXPECT_TRUE(measured("compact"));
    EXPECT_EQ(title->property("band").toString(), QStringLiteral("row"));
    show(sampleBuild(), std::nullopt, 64);
    EXPECT_FALSE(measured("compact"));
    show(sampleBuild(), std::nullopt, compactHeight);
    EXPECT_EQ(title->property("band").toString(), QStringLiteral("compact"));
    show(sampleBuild(), std::nullopt, 2000);
    EXPECT_EQ(title->property("band").toString(), QStringLiteral("full"));
    EXPECT_TRUE(inCard("cardColumns"));
}

// The caption's first "locked in" is green while the pick is locked, and only then; the rest
// stays in the caption's colour, and an outside text in it is shown as it came.
TEST_F(BuildCard, TheCaptionsLockedInIsGreenOnlyForALockedPick) {
    struct Case {
        const char* what;
        bool locked;
        std::vector<std::string> caption;
        std::array<const char*, 3> parts;  // before, green, after
    };
    const std::vector<Case> cases{
        {"locked", true, {"Mid", "locked in", "few games"}, {"", "locked in", " · few games"}},
        {"not locked", false, {"Mid", "locked in"}, {"locked in", "", ""}},
        {"locked, another caption", true, {"Mid", "no. 1 on your list"}, {"no. 1 on your list", "", ""}},
        {"the first of two", true, {"Mid", "<b>x</b>", "locked in", "locked in"}, {"<b>x</b> · ", "locked in", " · locked in"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view::Build build = sampleBuild();
        build.caption = c.caption;
        title->setProperty("locked", c.locked);
        show(build, std::nullopt, 64);
        QQuickItem* caption = findItem(shownCard(), QStringLiteral("cardCaption"));
        ASSERT_TRUE(shown(caption));
        QQuickItem* before = findItem(caption, QStringLiteral("captionBefore"));
        QQuickItem* green = findItem(caption, QStringLiteral("captionLocked"));
        QQuickItem* after = findItem(caption, QStringLiteral("captionAfter"));
        ASSERT_TRUE(before && green && after);
        EXPECT_EQ(before->property("text").toString(), QString::fromUtf8(c.parts[0]));
        EXPECT_EQ(green->property("text").toString(), QString::fromUtf8(c.parts[1]));
        EXPECT_EQ(after->property("text").toString(), QString::fromUtf8(c.parts[2]));
        EXPECT_EQ(shown(green), c.parts[1][0] != '\0');
        EXPECT_NE(green->property("color").value<QColor>(), before->property("color").value<QColor>());
        EXPECT_EQ(after->property("color").value<QColor>(), before->property("color").value<QColor>());
    }
}

// The core items' line (their win rate in its tone and their games) follows the core names in
// the full and the compact bands, and is absent while the build has no game with them.
TEST_F(BuildCard, TheCoreStatsLineShowsOnlyWithCoreGames) {
    QObject* panel = scene.root()->findChild<QObject*>(QStringLiteral("fakePanel"));
    ASSERT_TRUE(panel);
    QObject* host = panel->property("host").value<QObject*>();
    ASSERT_TRUE(host);
    const auto lines = [&] {
        QStringList texts;
        std::function<void(QQuickItem*)> visit = [&](QQuickItem* i) {
            if (i->objectName() == QStringLiteral("coreStatsLine") && i->isVisible()) {
                QStringList parts;
                for (QQuickItem* child : i->childItems()) parts << child->property("text").toString();
                texts << parts.join(QLatin1Char('|'));
            }
            for (QQuickItem* child : i->childItems()) visit(child);
        };
        visit(shownCard());
        return texts;
    };
    const QVariantMap stats{{QStringLiteral("rate"), QStringLiteral("52.7%")},
                            {QStringLiteral("tone"), QStringLiteral("positive")},
                            {QStringLiteral("rest"), QStringLiteral("· 1,234 games")}};
    // A room just short of the full band's card without the line, from the title's measures.
    const auto heightOf = [&](const char* band) {
        double height = 0;
        std::function<void(QQuickItem*)> measure = [&](QQuickItem* i) {
            if (i->objectName() == QStringLiteral("compactBuildCard") && i->property("band") == QLatin1String(band))
                height = std::max(height, i->implicitHeight());
            for (QQuickItem* child : i->childItems()) measure(child);
        };
        measure(title);
        return height;
    };
    show(sampleBuild(), std::nullopt, 2000);
    const double compactRoom = heightOf("full") - 1;
    host->setProperty("stats", stats);
    show(sampleBuild(), std::nullopt, 2001);
    ASSERT_LE(heightOf("compact"), compactRoom);
    for (const auto& [room, band] : {std::pair{2000.0, "full"}, std::pair{compactRoom, "compact"}}) {
        SCOPED_TRACE(band);
        host->setProperty("stats", QVariant());
        show(sampleBuild(), std::nullopt, room);
        EXPECT_EQ(title->property("band").toString(), QLatin1String(band));
        EXPECT_TRUE(lines().isEmpty());
        host->setProperty("stats", stats);
        view::Build next = sampleBuild();
        next.core.push_back(test::sampleItem("Rabadon's Deathcap"));  // a new record reads the line again
        show(next, std::nullopt, room);
        EXPECT_EQ(lines(), QStringList{QStringLiteral("52.7%|· 1,234 games")});
    }
}

// The items column of the full band and the compact band's item icons: the starter row (its
// icons 26 and 22), then the core icons at 40 joined by "›".
TEST_F(BuildCard, TheItemRowsShowTheStarterThenTheJoinedCore) {
    const auto iconSizes = [](QQuickItem* row) {
        std::vector<int> sizes;
        int marks = 0;
        visitCardItems(row, [&](QQuickItem* i) {
            if (!i->isVisible()) return;
            if (i->property("item").isValid() && i->property("size").isValid()) sizes.push_back(i->property("size").toInt());
            if (i->property("text").toString() == QStringLiteral("›")) ++marks;
        });
        return std::pair{sizes, marks};
    };
    const auto heightOf = [&](const char* band) {
        double height = 0;
        visitCardItems(title, [&](QQuickItem* i) {
            if (i->objectName() == QStringLiteral("compactBuildCard") && i->property("band") == QLatin1String(band))
                height = std::max(height, i->implicitHeight());
        });
        return height;
    };
    show(sampleBuild(), std::nullopt, 2000);
    const double compactRoom = heightOf("full") - 1;
    for (const auto& [room, band, starter] : {std::tuple{2000.0, "full", 26}, std::tuple{compactRoom, "compact", 22}}) {
        SCOPED_TRACE(band);
        show(sampleBuild(), std::nullopt, room);
        ASSERT_EQ(title->property("band").toString(), QLatin1String(band));
        QQuickItem* starterRow = nullptr;
        QQuickItem* coreRow = nullptr;
        visitCardItems(shownCard(), [&](QQuickItem* i) {
            if (!i->isVisible()) return;
            if (i->objectName() == QStringLiteral("cardStarterRow")) starterRow = i;
            if (i->objectName() == QStringLiteral("cardCoreRow")) coreRow = i;
        });
        ASSERT_TRUE(starterRow && coreRow);
        EXPECT_EQ(iconSizes(starterRow), (std::pair{std::vector<int>{starter}, 0}));
        EXPECT_EQ(iconSizes(coreRow), (std::pair{std::vector<int>{40, 40}, 1}));
    }
}

// The note band's one-line status carries its help: the undo hint on "✓ Applied", the text
// itself on a failure.
TEST_F(BuildCard, TheHeaderStatusCarriesItsHelp) {
    const auto helpOf = [](QQuickItem* item) {
        QString help;
        if (item)
            for (QQuickItem* child : item->childItems())
                if (child->property("wanted").isValid()) help = child->property("text").toString();
        return help;
    };
    show(sampleBuild(), sampleApply("applied"), 64);
    ASSERT_EQ(title->property("band").toString(), QStringLiteral("note"));
    QQuickItem* applied = findItem(shownCard(), QStringLiteral("headerApplied"));
    ASSERT_TRUE(shown(applied));
    EXPECT_EQ(applied->property("text").toString(), QStringLiteral("✓ Applied"));
    EXPECT_EQ(helpOf(applied), QStringLiteral("You can change them in the client anytime."));

    show(sampleBuild(), sampleApply("failed"), 64);
    QQuickItem* failed = findItem(shownCard(), QStringLiteral("headerStatusText"));
    ASSERT_TRUE(shown(failed));
    EXPECT_EQ(helpOf(failed), QStringLiteral("Couldn't write to the League client. Try again."));

    // A long failure shows whole where the row has room (no cap of its own), on one line.
    view::Apply longer = sampleApply("failed");
    longer.failed = "Couldn't write to the League client: it refused the rune page and the item set. Try again.";
    show(sampleBuild(), longer, 64);
    failed = findItem(shownCard(), QStringLiteral("headerStatusText"));
    ASSERT_TRUE(shown(failed));
    EXPECT_FALSE(failed->property("truncated").toBool());
    EXPECT_GT(failed->width(), 320);
    EXPECT_EQ(failed->property("lineCount").toInt(), 1);
}

// The row band's mini build stands as the header row's own elements, 12 apart; where the row is
// short the title gives way (cut at its end) before the mini build does.
TEST_F(BuildCard, TheRowBandsMiniBuildIsSpacedAsTheRowAndAlwaysShown) {
    for (const double width : {1372.0, 1000.0, 900.0}) {
        SCOPED_TRACE(width);
        title->setWidth(width);
        show(sampleBuild(), sampleApply("declined"), 64);
        ASSERT_EQ(title->property("band").toString(), QStringLiteral("row"));
        QQuickItem* mini = findItem(shownCard(), QStringLiteral("miniBuild"));
        ASSERT_TRUE(shown(mini));
        EXPECT_DOUBLE_EQ(mini->opacity(), 1.0);
        std::vector<QQuickItem*> parts;
        for (QQuickItem* child : mini->childItems())
            if (child->isVisible() && child->width() > 0) parts.push_back(child);
        ASSERT_GE(parts.size(), 4u);  // the keystone, the spells, the start line, the core group
        for (std::size_t i = 1; i < parts.size(); ++i)
            EXPECT_DOUBLE_EQ(parts[i]->x() - (parts[i - 1]->x() + parts[i - 1]->width()), 12.0) << i;
        EXPECT_DOUBLE_EQ(mini->width(), mini->implicitWidth());
        // The row's end stays inside the card.
        QQuickItem* end = findItem(shownCard(), QStringLiteral("cardHeaderEnd"));
        ASSERT_TRUE(end);
        EXPECT_LE(end->mapToItem(shownCard(), QPointF(end->width(), 0)).x(), shownCard()->width() - 14 + 0.5);
        EXPECT_LE(mini->mapToItem(shownCard(), QPointF(mini->width(), 0)).x(),
                  end->mapToItem(shownCard(), QPointF(0, 0)).x());
        // The start line stands on one line whatever the room: its keys beside its label.
        QQuickItem* start = findItem(shownCard(), QStringLiteral("miniStart"));
        ASSERT_TRUE(shown(start));
        const QList<QQuickItem*> startTexts = start->childItems();
        ASSERT_EQ(startTexts.size(), 2);
        EXPECT_GE(startTexts[1]->x(), startTexts[0]->x() + startTexts[0]->width());
        // Short of room, the caption gives way whole and the title is cut with its ellipsis, never
        // to nothing; with room, both stand whole.
        QQuickItem* name = findItem(shownCard(), QStringLiteral("cardTitle"));
        if (width == 1372.0 || width == 900.0) {
            EXPECT_EQ(name->property("truncated").toBool(), width == 900.0);
            EXPECT_EQ(inCard("cardCaption"), width == 1372.0);
            // Cut, the title's hover help holds its whole text, and the caption the row left out.
            QQuickItem* help = findItem(name, QStringLiteral("cardTitleHelp"));
            ASSERT_TRUE(help);
            const QString caption = findItem(shownCard(), QStringLiteral("cardCaption"))->property("plain").toString();
            ASSERT_FALSE(caption.isEmpty());
            const QString title = name->property("text").toString();
            EXPECT_EQ(help->property("text").toString(), width == 900.0 ? title + QLatin1Char('\n') + caption : title);
            // The help is wanted while the pointer is on the cut title, and only then.
            const QPoint centre = name->mapToScene(QPointF(name->width() / 2, name->height() / 2)).toPoint();
            QTest::mouseMove(&scene.window, centre);
            EXPECT_EQ(help->property("wanted").toBool(), width == 900.0);
            QTest::mouseMove(&scene.window, QPoint(1, 1));
            EXPECT_FALSE(help->property("wanted").toBool());
        }
        EXPECT_GE(name->width(), name->property("shortest").toDouble() - 0.5);
        EXPECT_GT(name->width(), 10.0);
    }
}

// The row band's card is its header and its padding alone while the apply status rows have
// nothing to say: an empty row takes no spacing.
TEST_F(BuildCard, EmptyStatusRowsTakeNoRoom) {
    for (const char* state : {"idle", "declined", "applying"}) {
        SCOPED_TRACE(state);
        show(sampleBuild(), sampleApply(state), 64);
        ASSERT_EQ(title->property("band").toString(), QStringLiteral("row"));
        EXPECT_FALSE(inCard("cardApplyStatus"));
        QQuickItem* header = findItem(shownCard(), QStringLiteral("cardHeader"));
        ASSERT_TRUE(header);
        EXPECT_DOUBLE_EQ(shownCard()->implicitHeight(), header->height() + 2 * 14);
    }
}

// The full band holds its padding at every width: the grid's cell gives way by one where the
// grid would run into it, and where the start and max lines side by side are wider than the
// grid, the max line stands under the start line.
TEST_F(BuildCard, TheFullBandKeepsItsPaddingAtEveryCell) {
    view::Build build = sampleBuild();
    build.levels.clear();
    for (const char* key : {"Q", "W", "E", "Q", "Q", "R", "Q", "W", "Q", "W", "R", "W", "W", "E", "E", "R", "E", "E"})
        build.levels.emplace_back(key);
    // The card is the title's width and its padding: at 1252 the title's cell is 12, whose grid
    // of 18 levels would be 6 wider than the room.
    for (const auto& [width, cell] : {std::pair{1252.0, 11}, std::pair{1258.0, 12}, std::pair{1440.0, 20}}) {
        SCOPED_TRACE(width);
        title->setWidth(width + 28);
        title->setProperty("titleWidth", width);
        show(build, sampleApply("idle"), 2000);
        ASSERT_EQ(title->property("band").toString(), QStringLiteral("full"));
        EXPECT_EQ(title->property("cell").toInt(), std::min(20, static_cast<int>(width - 1036) / 18));
        QQuickItem* card = shownCard();
        QQuickItem* lines = findItem(card, QStringLiteral("cardSkillLines"));
        ASSERT_TRUE(shown(lines));
        QQuickItem* grid = findItem(card, QStringLiteral("cardSkillGrid"));
        ASSERT_TRUE(shown(grid));
        EXPECT_EQ(grid->property("cell").toInt(), cell);
        EXPECT_LE(lines->width(), grid->width() + 0.5) << "the lines, not the grid, would set the column's width";
        QQuickItem* bar = findItem(findItem(card, QStringLiteral("cardColumns")), QStringLiteral("applyBar"));
        ASSERT_TRUE(shown(bar));
        EXPECT_LE(bar->mapToItem(card, QPointF(bar->width(), 0)).x(), card->width() - 14 + 0.5);
        // The bar's rows stand 8 apart in this band.
        QList<QQuickItem*> rows;
        for (QQuickItem* row : bar->childItems())
            if (row->isVisible() && row->height() > 0) rows.append(row);
        ASSERT_GE(rows.size(), 2);
        std::sort(rows.begin(), rows.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
        for (qsizetype i = 1; i < rows.size(); ++i)
            EXPECT_NEAR(rows[i]->y() - (rows[i - 1]->y() + rows[i - 1]->height()), 8.0, 0.5) << "row " << i;
    }
}

// Short of room, the start keys wrap between whole "key ›" groups: no line starts with "›".
TEST_F(BuildCard, TheStartKeysWrapBetweenWholeGroups) {
    view::Build build = sampleBuild();
    build.skillStart = {"Q", "W", "E", "Q", "W"};
    bool wrapped = false;
    for (const double width : {1000.0, 860.0, 800.0, 760.0, 720.0}) {
        SCOPED_TRACE(width);
        title->setWidth(width);
        show(build, sampleApply("idle"), 64);
        ASSERT_EQ(title->property("band").toString(), QStringLiteral("row"));
        QQuickItem* keys = findItem(shownCard(), QStringLiteral("miniStartKeys"));
        ASSERT_TRUE(shown(keys));
        // The lines as the text lays them out at its width.
        QTextLayout layout(keys->property("text").toString(), keys->property("font").value<QFont>());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        QStringList lines;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(keys->width());
            lines.append(layout.text().mid(line.textStart(), line.textLength()).trimmed());
        }
        layout.endLayout();
        EXPECT_EQ(lines.size(), keys->property("lineCount").toInt());
        for (const QString& line : lines) {
            EXPECT_FALSE(line.startsWith(QChar(0x203a))) << line.toStdString();
            EXPECT_TRUE(line.size() <= 1 || line.at(1) == QChar(0x00a0)) << "a key and its mark: " << line.toStdString();
        }
        wrapped = wrapped || lines.size() > 1;
    }
    EXPECT_TRUE(wrapped) << "no width made the keys wrap";
}

// The full band's columns keep their widths whatever their content, and its runes column is the
// rune line with the runes' names and the trees' names.
TEST_F(BuildCard, TheFullBandsColumnsHoldTheirWidthsAndTheRuneLine) {
    show(sampleBuild(), sampleApply("idle"), 2000);
    ASSERT_EQ(title->property("band").toString(), QStringLiteral("full"));
    const std::array<std::pair<const char*, double>, 3> columns{
        {{"cardRunesColumn", 300}, {"cardSpellsColumn", 150}, {"cardItemsColumn", 260}}};
    for (const auto& [name, width] : columns) {
        SCOPED_TRACE(name);
        QQuickItem* column = findItem(shownCard(), QString::fromLatin1(name));
        ASSERT_TRUE(shown(column));
        EXPECT_DOUBLE_EQ(column->width(), width);
    }
    QQuickItem* runes = findItem(findItem(shownCard(), QStringLiteral("cardRunesColumn")), QStringLiteral("runeRows"));
    ASSERT_TRUE(shown(runes));
    EXPECT_TRUE(shown(findItem(runes, QStringLiteral("keystoneEntry"))));
    EXPECT_TRUE(shown(findItem(runes, QStringLiteral("runeColumns"))));
    EXPECT_TRUE(shown(findItem(runes, QStringLiteral("runeTrees"))));
    // The block reports the card's measured height and the room it was given.
    const QVariantMap fit = title->property("bandFit").toMap();
    EXPECT_DOUBLE_EQ(fit.value(QStringLiteral("room")).toDouble(), 2000.0);
    EXPECT_DOUBLE_EQ(fit.value(QStringLiteral("height")).toDouble(), shownCard()->implicitHeight());
    EXPECT_LT(shownCard()->implicitHeight(), 2000.0);
}

// The title is the champion and the build's position; the caption is the caption's own parts,
// with or without a position.
TEST_F(BuildCard, TheTitleNamesThePositionAndTheCaptionItsOwnParts) {
    struct Case {
        const char* position;
        std::vector<std::string> caption;
        const char* title;
        const char* shownCaption;
    };
    const std::vector<Case> cases{
        {"Mid", {"Mid", "no. 1 on your list", "few games"}, "Ahri · Mid", "no. 1 on your list · few games"},
        {"", {"no. 1 on your list", "few games"}, "Ahri", "no. 1 on your list · few games"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        view::Build build = sampleBuild();
        build.position = c.position;
        build.caption = c.caption;
        show(build, std::nullopt, 64);
        EXPECT_EQ(findItem(shownCard(), QStringLiteral("cardTitle"))->property("text").toString(), QString::fromUtf8(c.title));
        EXPECT_EQ(findItem(shownCard(), QStringLiteral("cardCaption"))->property("plain").toString(), QString::fromUtf8(c.shownCaption));
    }
}

// The row band's title is cut by the room it has now, whatever the card showed before: reached
// from a wide full band, from a hidden card, or made at that width, it reads the same.
TEST_F(BuildCard, TheRowTitleIsCutTheSameWhateverCameBefore) {
    const auto titleState = [this] {
        QQuickItem* name = findItem(shownCard(), QStringLiteral("cardTitle"));
        return std::pair{name->width(), name->property("truncated").toBool()};
    };
    title->setWidth(960);
    show(sampleBuild(), sampleApply("declined"), 64);
    ASSERT_EQ(title->property("band").toString(), QStringLiteral("row"));
    const auto fresh = titleState();
    ASSERT_GT(fresh.first, findItem(shownCard(), QStringLiteral("cardTitle"))->property("shortest").toDouble() + 8);

    const std::vector<std::pair<const char*, std::function<void()>>> paths{
        {"from the wide full band", [&] {
             title->setWidth(1372);
             show(sampleBuild(), sampleApply("declined"), 2000);
             ASSERT_EQ(title->property("band").toString(), QStringLiteral("full"));
         }},
        {"from the wide full band while hidden", [&] {
             title->setWidth(1372);
             show(sampleBuild(), sampleApply("declined"), 2000);
             title->setProperty("room", 10);
             scene.render();
             ASSERT_FALSE(title->isVisible());
         }},
        {"narrowed in the full band, then short of room", [&] {
             title->setWidth(1372);
             show(sampleBuild(), sampleApply("declined"), 2000);
             for (const double width : {1200.0, 1000.0, 960.0}) {
                 title->setWidth(width);
                 scene.render();
             }
             for (const double room : {400.0, 200.0, 120.0}) {
                 title->setProperty("room", room);
                 scene.render();
             }
         }},
        {"from no build", [&] {
             title->setWidth(1372);
             title->setProperty("build", QVariant());
             scene.render();
         }},
    };
    for (const auto& [name, before] : paths) {
        SCOPED_TRACE(name);
        before();
        title->setWidth(960);
        show(sampleBuild(), sampleApply("declined"), 64);
        const auto after = titleState();
        EXPECT_NEAR(after.first, fresh.first, 0.5);
        EXPECT_EQ(after.second, fresh.second);
    }
}

TEST_F(BuildCard, TheFullBuildLinkOpensTheBuildStep) {
    show(sampleBuild(), std::nullopt, 2000);
    QQuickItem* link = findItem(shownCard(), QStringLiteral("fullBuildLink"));
    ASSERT_TRUE(shown(link));
    QMetaObject::invokeMethod(link, "clicked");
    EXPECT_EQ(scene.root()->property("calls").toStringList(), QStringList{QStringLiteral("step")});
}

}  // namespace
}  // namespace tovlin::ui
