// The companion panel in the main window over a rig's model: the page of each step, the
// lobby's layout by width, plain texts, the list editors' commands and menus, delegates kept by
// id, the home cards, the ARAM step's cards, the summary's buttons and the first click on an
// inactive window.
#include "model/champ_select_seam.h"
#include "model/client_connection_seam.h"
#include "model/gameflow_seam.h"
#include "model/lobby_plan_seam.h"
#include "model/matches_page.h"
#include "model/navigation.h"
#include "model/static_data_seam.h"

#include "ui/build_samples.h"
#include "ui/frame_fixture.h"
#include "ui/record_variant.h"

#include "foundation/disk_cache.h"
#include "foundation/formatters.h"
#include "gamedata/data_dragon.h"
#include "gamedata/game_data.h"
#include "gamedata/service_roots.h"
#include "settings/app_settings.h"
#include "settings/settings_types.h"

#include <QColor>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tovlin::ui {
namespace {

// Three champions, one of them named with markup, so a text read as markup would show.
std::shared_ptr<gamedata::GameData> panelGameData(const QString& cacheFolder) {
    gamedata::ServiceRoots roots;
    roots.ddragon = QUrl(QStringLiteral("https://ddragon.test/"));
    auto data = std::make_shared<gamedata::GameData>(
        gamedata::DataDragon(DiskCache(cacheFolder), gamedata::defaultFetch(), roots));
    data->version = QStringLiteral("14.1.1");
    data->champions[103] = {QStringLiteral("Ahri"), QStringLiteral("Ahri"), QStringLiteral("Ahri"), {}, {}};
    data->champions[238] = {QStringLiteral("Zed"), QStringLiteral("<b>Zed</b>"), QStringLiteral("Zed"), {}, {}};
    data->champions[1] = {QStringLiteral("Annie"), QStringLiteral("Annie"), QStringLiteral("Annie"), {}, {}};
    data->fillByName();
    return data;
}

void visitItems(QQuickItem* under, const std::function<void(QQuickItem*)>& visit) {
    if (!under) return;
    visit(under);
    for (QQuickItem* child : under->childItems()) visitItems(child, visit);
}

// The shown children of `under` that take room, top to bottom.
std::vector<QQuickItem*> shownChildrenDown(QQuickItem* under) {
    std::vector<QQuickItem*> shown;
    for (QQuickItem* child : under->childItems())
        if (child->isVisible() && child->height() > 0) shown.push_back(child);
    std::sort(shown.begin(), shown.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
    return shown;
}

class Panel : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        if (HasFatalFailure()) return;
        tovlin::model::test::setGameData(*model, panelGameData(rig.dir.file(QStringLiteral("ddragon"))));
        update();
    }

    // The model's state on the Live page's lobby step with the client running.
    view::ViewState lobbyState() {
        view::ViewState state = shell::viewState(*model);
        state.shell.client = true;
        state.shell.page = "live";
        state.shell.step = "lobby";
        state.shell.clientOff.reset();
        return state;
    }

    void enterLobby(std::vector<QString> positions) {
        tovlin::model::test::runningOf(*model).set(true);
        model::test::phaseOf(*model).set(model::phases::lobby);
        model::test::editMatch(*model).unsupported.set(false);
        model::test::editMatch(*model).queueMode.set(QStringLiteral("ranked"));
        model::test::LobbyPlanSeam::positions(model->lobbyPlan()).set(std::move(positions));
        update();
    }
    // The lobby with the ban cells of 238 and 103, once the page's entrance has settled; the
    // pointer rests above the first.
    std::pair<QQuickItem*, QQuickItem*> twoBanCells() {
        enterLobby({QStringLiteral("mid")});
        rig.settings->setBanList({238, 103});
        update();
        QTest::qWait(600);
        QQuickItem* first = item("ban.238");
        if (first) QTest::mouseMove(loaded.window, centreOf(first) - QPoint(0, 60));
        return {first, item("ban.103")};
    }
    static QPoint centreOf(QQuickItem* it) { return it->mapToScene({it->width() / 2, it->height() / 2}).toPoint(); }
    void knowPlayer() {
        client::Profile profile;
        profile.name = QStringLiteral("Me#EUW");
        model::test::profileOf(*model).set(profile);
        update();
    }
    // The window as wide as makes the panel `width` wide.
    void panelWidth(int width) {
        // The rail comes and goes with the window's width: a second step makes up for it.
        resize(width);
        QQuickItem* panel = item("panelView");
        ASSERT_TRUE(panel);
        if (panel->width() != width) resize(2 * width - static_cast<int>(panel->width()));
        ASSERT_EQ(panel->width(), width);
    }
    void type(QQuickItem* field, const QString& text) {
        ASSERT_TRUE(field);
        field->forceActiveFocus();
        for (const QChar c : text) QTest::keyClick(loaded.window, c.toLatin1());
        update();
    }
    // An ARAM champion select with two champions on the bench and Ahri offered; `offering`: the
    // phase where the offered champions are picked.
    void enterAram(bool offering) {
        tovlin::model::test::runningOf(*model).set(true);
        model::test::phaseOf(*model).set(model::phases::champSelect);
        model::Match& match = model::test::editMatch(*model);
        match.unsupported.set(false);
        match.queueMode.set(QStringLiteral("aram"));
        client::ChampSelectSnapshot session;
        client::ChampSelectSnapshot::Member me;
        me.cellId = session.localPlayerCellId;
        session.myTeam = {me};
        client::ChampSelectSnapshot::Clock timer;
        timer.phase = QStringLiteral("BAN_PICK");
        session.timer = timer;
        session.benchChampions = std::vector<client::ChampSelectSnapshot::Benched>{{238}, {1}};
        session.allowSubsetChampionPicks = offering;
        match.session.set(session);
        match.offered.set({103});
        update();
    }
    void endGame(std::optional<std::int64_t> game) {
        tovlin::model::test::runningOf(*model).set(true);
        model::test::phaseOf(*model).set(QStringLiteral("EndOfGame"));
        model::test::editMatch(*model).unsupported.set(false);
        if (game) model::test::gameEndOf(*model).set(model::GameEnd{*game, std::nullopt, std::nullopt});
        update();
    }
    [[nodiscard]] bool active(const char* name) {
        QQuickItem* card = item(name);
        return card && card->property("active").toBool();
    }
    void pressReturn() {
        QTest::keyClick(loaded.window, Qt::Key_Return);
        update();
    }
};

TEST_F(Panel, ShowsThePageOfTheStep) {
    struct Case {
        const char* what;
        bool running;
        QString phase;
        std::optional<bool> unsupported;
        const char* page;
    };
    const std::vector<Case> cases{
        {"client off", false, model::phases::lobby, false, "clientOffNotice"},
        {"a lobby", true, model::phases::lobby, false, "lobbyStep"},
        {"no step", true, QStringLiteral("None"), false, "homeStep"},
        {"a mode without advice", true, model::phases::lobby, true, "unsupportedMode"},
        {"a mode not known yet", true, model::phases::lobby, std::nullopt, nullptr},
        {"a draft, not built here", true, model::phases::champSelect, false, nullptr},
    };
    const std::vector<const char*> pages{"clientOffNotice", "lobbyStep", "homeStep", "unsupportedMode"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tovlin::model::test::runningOf(*model).set(c.running);
        model::test::phaseOf(*model).set(c.phase);
        model::test::editMatch(*model).unsupported.set(c.unsupported);
        model::test::editMatch(*model).queueMode.set(QStringLiteral("ranked"));
        update();
        ASSERT_TRUE(shown(item("panelView")));
        for (const char* page : pages)
            EXPECT_EQ(shown(item(page)), c.page && std::string(c.page) == page) << page;
    }
}

TEST_F(Panel, TheLobbyLaysItselfOutByThePanelsWidth) {
    enterLobby({QStringLiteral("adc"), QStringLiteral("support")});
    struct Case {
        int width;
        bool narrowColumn;
        int sideColumns;  // 1: stacked
    };
    for (const Case& c : std::vector<Case>{{899, true, 0}, {900, false, 1}, {1163, false, 1}, {1164, false, 3}}) {
        SCOPED_TRACE(c.width);
        panelWidth(c.width);
        EXPECT_EQ(shown(item("lobbyNarrowColumn")), c.narrowColumn);
        EXPECT_EQ(item("lobbyNarrowColumn") != nullptr, c.narrowColumn) << "the one column is made only while it shows";
        EXPECT_EQ(shown(item("lobbyColumns")), !c.narrowColumn);
        if (c.narrowColumn) continue;
        QQuickItem* side = item("lobbySideContent");
        ASSERT_TRUE(side);
        EXPECT_EQ(side->property("columns").toInt(), c.sideColumns);
        // The side content never runs past the panel.
        const QRectF panel = item("panelView")->mapRectToScene(QRectF(0, 0, item("panelView")->width(), 1));
        EXPECT_LE(side->mapRectToScene(QRectF(0, 0, side->width(), 1)).right(), panel.right() + 0.5);
    }
}

TEST_F(Panel, EveryTextItShowsIsPlain) {
    const std::vector<std::pair<const char*, std::function<void()>>> pages{
        {"the lobby",
         [&] {
             enterLobby({QStringLiteral("mid")});
             knowPlayer();
             rig.settings->setPickLists({{QStringLiteral("mid"), {238, 103}}});
             rig.settings->setBanList({238});
             update();
         }},
        {"the ARAM step",
         [&] {
             panelWidth(1400);
             enterAram(true);
         }},
    };
    for (const auto& [what, arrange] : pages) {
        SCOPED_TRACE(what);
        arrange();
        QQuickItem* panel = item("panelView");
        ASSERT_TRUE(panel);
        int texts = 0;
        bool markupShown = false;
        visitItems(panel, [&](QQuickItem* it) {
            if (!it->inherits("QQuickText")) return;
            ++texts;
            const QString text = it->property("text").toString();
            if (styledPiece(it))
                EXPECT_FALSE(text.contains(QStringLiteral("<b>Zed"))) << text.toStdString();
            else
                EXPECT_EQ(it->property("textFormat").toInt(), 0)
                    << text.toStdString() << " in " << it->parentItem()->metaObject()->className();
            markupShown = markupShown || text == QStringLiteral("<b>Zed</b>");
        });
        EXPECT_GT(texts, 10);
        EXPECT_TRUE(markupShown);  // the name as it came, tags and all
    }
}

// The panel's, the draft's and the build's views, and the shared pieces they show, show text
// only through the plain-text piece: no bare text element, no other text format, no tooltip
// through the style's own text.
TEST(PanelSources, ShowTextOnlyAsPlainText) {
    registerQmlTypes();
    const QRegularExpression bareText(QStringLiteral("(^|[^A-Za-z.])Text\\s*\\{"));
    const QRegularExpression attachedTip(QStringLiteral("ToolTip\\.text"));
    const auto check = [&](const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString source = QString::fromUtf8(file.readAll());
        const bool piece = path.endsWith(QStringLiteral("/pieces/PlainText.qml")) || path.endsWith(QStringLiteral("/pieces/MarkupText.qml"));
        // The lane matchup row's one text and the text with a bold piece are styled text made
        // of escaped pieces, through the piece that says so.
        const bool styled = path.endsWith(QStringLiteral("/draft/LaneMatchupRow.qml")) ||
                            path.endsWith(QStringLiteral("/pieces/EmphasisText.qml"));
        EXPECT_EQ(source.contains(bareText), piece) << path.toStdString();
        EXPECT_EQ(source.contains(QStringLiteral("textFormat")), piece || styled) << path.toStdString();
        if (styled) {
            EXPECT_TRUE(source.contains(QStringLiteral("Markup.escaped"))) << path.toStdString();
            EXPECT_TRUE(source.contains(QStringLiteral("MarkupText {"))) << path.toStdString();
        }
        EXPECT_FALSE(source.contains(attachedTip)) << path.toStdString();
    };
    struct Folder {
        const char* name;
        int atLeast;  // files
    };
    for (const Folder folder : {Folder{"panel", 10}, Folder{"draft", 10}, Folder{"build", 20}}) {
        SCOPED_TRACE(folder.name);
        int files = 0;
        QDirIterator it(QStringLiteral(TOVLIN_QML_SOURCES "/") + QLatin1String(folder.name), {QStringLiteral("*.qml")});
        while (it.hasNext()) {
            check(it.next());
            ++files;
        }
        EXPECT_GT(files, folder.atLeast);
    }
    for (const char* name : {"PlainText", "HelpTip", "SearchField", "SectionLabel", "ItemIcon", "ItemCard", "BuildPreview",
                             "CheckLine", "RunePage", "SkillOrderText", "WaitIndicator", "MatchupColumn", "SkillOrderGrid",
                             "EmphasisText", "MarkupText"}) {
        SCOPED_TRACE(name);
        const QString path = QStringLiteral(TOVLIN_QML_SOURCES "/pieces/") + QLatin1String(name) + QStringLiteral(".qml");
        ASSERT_TRUE(QFileInfo::exists(path));
        check(path);
    }
}

