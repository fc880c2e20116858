// The window frame's states at a laptop's size: skin `b` with the art behind the window, the
// panel's header art on real-sized pictures, the client-off notice, the home step before the
// player is known, and the unsupported notice on another page.
#include "scene_shots.h"
#include "shown_items.h"

#include "model/champ_select.h"
#include "model/client_connection.h"
#include "model/gameflow.h"
#include "model/navigation.h"
#include "model/tovlin_model.h"
#include "coach/challenge.h"
#include "records/rating.h"
#include "settings/app_settings.h"
#include "settings/settings_factory.h"

#include "model/client_connection_seam.h"
#include "model/gameflow_seam.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace tovlin::app {
namespace {

using preview::Scene;

const QSize laptop(1366, 768);

const auto inChampSelect = [](const model::TovlinModel& m) {
    return m.gameflow().phase() == QStringLiteral("ChampSelect") && m.current().session->has_value();
};

class FrameScenes : public Scenes {
protected:
    QQuickItem* shown(const char* name) { return shownItem(loaded.window->contentItem(), QString::fromLatin1(name)); }
    struct Edit {
        QString file, from, to;
    };
    // The preview's fixture files with these changes, for the next `shoot`.
    void useFixtures(const std::vector<Edit>& edits) {
        const QString folder = copiedFixtures();
        ASSERT_FALSE(folder.isEmpty());
        for (const Edit& edit : edits) ASSERT_TRUE(replaceInFile(folder, edit.file, edit.from, edit.to));
    }
    // The look a player chose, stored where the preview reads it.
    void storeSkin(settings::Skin skin) {
        settings::makeSettings(settings::SettingsMode::windowed, dir.file(QStringLiteral("settings")))->setSkin(skin);
    }
};

// Skin `b` as the player stored it: the art behind the whole window through the rail's and the
// top bar's tint; the draft's header art on real-sized pictures, under skin `a` too.
TEST_F(FrameScenes, SkinBShowsTheArtBehindTheWindowAndTheHeaderArt) {
    for (const auto skin : {settings::Skin::b, settings::Skin::a}) {
        const bool b = skin == settings::Skin::b;
        SCOPED_TRACE(b ? "b" : "a");
        storeSkin(skin);
        pictures = paintedPictures();
        serveCapturedGameFiles();
        const QImage picture = shoot(Scene::draft, inChampSelect, laptop, withPickBuild());
        ASSERT_TRUE(loaded.window);
        EXPECT_EQ(run.services.model->settings().skin(), skin) << "the stored skin reaches the scene";
        QQuickItem* art = shown("windowArt");
        EXPECT_EQ(art != nullptr, b);
        if (art) {
            EXPECT_TRUE(art->property("painted").toBool());
        }
        std::vector<QQuickItem*> headers;
        const std::function<void(QQuickItem*)> find = [&](QQuickItem* under) {
            for (QQuickItem* child : under->childItems()) {
                if (child->objectName() == QLatin1String("headerPicture") && child->isVisible() &&
                    child->property("painted").toBool())
                    headers.push_back(child);
                find(child);
            }
        };
        find(loaded.window->contentItem());
        EXPECT_FALSE(headers.empty()) << "the header art drawn from its picture";
        EXPECT_TRUE(shown("topArtPicture")) << "the brighter crop beside the header text";
        // The crop starts past the header text, and never before 0.36 of the art's width.
        QQuickItem* panelArt = shown("panelArt");
        QQuickItem* top = shown("topArt");
        ASSERT_TRUE(panelArt && top && !headers.empty());
        const double textEnd = panelArt->property("headerTextEnd").toDouble();
        const double a = headers.front()->parentItem()->width();
        EXPECT_GT(textEnd, 0);
        EXPECT_NEAR(top->x(), std::max(0.36 * a, textEnd + 24), 1);
        EXPECT_NEAR(top->x() + top->width(), a, 1);
        check(b ? QStringLiteral("frame-skin-b-draft") : QStringLiteral("frame-header-art-draft"), picture, laptop);
        TearDown();
    }
}

// The client not running: the Live page's notice.
// In both languages, the Hungarian one as the player stored it, at the narrowest window too.
TEST_F(FrameScenes, TheClientOffNotice) {
    struct Case {
        Lang lang;
        QSize size;
        const char* name;
    };
    for (const Case& c : {Case{Lang::en, laptop, "frame-client-off"}, Case{Lang::hu, QSize(416, 600), "frame-client-off-hu-416"}}) {
        SCOPED_TRACE(c.name);
        settings::makeSettings(settings::SettingsMode::windowed, dir.file(QStringLiteral("settings")))->setLang(c.lang);
        const auto idle = [](const model::TovlinModel& m) { return m.gameflow().phase() == QStringLiteral("None"); };
        const QImage picture = shoot(Scene::home, idle, c.size, [](model::TovlinModel& m) {
            model::test::ClientConnectionSeam::setClientRunning(m.connection(), false);
        });
        ASSERT_TRUE(loaded.window);
        EXPECT_EQ(run.services.model->settings().lang(), c.lang);
        EXPECT_TRUE(shown("clientOffNotice"));
        EXPECT_TRUE(shown("clientOffTitle"));
        QQuickItem* hint = shown("clientOffHint");
        ASSERT_TRUE(hint);
        EXPECT_LE(hint->width(), 420) << "at most 420 wide";
        check(QString::fromLatin1(c.name), picture, c.size);
        TearDown();
    }
}

// Every visible piece of the top bar stands clear of the preview mark at its trailing edge,
// at the window's least width and at a laptop's, on every page, in Hungarian.
TEST_F(FrameScenes, NothingInTheTopBarRunsUnderThePreviewMark) {
    settings::makeSettings(settings::SettingsMode::windowed, dir.file(QStringLiteral("settings")))->setLang(Lang::hu);
    const auto idle = [](const model::TovlinModel& m) { return m.gameflow().phase() == QStringLiteral("None"); };
    for (const QSize size : {QSize(416, 600), laptop}) {
        for (const view::Page page : {view::Page::live, view::Page::champions, view::Page::profile, view::Page::coach,
                                      view::Page::settings}) {
            SCOPED_TRACE(std::to_string(size.width()) + " " + std::to_string(static_cast<int>(page)));
            (void)shoot(Scene::home, idle, size, [page](model::TovlinModel& m) { m.navigation().showPage(page); });
            ASSERT_TRUE(loaded.window);
            QQuickItem* mark = shown("previewMark");
            QQuickItem* bar = shown("topBar");
            ASSERT_TRUE(mark && bar);
            const QRectF markRect = mark->mapRectToScene(QRectF(0, 0, mark->width(), mark->height()));
            const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
                for (QQuickItem* child : item->childItems()) {
                    if (!child->isVisible() || child->opacity() <= 0) continue;
                    if (child->childItems().isEmpty() && child->width() > 0 && child->height() > 0) {
                        const QRectF r = child->mapRectToScene(QRectF(0, 0, child->width(), child->height()));
                        EXPECT_FALSE(r.intersects(markRect))
                            << child->metaObject()->className() << " " << child->objectName().toStdString() << " at "
                            << r.x() << "+" << r.width() << " under the mark at " << markRect.x();
                    }
                    walk(child);
                }
            };
            walk(bar);
            TearDown();
        }
    }
}

