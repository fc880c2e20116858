// The panel's build step over a rig's model with the League client stand-in: its cards by the
// panel's size, the apply controls in every state, the clicks through the shell's checks, and
// the apply flow up to what the stand-in then holds.
#include "frame_fixture.h"

#include "model/champ_select_seam.h"
#include "model/client_connection_seam.h"
#include "model/navigation.h"
#include "model/pick_build.h"
#include "model/static_data_seam.h"
#include "support/coro_test.h"
#include "support/draft_session.h"
#include "support/fake_client_state.h"
#include "ui/record_variant.h"

#include <QAccessible>


#include <functional>

namespace tovlin::ui {
namespace {

using json::Json;
using ApplyKind = model::ApplyState::Kind;

league::Build ahriBuild() {
    league::Build build;
    build.position = QStringLiteral("mid");
    build.primaryStyleId = 8100;
    build.subStyleId = 8300;
    build.perkIds = {8112, 8143, 8138, 8135, 8304, 8347, 5008, 5008, 5001};
    build.spellIds = {14, 4};
    build.starterItemIds = {1056, 2003};
    build.coreItemIds = {6655, 3020};
    build.bootsId = 3020;
    build.skillOrder = {QStringLiteral("Q"), QStringLiteral("W"), QStringLiteral("E"), QStringLiteral("Q")};
    build.skillMasteries = {QStringLiteral("Q"), QStringLiteral("E"), QStringLiteral("W")};
    build.games = 4200;
    build.winRate = 0.52;
    build.counters = {{238, QStringLiteral("Zed"), 2311, 1067, 0.462}, {7, QStringLiteral("LeBlanc"), 1800, 800, 0.44}};
    build.easyMatchups = {{1, QStringLiteral("Annie"), 1500, 840, 0.56}};
    return build;
}

std::shared_ptr<gamedata::GameData> ahriData(const gamedata::GameData& from) {
    auto data = std::make_shared<gamedata::GameData>(from);
    data->champions[103] = gamedata::GameData::Champion{QStringLiteral("Ahri"), QStringLiteral("Ahri"), QStringLiteral("Ahri"), {}, {}};
    data->trees = {{8100, {{8112}, {8143}, {8138}, {8135}}}, {8300, {{8351}, {8304}, {8347}, {8410}}}};
    // Two trees of one name: the menus must tell them apart by their ids.
    data->styles = {{8100, QStringLiteral("Tree")}, {8300, QStringLiteral("Tree")}};
    return data;
}

class BuildStep : public ::testing::Test {
protected:
    void SetUp() override {
        model = &rig.model();
        model::test::clientOf(*model) = *model->connection().discover()();
        model::test::runningOf(*model).set(true);
        model::test::setGameData(*model, ahriData(model->gameData()));
        model::test::phaseOf(*model).set(model::phases::champSelect);
        rig.setPhase(model::phases::champSelect);
        clientState.setPages(Json::parse(R"([{"id":20,"name":"My page","isEditable":true,"current":true}])"));
        clientState.setSession(tovlin::test::capturedDraftSession());
        model::Match& match = model::test::editMatch(*model);
        match.unsupported.set(false);
        match.mode.set(QStringLiteral("ranked"));
        const client::MyPick pick{103, QStringLiteral("mid"), 4, 14, true};
        match.pick.set(pick);
        match.buildPick = pick;
        match.build.set(ahriBuild());
        match.meta.set(ahriBuild());
        match.applyState.set(model::ApplyState::of(ApplyKind::idle));
        model->navigation().setManualStep(view::Step::build);

        host = std::make_unique<SnapshotHost>(model);
        // Every picture is one small square.
        gamedata::Fetch fetch = [](QUrl) -> QCoro::Task<http::Reply> {
            QImage picture(32, 32, QImage::Format_RGB32);
            picture.fill(Qt::darkCyan);
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            picture.save(&buffer, "PNG");
            co_return http::Reply{200, {}, png};
        };
        pieces = std::make_unique<NativePieces>(
            *model, std::make_shared<ChampionArt>(std::move(fetch), DiskCache(rig.dir.file(QStringLiteral("Icons")))), nullptr);
        loaded = loadMainWindow(*host, *pieces);
        ASSERT_TRUE(loaded.window);
        loaded.window->resize(2000, 900);
        loaded.window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(loaded.window));
        update();
    }
    void TearDown() override {
        loaded.engine.reset();
        pieces.reset();
        host.reset();
        // What the window and the client's stand-in left behind ends here, not in the next test.
        tovlin::test::drainEvents();
        for (const std::string& line : logs.startingWith("qml: ")) ADD_FAILURE() << line;
    }