TEST_F(Panel, TheBanSearchAddsTheBestMatchOnReturn) {
    enterLobby({QStringLiteral("mid")});
    QQuickItem* field = item("search.ban");
    type(field, QStringLiteral("Ah"));
    EXPECT_EQ(model->navigation().listSearch().at(QStringLiteral("ban")), QStringLiteral("Ah"));
    ASSERT_TRUE(shown(item("found.103")));
    pressReturn();
    EXPECT_EQ(rig.settings->banList(), std::vector<int>{103});
    field = item("search.ban");
    ASSERT_TRUE(field);
    EXPECT_EQ(field->property("text").toString(), QString());

    type(field, QStringLiteral("Qq"));
    EXPECT_TRUE(shown(item("noMatch.ban")));
    pressReturn();  // no match: nothing added, the text stays
    EXPECT_EQ(rig.settings->banList(), std::vector<int>{103});
    EXPECT_EQ(item("search.ban")->property("text").toString(), QStringLiteral("Qq"));
}

// The ban list editor's pieces (grid, search, hint) stand 6 apart, with and without bans.
TEST_F(Panel, TheBanListEditorsPiecesStandSixApart) {
    enterLobby({QStringLiteral("mid")});
    for (const bool banned : {false, true}) {
        SCOPED_TRACE(banned);
        if (banned) {
            type(item("search.ban"), QStringLiteral("Ah"));
            pressReturn();
            ASSERT_TRUE(QTest::qWaitFor([&] { return item("ban.103") != nullptr; }));
        }
        QTest::qWait(600);
        // The shown editor: the lobby keeps one for each of its arrangements.
        QQuickItem* editor = nullptr;
        visitItems(item("panelView"), [&](QQuickItem* it) {
            if (it->objectName() == QStringLiteral("banGrid") && it->parentItem()->isVisible()) editor = it->parentItem();
        });
        ASSERT_TRUE(editor);
        const std::vector<QQuickItem*> pieces = shownChildrenDown(editor);
        ASSERT_GE(pieces.size(), 3u);
        for (std::size_t i = 1; i < pieces.size(); ++i)
            EXPECT_NEAR(pieces[i]->y() - (pieces[i - 1]->y() + pieces[i - 1]->height()), 6, 0.5)
                << pieces[i - 1]->objectName().toStdString() << " to " << pieces[i]->objectName().toStdString();
    }
}

TEST_F(Panel, APickListsSearchAddsToItsLane) {
    enterLobby({QStringLiteral("mid")});
    type(item("search.mid"), QStringLiteral("ann"));
    pressReturn();
    const settings::PickLists lists = rig.settings->pickLists();
    ASSERT_TRUE(lists.contains(QStringLiteral("mid")));
    EXPECT_EQ(lists.at(QStringLiteral("mid")), std::vector<int>{1});
    EXPECT_TRUE(shown(item("pick.1")));
}

// A lane's search result is the icon with the bold name beside it, "not owned" only for a champion the
// player lacks; the ban search's are the panel's champion rows. The best match's ground reaches
// past its row, which takes only its content's height.
TEST_F(Panel, SearchResultsTakeTheirListsForm) {
    enterLobby({QStringLiteral("mid")});
    client::Profile profile;
    profile.name = QStringLiteral("Me#EUW");
    profile.owned = std::set<std::int64_t>{1};
    model::test::profileOf(*model).set(profile);
    update();
    const auto ground = [](QQuickItem* row) { return row->childItems().isEmpty() ? nullptr : row->childItems().front(); };
    const auto checkGround = [&](QQuickItem* row) {
        QQuickItem* const back = ground(row);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->x(), -6);
        EXPECT_EQ(back->y(), -2);
        EXPECT_EQ(back->height(), row->height() + 4);
    };
    type(item("search.mid"), QStringLiteral("ann"));
    QQuickItem* const annie = item("found.1");
    ASSERT_TRUE(shown(annie));
    QQuickItem* const name = findItem(annie, QStringLiteral("foundName"));
    ASSERT_TRUE(shown(name));
    EXPECT_EQ(name->property("text").toString(), QStringLiteral("Annie"));
    EXPECT_TRUE(name->property("font").value<QFont>().bold());
    EXPECT_NEAR(name->mapToItem(annie, QPointF(0, 0)).x(), 26 + 8, 0.5) << "the name beside the icon, not centred";
    EXPECT_FALSE(shown(findItem(annie, QStringLiteral("foundNotOwned"))));
    EXPECT_FALSE(shown(findItem(annie, QStringLiteral("championName"))));
    EXPECT_DOUBLE_EQ(annie->opacity(), 1.0);
    checkGround(annie);
    EXPECT_EQ(ground(annie)->property("color").value<QColor>(), QColor(36, 31, 51)) << "the best match is raised";

    item("search.mid")->forceActiveFocus();
    QTest::keyClick(loaded.window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(loaded.window, Qt::Key_Backspace);
    type(item("search.mid"), QStringLiteral("ahr"));
    QQuickItem* const ahri = item("found.103");
    ASSERT_TRUE(shown(ahri));
    QQuickItem* const lacking = findItem(ahri, QStringLiteral("foundNotOwned"));
    ASSERT_TRUE(shown(lacking));
    EXPECT_EQ(lacking->property("text").toString(), L10n::text(L10n::Key::pickUnavailable, Lang::en));
    EXPECT_DOUBLE_EQ(ahri->opacity(), 0.4);
    checkGround(ahri);
    EXPECT_EQ(ground(ahri)->property("color").value<QColor>().alpha(), 0) << "not owned: no best match";

    type(item("search.ban"), QStringLiteral("ahr"));
    QQuickItem* const banFound = findItem(item("search.ban")->parentItem(), QStringLiteral("found.103"));
    ASSERT_TRUE(shown(banFound));
    EXPECT_TRUE(shown(findItem(banFound, QStringLiteral("championName"))));
    checkGround(banFound);
}

// The tips of the lobby's fields stay over their own lists: the ban search's "Return: …" tip
// never lies over the strong champions' rows beside it.
TEST_F(Panel, TheBanSearchsTipStaysOffTheStrongChampions) {
    resize(1366);
    enterLobby({QStringLiteral("mid"), QStringLiteral("adc")});
    QQuickItem* field = item("search.ban");
    type(field, QStringLiteral("ahr"));
    QQuickItem* rows = item("metaRows");
    ASSERT_TRUE(shown(rows));
    QObject* holder = findItem(field, QStringLiteral("searchTip"));
    ASSERT_TRUE(holder);
    ASSERT_FALSE(holder->property("text").toString().isEmpty()) << "a candidate to add";
    QTest::mouseMove(loaded.window, QPoint(2, loaded.window->height() - 2));
    QTest::mouseMove(loaded.window, field->mapToScene(QPointF(field->width() - 8, field->height() / 2)).toPoint());
    const std::optional<OpenedTip> opened = openedTip(holder);
    ASSERT_TRUE(opened);
    const QRectF box = opened->bubble;
    const QRectF meta(rows->mapToScene(QPointF(0, 0)), rows->size());
    EXPECT_FALSE(box.intersects(meta)) << box.left() << "," << box.top() << " " << meta.right();
    const QRectF own(field->mapToScene(QPointF(0, 0)), field->size());
    EXPECT_LE(box.bottom(), own.top()) << "above the field, clear of the champions found under it";
}

// Where every side of a piece has other content (the pick list's search under its rows and
// chips, a bench card under its section's title and among the other cards) its tip is drawn on
// the piece itself: inside it, clear of everything around it, and a press where the tip stands
// still reaches the piece.
TEST_F(Panel, TipsOnTheirOwnPieceWhereEverySideIsTaken) {
    struct Case {
        const char* what;
        const char* piece;
        const char* below;  // content the tip must not cover: the search's rows, the section's title
    };
    for (const Case c : {Case{"the pick list's search", "search.mid", "usual."},
                         Case{"a bench card", "benched.238", "sectionTitle"}}) {
        SCOPED_TRACE(c.what);
        const bool aram = std::string_view(c.piece).starts_with("benched");
        if (aram) {
            panelWidth(1400);
            enterAram(false);
        } else {
            resize(1366);
            enterLobby({QStringLiteral("mid")});
            type(item("search.mid"), QStringLiteral("ahr"));
        }
        QQuickItem* piece = item(c.piece);
        ASSERT_TRUE(shown(piece));
        QTest::mouseMove(loaded.window, QPoint(2, loaded.window->height() - 2));
        const QPoint inside = piece->mapToScene(QPointF(piece->width() - 12, piece->height() / 2)).toPoint();
        QTest::mouseMove(loaded.window, inside - QPoint(4, 0));
        QTest::mouseMove(loaded.window, inside);
        QQuickItem* tip = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            tip = findItem(piece, QStringLiteral("helpTipInside"));
            return tip && tip->isVisible();
        }, 3000));
        const QRectF box = tip->mapRectToScene(QRectF(0, 0, tip->width(), tip->height()));
        const QRectF own = piece->mapRectToScene(QRectF(0, 0, piece->width(), piece->height()));
        EXPECT_TRUE(own.contains(box)) << "on its own piece";
        std::vector<QQuickItem*> around;
        const std::function<void(QQuickItem*)> collect = [&](QQuickItem* under) {
            for (QQuickItem* child : under->childItems()) {
                if (child->isVisible() && child->objectName().startsWith(QString::fromLatin1(c.below))) around.push_back(child);
                collect(child);
            }
        };
        collect(loaded.window->contentItem());
        for (QQuickItem* other : around) {
            const QRectF r = other->mapRectToScene(QRectF(0, 0, other->width(), other->height()));
            EXPECT_FALSE(box.intersects(r)) << other->objectName().toStdString();
        }
        if (aram) {
            ASSERT_FALSE(around.empty());
            // A press on the tip reaches the card: its switch is asked for (and refused, a
            // switch having begun that the card does not show yet).
            QSignalSpy refused(host.get(), &SnapshotHost::refused);
            model::test::editMatch(*model).benchSwapping.set(1);
            QTest::mouseClick(loaded.window, Qt::LeftButton, {}, box.center().toPoint());
            ASSERT_EQ(refused.count(), 1) << "the card took the press";
            EXPECT_TRUE(refused.at(0).at(0).toString().contains(QStringLiteral("benchSwap")));
        }
    }
}

