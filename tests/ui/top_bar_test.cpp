#include "model/gameflow_seam.h"
#include "model/live_game_seam.h"
#include "model/champ_select_seam.h"
#include "model/navigation.h"
#include "model/coach.h"
#include "model/player_lookup.h"
#include "client/profile.h"
#include "settings/app_settings.h"
#include "ui/frame_fixture.h"

#include <QAccessible>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QSignalSpy>
#include <QQuickItem>
#include <QTest>
#include <QVariant>

#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace tovlin::ui {
namespace {

class TopBar : public FrameFixture {
protected:
    QQuickItem* bar() { return item("topBar"); }
    int layoutIndex() { return bar()->property("layoutIndex").toInt(); }
    double available() { return bar()->property("available").toDouble(); }
    double idealWidth(int index) {
        QVariant width;
        EXPECT_TRUE(QMetaObject::invokeMethod(bar(), "idealWidth", Q_RETURN_ARG(QVariant, width), Q_ARG(QVariant, index)));
        return width.toDouble();
    }
    // Sets the window so wide that the bar offers exactly `room` to its content.
    void offer(double room) {
        const int width = loaded.window->width() + static_cast<int>(std::lround(room - available()));
        resize(width);
        showState();
        if (std::lround(available()) != std::lround(room)) {  // the rail came or went on the way
            resize(loaded.window->width() + static_cast<int>(std::lround(room - available())));
            showState();
        }
        ASSERT_EQ(std::lround(available()), std::lround(room));
    }
    int visibleNamed(const char* name) {
        int n = 0;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* under) {
            for (QQuickItem* child : under->childItems()) {
                if (child->objectName() == QLatin1String(name) && child->isVisible()) ++n;
                walk(child);
            }
        };
        walk(loaded.window->contentItem());
        return n;
    }