    void update() { show(shell::viewState(*model)); }
    void show(const view::ViewState& state) {
        QCoreApplication::processEvents();
        host->apply(state);
        (void)loaded.window->grabWindow();
    }
    // The panel `width` wide (the rail comes and goes with the window's width) and `height` high.
    void panelSize(int width, int height) {
        loaded.window->resize(width, height);
        ASSERT_TRUE(QTest::qWaitFor([&] { return loaded.window->contentItem()->width() == width; }));
        update();
        QQuickItem* panel = item("panelView");
        ASSERT_TRUE(panel);
        if (panel->width() != width) {
            loaded.window->resize(2 * width - static_cast<int>(panel->width()), height);
            ASSERT_TRUE(QTest::qWaitFor([&] { return item("panelView")->width() == width; }));
            update();
        }
    }
    QQuickItem* item(const char* name) { return findItem(loaded.window->contentItem(), QString::fromLatin1(name)); }
    static void visitItems(QQuickItem* under, const std::function<void(QQuickItem*)>& f) {
        if (!under) return;
        f(under);
        for (QQuickItem* child : under->childItems()) visitItems(child, f);
    }
    void click(QQuickItem* target) {
        ASSERT_TRUE(target);
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(loaded.window, Qt::LeftButton, {}, centre.toPoint());
    }
    model::Match& match() { return model::test::editMatch(*model); }
    // "METHOD path" of every request but the reads, in order.
    std::vector<std::string> writes() const {
        std::vector<std::string> out;
        for (const auto& r : rig.client->requests())
            if (r.method != "GET") out.push_back((r.method + ' ' + r.path()).toStdString());
        return out;
    }
    // Waits for the write to end in `kind`, then shows the model as it is.
    bool settlesOn(ApplyKind kind) {
        const bool settled = QTest::qWaitFor([&] {
            QCoreApplication::processEvents();
            return match().applyState.get().kind == kind;
        });
        update();
        return settled;
    }