// A bench card's tip drawn on the card stands at full opacity, also over a card the offer phase
// dims, on a ground and an edge apart from the card's, and clear of its name and games.
TEST_F(Panel, ABenchCardsTipStandsWholeOverItsDimmedCard) {
    for (const bool offering : {true, false}) {
        SCOPED_TRACE(offering ? "offer phase" : "after it");
        panelWidth(1400);
        enterAram(offering);
        model::test::editMatch(*model).benchStats.set({{238, league::PositionStats{184210, 0.53, 0.1, 0, 2, 4}}});
        update();
        QQuickItem* card = item("benched.238");
        ASSERT_TRUE(shown(card));
        QQuickItem* face = findItem(card, QStringLiteral("benchFace"));
        QQuickItem* name = findItem(card, QStringLiteral("benchName"));
        QQuickItem* games = findItem(card, QStringLiteral("benchGames"));
        ASSERT_TRUE(shown(face) && shown(name) && shown(games));
        QTest::mouseMove(loaded.window, QPoint(2, loaded.window->height() - 2));
        const QPoint inside = card->mapToScene(QPointF(card->width() / 2, card->height() / 2)).toPoint();
        QTest::mouseMove(loaded.window, inside - QPoint(4, 0));
        QTest::mouseMove(loaded.window, inside);
        QQuickItem* tip = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            tip = findItem(card, QStringLiteral("helpTipInside"));
            return tip && tip->isVisible();
        }, 3000));
        qreal seen = 1;
        for (QQuickItem* it = tip; it; it = it->parentItem()) seen *= it->opacity();
        EXPECT_EQ(seen, 1.0) << "drawn whole";
        qreal faceSeen = 1;
        for (QQuickItem* it = face; it; it = it->parentItem()) faceSeen *= it->opacity();
        EXPECT_EQ(faceSeen, offering ? 0.5 : 1.0) << "the card itself keeps its phase's look";
        EXPECT_NE(tip->property("color").value<QColor>(), face->property("color").value<QColor>());
        auto* edge = tip->property("border").value<QObject*>();
        ASSERT_TRUE(edge);
        EXPECT_NE(edge->property("color").value<QColor>(), QColor(46, 42, 60)) << "not the card's own edge colour";
        const auto box = [](QQuickItem* i) { return i->mapRectToScene(QRectF(0, 0, i->width(), i->height())); };
        const QRectF bubble = box(tip);
        EXPECT_TRUE(box(card).contains(bubble));
        EXPECT_GE(box(name).top() - bubble.bottom(), 4.0);
        EXPECT_GE(box(games).top() - bubble.bottom(), 4.0);
    }
}

// In the games-under-the-name form, every card of a grid row takes it when one needs it (or
// keeps the games line's room without games), so a row's names stand on one line; a row where
// every card fits its games beside the name keeps them there.
TEST_F(Panel, TheBenchNamesOfAGridRowStandOnOneLine) {
    auto data = panelGameData(rig.dir.file(QStringLiteral("ddragon")));
    data->champions[147] = {QStringLiteral("Seraphine"), QStringLiteral("Seraphine"), QStringLiteral("Seraphine"), {}, {}};
    data->champions[222] = {QStringLiteral("Jinx"), QStringLiteral("Jinx"), QStringLiteral("Jinx"), {}, {}};
    data->champions[21] = {QStringLiteral("MissFortune"), QStringLiteral("Miss Fortune"), QStringLiteral("MissFortune"), {}, {}};
    data->fillByName();
    tovlin::model::test::setGameData(*model, data);
    enterAram(false);
    model::Match& match = model::test::editMatch(*model);
    client::ChampSelectSnapshot session = *match.session.get();
    session.benchChampions = std::vector<client::ChampSelectSnapshot::Benched>{{147}, {222}, {21}, {238}, {1}, {103}};
    match.session.set(session);
    const league::PositionStats stats{184210, 0.52, 0.09, 0, 1, 3};
    match.benchStats.set({{147, stats}, {222, stats}, {21, stats}, {238, stats}, {103, stats}});
    bool mixed = false;
    for (const int width : {1100, 1400, 1920, 2400}) {
        SCOPED_TRACE(width);
        panelWidth(width);
        update();
        QTest::qWait(50);
        std::map<qreal, std::vector<QQuickItem*>> rows;
        for (const int id : {147, 222, 21, 238, 1, 103}) {
            QQuickItem* card = item(("benched." + std::to_string(id)).c_str());
            ASSERT_TRUE(shown(card)) << id;
            rows[card->mapToScene(QPointF(0, 0)).y()].push_back(card);
        }
        for (const auto& [y, cards] : rows) {
            int needing = 0;
            for (QQuickItem* card : cards) needing += card->property("gamesNeedUnder").toBool() ? 1 : 0;
            if (needing > 0 && needing < static_cast<int>(cards.size())) mixed = true;
            const auto top = [](QQuickItem* card) {
                QQuickItem* name = findItem(card, QStringLiteral("benchName"));
                return name ? name->mapToScene(QPointF(0, 0)).y() : -1.0;
            };
            for (QQuickItem* card : cards) {
                EXPECT_NEAR(top(card), top(cards.front()), 0.5) << card->objectName().toStdString();
                QQuickItem* name = findItem(card, QStringLiteral("benchName"));
                QQuickItem* games = findItem(card, QStringLiteral("benchGames"));
                if (!shown(games)) continue;
                const qreal gamesTop = games->mapToScene(QPointF(0, 0)).y();
                const qreal nameTop = name->mapToScene(QPointF(0, 0)).y();
                if (needing > 0) {
                    EXPECT_GE(gamesTop, nameTop + name->height() - 0.5) << "under the name";
                } else {
                    EXPECT_LT(gamesTop, nameTop + name->height()) << "beside the name";
                }
            }
        }
    }
    EXPECT_TRUE(mixed) << "some row holds cards of both needs";
}

// The lobby's strong champions: "Strong right now" over the lane picker, whose lane it need not
// repeat, and one-line rows 32 high, 6 apart.
TEST_F(Panel, TheLobbysStrongRightNowRowsStandApart) {
    resize(1200);
    enterLobby({QStringLiteral("mid"), QStringLiteral("adc")});
    view::ViewState state = shell::viewState(*model);
    ASSERT_TRUE(state.lobby);
    ASSERT_FALSE(state.lobby->meta.empty());
    view::List& meta = state.lobby->meta.front();
    meta.rows.clear();
    meta.note.reset();
    for (const auto& [id, name] : {std::pair{103, "Ahri"}, std::pair{238, "Zed"}, std::pair{1, "Annie"}}) {
        view::Row r;
        r.id = id;
        r.name = name;
        r.rate = "52.0%";
        r.winRate = 0.52;
        r.pick = "9% pick rate";
        meta.rows.push_back(r);
    }
    show(state);
    QQuickItem* const list = item("metaRows");
    ASSERT_TRUE(shown(list));
    auto* const content = list->property("contentItem").value<QQuickItem*>();
    ASSERT_TRUE(content);
    const std::vector<QQuickItem*> rows = shownChildrenDown(content);
    ASSERT_EQ(rows.size(), 3u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->height(), 32) << i;
        if (i > 0) {
            EXPECT_EQ(rows[i]->y() - rows[i - 1]->y(), 38) << i;
        }
    }
    QQuickItem* section = list->parentItem();
    while (section && !section->property("titleStyle").isValid()) section = section->parentItem();
    ASSERT_TRUE(section);
    EXPECT_EQ(section->property("title").toString(), L10n::text(L10n::Key::metaTitle, Lang::en));
}

// The positions line under the lobby's title keeps to one line while the header has room for it
// beside the player card, and wraps only against the card.
TEST_F(Panel, TheLobbysPositionsLineWrapsOnlyAgainstThePlayerCard) {
    enterLobby({QStringLiteral("adc"), QStringLiteral("support")});
    knowPlayer();
    struct Case {
        int width;
        bool oneLine;
    };
    for (const Case c : {Case{899, false}, Case{1100, true}, Case{1400, true}}) {
        SCOPED_TRACE(c.width);
        panelWidth(c.width);
        view::ViewState state = shell::viewState(*model);
        ASSERT_TRUE(state.lobby);
        state.lobby->subtitle = "Your positions: ADC, then Support. Tovlin plans both lanes from your pick lists, and the "
                                "Draft step opens on its own once champion select starts.";
        show(state);
        show(state);  // the header's width follows the columns measured on the first pass
        QQuickItem* line = item("lobbySubtitle");
        QQuickItem* card = item("playerCard");
        ASSERT_TRUE(shown(line) && shown(card));
        const double free = item("lobbyHeader")->width() - card->width() - 16;
        EXPECT_EQ(line->property("lineCount").toInt() == 1, c.oneLine) << "free " << free << ", line " << line->implicitWidth();
        EXPECT_EQ(line->implicitWidth() <= free, c.oneLine);
        if (c.oneLine) {
            EXPECT_GT(line->width(), 520) << "no cap of its own";
        }
        const double end = line->mapToScene(QPointF(line->width(), 0)).x();
        EXPECT_LE(end + 16, card->mapToScene(QPointF()).x() + 0.5) << "it stops short of the card";
    }
}

// With the build title due, the lobby's block under the columns is the compact build card
// without apply controls; with less than 64 of room under the columns and the side column
// taller than the pick lists (nothing left over beside them), it draws nothing.
TEST_F(Panel, TheLobbysBuildTitleIsTheCompactCardAndNeedsItsRoom) {
    loaded.window->setHeight(560);
    panelWidth(1400);
    enterLobby({QStringLiteral("mid")});
    rig.settings->setPickLists({{QStringLiteral("mid"), {103}}});
    view::ViewState state = shell::viewState(*model);
    ASSERT_TRUE(state.lobby);
    ASSERT_FALSE(state.lobby->meta.empty());
    view::List& meta = state.lobby->meta.front();
    meta.rows.clear();
    meta.note.reset();
    for (int i = 0; i < 8; ++i) {
        view::Row r;
        r.id = 100 + i;
        r.name = "Champion " + std::to_string(i);
        r.rate = "52.0%";
        r.winRate = 0.52;
        meta.rows.push_back(r);
    }
    state.lobby->build = view::Build{};
    state.lobby->build->champion = "Ahri";
    state.lobby->pickSet = true;
    show(state);
    show(state);  // the measures of the first pass are read on the next
    QQuickItem* step = item("lobbyStep");
    ASSERT_TRUE(shown(step));
    ASSERT_TRUE(step->property("buildTitle").toBool());
    const double panelHeight = step->property("panelHeight").toDouble();
    const double bottom = step->property("columnsBottom").toDouble();
    ASSERT_LT(panelHeight - bottom - 28, 64) << "little room under the columns";
    ASSERT_LE(step->property("leftover").toDouble(), 0) << "the side column is the taller";
    EXPECT_FALSE(shown(item("buildTitle")));
    EXPECT_FALSE(shown(item("leftoverBuild")));

    loaded.window->setHeight(1000);
    show(state);
    show(state);
    ASSERT_GE(step->property("panelHeight").toDouble() - step->property("columnsBottom").toDouble() - 28, 64);
    QQuickItem* block = item("buildTitle");
    ASSERT_TRUE(shown(block));
    QQuickItem* card = findItem(block, QStringLiteral("buildTitleCard"));
    ASSERT_TRUE(shown(card));
    EXPECT_TRUE(shown(findItem(card, QStringLiteral("fullBuildLink"))));
    EXPECT_FALSE(shown(findItem(card, QStringLiteral("applyChecks"))));
    EXPECT_FALSE(shown(findItem(card, QStringLiteral("applyBar"))));
    EXPECT_DOUBLE_EQ(block->height(), block->property("room").toDouble());  // the block fills its room
}