    // Champion select on Live with a queue name and both teams.
    void champSelect() {
        rig.setNow(Date::fromUnix(1'766'000'000));
        model::test::phaseOf(*model).set(model::phases::champSelect);
        model::test::editMatch(*model).unsupported.set(false);
        model::test::queueNameOf(*model).set(QStringLiteral("Ranked Solo/Duo"));
        model::test::editMatch(*model).deadline.set(Date{rig.now().sinceReference + 75.4});
        view::Strip strip;
        for (int i = 0; i < 5; ++i) {
            strip.ours.push_back(view::Strip::Slot{.label = "Ally " + std::to_string(i), .mine = i == 2, .icon = std::nullopt});
            strip.theirs.push_back(view::Strip::Slot{.label = "Enemy " + std::to_string(i), .opponent = i == 2, .icon = std::nullopt});
        }
        strip.versus = "VS";
        teams = strip;
        showState();
    }
    void showState() {
        view::ViewState state = shell::viewState(*model);
        if (teams) state.shell.strip = teams;
        if (edit) edit(state);
        show(state);
    }

    void type(const QString& text) {
        for (const QChar c : text) QTest::keyClick(loaded.window, c.toLatin1());
    }

    std::optional<view::Strip> teams;
    std::function<void(view::ViewState&)> edit;
};

// From wide to narrow, the bar gives up the status text, then the teams, then the step titles
// and connectors; the five dots always stay. Each choice is the first arrangement that fits,
// and what is laid out is as wide as the arrangement was measured.
TEST_F(TopBar, OnLiveTheFirstArrangementThatFitsIsShown) {
    champSelect();
    std::set<int> seen;
    int previous = 0;
    for (int width : {1280, 1200, 1100, 1000, 900, 800, 700, 600, 500, 416}) {
        SCOPED_TRACE(width);
        resize(width);
        showState();
        const int chosen = layoutIndex();
        seen.insert(chosen);
        EXPECT_GE(chosen, previous);
        previous = chosen;
        if (chosen > 0) {
            EXPECT_GT(idealWidth(chosen - 1), available());
        }
        if (chosen < 3) {
            EXPECT_LE(idealWidth(chosen), available());
        }
        QQuickItem* row = item("sessionForm");
        ASSERT_TRUE(shown(row));
        const double padding = bar()->property("padding").toDouble();
        // The trailing filler adds a spacing of its own to the row's ideal width.
        const double laidOut = row->implicitWidth() - bar()->property("spacing").toDouble() + 2 * padding;
        EXPECT_NEAR(laidOut, idealWidth(chosen), 1.0);

        EXPECT_EQ(shown(item("statusText")), chosen == 0);
        EXPECT_EQ(shown(item("teamStrip")), chosen <= 1);
        EXPECT_EQ(visibleNamed("stepDot"), 5);
        EXPECT_EQ(visibleNamed("stepTitle"), chosen == 3 ? 1 : 5);
        EXPECT_EQ(visibleNamed("stepConnector"), chosen == 3 ? 0 : 4);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(TopBar, AnArrangementIsChosenAtExactlyItsIdealWidth) {
    champSelect();
    for (int chosen : {0, 1, 2}) {
        SCOPED_TRACE(chosen);
        const double ideal = std::ceil(idealWidth(chosen));
        offer(ideal);
        EXPECT_EQ(layoutIndex(), chosen);
        offer(ideal - 1);
        EXPECT_EQ(layoutIndex(), chosen + 1);
    }
}

TEST_F(TopBar, TheStatusTextIsTheQueueNameOnlyWhenTheModeIsSupported) {
    champSelect();
    resize(1280);
    showState();
    ASSERT_TRUE(shown(item("statusText")));
    EXPECT_EQ(item("statusText")->property("text").toString(), QStringLiteral("Ranked Solo/Duo"));
    model::test::editMatch(*model).unsupported.set(std::nullopt);  // undecided is not supported
    showState();
    EXPECT_FALSE(shown(item("statusText")));
    EXPECT_FALSE(shown(item("statusGroup")));
}

// The header form unless Live shows a session; the phase chip on the other pages during one.
TEST_F(TopBar, HeaderOrSessionFormAndThePhaseChip) {
    struct Case {
        const char* what;
        view::Page page;
        QString phase;
        int width;
        bool gameEndPending;
        bool session, chip;
    };
    const std::vector<Case> cases{
        {"live, idle", view::Page::live, QStringLiteral("None"), 1200, false, false, false},
        {"live, idle, no rail", view::Page::live, QStringLiteral("None"), 900, false, false, false},
        {"live, champion select", view::Page::live, model::phases::champSelect, 1200, false, true, false},
        {"live, end of game", view::Page::live, QStringLiteral("EndOfGame"), 1200, false, true, false},
        {"live, a game end pending after the client left", view::Page::live, QStringLiteral("None"), 1200, true, true, false},
        {"profile, champion select", view::Page::profile, model::phases::champSelect, 1200, false, false, true},
        {"profile without the rail", view::Page::profile, model::phases::champSelect, 1000, false, false, false},
        {"coach without the rail", view::Page::coach, model::phases::champSelect, 1000, false, false, true},
        {"coach, idle", view::Page::coach, QStringLiteral("None"), 1200, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model->navigation().showPage(c.page);
        model::test::phaseOf(*model).set(c.phase);
        edit = [&c](view::ViewState& state) {
            if (c.gameEndPending) state.shell.open = {"summary"};
        };
        resize(c.width);
        showState();
        EXPECT_EQ(shown(item("sessionForm")), c.session);
        EXPECT_EQ(shown(item("headerForm")), !c.session);
        EXPECT_EQ(shown(item("phaseChip")), c.chip);
        EXPECT_EQ(shown(item("pageMenu")), c.width < 1100);
        if (!c.session) {
            QQuickItem* title = item("pageTitle");
            EXPECT_TRUE(shown(title));
            EXPECT_GE(title->width(), title->implicitWidth() - 0.5);
        }
        if (c.gameEndPending) {
            ASSERT_TRUE(item("step.summary") && item("step.lobby"));
            EXPECT_TRUE(item("step.summary")->isEnabled());
            EXPECT_FALSE(item("step.lobby")->isEnabled());
        }
    }
}

// A chip that does not fit vanishes and leaves the title as it was; one that fits keeps its
// own width.
TEST_F(TopBar, APhaseChipThatDoesNotFitTakesNoRoom) {
    model->navigation().showPage(view::Page::coach);
    model::test::phaseOf(*model).set(model::phases::champSelect);
    resize(416);
    showState();
    QQuickItem* chip = item("phaseChip");
    QQuickItem* title = item("pageTitle");
    ASSERT_TRUE(chip && title);
    ASSERT_TRUE(shown(chip));
    EXPECT_NEAR(chip->width(), chip->implicitWidth(), 0.5);
    const double titleX = title->x();
    const double titleWidth = title->width();

    edit = [](view::ViewState& state) {
        state.shell.phaseChip->text = "A phase label far too long for a bar of this narrow window";
    };
    showState();
    EXPECT_FALSE(shown(chip));
    EXPECT_EQ(title->x(), titleX);
    EXPECT_EQ(title->width(), titleWidth);

    resize(1200);
    showState();
    EXPECT_TRUE(shown(chip));
    EXPECT_NEAR(chip->width(), chip->implicitWidth(), 0.5);
}

TEST_F(TopBar, TheChampionBreadcrumbDropsItsSourcesBeforeItsName) {
    model->navigation().showPage(view::Page::champions);
    edit = [](view::ViewState& state) {
        state.shell.crumb = "Nunu & Willump · a long table label";
        state.shell.sources = "OP.GG · Data Dragon";
    };
    resize(1200);
    showState();
    ASSERT_TRUE(shown(item("crumb")));
    EXPECT_TRUE(shown(item("sources")));
    EXPECT_EQ(item("sources")->property("text").toString(), QStringLiteral("OP.GG · Data Dragon"));
    resize(416);
    showState();
    EXPECT_TRUE(shown(item("crumbName")));
    EXPECT_FALSE(shown(item("sources")));
    EXPECT_GE(item("crumbName")->width(), item("crumbName")->implicitWidth() - 0.5);
}

// Either form is announced as "Settings" (the page's word, no label drawn), the menu's text in
// the segments' face.
TEST_F(TopBar, TheSettingsGroupsAreSegmentedWhenTheyFitElseAMenu) {
    const auto spokenName = [](QQuickItem* picker) {
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(picker);
        return read ? read->text(QAccessible::Name) : QString();
    };
    model->navigation().showPage(view::Page::settings);
    resize(1200);
    showState();
    ASSERT_TRUE(shown(item("groupPicker")));
    EXPECT_TRUE(shown(item("groupSegmented")));
    EXPECT_FALSE(shown(item("groupMenu")));
    EXPECT_EQ(spokenName(item("groupSegmented")), QStringLiteral("Settings"));
    const QQuickItem* segment = item("group_general");
    ASSERT_TRUE(segment);
    const QFont segmentFace = segment->property("contentItem").value<QQuickItem*>()->property("font").value<QFont>();
    resize(416);
    showState();
    EXPECT_FALSE(shown(item("groupSegmented")));
    EXPECT_TRUE(shown(item("groupMenu")));
    EXPECT_EQ(item("groupMenu")->property("currentTitle").toString(), QStringLiteral("General"));
    EXPECT_EQ(spokenName(item("groupMenu")), QStringLiteral("Settings"));
    const QFont menuFace = item("groupMenu")->property("font").value<QFont>();
    EXPECT_EQ(menuFace.pixelSize(), segmentFace.pixelSize());
    EXPECT_EQ(menuFace.weight(), segmentFace.weight());
}

// At the narrowest window the group menu shows every group's name whole, in both languages, the
// current one ticked.
TEST_F(TopBar, TheGroupMenuShowsEveryNameWhole) {
    model->navigation().showPage(view::Page::settings);
    for (const Lang lang : {Lang::en, Lang::hu}) {
        SCOPED_TRACE(lang == Lang::hu ? "hu" : "en");
        model->settings().setLang(lang);
        resize(1200);
        resize(416);
        showState();
        QQuickItem* menu = item("groupMenu");
        ASSERT_TRUE(shown(menu));
        // The face follows the language (the group's title renamed in place).
        QQuickItem* face = findItem(menu, QStringLiteral("pickerTitle"));
        ASSERT_TRUE(face);
        EXPECT_EQ(face->property("text").toString(), lang == Lang::hu ? QStringLiteral("Általános") : QStringLiteral("General"));
        click(menu);
        auto* popup = menu->findChild<QObject*>(QStringLiteral("pickerMenu"));
        ASSERT_TRUE(popup);
        ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->property("opened").toBool(); }, 2000));
        std::vector<QQuickItem*> entries;
        const std::function<void(QQuickItem*)> collect = [&](QQuickItem* under) {
            if (under->objectName().startsWith(QLatin1String("groupEntry_")) && under->isVisible()) entries.push_back(under);
            for (QQuickItem* child : under->childItems()) collect(child);
        };
        // The menu grows in: its entries are made as it opens.
        (void)QTest::qWaitFor([&] {
            entries.clear();
            collect(loaded.window->contentItem());
            return entries.size() == 5U;
        }, 2000);
        EXPECT_EQ(entries.size(), 5U);
        for (QQuickItem* entry : entries) {
            auto* text = entry->property("contentItem").value<QQuickItem*>();
            ASSERT_TRUE(text);
            SCOPED_TRACE(text->property("text").toString().toStdString());
            EXPECT_FALSE(text->property("truncated").toBool()) << "the name whole";
            EXPECT_LE(entry->mapToScene(QPointF(entry->width(), 0)).x(), loaded.window->width()) << "inside the window";
            // The current group is marked by a tick, as in the page menu; no row is a check box.
            EXPECT_FALSE(entry->property("checkable").toBool());
            QQuickItem* tick = findItem(entry, QStringLiteral("menuTick"));
            ASSERT_TRUE(tick);
            EXPECT_EQ(tick->isVisible(), entry->objectName() == QLatin1String("groupEntry_general"));
        }
        QTest::keyClick(loaded.window, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([popup] { return !popup->property("visible").toBool(); }, 2000));
    }
}

TEST_F(TopBar, TheGroupPickerChoosesTheModelsGroup) {
    model->navigation().showPage(view::Page::settings);
    resize(1200);
    showState();
    click(item("group_game"));
    EXPECT_EQ(model->navigation().settingsGroup(), model::SettingsGroup::game);
    EXPECT_TRUE(item("group_game")->property("chosen").toBool());
    // A change made elsewhere shows in both forms.
    model->navigation().showSettingsGroup(model::SettingsGroup::data);
    QCoreApplication::processEvents();
    EXPECT_TRUE(item("group_data")->property("chosen").toBool());
    EXPECT_FALSE(item("group_game")->property("chosen").toBool());
    resize(416);
    showState();
    EXPECT_EQ(item("groupMenu")->property("current").toString(), QStringLiteral("data"));
}

TEST_F(TopBar, TheLiveIndicatorFollowsTheFailedReads) {
    struct Case {
        int fails;
        bool ring;
        const char* tint;
    };
    model::test::phaseOf(*model).set(QStringLiteral("InProgress"));
    resize(1200);
    for (const Case& c : std::vector<Case>{{0, false, "signal"}, {4, true, "haze"}, {5, true, "dim"}}) {
        SCOPED_TRACE(c.fails);
        model::test::LiveGameSeam::liveFails(model->liveGame()).set(c.fails);
        showState();
        QQuickItem* dot = item("liveDot");
        ASSERT_TRUE(shown(dot));
        const QColor tone = dot->property("tone").value<QColor>();
        const QColor expected = c.ring ? (std::string(c.tint) == "haze" ? QColor(179, 173, 196) : QColor(111, 106, 128))
                                       : QColor(91, 208, 138);
        EXPECT_EQ(tone.rgb(), expected.rgb());
        EXPECT_EQ(dot->property("color").value<QColor>().alpha() == 0, c.ring);
    }
    model::test::LiveGameSeam::liveFails(model->liveGame()).set(std::nullopt);
    showState();
    EXPECT_FALSE(shown(item("liveIndicator")));
}

// A countdown keeps the width of its first value as it ticks from 10:00 to 9:59 (the live text
// has one digit less), on the step row and on the phase chip of another page.
TEST_F(TopBar, TheCountdownKeepsItsWidthAsADigitGoes) {
    champSelect();
    model::test::editMatch(*model).deadline.set(Date{rig.now().sinceReference + 600.4});
    showState();
    QQuickItem* clock = findItem(item("step.draft")->parentItem(), QStringLiteral("stepClock"));
    ASSERT_TRUE(shown(clock));
    ASSERT_EQ(clock->property("text").toString(), QStringLiteral("10:00"));
    const double width = clock->width();
    for (int i = 0; i < 20 && clock->property("text").toString() == QStringLiteral("10:00"); ++i) {
        rig.advance(std::chrono::milliseconds(100));
        showState();
    }
    ASSERT_EQ(clock->property("text").toString(), QStringLiteral("9:59"));
    EXPECT_EQ(clock->width(), width);
    QQuickItem* text = findItem(clock, QStringLiteral("clockText"));
    ASSERT_TRUE(text);
    EXPECT_LT(text->implicitWidth(), width) << "the live text is narrower than the copy";
}

// The draft step's clock gives way to the page's ring: for a pick in either row, for an ARAM
// game (no pick) only in the full row; where the page draws no ring (the draft column beside
// the build) the clock stays.
TEST_F(TopBar, TheDraftClockGivesWayToThePagesRing) {
    champSelect();
    model::test::editMatch(*model).marks.mutate([](model::Match::Marks& marks) { marks.hasPick = true; });
    showState();
    ASSERT_TRUE(shell::viewState(*model).shell.ring);
    ASSERT_TRUE(item("step.draft"));
    QQuickItem* clock = findItem(item("step.draft")->parentItem(), QStringLiteral("stepClock"));
    QQuickItem* row = item("stepRow");
    ASSERT_TRUE(clock && row);

    struct Case {
        const char* what;
        bool forPick, compact, ringShown, clock;
    };
    const Case cases[] = {
        {"the pick's ring, full row", true, false, true, false},
        {"the pick's ring, compact row", true, true, true, false},
        {"the ARAM ring, full row", false, false, true, false},
        {"the ARAM ring, compact row", false, true, true, true},
        {"no ring on the page, full row", true, false, false, true},
        {"no ring on the page, compact row", true, true, false, true},
        {"no ARAM ring on the page, full row", false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        row->setProperty("ringForPick", c.forPick);
        row->setProperty("compact", c.compact);
        row->setProperty("ringShown", c.ringShown);
        EXPECT_EQ(shown(clock), c.clock);
    }
    EXPECT_EQ(clock->property("text").toString(), QStringLiteral("1:15"));

    model::test::editMatch(*model).marks.mutate([](model::Match::Marks& marks) { marks.hasPick = false; });
    showState();
    ASSERT_FALSE(shell::viewState(*model).shell.ring) << "no pick, not ARAM: no ring";
    row->setProperty("compact", false);
    EXPECT_TRUE(shown(clock));
}

// The preview mark stands clear of the phase chip at every width the chip is shown at.
TEST_F(TopBar, ThePreviewMarkLeavesThePhaseChipClear) {
    model->setPreview(true);
    model::test::phaseOf(*model).set(model::phases::champSelect);
    model->navigation().showPage(view::Page::coach);
    for (const int width : {1200, 1000, 700}) {
        SCOPED_TRACE(width);
        resize(width);
        showState();
        QQuickItem* mark = item("previewMark");
        QQuickItem* chip = item("phaseChip");
        ASSERT_TRUE(shown(mark) && chip);
        if (!shown(chip)) continue;
        const QRectF markRect = mark->mapRectToScene(QRectF(0, 0, mark->width(), mark->height()));
        const QRectF chipRect = chip->mapRectToScene(QRectF(0, 0, chip->width(), chip->height()));
        EXPECT_FALSE(markRect.intersects(chipRect)) << markRect.right() << " " << chipRect.right();
    }
}

// The popups of the bar (the page menu, a tooltip) are drawn on the dark theme, not the style's
// light default.
TEST_F(TopBar, ThePageMenuAndTooltipsAreDark) {
    const auto popupGround = [this]() -> std::optional<QColor> {
        QQuickItem* overlay = nullptr;
        for (QQuickItem* child : loaded.window->contentItem()->childItems())
            if (QString::fromLatin1(child->metaObject()->className()).contains(QLatin1String("Overlay"))) overlay = child;
        if (!overlay) return std::nullopt;
        const QImage picture = loaded.window->grabWindow();
        for (QQuickItem* popup : overlay->childItems()) {
            if (!popup->isVisible() || popup->width() < 8 || popup->height() < 8) continue;
            const QPointF inside = popup->mapToScene(QPointF(3, 3));
            return picture.pixelColor(inside.toPoint());
        }
        return std::nullopt;
    };
    const auto dark = [](const QColor& c) { return c.lightnessF() < 0.35; };

    model::test::phaseOf(*model).set(model::phases::champSelect);
    model->navigation().showPage(view::Page::coach);
    resize(900);
    showState();
    click(item("pageMenu"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return popupGround().has_value(); }));
    const QColor menu = *popupGround();
    EXPECT_TRUE(dark(menu)) << menu.name().toStdString();
    QTest::keyClick(loaded.window, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !popupGround().has_value(); }));