    tovlin::test::LogCapture logs;
    model::test::ModelRig rig;
    tovlin::test::FakeClientState clientState{*rig.client};
    model::TovlinModel* model = nullptr;
    std::unique_ptr<SnapshotHost> host;
    std::unique_ptr<NativePieces> pieces;
    LoadedWindow loaded;
};

TEST_F(BuildStep, ItsCardsFollowThePanelsSize) {
    struct Case {
        int width, height;
        bool separate;  // the runes and the skill order in cards of their own
        bool easy;
    };
    const std::vector<Case> cases{{2300, 900, true, true}, {1856, 700, true, true}, {1200, 900, false, true}, {1200, 600, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "×" + std::to_string(c.height));
        panelSize(c.width, c.height);
        ASSERT_TRUE(shown(item("buildStep")));
        EXPECT_TRUE(shown(item("buildHeader")));
        EXPECT_TRUE(shown(item("matchupsCard")));
        EXPECT_EQ(shown(item("runesCard")), c.separate);
        EXPECT_EQ(shown(item("skillsCard")), c.separate);
        EXPECT_EQ(shown(item("runesSkillsCard")), !c.separate);
        EXPECT_TRUE(shown(item("itemsCard")));
        EXPECT_TRUE(shown(item("hardMatchups")));
        // Each matchup row 32 high, 6 apart (the easy list's fit counts on it).
        QQuickItem* rows = findItem(item("hardMatchups"), QStringLiteral("matchupRows"));
        ASSERT_TRUE(rows);
        std::vector<QQuickItem*> shownRows;
        for (QQuickItem* row : rows->childItems())
            if (row->isVisible() && row->height() > 0) shownRows.push_back(row);
        ASSERT_GE(shownRows.size(), 2U);
        for (std::size_t i = 0; i < shownRows.size(); ++i) {
            EXPECT_EQ(shownRows[i]->height(), 32);
            if (i > 0) {
                EXPECT_EQ(shownRows[i]->y() - shownRows[i - 1]->y(), 38);
            }
        }
        EXPECT_EQ(shown(item("easyMatchups")), c.easy);
        EXPECT_TRUE(shown(item("applyChoices")));
        const QVariantMap widths = item("buildStep")->property("widths").toMap();
        if (c.separate) {
            EXPECT_EQ(item("runesCard")->width(), widths.value(QStringLiteral("runes")).toDouble());
        }
        EXPECT_EQ(item("itemsCard")->width(), widths.value(QStringLiteral("items")).toDouble());
    }
    // Narrow: the build's short form.
    panelSize(950, 800);
    EXPECT_FALSE(shown(item("buildStep")));
    EXPECT_TRUE(shown(item("pickBuildView")));
}

// The narrow build step (the pick's build) keeps to 724 on a panel below 900 and fills the
// content's width from 900.
TEST_F(BuildStep, TheNarrowBuildKeepsTo724Below900) {
    struct Case {
        int width;
        double page;
    };
    for (const Case c : {Case{700, 668}, Case{899, 724}, Case{900, 868}, Case{1000, 968}}) {
        SCOPED_TRACE(c.width);
        panelSize(c.width, 900);
        QQuickItem* view = item("pickBuildView");
        ASSERT_TRUE(shown(view));
        QQuickItem* page = item("panelPage.build");
        ASSERT_TRUE(page);
        EXPECT_EQ(page->width(), c.page);
        EXPECT_LE(view->mapRectToScene(QRectF(0, 0, view->width(), view->height())).right(),
                  page->mapRectToScene(QRectF(0, 0, page->width(), page->height())).right() + 0.5);
    }
}

// The header names the pick with its icon, name and chips whether the build loads, failed or
// is shown, from the narrowest wide step to the widest class; where the wide header fits, its
// bars stand only while the build loads and its tiles only with the build, and the
// what-to-apply box comes only with the build.
TEST_F(BuildStep, TheHeaderNamesThePickWhateverTheBuildsState) {
    struct Case {
        const char* state;
        std::function<void(model::Match&)> arrange;
        bool bars, tiles, choices;
    };
    const std::vector<Case> cases{
        {"loading",
         [](model::Match& m) {
             m.build.set(std::nullopt);
             m.message.set(std::nullopt);
             m.loading.set(true);
         },
         true, false, false},
        {"failed",
         [](model::Match& m) {
             m.build.set(std::nullopt);
             m.loading.set(false);
             m.message.set(QStringLiteral("Couldn't load the build."));
         },
         false, false, false},
        {"shown",
         [](model::Match& m) {
             m.loading.set(false);
             m.message.set(std::nullopt);
             league::Build build = ahriBuild();
             build.positionStats = league::PositionStats{4200, 0.52, 0.08, 0, 1, 3};
             m.build.set(build);
         },
         false, true, true},
    };
    for (const int width : {1036, 1855, 1856}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(width) + " " + c.state);
            c.arrange(match());
            // Beside the rail: a panel of 1036 alone in its window is a narrow one.
            loaded.window->resize(width + 64, 900);
            ASSERT_TRUE(QTest::qWaitFor([&] { return item("panelView")->width() == width; }));
            update();
            ASSERT_TRUE(shown(item("buildStep")));
            QQuickItem* header = item("buildHeader");
            ASSERT_TRUE(shown(header));
            EXPECT_TRUE(shown(item("buildHeaderIcon")));
            QQuickItem* name = item("buildChampion");
            ASSERT_TRUE(shown(name));
            EXPECT_EQ(name->property("text").toString(), QStringLiteral("Ahri"));
            EXPECT_TRUE(shown(item("buildChips")));
            const bool wide = header->property("wide").toBool();
            if (width >= 1855) {
                EXPECT_TRUE(wide) << "room for the figures";
            }
            EXPECT_EQ(shown(item("buildFigures")), wide && (c.bars || c.tiles));
            EXPECT_EQ(shown(item("applyChoices")), c.choices);
        }
    }
}