// Empty lists say so: the pick list under the lane picker as fill, and the ban list, which
// keeps its hint under the search field.
TEST_F(Panel, EmptyListsSayHowToFillThem) {
    enterLobby({});
    const std::string empty = L10n::text(L10n::Key::pickListEmpty, Lang::en).toStdString();
    QQuickItem* note = item("pickListNote");
    ASSERT_TRUE(shown(note));
    EXPECT_EQ(note->property("text").toString().toStdString(), empty);
    EXPECT_TRUE(shown(item("banListEmpty")));
    QQuickItem* hint = item("banListHint");
    ASSERT_TRUE(shown(hint));
    EXPECT_EQ(hint->property("text").toString().toStdString(), L10n::text(L10n::Key::banListHint, Lang::en).toStdString());
    EXPECT_GT(hint->mapToScene(QPointF()).y(), item("search.ban")->mapToScene(QPointF()).y());
    rig.settings->setBanList({238});
    update();
    EXPECT_FALSE(shown(item("banListEmpty")));
    EXPECT_TRUE(shown(item("banListHint")));
}

// The rows are known by the champion's id: a new language or a new order keeps each delegate.
TEST_F(Panel, PickAndBanRowsKeepTheirDelegates) {
    enterLobby({QStringLiteral("mid")});
    rig.settings->setPickLists({{QStringLiteral("mid"), {238, 103}}});
    rig.settings->setBanList({238, 103});
    update();
    QQuickItem* pick = item("pick.103");
    QQuickItem* ban = item("ban.238");
    ASSERT_TRUE(pick && ban);
    rig.settings->setLang(Lang::hu);
    rig.settings->setPickLists({{QStringLiteral("mid"), {103, 238}}});
    rig.settings->setBanList({103, 238});
    update();
    EXPECT_EQ(item("pick.103"), pick);
    EXPECT_EQ(item("ban.238"), ban);
    EXPECT_EQ(ban->property("index").toInt(), 1);
}

// The rows' context menus offer only the moves that go somewhere, and each entry edits the list.
TEST_F(Panel, TheListMenusOfferTheMovesThatGoSomewhere) {
    enterLobby({QStringLiteral("mid")});
    rig.settings->setPickLists({{QStringLiteral("mid"), {238, 103, 1}}});
    rig.settings->setBanList({238, 103, 1});
    update();
    const auto entry = [&](const char* row, const char* name) -> QObject* {
        QQuickItem* cell = item(row);
        return cell ? cell->findChild<QObject*>(QString::fromLatin1(name)) : nullptr;
    };
    struct Case {
        const char* row;
        const char* entry;
        bool enabled;
    };
    const std::vector<Case> cases{
        {"ban.238", "moveFirst", false}, {"ban.1", "moveFirst", true},     {"pick.238", "moveFirst", false},
        {"pick.238", "moveUp", false},   {"pick.238", "moveDown", true},   {"pick.1", "moveUp", true},
        {"pick.1", "moveDown", false},   {"pick.103", "moveFirst", true},  {"pick.103", "remove", true},
    };
    for (const Case& c : cases) {
        QObject* found = entry(c.row, c.entry);
        ASSERT_TRUE(found) << c.row << " " << c.entry;
        EXPECT_EQ(found->property("enabled").toBool(), c.enabled) << c.row << " " << c.entry;
    }
    ASSERT_TRUE(QMetaObject::invokeMethod(entry("ban.1", "moveFirst"), "triggered"));
    EXPECT_EQ(rig.settings->banList(), (std::vector<int>{1, 238, 103}));
    update();
    ASSERT_TRUE(QMetaObject::invokeMethod(entry("pick.238", "moveDown"), "triggered"));
    EXPECT_EQ(rig.settings->pickLists().at(QStringLiteral("mid")), (std::vector<int>{103, 238, 1}));
    update();
    ASSERT_TRUE(QMetaObject::invokeMethod(entry("pick.1", "remove"), "triggered"));
    EXPECT_EQ(rig.settings->pickLists().at(QStringLiteral("mid")), (std::vector<int>{103, 238}));
}

// An item's hover card shows its lines as plain text and colours only the rate in its source
// line by the rate's tone; no name tip stands beside it.
TEST_F(Panel, AnItemsHoverCardTonesOnlyItsRate) {
    view::ViewState state = lobbyState();
    view::Lobby lobby;
    lobby.title = "Get ready";
    view::List list;
    list.lane = "mid";
    list.title = "Mid";
    lobby.lists.push_back(list);
    view::Build build;
    build.champion = "Ahri";
    view::Item core;
    core.name = "Luden's <i>Companion</i>";
    core.text = "Magic damage.";
    core.detail = "2,850 gold";
    core.source = view::Source{"core item: 53.1% · 1,200 games (OP.GG)", "53.1%", "positive"};
    build.core.push_back(core);
    lobby.build = build;
    state.lobby = lobby;
    show(state);
    QTest::qWait(600);  // the page's entrance and the measures of its columns settle
    (void)loaded.window->grabWindow();

    // The build is placed in more than one spot; the one on show takes the pointer.
    QQuickItem* icon = nullptr;
    visitItems(loaded.window->contentItem(), [&](QQuickItem* it) {
        if (!icon && it->objectName() == QStringLiteral("item.Luden's <i>Companion</i>") && it->isVisible()) icon = it;
    });
    ASSERT_TRUE(icon);
    const QPoint centre = icon->mapToScene({icon->width() / 2, icon->height() / 2}).toPoint();
    QTest::mouseMove(loaded.window, centre - QPoint(40, 40));
    QTest::mouseMove(loaded.window, centre);
    QQuickItem* card = nullptr;
    for (QQuickItem* child : icon->childItems())
        if (child->property("card").isValid()) card = child;
    ASSERT_TRUE(card);
    ASSERT_TRUE(QTest::qWaitFor([&] { return card->property("shown").toBool(); }));
    QObject* popup = icon->findChild<QObject*>(QStringLiteral("hoverCardPopup"));
    ASSERT_TRUE(popup);
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->property("visible").toBool(); }));
    auto* content = qvariant_cast<QQuickItem*>(popup->property("contentItem"));
    ASSERT_TRUE(content);
    std::map<QString, QColor> shownTexts;
    visitItems(content, [&](QQuickItem* it) {
        if (!it->inherits("QQuickText")) return;
        EXPECT_EQ(it->property("textFormat").toInt(), 0);
        shownTexts[it->property("text").toString()] = it->property("color").value<QColor>();
    });
    EXPECT_TRUE(shownTexts.contains(QStringLiteral("Luden's <i>Companion</i>")));
    EXPECT_TRUE(shownTexts.contains(QStringLiteral("2,850 gold")));
    ASSERT_TRUE(shownTexts.contains(QStringLiteral("53.1%")));
    EXPECT_EQ(shownTexts.at(QStringLiteral("53.1%")), QColor(91, 208, 138));
    ASSERT_TRUE(shownTexts.contains(QStringLiteral("core item: ")));
    EXPECT_NE(shownTexts.at(QStringLiteral("core item: ")), QColor(91, 208, 138));

    // Beside its open card the icon shows no name tip: the card tells the name.
    QTest::qWait(700);
    for (QObject* child : icon->findChildren<QObject*>()) {
        if (child->inherits("QQuickToolTip")) {
            EXPECT_FALSE(child->property("visible").toBool()) << child->property("text").toString().toStdString();
        }
    }
}

// The Swiftplay apply button in its primary look, faded while it is not offered, and once
// applied in the secondary one (not faded).
TEST_F(Panel, TheSwiftplayApplyButtonFadesOnlyWhileItsPrimaryLookIsRefused) {
    view::ViewState state = lobbyState();
    view::Lobby lobby;
    lobby.title = "Get ready";
    view::Swiftplay swiftplay;
    swiftplay.hint = "Apply writes the runes and summoner spells to your two Swiftplay slots.";
    swiftplay.slots = {{"Slot 1 · Mid · Ahri", std::nullopt, "Loading from OP.GG…"},
                       {"Slot 2 · Top · –", std::nullopt, "No champion in this slot yet."}};
    struct Case {
        const char* state;
        bool enabled;
    };
    for (const Case& c : std::vector<Case>{{"idle", true}, {"idle", false}, {"applied", false}, {"applying", false}}) {
        SCOPED_TRACE(std::string(c.state) + (c.enabled ? " enabled" : " disabled"));
        swiftplay.apply = ui::test::sampleApply(c.state);
        swiftplay.apply.enabled = c.enabled;
        lobby.swiftplay = swiftplay;
        state.lobby = lobby;
        show(state);
        QQuickItem* button = item("applySwiftplay");
        ASSERT_TRUE(shown(button));
        EXPECT_EQ(button->isEnabled(), c.enabled);
        const bool primary = QString::fromLatin1(button->metaObject()->className()).startsWith(QStringLiteral("PrimaryButton"));
        EXPECT_EQ(primary, swiftplay.apply.primary);
        EXPECT_DOUBLE_EQ(button->opacity(), primary && !c.enabled ? 0.45 : 1.0);
    }
}

// Going straight from one ban cell to the next leaves the remove button on the new one: a
// cell's leave clears only its own hover.
TEST_F(Panel, ABanCellsLeaveKeepsTheNextCellsHover) {
    const auto cells = twoBanCells();
    QQuickItem* first = cells.first;
    QQuickItem* second = cells.second;
    ASSERT_TRUE(shown(first) && shown(second));
    const auto removeShown = [](QQuickItem* cell) {
        QQuickItem* button = findItem(cell, QStringLiteral("banRemove"));
        return button && button->isVisible();
    };
    QTest::mouseMove(loaded.window, centreOf(first));
    ASSERT_TRUE(QTest::qWaitFor([&] { return removeShown(first); }, 1000));
    QTest::mouseMove(loaded.window, centreOf(second));
    ASSERT_TRUE(QTest::qWaitFor([&] { return removeShown(second); }, 1000));
    EXPECT_FALSE(removeShown(first));
    QTest::mouseMove(loaded.window, centreOf(second) + QPoint(0, 200));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !removeShown(second); }, 1000));
}

// The first ban cell's order badge (digit in the subheadline size) sits on the icon's
// bottom-trailing corner and, on hover, the remove button on its top-trailing one, not on the
// corners of the larger cell.
TEST_F(Panel, ABanCellsBadgeAndRemoveButtonSitOnTheIconsCorners) {
    QQuickItem* cell = twoBanCells().first;
    ASSERT_TRUE(shown(cell));
    QQuickItem* icon = findItem(cell, QStringLiteral("banIcon"));
    QQuickItem* badge = findItem(cell, QStringLiteral("banBadge"));
    QQuickItem* digit = findItem(cell, QStringLiteral("banBadgeDigit"));
    ASSERT_TRUE(shown(icon) && shown(badge) && digit);
    EXPECT_LT(icon->width(), cell->width());
    const auto box = [cell](QQuickItem* it) { return it->mapRectToItem(cell, QRectF(0, 0, it->width(), it->height())); };
    EXPECT_EQ(box(badge).bottomRight(), box(icon).bottomRight());
    const QFont font = digit->property("font").value<QFont>();
    EXPECT_EQ(font.pixelSize(), 11) << "subheadline";
    EXPECT_TRUE(font.bold());
    QTest::mouseMove(loaded.window, centreOf(cell));
    QQuickItem* remove = findItem(cell, QStringLiteral("banRemove"));
    ASSERT_TRUE(remove);
    ASSERT_TRUE(QTest::qWaitFor([&] { return remove->isVisible(); }, 1000));
    EXPECT_EQ(box(remove).topRight(), box(icon).topRight());
}