    QQuickItem* pin = item("phaseChipStay");
    ASSERT_TRUE(shown(pin));
    const QPoint centre = pin->mapToScene(QPointF(pin->width() / 2, pin->height() / 2)).toPoint();
    QTest::mouseMove(loaded.window, centre - QPoint(30, 0));
    QTest::mouseMove(loaded.window, centre);
    ASSERT_TRUE(QTest::qWaitFor([&] { return popupGround().has_value(); }));
    const QColor tip = *popupGround();
    EXPECT_TRUE(dark(tip)) << tip.name().toStdString();
}

// The coach's status row stands in the bar in its full form (the player's name after the
// count) while the rail shows, and in the page in its compact form without it; in a game phase
// the page has only its note and the bar no row; in an unsupported game mode the page gives way
// to the notice and the bar holds no row.
TEST_F(TopBar, TheCoachStatusRowStandsHereWhileTheRailShows) {
    client::Profile p;
    p.name = QStringLiteral("Aster#EUW");
    model::test::profileOf(*model).set(p);
    const auto pageRow = [this] { return findItem(item("coachPage"), QStringLiteral("coachStatus")); };
    const auto windowLine = [](QQuickItem* row) {
        return findItem(row, QStringLiteral("coachWindow"))->property("text").toString();
    };
    struct Case {
        const char* what;
        view::Page page;
        QString phase;
        int width;
        bool inBar, inPage;
        bool counted;  // the status text shows (not in champion select with nothing to show)
        bool unsupported = false;
    };
    const std::vector<Case> cases{
        {"coach with the rail", view::Page::coach, QStringLiteral("None"), 1100, true, false, true},
        {"coach without the rail", view::Page::coach, QStringLiteral("None"), 1099, false, true, true},
        {"coach in the lobby", view::Page::coach, model::phases::lobby, 1200, true, false, true},
        {"coach in champion select", view::Page::coach, model::phases::champSelect, 1200, true, false, false},
        {"coach at the game's start", view::Page::coach, model::phases::gameStart, 1200, false, false, false},
        {"coach in game", view::Page::coach, model::phases::inProgress, 1200, false, false, false},
        {"coach reconnecting", view::Page::coach, model::phases::reconnect, 1200, false, false, false},
        {"coach in game without the rail", view::Page::coach, model::phases::inProgress, 900, false, false, false},
        {"coach after the game", view::Page::coach, model::phases::endOfGame, 1200, true, false, true},
        {"coach, unsupported mode", view::Page::coach, model::phases::lobby, 1200, false, false, false, true},
        {"coach, unsupported mode without the rail", view::Page::coach, model::phases::lobby, 900, false, false, false, true},
        {"profile", view::Page::profile, QStringLiteral("None"), 1200, false, false, false},
        {"live", view::Page::live, QStringLiteral("None"), 1200, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model->navigation().showPage(c.page);
        model::test::phaseOf(*model).set(c.phase);
        model::test::editMatch(*model).unsupported.set(c.unsupported);
        resize(c.width);
        showState();
        QQuickItem* inBar = findItem(bar(), QStringLiteral("barCoachStatus"));
        ASSERT_TRUE(inBar);
        EXPECT_EQ(shown(inBar), c.inBar);
        if (c.unsupported) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !shown(pageRow()); }, 3000)) << "the page leaves for the notice";
            EXPECT_TRUE(shown(item("noData")));
        }
        EXPECT_EQ(shown(pageRow()), c.inPage);
        if (c.inBar) {
            EXPECT_FALSE(inBar->property("compact").toBool());
            EXPECT_TRUE(shown(findItem(inBar, QStringLiteral("coachPosition"))));
            EXPECT_EQ(shown(findItem(inBar, QStringLiteral("coachWindow"))), c.counted);
            if (c.counted) {
                EXPECT_EQ(windowLine(inBar), QStringLiteral("last 0 counting games · Aster#EUW"));
            }
            EXPECT_TRUE(shown(item("pageTitle")));
        }
        if (c.inPage) {
            EXPECT_EQ(windowLine(pageRow()), QStringLiteral("last 0 counting games"));
        }
    }
}