// The full tips list shows its first tip, every tip while the stored setting is on: a click on
// its label flips the setting at once, and a change of the setting from elsewhere is followed.
// Compact (a low panel), the click opens a popover and leaves the setting alone.
TEST_F(BuildStep, TheTipsFoldByTheStoredSetting) {
    match().allyTips.set({QStringLiteral("Poke with Q."), QStringLiteral("Charm first."), QStringLiteral("Ult out.")});
    panelSize(2000, 1200);
    const auto rows = [&] {
        int n = 0;
        visitItems(item("tipsBlock"), [&](QQuickItem* i) {
            if (i->objectName() == QStringLiteral("tipRow") && i->isVisible()) ++n;
        });
        return n;
    };
    ASSERT_TRUE(shown(item("tipsBlock")));
    EXPECT_FALSE(model->settings().tipsOpen());
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(item("tipsChevron")->rotation(), 0);

    click(item("tipsLabel"));
    EXPECT_TRUE(model->settings().tipsOpen());
    EXPECT_TRUE(QTest::qWaitFor([&] { return rows() == 3; }));
    EXPECT_EQ(item("tipsChevron")->rotation(), 180);

    model->settings().setTipsOpen(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return rows() == 1; }));

    panelSize(2000, 660);
    ASSERT_TRUE(shown(item("tipsBlock")));
    EXPECT_EQ(rows(), 0);
    click(item("tipsLabel"));
    QObject* popover = item("tipsBlock")->findChild<QObject*>(QStringLiteral("tipsPopover"));
    ASSERT_TRUE(popover);
    EXPECT_TRUE(QTest::qWaitFor([&] { return popover->property("visible").toBool(); }));
    EXPECT_FALSE(model->settings().tipsOpen());
}

// A click on a described entry makes it the panel's one expanded entry and shows its text under
// it, and under every other entry of that name (the boots are also a core item here); a second
// click folds it, a click on another entry moves the expansion there.
TEST_F(BuildStep, ADescribedEntryExpandsOnClickByItsName) {
    auto data = std::make_shared<gamedata::GameData>(model->gameData());
    data->items[3020] = {QStringLiteral("Sorcerer's Shoes"), QStringLiteral("+12 Magic Penetration"), std::nullopt, 1100};
    data->items[6655] = {QStringLiteral("Luden's Companion"), QStringLiteral("+95 Ability Power"), std::nullopt, 2850};
    model::test::setGameData(*model, data);
    panelSize(2000, 1200);
    struct Entry {
        QQuickItem* row;
        QString name;
        QQuickItem* text;
    };
    const auto entries = [&] {
        std::vector<Entry> out;
        visitItems(item("itemsCard"), [&](QQuickItem* i) {
            if (i->objectName() != QStringLiteral("describedEntry") || !i->isVisible()) return;
            QQuickItem* entry = i->parentItem();
            out.push_back({i, entry->property("name").toString(), findItem(entry, QStringLiteral("describedText"))});
        });
        return out;
    };
    const auto expanded = [&] {
        QStringList names;
        for (const Entry& e : entries())
            if (e.text && e.text->isVisible()) names << e.name;
        return names;
    };
    const std::vector<Entry> all = entries();
    ASSERT_GE(all.size(), 3u);
    const QString boots = QStringLiteral("Sorcerer's Shoes");
    const auto named = [&](const QString& name) -> QQuickItem* {
        for (const Entry& e : entries())
            if (e.name == name) return e.row;
        return nullptr;
    };
    ASSERT_EQ(std::count_if(all.begin(), all.end(), [&](const Entry& e) { return e.name == boots; }), 2);
    EXPECT_TRUE(expanded().isEmpty());

    click(named(boots));
    EXPECT_EQ(expanded(), QStringList({boots, boots}));
    for (const Entry& e : entries())
        if (e.name == boots) {
            EXPECT_EQ(e.text->property("text").toString(), QStringLiteral("+12 Magic Penetration"));
        }
    click(named(boots));
    EXPECT_TRUE(expanded().isEmpty());

    const QString other = QStringLiteral("Luden's Companion");
    click(named(boots));
    click(named(other));
    EXPECT_EQ(expanded(), QStringList({other}));
}