// A ban cell's help shows in its tip, as plain text, once the pointer has rested on the cell,
// and goes when the pointer leaves; a cell never rested on has no tip made.
TEST_F(Panel, ABanCellsTipShowsWhileThePointerRestsOnIt) {
    const auto cells = twoBanCells();
    QQuickItem* first = cells.first;
    QQuickItem* second = cells.second;
    ASSERT_TRUE(shown(first) && shown(second));
    const auto tipOf = [](QQuickItem* cell) -> QObject* {
        for (QObject* child : cell->findChildren<QObject*>())
            if (child->inherits("QQuickToolTip")) return child;
        return nullptr;
    };
    EXPECT_EQ(tipOf(first), nullptr);
    const QPoint centre = centreOf(first);
    QTest::mouseMove(loaded.window, centre);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        QObject* tip = tipOf(first);
        return tip && tip->property("visible").toBool();
    }));
    QObject* tip = tipOf(first);
    const QString text = tip->property("text").toString();
    EXPECT_FALSE(text.isEmpty());
    auto* content = qvariant_cast<QQuickItem*>(tip->property("contentItem"));
    ASSERT_TRUE(content);
    EXPECT_EQ(content->property("text").toString(), text);
    EXPECT_EQ(content->property("textFormat").toInt(), 0);
    EXPECT_EQ(tipOf(second), nullptr);
    // Beside the cell, within its row: clear of the search field under the grid and of the
    // section's title over it.
    auto* ground = qvariant_cast<QQuickItem*>(tip->property("background"));
    ASSERT_TRUE(ground);
    const auto box = [](QQuickItem* i) { return i->mapRectToScene(QRectF(0, 0, i->width(), i->height())); };
    const QRectF bubble = box(ground);
    const QRectF cell = box(first);
    EXPECT_GE(bubble.left(), cell.right());
    EXPECT_GE(bubble.top(), cell.top());
    EXPECT_LE(bubble.bottom(), cell.bottom());
    QQuickItem* field = item("search.ban");
    ASSERT_TRUE(shown(field));
    EXPECT_GE(box(field).top() - bubble.bottom(), 3.0);
    QTest::mouseMove(loaded.window, centre + QPoint(0, 200));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tip->property("visible").toBool(); }));
}

// A ban cell's tip lies over nothing the player may press: in the free room after the cell's
// row where it fits there, else over the grid on the section's title; never over another cell,
// the search field under the grid or the strong champions beside the section.
TEST_F(Panel, ABanCellsTipCoversNoOtherCellNorTheField) {
    struct Case {
        const char* what;
        std::vector<int> bans;
        int hovered;
    };
    const std::vector<Case> cases{
        {"the first of two", {238, 103}, 238},
        {"a full row's first", {238, 103, 1, 5, 6}, 238},
        {"a spare's long help", {238, 103, 1, 5, 6}, 5},
        {"a spare on the second row", {238, 103, 1, 5, 6, 7, 8}, 7},
    };
    for (const int width : {1280, 1366}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(width) + " " + c.what);
            resize(width);
            enterLobby({QStringLiteral("mid"), QStringLiteral("adc")});
            rig.settings->setBanList(c.bans);
            update();
            QTest::qWait(600);
            std::vector<QQuickItem*> cells;
            for (const int id : c.bans) {
                QQuickItem* cell = item(("ban." + std::to_string(id)).c_str());
                ASSERT_TRUE(shown(cell)) << id;
                cells.push_back(cell);
            }
            QQuickItem* hovered = item(("ban." + std::to_string(c.hovered)).c_str());
            QObject* holder = findItem(hovered, QStringLiteral("banCellTip"));
            ASSERT_TRUE(holder);
            QTest::mouseMove(loaded.window, QPoint(2, loaded.window->height() - 2));
            QTest::mouseMove(loaded.window, centreOf(hovered) - QPoint(4, 0));
            QTest::mouseMove(loaded.window, centreOf(hovered));
            const std::optional<OpenedTip> opened = openedTip(holder);
            ASSERT_TRUE(opened);
            const QRectF bubble = opened->bubble;
            const auto box = [](QQuickItem* i) { return i->mapRectToScene(QRectF(0, 0, i->width(), i->height())); };
            for (QQuickItem* cell : cells)
                EXPECT_FALSE(bubble.intersects(box(cell))) << cell->objectName().toStdString();
            EXPECT_GE(box(item("search.ban")).top() - bubble.bottom(), 3.0);
            QQuickItem* meta = item("metaRows");
            ASSERT_TRUE(shown(meta));
            EXPECT_FALSE(bubble.intersects(box(meta)));
            EXPECT_TRUE(QRectF(0, 0, loaded.window->width(), loaded.window->height()).contains(bubble));
            QTest::mouseMove(loaded.window, QPoint(2, loaded.window->height() - 2));
            ASSERT_TRUE(QTest::qWaitFor([&] { return !opened->tip->property("visible").toBool(); }));
        }
    }
}

// A lane line of the home step's pick-list card is one element for the reader: the lane,
// then its champions' names in the list's order; its pieces are not read apart.
TEST_F(Panel, AHomeLaneLineIsReadAsOneElement) {
    tovlin::model::test::runningOf(*model).set(true);
    model::test::phaseOf(*model).set(QStringLiteral("None"));
    rig.settings->setPickLists({{QStringLiteral("mid"), {238, 103}}});
    knowPlayer();
    QQuickItem* line = item("picksLane.mid");
    ASSERT_TRUE(shown(line));
    QAccessibleInterface* element = QAccessible::queryAccessibleInterface(line);
    ASSERT_TRUE(element);
    EXPECT_EQ(element->text(QAccessible::Name),
              QStringLiteral("%1, %2, %3")
                  .arg(L10n::laneName(QStringLiteral("mid"), Lang::en), model->staticData().championName(238),
                       model->staticData().championName(103)));
    EXPECT_EQ(element->childCount(), 0);
}

TEST_F(Panel, HomeCardsSitSideBySideFromElevenHundred) {
    tovlin::model::test::runningOf(*model).set(true);
    model::test::phaseOf(*model).set(QStringLiteral("None"));
    knowPlayer();
    ASSERT_TRUE(shown(item("homeStep")));
    for (const auto& [width, beside] : std::vector<std::pair<int, bool>>{{1099, false}, {1100, true}}) {
        SCOPED_TRACE(width);
        panelWidth(width);
        QQuickItem* coach = item("coachCard");
        QQuickItem* recent = item("recentCard");
        ASSERT_TRUE(shown(coach) && shown(recent));
        const QPointF coachAt = coach->mapToScene({0, 0});
        const QPointF recentAt = recent->mapToScene({0, 0});
        EXPECT_EQ(recentAt.y() == coachAt.y(), beside);
        EXPECT_EQ(recentAt.x() > coachAt.x(), beside);
    }
    click(item("coachLink"));
    EXPECT_EQ(model->navigation().page(), view::Page::coach);
}

// With a known player the home step shows the profile's own band (the win-rate ring, the
// ranks, the mastery box) and, of seven stored games, the first five as compact match rows
// with their items; a click on one opens that game on the profile's matches.
TEST_F(Panel, TheHomeStepShowsTheProfilesBandAndCompactMatchRows) {
    tovlin::model::test::runningOf(*model).set(true);
    model::test::phaseOf(*model).set(QStringLiteral("None"));
    client::Profile profile;
    profile.name = QStringLiteral("Me#EUW");
    profile.rank = client::Profile::Rank{QStringLiteral("GOLD"), QStringLiteral("II"), 45, 10, 8};
    profile.mastery = {{103, {7, 900000}}, {238, {5, 12345}}};
    for (int i = 0; i < 7; ++i) {
        client::RecentGame game;
        game.championId = 103;
        game.win = i % 2 == 0;
        game.queueId = 420;
        game.gameId = 100 + i;
        game.kda = QStringLiteral("5/2/7");
        game.duration = 1800;
        game.items = {3089, 3020};
        profile.recent.push_back(game);
        profile.games.push_back(game);
    }
    model::test::profileOf(*model).set(profile);
    update();
    for (const int width : {1099, 1100}) {
        SCOPED_TRACE(width);
        panelWidth(width);
        QQuickItem* band = item("homeBand");
        ASSERT_TRUE(shown(band));
        for (const char* piece : {"winRateRing", "ranksArea", "masteryBox", "resultStrip"})
            EXPECT_TRUE(shown(findItem(band, QString::fromLatin1(piece)))) << piece;
        EXPECT_EQ(findItem(band, QStringLiteral("bandName"))->property("text").toString(), profile.name);
        for (int id = 100; id < 107; ++id) {
            SCOPED_TRACE(id);
            QQuickItem* row = item(("recentGame." + std::to_string(id)).c_str());
            ASSERT_EQ(shown(row), id < 105);
            if (!row) continue;
            QQuickItem* matchRow = findItem(row, QStringLiteral("matchRow"));
            ASSERT_TRUE(matchRow);
            EXPECT_TRUE(matchRow->property("compact").toBool());
            int itemLines = 0;
            visitItems(row, [&](QQuickItem* it) { itemLines += it->objectName() == QStringLiteral("rowItems") && it->isVisible(); });
            EXPECT_EQ(itemLines, 1) << "the row shows its items once";
        }
    }
    click(item("recentGame.102"));
    update();
    EXPECT_EQ(model->navigation().page(), view::Page::profile);
    EXPECT_EQ(model->navigation().profileTab(), model::ProfileTab::matches);
}

// An ARAM champion select's page by the window's width (no rail under 1100; at 1100 the rail
// leaves a panel of 1036) and by the player's pick: the ARAM page only on a wide panel without
// a pick action, the draft with the pick beside it with one; a narrow panel has the draft's
// layouts: the narrow column with a pick action, else the draft column and the build column
// one above the other, the build first once the champion is locked in. A classic ARAM hands
// the champion out locked with no pick action; the offer phase has none before its pick.
TEST_F(Panel, AnAramChampionSelectsPageFollowsTheWidthAndThePick) {
    struct Case {
        const char* what;
        bool offering, pickAction;
        std::int64_t champion;  // on the player's seat, 0 for none
        bool locked;
        int window;
        const char* page;
        bool buildFirst = false;
    };
    const std::vector<Case> cases{
        {"handed out, wide", false, false, 103, true, 1100, "aramStep"},
        {"handed out, narrow", false, false, 103, true, 1099, "draftColumns", true},
        {"handed out, very narrow", false, false, 103, true, 700, "draftColumns", true},
        {"offer phase, wide", true, false, 0, false, 1100, "aramStep"},
        {"offer phase, narrow", true, false, 0, false, 1099, "draftColumns", false},
        {"a pick action, wide", false, true, 103, false, 1100, "draftWideBody"},
        {"a pick action, narrow", false, true, 103, false, 1099, "narrowDraftColumn"},
        {"a locked pick action, wide", false, true, 103, true, 1900, "draftWideBody"},
    };
    const std::vector<const char*> pages{"aramStep", "draftWideBody", "narrowDraftColumn", "draftColumns"};
    const auto leaving = [this] { return leavingSlot()->property("item").value<QObject*>(); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool sameStep = &c != &cases.front();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !leaving(); }));
        resize(c.window);
        enterAram(c.offering);
        model::Match& match = model::test::editMatch(*model);
        const client::ChampSelectSnapshot& session = *match.session.get();
        model::Match::Marks marks;
        marks.myTeam = session.myTeam;
        marks.myCell = session.localPlayerCellId;
        marks.hasPick = c.pickAction;
        if (c.champion > 0) marks.allyShown[session.localPlayerCellId] = {c.champion, c.locked};
        match.marks.set(marks);
        match.pick.set(c.champion > 0 ? std::optional(client::MyPick{c.champion, QString(), 0, 0, c.locked})
                                      : std::nullopt);
        update();
        for (const char* page : pages) EXPECT_EQ(shown(item(page)), std::string(c.page) == page) << page;
        // A new form within the step takes the page's place at once.
        if (sameStep) {
            EXPECT_FALSE(leaving());
        }
        if (std::string(c.page) == "aramStep") {
            EXPECT_TRUE(shown(item("benched.238")));
        }
        if (std::string(c.page) != "draftColumns") continue;
        QQuickItem* columns = item("draftColumns");
        QQuickItem* draft = findItem(columns, QStringLiteral("draftColumn"));
        QQuickItem* build = findItem(columns, QStringLiteral("draftBuildColumn"));
        ASSERT_TRUE(shown(draft) && shown(build));
        EXPECT_EQ(build->mapToScene({0, 0}).y() < draft->mapToScene({0, 0}).y(), c.buildFirst);
        EXPECT_EQ(build->mapToScene({0, 0}).x(), draft->mapToScene({0, 0}).x());  // one above the other
    }
}

