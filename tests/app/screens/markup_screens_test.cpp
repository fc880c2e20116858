// Outside texts that hold markup, drawn as they stand: a player name in Live Client Data, the
// player's own name and a teammate's name from the League client, a champion name in the static
// data, an OP.GG matchup tip and a coach answer, each holding a bold tag and a picture on a
// loopback server, fed through the peers' stand-ins. The window shows the tags as text, no text
// item, shown or not, reads them as markup, the tips that hold the text show it as it stands,
// and nothing asks for the picture, not even once the tips are raised.
#include "layout_check.h"
#include "scene_shots.h"

#include "app/preview_fixtures.h"
#include "coach/overview.h"
#include "coach/review.h"
#include "model/champ_select.h"
#include "model/champion_page.h"
#include "model/client_connection.h"
#include "model/coach.h"
#include "model/gameflow.h"
#include "model/live_game.h"
#include "model/match.h"
#include "model/navigation.h"
#include "model/pick_build.h"
#include "model/tovlin_model.h"

#include "scouting/scout_cards.h"

#include "support/coro_test.h"
#include "support/fixtures.h"
#include "support/http_server.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <vector>

namespace tovlin::app {
namespace {

using namespace std::chrono_literals;
using preview::Scene;

// A replacement in one of the preview's fixture files.
struct Rewrite {
    QString file;
    QString from;
    QString to;
};

// What the window shows of one outside text.
struct Shown {
    int texts = 0;        // shown texts that hold it as it stands
    int cards = 0;        // of those, the ones on a pop-up (a hover card)
    int tips = 0;         // raised help tips that hold it as it stands
    QStringList faults;   // texts that hold it and read it as markup
};

bool isHelpTip(const QQuickItem* item) {
    return QLatin1String(item->metaObject()->className()).startsWith(QLatin1String("HelpTip_QMLTYPE"));
}

// Text.PlainText and TextEdit.PlainText alike.
bool plain(const QQuickItem* item) { return item->property("textFormat").toInt() == 0; }

class MarkupScenes;

// One outside source: the scene that shows it, `feed` puts the markup into that peer's answers
// before the scene starts, `wait` takes what the scene reads once it is ready (and may open the
// step that shows it); `shown`: a text shows it, `tip`: a help tip too, `card`: the hover card
// of a text that shows it.
struct Source {
    const char* name;
    Scene scene;
    bool (*ready)(const model::TovlinModel&);
    void (*feed)(MarkupScenes&, const QString& markup);
    std::function<void(model::TovlinModel&)> (*wait)(MarkupScenes&, const QString& markup);
    bool shown = true;
    bool tip = false;
    bool card = false;
    QSize size{1280, 900};
};

void PrintTo(const Source& source, std::ostream* out) { *out << source.name; }

class MarkupScenes : public Scenes, public ::testing::WithParamInterface<Source> {
public:
    using Scenes::serveCapturedChampions;
    using Scenes::serveCapturedGameFiles;
    using Scenes::withPickBuild;

    // The preview's fixture files copied into the test folder with `rewrites` made, for the
    // scene to read. Each `from` must be there: a fixture changed under the test cannot leave
    // the scene without its markup.
    void rewriteFixtures(const std::vector<Rewrite>& rewrites) {
        const QString folder = dir.file(QStringLiteral("preview"));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QDir shipped(preview::fixturesFolder());
        for (const QString& name : shipped.entryList(QDir::Files)) {
            QString text = preview::fixtureText(name, shipped.path());
            for (const Rewrite& rewrite : rewrites) {
                if (rewrite.file != name) continue;
                ASSERT_TRUE(text.contains(rewrite.from)) << name.toStdString() << " lacks " << rewrite.from.toStdString();
                text.replace(rewrite.from, rewrite.to);
            }
            QFile out(folder + QLatin1Char('/') + name);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            ASSERT_EQ(out.write(text.toUtf8()), text.toUtf8().size());
        }
        fixtures = folder;
    }