// The host's core items' line comes from the pick's build: none without games, else the win
// rate, its tone and the games in the interface's language.
TEST_F(BuildStep, TheHostGivesTheCoreItemsLineOfThePicksBuild) {
    EXPECT_FALSE(host->coreStats().isValid());
    league::Build build = ahriBuild();
    build.coreStats.games = 12345;
    build.coreStats.wins = 6543;
    match().build.set(build);
    QVariantMap line = host->coreStats().toMap();
    EXPECT_EQ(line.value(QStringLiteral("rate")).toString(), QStringLiteral("53.0%"));
    EXPECT_EQ(line.value(QStringLiteral("tone")).toString(), QStringLiteral("positive"));
    EXPECT_EQ(line.value(QStringLiteral("rest")).toString(), QStringLiteral("· 12,345 games"));
    model->settings().setLang(Lang::hu);
    line = host->coreStats().toMap();
    EXPECT_EQ(line.value(QStringLiteral("rest")).toString(), QStringLiteral("· 12\u00a0345 meccs"));
}

// The popular augments in ARAM, under their own title: the wide step's card numbers them with their texts and its
// note; the narrow step's build column lists them as numbered entries that unfold their text on a
// click, without the note.
TEST_F(BuildStep, TheAugmentsShowAsACardWideAndAsEntriesInTheBuildColumn) {
    match().mode.set(QStringLiteral("aram"));
    match().augments.set({{1, QStringLiteral("Quantum Computing"), QStringLiteral("Every few seconds."), 1},
                          {2, QStringLiteral("Infernal Conduit"), QStringLiteral("Burning enemies."), 1}});
    const auto rankOf = [](QQuickItem* row) {
        QString rank;
        visitItems(row, [&](QQuickItem* i) {
            if (rank.isEmpty() && i->property("text").toString().endsWith(QLatin1Char('.')) && i->property("text").toString().size() <= 3)
                rank = i->property("text").toString();
        });
        return rank;
    };
    const auto noteShown = [&](QQuickItem* card) {
        bool note = false;
        visitItems(card, [&](QQuickItem* i) {
            if (i->isVisible() && i->property("text").toString() == L10n::text(L10n::Key::augmentsNote, Lang::en)) note = true;
        });
        return note;
    };

    panelSize(2000, 1200);
    QQuickItem* wide = findItem(item("matchupsColumn"), QStringLiteral("augmentsCard"));
    ASSERT_TRUE(shown(wide));
    EXPECT_EQ(wide->property("title").toString(), L10n::text(L10n::Key::augments, Lang::en));
    EXPECT_EQ(rankOf(findItem(wide, QStringLiteral("augment.1"))), QStringLiteral("2."));
    EXPECT_FALSE(findItem(findItem(wide, QStringLiteral("augment.0")), QStringLiteral("describedEntry")));
    EXPECT_TRUE(noteShown(wide));

    panelSize(950, 1000);
    QQuickItem* column = findItem(item("compactBuildColumn"), QStringLiteral("augmentsCard"));
    ASSERT_TRUE(shown(column));
    QQuickItem* first = findItem(column, QStringLiteral("augment.0"));
    ASSERT_TRUE(shown(first));
    EXPECT_EQ(rankOf(first), QStringLiteral("1."));
    EXPECT_FALSE(noteShown(column));
    QQuickItem* entry = findItem(first, QStringLiteral("describedEntry"));
    ASSERT_TRUE(shown(entry));
    QQuickItem* text = findItem(first, QStringLiteral("describedText"));
    ASSERT_TRUE(text);
    EXPECT_FALSE(text->isVisible());
    click(entry);
    EXPECT_TRUE(QTest::qWaitFor([&] { return text->isVisible(); }));
    EXPECT_EQ(text->property("text").toString(), QStringLiteral("Every few seconds."));
}

// The build sources card is one group for the reader, named "Build source".
TEST_F(BuildStep, TheBuildSourcesCardIsNamedForTheReader) {
    panelSize(2000, 1200);
    QQuickItem* sources = item("buildSources");
    ASSERT_TRUE(shown(sources));
    QAccessibleInterface* element = QAccessible::queryAccessibleInterface(sources);
    ASSERT_TRUE(element);
    EXPECT_EQ(element->text(QAccessible::Name), L10n::text(L10n::Key::buildSource, Lang::en));
}