// A card takes a click only while its action can run: the offered ones until a pick runs,
// the bench ones outside the offer phase while no switch runs. Only the bench dims, and only
// in the offer phase: a running pick or switch leaves every card's look alone.
TEST_F(Panel, AramCardsWaitWhileTheirActionCannotRun) {
    panelWidth(1400);
    struct Case {
        const char* what;
        bool offering;
        bool picking;
        bool swapping;
        bool offerActive;
        bool benchActive;
        bool benchDimmed;
    };
    const std::vector<Case> cases{
        {"the offer phase", true, false, false, true, false, true},
        {"a pick under way", true, true, false, false, false, true},
        {"after the offer phase", false, false, false, false, true, false},
        {"a switch under way", false, false, true, false, false, false},
    };
    // The card's look: its own opacity over its face's (only the face fades).
    const auto opacity = [&](const char* name) {
        QQuickItem* card = item(name);
        QQuickItem* face = card ? findItem(card, QStringLiteral("benchFace")) : nullptr;
        return face ? card->opacity() * face->opacity() : -1.0;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enterAram(c.offering);
        model::Match& match = model::test::editMatch(*model);
        match.offerPicking.set(c.picking ? std::optional<std::int64_t>(103) : std::nullopt);
        match.benchSwapping.set(c.swapping ? std::optional<std::int64_t>(1) : std::nullopt);
        update();
        EXPECT_EQ(shown(item("aramOffer")), c.offering);
        EXPECT_EQ(active("offered.103"), c.offerActive);
        EXPECT_EQ(active("benched.238"), c.benchActive);
        EXPECT_EQ(active("benched.1"), c.benchActive);
        if (c.offering) {
            EXPECT_EQ(opacity("offered.103"), 1.0);
        }
        EXPECT_EQ(opacity("benched.238"), c.benchDimmed ? 0.5 : 1.0);
        EXPECT_EQ(opacity("benched.1"), c.benchDimmed ? 0.5 : 1.0);
    }
}

// A click reaches the command entry with the shell's checks: a bench card in the offer phase
// sends nothing; an offered card whose pick the model no longer offers is refused there.
TEST_F(Panel, AramClicksGoThroughTheShellsChecks) {
    panelWidth(1400);
    enterAram(true);
    QSignalSpy refused(host.get(), &SnapshotHost::refused);
    click(item("benched.238"));
    EXPECT_EQ(refused.count(), 0);
    EXPECT_FALSE(model->current().benchSwapping->has_value());
    model::test::editMatch(*model).offerPicking.set(1);  // a pick began, not shown yet
    click(item("offered.103"));
    ASSERT_EQ(refused.count(), 1);
    EXPECT_TRUE(refused.at(0).at(0).toString().contains(QStringLiteral("pickOffered")));
}

// The ARAM step's columns: our team as the draft draws it (a teammate's seat with his
// champion's ARAM tier), the augments section and the build column before any pick, each with
// what it waits for; then the pick's build with its rows and the apply bar.
TEST_F(Panel, TheAramStepShowsTheTeamAugmentsAndBuildColumns) {
    panelWidth(1900);
    enterAram(true);
    model::Match& match = model::test::editMatch(*model);
    const client::ChampSelectSnapshot& session = *match.session.get();
    client::ChampSelectSnapshot::Member ally;
    ally.cellId = session.localPlayerCellId + 1;
    model::Match::Marks marks;
    marks.myTeam = {session.myTeam.at(0), ally};
    marks.myCell = session.localPlayerCellId;
    marks.allyShown[ally.cellId] = {238, true};
    match.marks.set(marks);
    match.benchStats.set({{238, league::PositionStats{2400, 0.53, 0.1, 0, 2, 4}}});
    update();

    QQuickItem* step = item("aramStep");
    ASSERT_TRUE(shown(step));
    QQuickItem* team = findItem(step, QStringLiteral("aramTeam"));
    ASSERT_TRUE(shown(team));
    EXPECT_TRUE(findItem(team, QStringLiteral("teamTitleRow")));  // the draft's team column
    QQuickItem* seat = findItem(team, QStringLiteral("slot.%1").arg(ally.cellId));
    ASSERT_TRUE(shown(seat));
    QQuickItem* tier = findItem(seat, QStringLiteral("slotTier"));
    ASSERT_TRUE(shown(tier));
    EXPECT_EQ(tier->property("text").toString(), QStringLiteral("T2"));
    EXPECT_TRUE(shown(findItem(seat, QStringLiteral("slotStats"))));

    // No augments yet: an empty list and the note.
    QQuickItem* augments = findItem(step, QStringLiteral("aramAugments"));
    ASSERT_TRUE(shown(augments));
    EXPECT_FALSE(findItem(augments, QStringLiteral("augmentRow")));
    QQuickItem* note = findItem(augments, QStringLiteral("augmentsNote"));
    ASSERT_TRUE(shown(note));
    EXPECT_EQ(note->property("text").toString(), L10n::text(L10n::Key::augmentsNote, Lang::en));

    // No pick yet: the build column says what its build waits for.
    ASSERT_TRUE(shown(findItem(step, QStringLiteral("aramBuild"))));
    QQuickItem* pending = findItem(step, QStringLiteral("buildPending"));
    ASSERT_TRUE(shown(pending));
    EXPECT_EQ(pending->property("text").toString(), L10n::text(L10n::Key::previewOffer, Lang::en));
    EXPECT_FALSE(shown(findItem(step, QStringLiteral("applyBar"))));

    view::ViewState state = shell::viewState(*model);
    ASSERT_TRUE(state.build && state.build->aram);
    state.build->build = test::sampleBuild();
    state.build->apply = test::sampleApply("idle");
    state.build->pending.reset();
    show(state);
    EXPECT_TRUE(shown(findItem(step, QStringLiteral("buildAreaRunes"))));
    EXPECT_TRUE(shown(findItem(step, QStringLiteral("applyBar"))));
    EXPECT_FALSE(shown(findItem(step, QStringLiteral("buildPending"))));
}

// The champion's ARAM figures have their section while a build is shown, even one with no
// figures (its title alone), and none before a build.
TEST_F(Panel, TheAramFiguresSectionFollowsTheBuild) {
    panelWidth(1900);
    enterAram(false);
    QQuickItem* section = item("aramFigures");
    ASSERT_TRUE(section);
    EXPECT_FALSE(shown(section));

    struct Case {
        const char* what;
        bool figures;
    };
    for (const Case& c : {Case{"no figures", false}, Case{"with figures", true}}) {
        SCOPED_TRACE(c.what);
        view::ViewState state = shell::viewState(*model);
        ASSERT_TRUE(state.build && state.build->aram);
        state.build->build = test::sampleBuild();
        state.build->aram->statsTitle = "Ahri in ARAM";
        state.build->header = view::Header{};
        if (c.figures) state.build->header->stats.push_back({"52%", "Win rate", "good", 0.5});
        show(state);
        ASSERT_TRUE(shown(section));
        EXPECT_EQ(section->property("heading").toString(), QStringLiteral("Ahri in ARAM"));
        EXPECT_EQ(shown(findItem(section, QStringLiteral("aramFiguresTiles"))), c.figures);
    }
}

// The augments two to a row at every width: the rank 24 wide, the spark and the name, with the
// augment's text as help; in the narrowest wide panel the row keeps its padding and cuts what
// it has no room for, its name first.
TEST_F(Panel, TheAugmentRowsKeepTheirRankSparkAndNameAtEveryWidth) {
    for (const int window : {1964, 1100}) {
        SCOPED_TRACE(window);
        resize(window);
        ASSERT_TRUE(item("panelView"));
        ASSERT_EQ(item("panelView")->width(), window - 64);
        enterAram(false);
        view::ViewState state = shell::viewState(*model);
        ASSERT_TRUE(state.build && state.build->aram);
        view::Augments augments;
        augments.title = "Augments · ranking: Ahri";
        augments.note = "Popularity order from OP.GG, with no win rates.";
        augments.rows = {{1, "Quantum Computing", "Deals damage in a ring."}, {2, "Ethereal Weapon", "Your abilities apply on-hit."}};
        state.build->augments = augments;
        show(state);
        ASSERT_TRUE(shown(item("aramAugments")));
        EXPECT_EQ(item("aramAugments")->property("heading").toString(), QStringLiteral("Augments · ranking: Ahri"));
        QQuickItem* row = item("augmentRow");
        ASSERT_TRUE(shown(row));
        EXPECT_TRUE(row->clip());
        const QRectF bounds = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
        std::vector<QQuickItem*> parts;
        for (QQuickItem* part : findItem(row, QStringLiteral("augmentLine"))->childItems())
            if (part->isVisible()) parts.push_back(part);
        ASSERT_EQ(parts.size(), 3u) << "the rank, the spark and the name";
        EXPECT_EQ(parts[0]->width(), 24);
        EXPECT_NEAR(parts[0]->mapToScene(QPointF(0, 0)).x() - bounds.left(), 12, 0.5);
        EXPECT_EQ(parts[2]->property("maximumLineCount").toInt(), 1);
        if (window > 1500) {
            EXPECT_LE(parts[2]->mapRectToScene(QRectF(0, 0, parts[2]->width(), 1)).right(), bounds.right() - 12 + 0.5);
        }
        QQuickItem* tip = findItem(row, QStringLiteral("augmentTip"));
        ASSERT_TRUE(tip);
        EXPECT_EQ(tip->property("text").toString(), QStringLiteral("Deals damage in a ring."));
    }
}

TEST_F(Panel, TheSummaryOpensTheGameAndGoesBackToTheLobby) {
    endGame(std::nullopt);
    EXPECT_FALSE(shown(item("summaryStep")));  // no ended game: no summary
    endGame(42);
    ASSERT_TRUE(shown(item("summaryStep")));
    EXPECT_TRUE(shown(item("summaryLoading")));  // the game is not among the history yet
    click(item("summaryDetails"));
    EXPECT_EQ(model->navigation().page(), view::Page::profile);
    EXPECT_EQ(model->matchesPage().pendingGame(), std::optional<std::int64_t>(42));
    model->navigation().showPage(view::Page::live);
    update();
    click(item("summaryLobby"));
    EXPECT_EQ(model->navigation().manualStep(), std::optional<view::Step>(view::Step::lobby));
    update();
    EXPECT_FALSE(shown(item("summaryStep")));
}