    // The static-data stand-in's champion list in both languages with Aatrox's name changed.
    // Served as an answer, which comes before the fixture files the scene serves when it starts.
    void renameAatrox(const QString& name) {
        for (const char* lang : {"en_US", "hu_HU"}) {
            const QString path = QStringLiteral("cdn/15.24.1/data/%1/champion.json").arg(QLatin1String(lang));
            QByteArray list = test::fixture(QStringLiteral("gamedata/ddragon/") + path);
            const QByteArray from = R"("id":"Aatrox","key":"266","name":"Aatrox")";
            ASSERT_TRUE(list.contains(from)) << path.toStdString();
            list.replace(from, R"("id":"Aatrox","key":"266","name":")" + name.toUtf8() + '"');
            staticData.setAnswer(path, test::HttpAnswer::json(list));
        }
    }

    // The coach's answer given before the window opens.
    std::function<void(model::TovlinModel&)> answering(const QString& answer) {
        return [this, answer](model::TovlinModel& m) {
            m.functions.askRunner = [answer](QString, QString, Lang) -> QCoro::Task<std::pair<coach::Answer, coach::Usage>> {
                coach::Answer said;
                said.paragraphs = {answer, QStringLiteral("Ward the river.")};
                co_return std::pair{said, coach::Usage{}};
            };
            m.start();
            for (int i = 0; i < 400 && !answered(m, answer); ++i) {
                if (i % 10 == 0) (void)test::runTask(m.connection().tick());
                m.coach().follow(true);
                QTest::qWait(10);
                clock.advance(50ms);
            }
            EXPECT_TRUE(answered(m, answer));
        };
    }
    static bool answered(const model::TovlinModel& m, const QString& answer) {
        for (const model::CoachAsk& ask : m.coach().shownCoachAsks())
            if (ask.answer && !ask.answer->empty() && ask.answer->front() == answer) return true;
        return false;
    }