// A fake apply record stepped through every state: the button's label, look and enabled flag,
// and the rows around it.
TEST_F(BuildStep, EveryApplyStateDrawsItsControls) {
    struct Case {
        const char* state;
        bool blocked;
        const char* label;  // empty: no Apply button
        bool primary, enabled;
        bool failedRow, appliedRow, limitStrip;
    };
    const std::vector<Case> cases{
        {"idle", false, "Apply", true, true, false, false, false},
        {"applying", false, "Applying…", true, false, false, false, false},
        {"applied", false, "Apply", false, true, false, true, false},
        {"pagesFull", false, "", false, false, false, false, true},
        {"declined", false, "Apply", true, true, false, false, false},
        {"failed", false, "Apply", true, true, true, false, false},
        {"idle", true, "Apply", false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + (c.blocked ? " blocked" : ""));
        view::ViewState state = shell::viewState(*model);
        ASSERT_TRUE(state.build && state.build->apply);
        view::Apply& apply = *state.build->apply;
        apply.state = c.state;
        apply.button = std::string(c.label).empty() ? std::nullopt : std::optional<std::string>(c.label);
        apply.primary = c.primary;
        apply.enabled = c.enabled;
        apply.help = c.blocked ? std::optional<std::string>("Finish the rune page first, or untick Rune page.") : std::nullopt;
        apply.failed = c.failedRow ? std::optional<std::string>("Couldn't write to the League client. Try again.") : std::nullopt;
        apply.applied = c.appliedRow ? std::optional<view::Line>(view::Line{"✓ Applied · You can change them in the client anytime.",
                                                                            view::Tint::signal, {}, {}})
                                     : std::nullopt;
        apply.pagesFull = c.limitStrip ? std::optional<view::Apply::PagesFull>({"You already have the maximum number of rune pages.",
                                                                                "Overwrite “My page”", "Cancel"})
                                       : std::nullopt;
        show(state);
        QQuickItem* choices = item("applyChoices");
        ASSERT_TRUE(shown(choices));
        QQuickItem* button = findItem(choices, QStringLiteral("applyButton"));
        ASSERT_TRUE(button);
        EXPECT_EQ(button->isVisible(), std::string(c.label).size() > 0);
        if (button->isVisible()) {
            EXPECT_EQ(button->property("label").toString(), QString::fromUtf8(c.label));
            EXPECT_EQ(button->property("primaryLook").toBool(), c.primary && !c.blocked);
            QQuickItem* face = findItem(button, c.primary && !c.blocked ? QStringLiteral("applyPrimary") : QStringLiteral("applySecondary"));
            ASSERT_TRUE(shown(face));
            EXPECT_EQ(face->isEnabled(), c.enabled);
            EXPECT_EQ(face->parentItem()->opacity(), c.blocked ? 0.5 : 1.0);
        }
        EXPECT_EQ(shown(findItem(choices, QStringLiteral("applyChoicesFailed"))), c.failedRow);
        EXPECT_EQ(shown(findItem(choices, QStringLiteral("appliedLine"))), c.appliedRow);
        EXPECT_EQ(shown(item("noticeLimit")), c.limitStrip);
        EXPECT_EQ(shown(item("overwriteButton")), c.limitStrip);
        for (const char* name : {"applyCheck.optRunes", "applyCheck.optSpells", "applyCheck.optItems"})
            EXPECT_TRUE(shown(findItem(choices, QString::fromLatin1(name)))) << name;
    }
}

// Apply writes the page, the spells and the item set the stand-in then holds.
TEST_F(BuildStep, ApplyWritesWhatTheClientStandInThenHolds) {
    click(findItem(item("applyChoices"), QStringLiteral("applyPrimary")));
    ASSERT_TRUE(settlesOn(ApplyKind::applied));
    EXPECT_EQ(writes(), (std::vector<std::string>{"POST /lol-perks/v1/pages", "PATCH /lol-champ-select/v1/session/my-selection",
                                                  "PUT /lol-item-sets/v1/item-sets/4242/sets"}));
    ASSERT_EQ(clientState.pages().size(), 2u);
    EXPECT_EQ(clientState.pages()[1]["name"], "Tovlin: Ahri mid");
    EXPECT_TRUE(shown(findItem(item("applyChoices"), QStringLiteral("appliedLine"))));
    // Applied: Apply stays, in the secondary look, to write again.
    EXPECT_TRUE(shown(findItem(item("applyChoices"), QStringLiteral("applySecondary"))));
}