// The hero view lays its cards out in the columns of its own width, whatever the panel's; the
// apply card shows only for the build of the current pick.
TEST_F(Panel, TheHeroLaysItsCardsOutInItsColumns) {
    panelWidth(1400);
    QQuickItem* panel = item("panelView");
    view::BuildPage build;
    build.hard = view::Matchups{"Hard matchups", {{{238, "Zed", std::nullopt}, "46.2%", "negative", "2,311 games"}}, std::nullopt};
    build.build.emplace();
    build.build->levels = {"Q", "W", "E", "Q", "Q", "R"};
    view::BuildPage current = build;
    current.apply.emplace();
    current.apply->state = "idle";
    current.apply->button = "Apply";
    QObject owner;
    ListPool pool(&owner);
    const QVariant pages[] = {RecordConverter(pool).convert(build, QStringLiteral("hero")),
                              RecordConverter(pool).convert(current, QStringLiteral("hero"))};
    struct Case {
        double width;
        bool current;
        double matchups, runes, build;  // 0: as wide as the panel's content
        bool skillsApart;
    };
    for (const Case& c : std::vector<Case>{{2000, false, 282, 470, 526, true},
                                           {1200, true, 272, -1, 320, false},
                                           {850, false, 0, 0, 0, false}}) {
        SCOPED_TRACE(c.width);
        panel->setProperty("hero", QVariantMap{{QStringLiteral("page"), pages[c.current ? 1 : 0]},
                                               {QStringLiteral("width"), c.width}});
        update();
        ASSERT_TRUE(shown(item("heroView")));
        EXPECT_FALSE(shown(item("panelArt")));
        EXPECT_EQ(shown(item("heroApply")), c.current);
        EXPECT_EQ(shown(item("heroSkills")), c.skillsApart);
        const double content = item("heroView")->width();
        const auto width = [&](const char* name) { return item(name)->width(); };
        EXPECT_EQ(width("heroMatchups"), c.matchups > 0 ? c.matchups : content);
        if (c.runes >= 0) {
            EXPECT_EQ(width("heroRunes"), c.runes > 0 ? c.runes : content);
        }
        EXPECT_EQ(width("heroBuild"), c.build > 0 ? c.build : content);
    }
    panel->setProperty("hero", QVariant());
    update();
    EXPECT_FALSE(shown(item("heroView")));
}

// A ban cell offers the menu's entries to the screen reader by name, and running one edits the
// list as the menu does.
TEST_F(Panel, ABanCellsNamedActionsEditTheList) {
    enterLobby({QStringLiteral("mid")});
    rig.settings->setBanList({103, 238});
    update();
    const auto actionsOf = [&](const char* cell) -> QAccessibleActionInterface* {
        QQuickItem* actions = findItem(item(cell), QStringLiteral("banActions"));
        QAccessibleInterface* element = actions ? QAccessible::queryAccessibleInterface(actions) : nullptr;
        return element ? element->actionInterface() : nullptr;
    };
    QAccessibleActionInterface* second = actionsOf("ban.238");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->actionNames(),
              (QStringList{QStringLiteral("Move to front"), QStringLiteral("Remove <b>Zed</b> from your ban list")}));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(findItem(item("ban.238"), QStringLiteral("banActions")))
                  ->text(QAccessible::Name),
              QStringLiteral("2. <b>Zed</b>"));
    second->doAction(QStringLiteral("Move to front"));
    update();
    EXPECT_EQ(rig.settings->banList(), (std::vector<int>{238, 103}));
    QAccessibleActionInterface* ahri = actionsOf("ban.103");
    ASSERT_TRUE(ahri);
    ahri->doAction(ahri->actionNames().value(1));
    update();
    EXPECT_EQ(rig.settings->banList(), (std::vector<int>{238}));
}

// The first three ban cells are read with their place and no hint; a spare by its bare name,
// with the spare note alone as its hint.
TEST_F(Panel, ABanCellIsReadWithItsPlaceOrAsASpare) {
    enterLobby({QStringLiteral("mid")});
    const std::vector<int> bans{103, 238, 1, 84, 166};
    rig.settings->setBanList(bans);
    update();
    const QString spare = L10n::text(L10n::Key::banListSpareHelp, Lang::en);
    for (std::size_t i = 0; i < bans.size(); ++i) {
        SCOPED_TRACE(i);
        const QString cell = QStringLiteral("ban.%1").arg(bans[i]);
        QQuickItem* actions = findItem(item(cell.toLatin1().constData()), QStringLiteral("banActions"));
        ASSERT_TRUE(actions);
        QAccessibleInterface* element = QAccessible::queryAccessibleInterface(actions);
        ASSERT_TRUE(element);
        const QString name = model->staticData().championName(bans[i]);
        EXPECT_EQ(element->text(QAccessible::Name), i < 3 ? QStringLiteral("%1. %2").arg(i + 1).arg(name) : name);
        EXPECT_EQ(element->text(QAccessible::Description), i < 3 ? QString() : spare);
    }
}

// A pick list row offers the reader its press and the menu's entries that go somewhere.
TEST_F(Panel, APickRowsNamedActionsAreTheMenusEntries) {
    enterLobby({QStringLiteral("mid")});
    rig.settings->setPickLists({{QStringLiteral("mid"), {238, 103, 1}}});
    update();
    const auto actionsOf = [&](const char* row) {
        return QAccessible::queryAccessibleInterface(findItem(item(row), QStringLiteral("pickActions")))->actionInterface();
    };
    const QString press = QAccessibleActionInterface::pressAction();
    const QStringList first = actionsOf("pick.238")->actionNames();
    ASSERT_EQ(first.size(), 3);  // no moves up from the top
    EXPECT_EQ(first.front(), press);
    EXPECT_EQ(actionsOf("pick.103")->actionNames().size(), 5);
    EXPECT_EQ(actionsOf("pick.1")->actionNames().size(), 4);  // no move down from the bottom
    actionsOf("pick.1")->doAction(actionsOf("pick.1")->actionNames().at(1));  // to the front
    update();
    EXPECT_EQ(settings::laneList(rig.settings->pickLists(), QStringLiteral("mid")), (std::vector<int>{1, 238, 103}));
    actionsOf("pick.103")->doAction(press);
    update();
    ASSERT_TRUE(model->current().viewed->has_value());
    EXPECT_EQ(model->current().viewed.get()->id, 103);
}

TEST_F(Panel, TheLobbysPickIsMarkedInItsList) {
    enterLobby({QStringLiteral("mid")});
    rig.settings->setPickLists({{QStringLiteral("mid"), {238, 103}}});
    update();
    ASSERT_TRUE(item("pick.238") && item("pick.103"));
    EXPECT_TRUE(item("pick.238")->property("selected").toBool());
    EXPECT_FALSE(item("pick.103")->property("selected").toBool());
    const auto element = [&](const char* row) {
        return QAccessible::queryAccessibleInterface(findItem(item(row), QStringLiteral("pickActions")));
    };
    EXPECT_TRUE(element("pick.238")->state().selected);
    EXPECT_FALSE(element("pick.103")->state().selected);

    // The lavender bar along the raised ground follows its rounded corners: beside the middle
    // of the row it shows, in the corner's curve the card below does.
    QQuickItem* ground = findItem(item("pick.238"), QStringLiteral("pickSelected"));
    ASSERT_TRUE(shown(ground));
    QTest::qWait(600);  // the page's entrance has settled: the colours are the row's own
    const QImage shot = loaded.window->grabWindow();
    const double ratio = shot.devicePixelRatio();
    const auto colourAt = [&](double x, double y) {
        const QPointF at = ground->mapToScene(QPointF(x, y)) * ratio;
        return shot.pixelColor(static_cast<int>(at.x()), static_cast<int>(at.y()));
    };
    const QColor bar = colourAt(1, ground->height() / 2);
    const QColor corner = colourAt(1, 1);
    const QColor card = colourAt(-3, ground->height() / 2);
    EXPECT_GT(bar.blue() + bar.red(), card.blue() + card.red() + 100) << "the bar is lavender";
    EXPECT_LT(std::abs(corner.red() - card.red()) + std::abs(corner.blue() - card.blue()), 40)
        << "the corner is cut: " << corner.name().toStdString() << " over " << card.name().toStdString();
}

// A pick list row's name line: the name in bold callout, the mastery text with its help.
TEST_F(Panel, ThePickListsNameLineExplainsTheMastery) {
    enterLobby({QStringLiteral("mid")});
    rig.settings->setPickLists({{QStringLiteral("mid"), {238, 103}}});
    view::ViewState state = shell::viewState(*model);
    ASSERT_TRUE(state.lobby && !state.lobby->lists.empty() && state.lobby->lists.front().rows.size() == 2);
    state.lobby->lists.front().rows.front().mastery = "M7";
    show(state);
    QQuickItem* row = item("pick.238");
    ASSERT_TRUE(row);
    QQuickItem* name = findItem(row, QStringLiteral("championName"));
    ASSERT_TRUE(shown(name));
    const QFont font = name->property("font").value<QFont>();
    EXPECT_EQ(font.pixelSize(), 12);
    EXPECT_EQ(font.weight(), QFont::Bold);
    QQuickItem* mastery = findItem(row, QStringLiteral("masteryText"));
    ASSERT_TRUE(shown(mastery));
    EXPECT_EQ(mastery->property("text").toString(), QStringLiteral("M7"));
    QQuickItem* help = nullptr;
    for (QQuickItem* child : mastery->childItems())
        if (child->property("wanted").isValid()) help = child;
    ASSERT_TRUE(help);
    EXPECT_EQ(help->property("text").toString(), L10n::text(L10n::Key::masteryLevel, Lang::en));
    QTest::mouseMove(loaded.window, centreOf(mastery));
    EXPECT_TRUE(QTest::qWaitFor([&] { return help->property("wanted").toBool(); }));
    // Beside the text, centred on the name and caption block, a gap clear of the next row.
    QObject* tip = help->property("tip").value<QObject*>();
    ASSERT_TRUE(tip);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tip->property("visible").toBool(); }));
    auto* ground = qvariant_cast<QQuickItem*>(tip->property("background"));
    ASSERT_TRUE(ground);
    const auto box = [](QQuickItem* i) { return i->mapRectToScene(QRectF(0, 0, i->width(), i->height())); };
    const QRectF bubble = box(ground);
    EXPECT_GE(bubble.left(), box(mastery).right());
    QQuickItem* block = mastery->parentItem()->parentItem();
    ASSERT_TRUE(block);
    EXPECT_NEAR(bubble.center().y(), box(block).center().y(), 1.0);
    QQuickItem* next = item("pick.103");
    ASSERT_TRUE(shown(next));
    EXPECT_GE(box(next).top() - bubble.bottom(), 3.0);
    EXPECT_GE(bubble.top(), box(row).top());
}

// The mastery tip beside a long name line keeps within the line's block: it wraps, or stands
// back over the line's last pieces, short of the row's remove button (shown while the row is
// hovered), and stays within the row, off the champion's name.
TEST_F(Panel, TheMasteryTipKeepsOffTheRowsRemoveButton) {
    for (const int width : {1280, 1366, 1920}) {
        SCOPED_TRACE(width);
        resize(width);
        enterLobby({QStringLiteral("adc"), QStringLiteral("support")});
        rig.settings->setPickLists({{QStringLiteral("adc"), {238, 103}}});
        view::ViewState state = shell::viewState(*model);
        ASSERT_TRUE(state.lobby && !state.lobby->lists.empty() && state.lobby->lists.front().rows.size() == 2);
        view::Row& long_ = state.lobby->lists.front().rows.front();
        long_.name = "Miss Fortune";
        long_.tier = 1;
        long_.rare = "rare · ADC";
        long_.mastery = "M19";
        show(state);
        QTest::qWait(600);
        QQuickItem* row = item("pick.238");
        ASSERT_TRUE(shown(row));
        QQuickItem* mastery = findItem(row, QStringLiteral("masteryText"));
        QQuickItem* remove = findItem(row, QStringLiteral("pickRemove"));
        ASSERT_TRUE(shown(mastery) && remove);
        QObject* holder = findItem(mastery, QStringLiteral("masteryTip"));
        QTest::mouseMove(loaded.window, QPoint(2, loaded.window->height() - 2));
        QTest::mouseMove(loaded.window, centreOf(mastery) - QPoint(2, 0));
        QTest::mouseMove(loaded.window, centreOf(mastery));
        const std::optional<OpenedTip> opened = openedTip(holder);
        ASSERT_TRUE(opened);
        ASSERT_TRUE(QTest::qWaitFor([&] { return remove->opacity() == 1.0; })) << "the hovered row shows its button";
        const auto box = [](QQuickItem* i) { return i->mapRectToScene(QRectF(0, 0, i->width(), i->height())); };
        const QRectF bubble = opened->bubble;
        EXPECT_LE(bubble.right(), box(remove).left()) << "short of the remove button";
        EXPECT_FALSE(bubble.intersects(box(findItem(row, QStringLiteral("championName")))));
        EXPECT_GE(bubble.top(), box(row).top());
        EXPECT_LE(bubble.bottom(), box(row).bottom());
        QTest::mouseMove(loaded.window, QPoint(2, loaded.window->height() - 2));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !opened->tip->property("visible").toBool(); }));
    }
}