// The client running before the player is known: the home step's connected note.
TEST_F(FrameScenes, TheHomeStepsConnectedNote) {
    // The profile read is done before it is taken away, so nothing brings it back.
    const auto idle = [](const model::TovlinModel& m) {
        return m.connection().running() && m.gameflow().phase() == QStringLiteral("None") &&
               m.gameflow().profile().has_value();
    };
    const QImage picture = shoot(Scene::home, idle, laptop, [](model::TovlinModel& m) {
        model::test::profileOf(m).set(std::nullopt);
    });
    ASSERT_TRUE(loaded.window);
    EXPECT_TRUE(shown("connectedNote"));
    EXPECT_FALSE(shown("homeBand"));
    check(QStringLiteral("frame-home-connected"), picture, laptop);
}

// A mode without recommendations: Champions shows only the notice.
TEST_F(FrameScenes, AnUnsupportedModeLeavesChampionsOnlyItsNotice) {
    const QImage picture = shoot(Scene::draft, inChampSelect, laptop, [](model::TovlinModel& m) {
        m.champSelect().stagePreview([](model::Match& match) { match.unsupported.set(true); });
        m.navigation().showPage(view::Page::champions);
    });
    ASSERT_TRUE(loaded.window);
    QQuickItem* area = shown("pageArea");
    ASSERT_TRUE(area);
    EXPECT_TRUE(area->property("noticeOnly").toBool());
    EXPECT_FALSE(shown("page.champions")) << "no screen under the notice";
    check(QStringLiteral("frame-unsupported-champions"), picture, laptop);
}