// On an inactive window the tick boxes and Apply act on the click that brings it forward; a
// build row's click there only focuses the window.
TEST_F(BuildStep, OnAnInactiveWindowTheApplyControlsActAtOnce) {
    QQuickWindow other;
    other.resize(100, 100);
    other.show();
    other.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ASSERT_FALSE(loaded.window->isActive());
    click(item("choice.pro"));
    update();
    EXPECT_FALSE(model->settings().proBuild()) << "a row's focusing click runs nothing";

    other.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ASSERT_TRUE(model->settings().optSpells());
    click(findItem(item("applyChoices"), QStringLiteral("applyCheck.optSpells")));
    update();
    EXPECT_FALSE(model->settings().optSpells());

    other.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    click(findItem(item("applyChoices"), QStringLiteral("applyPrimary")));
    ASSERT_TRUE(settlesOn(ApplyKind::applied));
    EXPECT_EQ(writes(), (std::vector<std::string>{"POST /lol-perks/v1/pages", "PUT /lol-item-sets/v1/item-sets/4242/sets"}));
}

// At the limit the panel asks; Cancel writes nothing, and only Overwrite writes, into the page
// it offered. The header's Apply stays, in the secondary look.
TEST_F(BuildStep, AtThePageLimitOnlyOverwriteWritesTheOfferedPage) {
    clientState.canAddCustomPage = false;
    click(findItem(item("applyChoices"), QStringLiteral("applyPrimary")));
    ASSERT_TRUE(settlesOn(ApplyKind::pagesFull));
    EXPECT_TRUE(writes().empty()) << "nothing before the answer";
    QQuickItem* overwrite = item("overwriteButton");
    ASSERT_TRUE(shown(overwrite));
    EXPECT_EQ(overwrite->property("text").toString(), QStringLiteral("Overwrite “My page”"));
    // The header's box keeps its Apply, in the secondary look.
    EXPECT_TRUE(shown(findItem(item("applyChoices"), QStringLiteral("applySecondary"))));
    EXPECT_FALSE(shown(findItem(item("applyChoices"), QStringLiteral("applyPrimary"))));

    click(item("cancelButton"));
    ASSERT_TRUE(settlesOn(ApplyKind::declined));
    EXPECT_FALSE(shown(item("overwriteButton")));
    EXPECT_TRUE(writes().empty()) << "declined: nothing written";

    click(findItem(item("applyChoices"), QStringLiteral("applyPrimary")));
    ASSERT_TRUE(settlesOn(ApplyKind::pagesFull));
    click(item("overwriteButton"));
    ASSERT_TRUE(settlesOn(ApplyKind::applied));
    EXPECT_EQ(writes(), (std::vector<std::string>{"PUT /lol-perks/v1/pages/20", "PATCH /lol-champ-select/v1/session/my-selection",
                                                  "PUT /lol-item-sets/v1/item-sets/4242/sets"}));
    EXPECT_EQ((*clientState.page(20))["name"], "Tovlin: Ahri mid");
    EXPECT_EQ(clientState.pages().size(), 1u);
}

// A build row's click chooses its build through the shell: the Master+ row turns the setting on.
TEST_F(BuildStep, ABuildRowsClickChoosesItsBuild) {
    ASSERT_FALSE(model->settings().proBuild());
    QQuickItem* pro = item("choice.pro");
    ASSERT_TRUE(shown(pro));
    EXPECT_TRUE(shown(item("choice.meta")));
    click(pro);
    update();
    EXPECT_TRUE(model->settings().proBuild());
}