// A list row's detail text stays in the secondary colour whatever tone its figure has: the
// tone colours only the rates a row shows without a detail.
TEST_F(Panel, AListRowsDetailIsSecondaryWhateverItsTone) {
    enterLobby({QStringLiteral("mid")});
    view::ViewState state = shell::viewState(*model);
    ASSERT_TRUE(state.lobby);
    view::Row row;
    row.id = 103;
    row.name = "Ahri";
    row.detail = "58.0% \u00b7 1,200";
    row.detailTone = "positive";
    state.lobby->form = view::List{};
    state.lobby->form->title = "Your form";
    state.lobby->form->rows = {row};
    panelWidth(1400);
    show(state);
    QQuickItem* section = nullptr;
    visitItems(loaded.window->contentItem(), [&](QQuickItem* i) {
        if (!section && i->objectName() == QStringLiteral("formSection") && shown(i)) section = i;
    });
    ASSERT_TRUE(shown(section));
    QQuickItem* detail = findItem(section, QStringLiteral("rowDetail"));
    ASSERT_TRUE(shown(detail));
    EXPECT_EQ(detail->property("text").toString(), QString::fromUtf8("58.0% \u00b7 1,200"));
    EXPECT_EQ(detail->property("color").value<QColor>(), QColor(179, 173, 196));
}

// The Swiftplay card's slots are titled from 1, "–" for a slot without a champion; a done apply
// shows "✓ Applied" in green with the undo hint in the secondary colour, a failed one its
// message in red and no applied line.
TEST_F(Panel, TheSwiftplayCardShowsItsSlotsAndTheApplysOutcome) {
    enterLobby({});
    client::Lobby::Slot ahri;
    ahri.championId = 103;
    ahri.positionPreference = QStringLiteral("MIDDLE");
    client::Lobby::Slot none;
    none.positionPreference = QStringLiteral("UTILITY");
    model::Match& match = model::test::editMatch(*model);
    match.slots.set({ahri, none});
    match.slotApply.set(model::ApplyState::of(model::ApplyState::Kind::applied));
    update();
    std::vector<QString> titles;
    visitItems(loaded.window->contentItem(), [&](QQuickItem* it) {
        if (it->objectName() == QStringLiteral("slotTitle") && it->isVisible()) titles.push_back(it->property("text").toString());
    });
    EXPECT_EQ(titles, (std::vector<QString>{QStringLiteral("Slot 1 · Mid · Ahri"), QStringLiteral("Slot 2 · Support · –")}));

    const auto textsUnder = [&](const char* name) {
        std::map<QString, QColor> texts;
        QQuickItem* under = item(name);
        if (!shown(under)) return texts;
        visitItems(under, [&](QQuickItem* it) {
            if (it->inherits("QQuickText") && it->isVisible())
                texts[it->property("text").toString()] = it->property("color").value<QColor>();
        });
        return texts;
    };
    const QString undo = L10n::text(L10n::Key::undoHint, Lang::en);
    std::map<QString, QColor> applied = textsUnder("appliedLine");
    ASSERT_TRUE(applied.contains(QStringLiteral("✓ Applied")));
    EXPECT_EQ(applied.at(QStringLiteral("✓ Applied")), QColor(91, 208, 138));
    ASSERT_TRUE(applied.contains(undo));
    EXPECT_EQ(applied.at(undo), QColor(179, 173, 196));
    EXPECT_FALSE(shown(item("applyFailed")));

    match.slotApply.set(model::ApplyState::failedWith(QStringLiteral("The client said no.")));
    update();
    EXPECT_FALSE(shown(item("appliedLine")));
    QQuickItem* failed = item("applyFailed");
    ASSERT_TRUE(shown(failed));
    EXPECT_EQ(failed->property("text").toString(), QStringLiteral("The client said no."));
}

// At the window's least width, in both languages and in each outcome of an apply, the Swiftplay
// card's button stands under the tick boxes, whole inside the card, and its hint, applied line
// and failure wrap inside it; on a laptop the button is back at the end of the boxes' line.
TEST_F(Panel, TheSwiftplayCardsBarGivesWayAtTheLeastWidth) {
    enterLobby({});
    client::Lobby::Slot ahri;
    ahri.championId = 103;
    ahri.positionPreference = QStringLiteral("MIDDLE");
    model::Match& match = model::test::editMatch(*model);
    match.slots.set({ahri, ahri});
    const auto box = [](QQuickItem* it) { return it->mapRectToScene(QRectF(0, 0, it->width(), it->height())); };
    for (const Lang lang : {Lang::en, Lang::hu}) {
        model->settings().setLang(lang);
        for (const model::ApplyState& apply : {model::ApplyState::of(model::ApplyState::Kind::applied),
                                               model::ApplyState::failedWith(QStringLiteral("The client said no to the rune page and the summoner spells."))}) {
            match.slotApply.set(apply);
            for (const int width : {416, 1366, 416}) {
                SCOPED_TRACE(std::to_string(width) + (lang == Lang::hu ? " hu " : " en ") +
                             (apply.kind == model::ApplyState::Kind::applied ? "applied" : "failed"));
                resize(width);
                update();
                QQuickItem* card = item("swiftplayCard");
                QQuickItem* checks = item("swiftplayChecks");
                QQuickItem* button = item("applySwiftplay");
                ASSERT_TRUE(shown(card) && shown(checks) && shown(button));
                const QRectF inside = box(card).adjusted(14 - 0.5, 0, -14 + 0.5, 0);
                EXPECT_TRUE(inside.contains(box(button))) << box(button).x() << "+" << box(button).width();
                if (width == 416) {
                    EXPECT_GE(box(button).top(), box(checks).bottom()) << "under the tick boxes";
                } else {
                    EXPECT_LT(box(button).top(), box(checks).bottom()) << "beside the tick boxes";
                    EXPECT_NEAR(box(button).right(), inside.right() - 0.5, 1);
                }
                for (const char* name : {"appliedLine", "applyFailed"}) {
                    QQuickItem* line = item(name);
                    if (!shown(line)) continue;
                    SCOPED_TRACE(name);
                    EXPECT_LE(box(line).right(), inside.right());
                    visitItems(line, [&](QQuickItem* text) {
                        if (text->inherits("QQuickText") && text->isVisible()) {
                            EXPECT_LE(text->property("contentWidth").toDouble(), text->width() + 0.5);
                        }
                    });
                }
            }
        }
    }
}

// A finished lock-in (then a ban) is put to the screen reader as an alert named by its words.
TEST_F(Panel, ALockInAndABanAreSpoken) {
    enterLobby({QStringLiteral("mid")});
    using State = model::Match::SelectState;
    const auto spoken = [&]() -> QString {
        update();
        QCoreApplication::processEvents();
        QQuickItem* alert = findItem(item("panelAnnouncer"), QStringLiteral("announcement"));
        if (!alert || !alert->isVisible()) return {};
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(alert);
        EXPECT_EQ(face->role(), QAccessible::AlertMessage);
        return face->text(QAccessible::Name);
    };
    EXPECT_EQ(spoken(), QString());
    model::test::editMatch(*model).pickState.set(State::doneAs(QStringLiteral("Ahri")));
    EXPECT_EQ(spoken(), QStringLiteral("Locked in: Ahri"));
    model::test::editMatch(*model).pickState.set(State::of(State::Kind::idle));
    model::test::editMatch(*model).banState.set(State::doneAs(QStringLiteral("Zed")));
    EXPECT_EQ(spoken(), QStringLiteral("Banned: Zed"));
}

// A count rolls to its new value, the old one leaving; with reduced motion it just changes.
TEST_F(Panel, ACountRollsUnlessMotionIsReduced) {
    QQmlComponent component(loaded.engine.get(), qmlAddress(u"RollingText"));
    std::unique_ptr<QObject> made(component.create());
    ASSERT_TRUE(made) << component.errorString().toStdString();
    auto* roll = qobject_cast<QQuickItem*>(made.get());
    roll->setParentItem(loaded.window->contentItem());
    roll->setProperty("text", QStringLiteral("2"));
    QQuickItem* old = findItem(roll, QStringLiteral("rollingOld"));
    ASSERT_TRUE(old);
    roll->setProperty("text", QStringLiteral("3"));
    EXPECT_TRUE(old->isVisible());
    EXPECT_EQ(old->property("text").toString(), QStringLiteral("2"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !old->isVisible(); }, 2000));
    roll->setProperty("reduced", true);
    roll->setProperty("text", QStringLiteral("4"));
    EXPECT_FALSE(old->isVisible());
    EXPECT_EQ(findItem(roll, QStringLiteral("rollingNew"))->property("text").toString(), QStringLiteral("4"));
}

// The Live page stays made while another page shows, but comes back with fresh view state:
// the typed search and its results, an opened entry and the scroll go; the panel is the same.
TEST_F(Panel, TheKeptLivePageComesBackWithFreshViewState) {
    enterLobby({QStringLiteral("mid")});
    type(item("search.ban"), QStringLiteral("Qq"));
    ASSERT_TRUE(shown(item("noMatch.ban")));
    QQuickItem* live = item("page.live");
    ASSERT_TRUE(live);
    QObject* panel = live->property("item").value<QObject*>();
    ASSERT_TRUE(panel);
    panel->setProperty("expanded", QStringLiteral("Ahri"));
    item("panelScroll")->setProperty("contentY", 30);
    click(item("rail.profile"));
    update();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !live->isVisible(); }, 3000));
    click(item("rail.live"));
    update();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown(item("page.live")); }, 3000));
    EXPECT_EQ(item("page.live")->property("item").value<QObject*>(), panel) << "kept, not made anew";
    EXPECT_EQ(item("search.ban")->property("text").toString(), QString());
    EXPECT_EQ(model->navigation().listSearch().at(QStringLiteral("ban")), QString()) << "the search sent empty";
    update();
    EXPECT_FALSE(shown(item("noMatch.ban")));
    EXPECT_EQ(panel->property("expanded").toString(), QString());
    EXPECT_EQ(item("panelScroll")->property("contentY").toDouble(), 0);
}

// A click meant to bring the window forward runs nothing; the next one does.
TEST_F(Panel, TheFirstClickOnAnInactiveWindowOnlyFocusesIt) {
    QQuickWindow other;
    other.resize(100, 100);
    other.show();
    other.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ASSERT_FALSE(loaded.window->isActive());
    click(item("rail.profile"));
    update();
    EXPECT_EQ(model->navigation().page(), view::Page::live);
    ASSERT_TRUE(QTest::qWaitForWindowActive(loaded.window));
    click(item("rail.profile"));
    EXPECT_EQ(model->navigation().page(), view::Page::profile);
}

}  // namespace
}  // namespace tovlin::ui
