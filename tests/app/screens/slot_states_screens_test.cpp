// The Swiftplay slots' own states, reached as a player reaches them: a slot the lobby left
// without a champion, a slot whose build the OP.GG stand-in still holds, and one whose build it
// refuses. Each state is pictured.
#include "build_scenes.h"
#include "scene_shots.h"
#include "shown_items.h"

#include "model/gameflow.h"
#include "model/match.h"
#include "model/pick_build.h"
#include "model/tovlin_model.h"

#include "shell/builders/snapshot_assembly.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <functional>

namespace tovlin::app {
namespace {

using preview::Scene;

const QSize laptop(1366, 768);

class SlotStates : public BuildScenes {
protected:
    QString texts() { return shownTexts(Scenes::loaded.window->contentItem()); }

    // The swiftplay scene once the lobby is there, in `lang`, `arrange`d.
    QImage lobby(Lang lang, const std::function<void(model::TovlinModel&)>& arrange) {
        return shoot(Scene::swiftplay, [](const model::TovlinModel& m) { return m.gameflow().phase() == QLatin1String("Lobby"); },
                     laptop, [lang, arrange](model::TovlinModel& m) {
                         m.settings().setLang(lang);
                         if (arrange) arrange(m);
                     });
    }

    void emptySlot(Lang lang);
    void refusedSlots(Lang lang);

    bool applyEnabled() {
        QQuickItem* button = shownItem(Scenes::loaded.window->contentItem(), QStringLiteral("applySwiftplay"));
        EXPECT_TRUE(button) << "the Apply button shows";
        return button && button->isEnabled();
    }
};

// The lobby's second slot has no champion yet: its status line, the first slot's build beside it.
void SlotStates::emptySlot(Lang lang) {
    const QString folder = copiedFixtures();
    ASSERT_FALSE(folder.isEmpty());
    ASSERT_TRUE(replaceInFile(folder, QStringLiteral("lcu-lobby-swiftplay.json"), QStringLiteral("\"championId\": 99"),
                              QStringLiteral("\"championId\": 0")));

    {
        const QImage picture =
            shoot(Scene::swiftplay, [](const model::TovlinModel& m) { return m.gameflow().phase() == QLatin1String("Lobby"); },
                  laptop, [this, lang](model::TovlinModel& m) {
                      ASSERT_TRUE(waitFor([&] { return m.pickBuild().swiftplayApplyReady(); })) << "the first slot's build";
                      m.settings().setLang(lang);
                      ASSERT_TRUE(waitFor([&] { return m.pickBuild().swiftplayApplyReady(); }))
                          << "the first slot's build in the language chosen";
                  });
        ASSERT_TRUE(Scenes::loaded.window);
        const model::Match& match = run.services.model->current();
        ASSERT_EQ(match.slots->size(), 2U);
        EXPECT_EQ(match.slots->at(1).championId, 0);
        EXPECT_EQ(match.slotBuilds->size(), 1U) << "no build is asked for the empty slot";
        EXPECT_TRUE(texts().contains(L10n::text(L10n::Key::slotNoChampion, lang)));
        EXPECT_FALSE(texts().contains(L10n::text(L10n::Key::fetching, lang)));
        check(QStringLiteral("swiftplay-slot-empty") + (lang == Lang::hu ? QStringLiteral("-hu") : QString()), picture,
              laptop);
    }
}

// While the stand-in holds the analyses both slots say they are loading and Apply waits; once it
// answers, the builds replace the status lines.
TEST_F(SlotStates, TheSlotsLoadWhileTheServiceHoldsItsAnswer) {
    analyses->wait.hold();
    const QImage picture = lobby(Lang::en, [this](model::TovlinModel& m) {
        ASSERT_TRUE(waitFor([&] { return analyses->wait.waiting() >= 2; }))
            << "both slots ask for their builds: " << analyses->wait.waiting();
        EXPECT_FALSE(m.pickBuild().swiftplayApplyReady());
    });
    ASSERT_TRUE(Scenes::loaded.window);
    const QString loading = L10n::text(L10n::Key::fetching, Lang::en);
    EXPECT_EQ(texts().count(loading), 2) << texts().toStdString();
    EXPECT_FALSE(applyEnabled()) << "nothing to apply yet";
    check(QStringLiteral("swiftplay-slots-loading"), picture, laptop);

    analyses->wait.release();
    model::TovlinModel& m = *run.services.model;
    ASSERT_TRUE(waitFor([&] { return m.current().slotBuilds->size() == 2; }));
    host->apply(shell::viewState(m));
    ASSERT_TRUE(waitFor([&] { return !texts().contains(loading); })) << texts().toStdString();
    EXPECT_TRUE(applyEnabled());
}

// The stand-in refuses the analyses: each slot keeps its failure line while the model retries,
// and Apply stays off with nothing loaded.
void SlotStates::refusedSlots(Lang lang) {
    analyses->refused.store(true);
    {
        const QImage picture = lobby(lang, [this](model::TovlinModel& m) {
            ASSERT_TRUE(waitFor([&] { return m.current().slotFailed->size() == 2; }))
                << "both loads fail: " << m.current().slotFailed->size();
            EXPECT_FALSE(m.pickBuild().swiftplayApplyReady());
        });
        ASSERT_TRUE(Scenes::loaded.window);
        const QString failed = L10n::text(L10n::Key::noData, lang);
        EXPECT_EQ(texts().count(failed), 2) << texts().toStdString();
        EXPECT_FALSE(texts().contains(L10n::text(L10n::Key::fetching, lang)));
        EXPECT_FALSE(applyEnabled());
        check(QStringLiteral("swiftplay-slots-failed") + (lang == Lang::hu ? QStringLiteral("-hu") : QString()), picture,
              laptop);
    }
}

TEST_F(SlotStates, ASlotWithoutAChampion) { emptySlot(Lang::en); }
TEST_F(SlotStates, ASlotWithoutAChampionInHungarian) { emptySlot(Lang::hu); }
TEST_F(SlotStates, TheSlotsFailWhenTheServiceRefuses) { refusedSlots(Lang::en); }
TEST_F(SlotStates, TheSlotsFailWhenTheServiceRefusesInHungarian) { refusedSlots(Lang::hu); }

}  // namespace
}  // namespace tovlin::app