// The shell refuses what it would refuse on its own input: outside champion select there are no
// apply controls at all, and a choice it does not offer changes nothing.
TEST_F(BuildStep, ClicksGoThroughTheShellsChecks) {
    EXPECT_FALSE(host->command(QStringLiteral("choose"), {{QStringLiteral("choice"), QStringLiteral("own:7")}}).isEmpty());
    EXPECT_EQ(match().choice.get().kind, model::Match::Choice::Kind::opgg);
    model::test::phaseOf(*model).set(QStringLiteral("Lobby"));
    update();
    EXPECT_FALSE(shown(item("applyChoices")));
    EXPECT_FALSE(shown(item("applyButton")));
    EXPECT_FALSE(host->command(QStringLiteral("apply")).isEmpty());
}

// A rune click edits the page through the shell; Reset brings the build's own page back.
TEST_F(BuildStep, ARuneClickEditsThePageAndResetUndoesIt) {
    QQuickItem* rune = findItem(item("secondaryTree"), QStringLiteral("rune.8410"));
    ASSERT_TRUE(shown(rune));
    click(rune);
    update();
    ASSERT_FALSE(match().runeEdits.get().empty());
    ASSERT_TRUE(shown(item("runesReset")));
    QQuickItem* note = item("runesEditedText");
    ASSERT_TRUE(shown(note));
    // One line where it has room, beside Reset at the end of the title line.
    EXPECT_EQ(note->property("lineCount").toInt(), 1);
    const auto middle = [](const QQuickItem* piece) { return piece->mapToScene(QPointF(0, piece->height() / 2)).y(); };
    EXPECT_NEAR(middle(note), middle(item("runesReset")), 1);
    EXPECT_LT(middle(note), item("runePageEditor")->mapToScene(QPointF(0, 0)).y());
    // Where the header is short it stays one line, cut at its end, its help reading it whole
    // (another primary tree leaves the page lacking its keystone and primary runes).
    ASSERT_EQ(host->command(QStringLiteral("runes"), {{QStringLiteral("key"), QStringLiteral("primary")}, {QStringLiteral("rune"), 8300}}),
              QString());
    panelSize(1100, 900);
    note = item("runesEditedText");
    ASSERT_TRUE(shown(note));
    EXPECT_EQ(note->property("lineCount").toInt(), 1);
    EXPECT_TRUE(note->property("truncated").toBool()) << note->property("text").toString().toStdString();
    QQuickItem* help = nullptr;
    for (QQuickItem* child : note->childItems())
        if (QString::fromLatin1(child->metaObject()->className()).startsWith(QStringLiteral("HelpTip"))) help = child;
    ASSERT_TRUE(help);
    EXPECT_EQ(help->property("text").toString(), note->property("text").toString());
    EXPECT_NEAR(middle(note), middle(item("runesReset")), 1);
    panelSize(2000, 900);
    click(item("runesReset"));
    update();
    EXPECT_TRUE(match().runeEdits.get().empty());
    EXPECT_FALSE(shown(item("runesReset")));
}

// The tree menus: every tree for the primary one, all but the shown primary tree for the
// secondary one, told by id even where the names are the same; choosing the secondary tree as
// primary swaps the two.
TEST_F(BuildStep, TheTreeMenusOfferTheOtherTrees) {
    const auto keys = [](const std::vector<view::Labeled>& trees) {
        std::vector<std::string> out;
        for (const view::Labeled& tree : trees) out.push_back(tree.key);
        return out;
    };
    std::optional<view::BuildPage> page = shell::viewState(*model).build;
    ASSERT_TRUE(page && page->runes && page->runes->edit);
    EXPECT_EQ(keys(page->runes->edit->primaryTrees), (std::vector<std::string>{"8100", "8300"}));
    EXPECT_EQ(keys(page->runes->edit->secondaryTrees), (std::vector<std::string>{"8300"}));
    EXPECT_EQ(host->command(QStringLiteral("runes"), {{QStringLiteral("key"), QStringLiteral("primary")}, {QStringLiteral("rune"), 8300}}),
              QString());
    page = shell::viewState(*model).build;
    ASSERT_TRUE(page && page->runes && page->runes->edit);
    EXPECT_EQ(keys(page->runes->edit->secondaryTrees), (std::vector<std::string>{"8100"}));
}

}  // namespace
}  // namespace tovlin::ui