    // Waits in real time for what the stand-ins answer over loopback after the scene is ready.
    static std::function<void(model::TovlinModel&)> awaiting(std::function<bool(const model::TovlinModel&)> here) {
        return [here = std::move(here)](model::TovlinModel& m) {
            QDeadlineTimer deadline(15'000);
            while (!here(m) && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            EXPECT_TRUE(here(m));
        };
    }

protected:
    // The placeholders and the spinner stand still.
    ReducedMotion m_still;

    // Where the window shows `literal`: as it stands in a plain text, or escaped in a text built
    // from escaped pieces. A text that reads it as markup is a fault, shown or not (a hidden
    // one lays it out and asks for its pictures too). The help tips raised so far count whether
    // shown now or not.
    static void look(const QQuickItem* item, const QString& literal, const QString& escaped, Shown& out,
                     bool visible = true, bool popup = false) {
        if (isHelpTip(item)) {
            const auto* tip = item->property("tip").value<QObject*>();
            const auto* content = tip ? tip->property("contentItem").value<QQuickItem*>() : nullptr;
            if (content && content->property("text").toString().contains(literal)) {
                if (plain(content)) ++out.tips;
                else out.faults.append(layout::pathOf(item) + QStringLiteral(" (its tip)"));
            }
            return;
        }
        visible = visible && item->isVisible();
        popup = popup || item->inherits("QQuickPopupItem");
        if (item->inherits("QQuickText") || item->inherits("QQuickTextEdit")) {
            const QString text = item->property("text").toString();
            const bool styled = item->property("escapedPieces").toBool();
            if (text.contains(literal) && !plain(item)) {
                out.faults.append(layout::pathOf(item) + QStringLiteral(": ") + text);
            } else if (visible && (text.contains(literal) || (styled && text.contains(escaped)))) {
                ++out.texts;
                if (popup) ++out.cards;
            }
        }
        for (const QQuickItem* child : item->childItems()) look(child, literal, escaped, out, visible, popup);
    }

    // Rests the pointer on each shown text that holds `literal`, as the player would, and looks
    // at the window while it rests there: what the hover raises (a hover card) counts too.
    static void hoverShowing(QQuickWindow& window, const QString& literal, const QString& escaped, Shown& out) {
        std::vector<QPointer<QQuickItem>> holders;
        const std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
            if (!item->isVisible() || item->inherits("QQuickPopupItem")) return;
            if ((item->inherits("QQuickText") || item->inherits("QQuickTextEdit")) &&
                item->property("text").toString().contains(literal))
                holders.emplace_back(item);
            for (QQuickItem* child : item->childItems()) collect(child);
        };
        collect(window.contentItem());
        const QRectF bounds(0, 0, window.width(), window.height());
        for (const QPointer<QQuickItem>& holder : holders) {
            if (!holder || !holder->isVisible()) continue;
            const QPointF centre = holder->mapToScene(QPointF(holder->width() / 2, holder->height() / 2));
            if (!bounds.contains(centre)) continue;
            QTest::mouseMove(&window, centre.toPoint());
            QTest::qWait(200);
            Shown resting;
            look(window.contentItem(), literal, escaped, resting);
            out.cards += resting.cards;
            out.faults.append(resting.faults);
        }
        QTest::mouseMove(&window, QPoint(window.width() - 1, window.height() - 1));
        QTest::qWait(20);
    }
};

bool gameReady(const model::TovlinModel& m) {
    return m.gameflow().phase() == QStringLiteral("InProgress") && m.liveGame().active().has_value();
}

bool draftReady(const model::TovlinModel& m) { return m.gameflow().phase() == QStringLiteral("ChampSelect"); }

bool homeReady(const model::TovlinModel& m) { return m.gameflow().phase() == QStringLiteral("None"); }

// The pick's build and the lane pairs, which come after the game's champion is known.
bool gameBuilt(const model::TovlinModel& m) {
    return m.current().build->has_value() && !m.liveGame().liveLanePairs().empty();
}

const Source sources[] = {
    {"LiveClientPlayer", Scene::game, gameReady,
     [](MarkupScenes& t, const QString& markup) {
         t.serveCapturedChampions();
         t.rewriteFixtures({{QStringLiteral("live-client-game.json"), QStringLiteral("\"Foe1"), QLatin1Char('"') + markup}});
     },
     [](MarkupScenes&, const QString& markup) {
         return MarkupScenes::awaiting([markup](const model::TovlinModel& m) {
             if (!gameBuilt(m)) return false;
             for (const records::LanePair& pair : m.liveGame().liveLanePairs())
                 if (pair.theirs && pair.theirs->riotIdGameName == markup) return true;
             return false;
         });
     }},
    {"ClientSummonerName", Scene::home, homeReady,
     [](MarkupScenes& t, const QString& markup) {
         t.rewriteFixtures({{QStringLiteral("lcu-profile.json"), QStringLiteral("\"gameName\": \"Jatekos\""),
                             QStringLiteral("\"gameName\": \"%1\"").arg(markup)}});
     },
     [](MarkupScenes&, const QString& markup) {
         return MarkupScenes::awaiting([markup](const model::TovlinModel& m) {
             const auto& profile = m.gameflow().profile();
             return profile && profile->gameName == markup;
         });
     }},
    // No view of champion select shows a seat's player name (a seat shows its champion and the
    // scouted rank): the name reaches the seat's card, and nothing may read it as markup.
    {"ChampSelectSeatName", Scene::draft, draftReady,
     [](MarkupScenes& t, const QString& markup) {
         t.rewriteFixtures({{QStringLiteral("champ-select.json"),
                             QStringLiteral(R"("cellId": 0, "championId": 266, "championPickIntent": 0, "gameName": "", )"
                                            R"("nameVisibilityType": "HIDDEN", "puuid": "", "selectedSkinId": 266000, )"
                                            R"("spell1Id": 4, "spell2Id": 12, "summonerId": 0, "tagLine": "")"),
                             QStringLiteral(R"("cellId": 0, "championId": 266, "championPickIntent": 0, "gameName": "%1", )"
                                            R"("nameVisibilityType": "VISIBLE", "puuid": "puuid-markup", "selectedSkinId": 266000, )"
                                            R"("spell1Id": 4, "spell2Id": 12, "summonerId": 7, "tagLine": "MINTA")")
                                 .arg(markup)}});
     },
     [](MarkupScenes&, const QString& markup) {
         return MarkupScenes::awaiting([markup](const model::TovlinModel& m) {
             for (const scouting::PlayerCard& card : m.current().players.get())
                 if (card.riotId == markup + QStringLiteral("#MINTA")) return true;
             return false;
         });
     },
     false},
    {"StaticDataChampion", Scene::draft, draftReady,
     [](MarkupScenes& t, const QString& markup) { t.renameAatrox(markup); },
     [](MarkupScenes&, const QString& markup) {
         return MarkupScenes::awaiting([markup](const model::TovlinModel& m) {
             for (const model::StripSlot& seat : m.champSelect().stripSlots().first)
                 if (seat.name == markup) return true;
             return false;
         });
     },
     true},
    // The Champions page's grid of the static data's champions, and a cell's hover card.
    {"StaticDataChampionList", Scene::home, homeReady,
     [](MarkupScenes& t, const QString& markup) { t.renameAatrox(markup); },
     [](MarkupScenes&, const QString& markup) -> std::function<void(model::TovlinModel&)> {
         return [markup](model::TovlinModel& m) {
             MarkupScenes::awaiting([markup](const model::TovlinModel& model) {
                 const auto* aatrox = model.gameflow().profile() ? model.gameData().champion(266) : nullptr;
                 return aatrox && aatrox->name == markup;
             })(m);
             m.navigation().showPage(view::Page::champions);
             m.championPage().browseGrid();
         };
     },
     true, false, true, QSize(1920, 900)},
    // Against Syndra the guide's tip shows in the build step's matchup column.
    {"OpggMatchupTip", Scene::draftAll, draftReady,
     [](MarkupScenes& t, const QString& markup) {
         t.serveCapturedGameFiles();
         t.rewriteFixtures({{QStringLiteral("matchup-ahri-syndra.json"), QStringLiteral("\"Syndra outranges you early"),
                             QLatin1Char('"') + markup + QStringLiteral(" outranges you early")}});
     },
     [](MarkupScenes& t, const QString& markup) -> std::function<void(model::TovlinModel&)> {
         return [build = t.withPickBuild(), markup](model::TovlinModel& m) {
             build(m);
             MarkupScenes::awaiting([markup](const model::TovlinModel& model) {
                 const auto& guide = model.current().matchup.get();
                 return guide && guide->tip.startsWith(markup);
             })(m);
             m.navigation().setManualStep(view::Step::build);
         };
     },
     true, false, false, QSize(1464, 1000)},
    {"CoachAnswer", Scene::coach, homeReady, nullptr,
     [](MarkupScenes& t, const QString& markup) { return t.answering(markup); }},
};

TEST_P(MarkupScenes, IsShownAsItStandsAndFetchesNothing) {
    const Source& source = GetParam();
    test::HttpServer pictures([](const test::HttpRequestSeen&) { return test::HttpAnswer::noContent(); });
    const QString markup = QStringLiteral("<b>B</b><img src='%1'>Foe1").arg(pictures.url(QStringLiteral("/x.png")).toString());
    QString escaped = markup;
    escaped.replace(QLatin1Char('&'), QStringLiteral("&amp;")).replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    escaped.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    if (source.feed) source.feed(*this, markup);
    ASSERT_FALSE(HasFatalFailure());
    (void)shoot(source.scene, source.ready, source.size,
                source.wait ? source.wait(*this, markup) : std::function<void(model::TovlinModel&)>{});
    ASSERT_TRUE(loaded.window);
    layout::settle(*loaded.window);
    for (const layout::Fault& fault : layout::check(*loaded.window))
        if (fault.rule == layout::Rule::markup) ADD_FAILURE() << layout::describe(fault).toStdString();
    for (const layout::Fault& fault : layout::raiseTips(*loaded.window)) ADD_FAILURE() << layout::describe(fault).toStdString();
    Shown shown;
    look(loaded.window->contentItem(), markup, escaped, shown);
    if (source.shown) {
        EXPECT_GT(shown.texts, 0) << "not shown as it stands";
    }
    if (source.tip) {
        EXPECT_GT(shown.tips, 0) << "no raised tip shows it as it stands";
    }
    hoverShowing(*loaded.window, markup, escaped, shown);
    if (source.card) {
        EXPECT_GT(shown.cards, 0) << "no hover card shows it as it stands";
    }
    EXPECT_TRUE(shown.faults.isEmpty()) << shown.faults.join(QLatin1Char('\n')).toStdString();
    // Time for a picture's request to arrive.
    QTest::qWait(300);
    EXPECT_TRUE(pictures.journal().empty()) << pictures.journal().size() << " requests for the picture";
}

INSTANTIATE_TEST_SUITE_P(OutsideTexts, MarkupScenes, ::testing::ValuesIn(sources),
                         [](const ::testing::TestParamInfo<Source>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tovlin::app