// Beside the coach's status row the phase chip keeps its spacer of at least 16 and stays in the bar.
TEST_F(TopBar, ThePhaseChipKeepsItsSpacerBesideTheCoachStatus) {
    model->navigation().showPage(view::Page::coach);
    model::test::phaseOf(*model).set(model::phases::champSelect);
    resize(1400);
    showState();
    QQuickItem* status = findItem(bar(), QStringLiteral("barCoachStatus"));
    QQuickItem* chip = findItem(bar(), QStringLiteral("phaseChip"));
    ASSERT_TRUE(status && chip);
    ASSERT_TRUE(shown(status));
    ASSERT_TRUE(shown(chip));
    const double statusRight = status->mapToItem(bar(), QPointF(status->width(), 0)).x();
    const double chipLeft = chip->mapToItem(bar(), QPointF(0, 0)).x();
    EXPECT_GE(chipLeft - statusRight, 16);
    EXPECT_LE(chipLeft + chip->width(), bar()->width());
}

// The bar's position picker runs the host's command: the model's coach takes the position,
// and a picker the host refuses (the page no longer offered) is refused as the shell's line is.
TEST_F(TopBar, TheCoachPickerInTheBarRunsTheHostsCommand) {
    model->navigation().showPage(view::Page::coach);
    resize(1200);
    showState();
    QQuickItem* picker = findItem(findItem(bar(), QStringLiteral("barCoachStatus")), QStringLiteral("coachPosition"));
    ASSERT_TRUE(shown(picker));
    QSignalSpy refusals(host.get(), &SnapshotHost::refused);
    ASSERT_TRUE(QMetaObject::invokeMethod(picker, "activated", Q_ARG(int, 0)));
    EXPECT_EQ(refusals.size(), 0);
    EXPECT_EQ(model->coach().coachPositionOrDefault(), QStringLiteral("top"));
    showState();
    EXPECT_EQ(picker->property("currentText").toString(), QStringLiteral("Top"));

    model::test::editMatch(*model).unsupported.set(true);
    ASSERT_TRUE(QMetaObject::invokeMethod(picker, "activated", Q_ARG(int, 2)));
    ASSERT_EQ(refusals.size(), 1);
    EXPECT_EQ(refusals.back().front().toString(),
              host->command(QStringLiteral("coachPosition"), {{QStringLiteral("lane"), QStringLiteral("mid")}}));
    EXPECT_EQ(model->coach().coachPositionOrDefault(), QStringLiteral("top"));
}