// A Swiftplay lobby after a long day while a challenge runs: the player card's challenge line,
// the break line and "Hide for today".
TEST_F(FrameScenes, TheSwiftplayLobbysChallengeLine) {
    const auto inLobby = [](const model::TovlinModel& m) {
        return m.gameflow().phase() == QStringLiteral("Lobby") && m.gameflow().profile().has_value();
    };
    // The newest game long enough that today's play passes three hours.
    useFixtures({{QStringLiteral("lcu-profile.json"), QStringLiteral("\"gameDuration\": 1812,"),
                  QStringLiteral("\"gameDuration\": 3500,")}});
    serveCapturedChampions();
    const QImage picture = shoot(Scene::swiftplay, inLobby, laptop, [](model::TovlinModel& m) {
        m.settings().setChallenge(coach::Challenge{records::Rating::Area::laning, 60, 0, std::nullopt});
    });
    ASSERT_TRUE(loaded.window);
    QQuickItem* line = shown("challenge");
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->property("text").toString().startsWith(QStringLiteral("Challenge · Laning · 0/5 games"))) << line->property("text").toString().toStdString();
    EXPECT_TRUE(shown("hideBreaks")) << "the break line and its Hide for today";
    check(QStringLiteral("frame-swiftplay-challenge-breaks"), picture, laptop);
}

// A lobby whose pick list holds champions that moved five places or more since the last patch:
// the rank-change marks of the pick list (up) and of the meta list (down).
TEST_F(FrameScenes, ThePickListsRankChangeMarks) {
    // Miss Fortune up from 7th to 1st, Kai'Sa down from 1st to 6th.
    useFixtures({{QStringLiteral("lane-meta.txt"),
                  QStringLiteral("Adc(\"Miss Fortune\",false,160220,82110,1,0.51,0.12,0.9,0.03,2.4,1,1,1,2)"),
                  QStringLiteral("Adc(\"Miss Fortune\",false,160220,82110,1,0.51,0.12,0.9,0.03,2.4,1,1,1,7)")},
                 {QStringLiteral("lane-meta.txt"),
                  QStringLiteral("Adc(\"Kai'Sa\",false,210110,105050,2,0.5,0.16,0.97,0.05,2.4,2,6,6,7)"),
                  QStringLiteral("Adc(\"Kai'Sa\",false,210110,105050,2,0.5,0.16,0.97,0.05,2.4,2,6,6,1)")}});
    serveCapturedChampions();

    const auto inLobby = [](const model::TovlinModel& m) { return m.gameflow().phase() == QStringLiteral("Lobby"); };
    const QImage picture = shoot(Scene::lobbyFull, inLobby, QSize(1600, 900));
    ASSERT_TRUE(loaded.window);
    std::vector<QString> marks;
    const std::function<void(QQuickItem*)> find = [&](QQuickItem* under) {
        for (QQuickItem* child : under->childItems()) {
            if (child->objectName() == QLatin1String("rankMoved") && child->isVisible())
                marks.push_back(child->property("text").toString());
            find(child);
        }
    };
    find(loaded.window->contentItem());
    EXPECT_FALSE(marks.empty()) << "a rank-change mark on the pick list";
    check(QStringLiteral("frame-rank-change"), picture, QSize(1600, 900));
}

}  // namespace
}  // namespace tovlin::app

namespace tovlin::app {
namespace {

// The lobby widened from 2300×1000 to 2560×1440, where the plan's build card comes in beside
// the pick lists: it settles without a layout warning (the screens tests fail on one), in
// English and in Hungarian with reduced motion, and the card's build area fills the card.
TEST_F(FrameScenes, TheLobbyWidenedToThePlanCardSettles) {
    struct Case {
        Lang lang;
        bool reduced;
    };
    for (const Case& c : {Case{Lang::en, false}, Case{Lang::hu, true}}) {
        SCOPED_TRACE(c.lang == Lang::hu ? "hu, reduced motion" : "en");
        if (c.reduced) qputenv("TOVLIN_REDUCED_MOTION", "1");
        settings::makeSettings(settings::SettingsMode::windowed, dir.file(QStringLiteral("settings")))->setLang(c.lang);
        serveCapturedGameFiles();
        const auto inLobby = [](const model::TovlinModel& m) { return m.gameflow().phase() == QStringLiteral("Lobby"); };
        (void)shoot(Scene::lobbyFull, inLobby, QSize(2300, 1000), withPickBuild());
        ASSERT_TRUE(loaded.window);
        loaded.window->resize(2560, 1440);
        ASSERT_TRUE(QTest::qWaitFor([this] { return loaded.window->contentItem()->width() == 2560; }, 2000));
        (void)still();
        QQuickItem* card = shown("buildPlanCard");
        ASSERT_TRUE(card);
        QQuickItem* area = shownItem(card, QStringLiteral("draftBuildArea"));
        ASSERT_TRUE(area);
        EXPECT_EQ(area->width(), card->width() - 28);
        qunsetenv("TOVLIN_REDUCED_MOTION");
        TearDown();
    }
}

}  // namespace
}  // namespace tovlin::app