// The player search stands in the bar on the profile page only, with its title and long
// placeholder while the rail shows and without them when it does not; the page holds none.
// Each visit makes it anew, with empty fields.
TEST_F(TopBar, ThePlayerSearchStandsHereOnTheProfilePage) {
    struct Case {
        const char* what;
        view::Page page;
        int width;
        bool shownHere;
        const char* placeholder;
        double tagWidth;
    };
    const std::vector<Case> cases{
        {"profile with the rail", view::Page::profile, 1100, true, "Riot ID: Name", 64},
        {"profile without the rail", view::Page::profile, 1099, true, "Name", 44},
        {"profile at the narrowest", view::Page::profile, 416, true, "Name", 44},
        {"coach", view::Page::coach, 1200, false, "", 0},
        {"settings", view::Page::settings, 1200, false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model->navigation().showPage(c.page);
        resize(c.width);
        showState();
        QQuickItem* search = findItem(bar(), QStringLiteral("profileSearch"));
        EXPECT_EQ(shown(search), c.shownHere);
        EXPECT_FALSE(findItem(item("pageArea"), QStringLiteral("profileSearch")));
        if (!c.shownHere) continue;
        QQuickItem* name = findItem(search, QStringLiteral("nameField"));
        QQuickItem* tag = findItem(search, QStringLiteral("tagField"));
        ASSERT_TRUE(shown(name) && shown(tag));
        EXPECT_EQ(name->property("placeholderText").toString(), QLatin1String(c.placeholder));
        EXPECT_EQ(tag->width(), c.tagWidth);
        EXPECT_EQ(shown(findItem(search, QStringLiteral("searchTitle"))), c.width >= 1100);
        // The whole search stays inside the bar.
        const QRectF inBar = search->mapRectToItem(bar(), QRectF(0, 0, search->width(), search->height()));
        EXPECT_LE(inBar.right(), bar()->width() + 0.5);
        EXPECT_GE(inBar.top(), -0.5);
        EXPECT_LE(inBar.bottom(), bar()->height() + 0.5);
        EXPECT_GE(name->width(), c.width >= 1100 ? 60 : 44);
    }

    model->navigation().showPage(view::Page::profile);
    resize(1200);
    showState();
    click(item("nameField"));
    type(QStringLiteral("Aster"));
    EXPECT_EQ(item("nameField")->property("text").toString(), QStringLiteral("Aster"));
    model->navigation().showPage(view::Page::settings);
    showState();
    model->navigation().showPage(view::Page::profile);
    showState();
    ASSERT_TRUE(shown(item("nameField")));
    EXPECT_EQ(item("nameField")->property("text").toString(), QString());
    EXPECT_EQ(item("tagField")->property("text").toString(), QString());
    EXPECT_FALSE(item("tagField")->hasActiveFocus());
}

// At the narrowest windows, in both languages, both
// search fields stand whole inside the field's box, clear of the region menu, and a click on
// the tag field reaches it: made at that width and reached from wider ones.
TEST_F(TopBar, TheSearchFieldsStayWholeAtTheNarrowestWidths) {
    model->navigation().showPage(view::Page::profile);
    const auto rectOf = [](QQuickItem* it) { return it->mapRectToScene(QRectF(0, 0, it->width(), it->height())); };
    const auto check = [&](const std::string& what) {
        SCOPED_TRACE(what);
        showState();
        QQuickItem* field = item("searchField");
        QQuickItem* name = item("nameField");
        QQuickItem* tag = item("tagField");
        QQuickItem* region = item("regionMenu");
        ASSERT_TRUE(shown(field) && shown(name) && shown(tag) && shown(region));
        const QRectF box = rectOf(field).adjusted(-0.5, -0.5, 0.5, 0.5);
        EXPECT_TRUE(box.contains(rectOf(name))) << rectOf(name).right() << " in " << box.right();
        EXPECT_TRUE(box.contains(rectOf(tag))) << rectOf(tag).right() << " in " << box.right();
        EXPECT_GE(tag->width(), 44);
        // The name field at least as wide as its short placeholder.
        EXPECT_GE(name->width() + 0.5, std::min(44.0, name->implicitWidth()));
        EXPECT_LE(rectOf(field).right(), rectOf(region).left() + 0.5);
        EXPECT_LE(rectOf(region).right(), loaded.window->width() - 8);
        // The tag field takes a click at its middle and what is typed there.
        click(tag);
        EXPECT_TRUE(tag->hasActiveFocus());
        type(QStringLiteral("EUW1"));
        EXPECT_EQ(tag->property("text").toString(), QStringLiteral("EUW1"));
        EXPECT_TRUE(box.contains(rectOf(tag)));
        tag->setProperty("text", QString());
    };
    for (const Lang lang : {Lang::en, Lang::hu}) {
        model->settings().setLang(lang);
        const std::string language = lang == Lang::hu ? "hu " : "en ";
        for (const int width : {416, 430, 440, 460}) {
            resize(width);
            check(language + "fresh " + std::to_string(width));
            resize(1280);
            resize(width);
            check(language + "1280 then " + std::to_string(width));
        }
        for (const int width : {690, 500, 416, 440}) {
            resize(width);
            check(language + "walk " + std::to_string(width));
        }
    }
}

// The narrow form's group menu wears the pickers' own face: corners of 8, the well's fill and
// its text 10 from the border.
TEST_F(TopBar, TheGroupMenuHasThePickersFace) {
    model->navigation().showPage(view::Page::settings);
    resize(416);
    showState();
    QQuickItem* menu = item("groupMenu");
    ASSERT_TRUE(shown(menu));
    auto* ground = menu->property("background").value<QQuickItem*>();
    auto* content = menu->property("contentItem").value<QQuickItem*>();
    ASSERT_TRUE(ground && content);
    EXPECT_EQ(ground->property("radius").toDouble(), 8);
    EXPECT_EQ(ground->property("color").value<QColor>(), QColor(20, 18, 27));  // the well
    EXPECT_EQ(content->mapToItem(menu, QPointF(0, 0)).x(), 10);
    QQuickItem* title = findItem(menu, QStringLiteral("pickerTitle"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("General"));
    EXPECT_FALSE(title->property("truncated").toBool());
}

// Return in the bar's search runs the host's lookUp with the region the tag picked: the
// model looks the player up at OP.GG's stand-in and the page shows the result. Return with
// an empty tag sends nothing.
TEST_F(TopBar, ReturnInTheBarsSearchLooksThePlayerUp) {
    model->navigation().showPage(view::Page::profile);
    resize(1200);
    showState();
    QQuickItem* name = item("nameField");
    ASSERT_TRUE(shown(name));
    click(name);
    type(QStringLiteral("Aster"));
    QTest::keyClick(loaded.window, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(model->playerLookup().lookingUp());
    EXPECT_FALSE(model->playerLookup().result().has_value());

    type(QStringLiteral("#EUW1"));
    ASSERT_TRUE(item("tagField")->hasActiveFocus());
    EXPECT_EQ(item("regionMenu")->property("currentText").toString(), QStringLiteral("EUW"));
    QTest::keyClick(loaded.window, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->playerLookup().result().has_value(); }, 20000));
    EXPECT_EQ(model->playerLookup().result()->riotId, QStringLiteral("Aster#EUW1"));
    EXPECT_EQ(model->playerLookup().result()->region, QStringLiteral("EUW"));
    showState();
    EXPECT_TRUE(shown(item("lookupPage")));
    // The search stays in the bar over the result.
    EXPECT_TRUE(shown(findItem(bar(), QStringLiteral("profileSearch"))));
}

// A window made hidden makes no header for a shell that is not yet its first frame's: the
// header comes when the window shows, with its title and the page's own control.
TEST_F(TopBar, TheHeaderFormWaitsForTheWindowToShow) {
    model->navigation().showPage(view::Page::profile);
    update();
    ASSERT_TRUE(shown(item("headerForm")));
    LoadedWindow hidden = loadMainWindow(*host, *pieces);
    ASSERT_TRUE(hidden.window);
    QCoreApplication::processEvents();
    EXPECT_EQ(findItem(hidden.window->contentItem(), QStringLiteral("headerForm")), nullptr);
    hidden.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(hidden.window));
    QQuickItem* header = findItem(hidden.window->contentItem(), QStringLiteral("headerForm"));
    EXPECT_TRUE(shown(header));
    EXPECT_TRUE(shown(findItem(hidden.window->contentItem(), QStringLiteral("searchSlot"))));
    // Hidden again, the header stays as it was: nothing typed in it is lost.
    hidden.window->hide();
    QCoreApplication::processEvents();
    EXPECT_EQ(findItem(hidden.window->contentItem(), QStringLiteral("headerForm")), header);
    hidden.engine.reset();
}

}  // namespace
}  // namespace tovlin::ui
