// The Champions page opened during champion select on the player's pick: its build is the
// pick's, so the hero shows the apply card above the columns.
#include "build_scenes.h"
#include "shown_items.h"

#include "client/champ_select_snapshot.h"
#include "model/gameflow.h"
#include "model/champion_page.h"
#include "model/navigation.h"
#include "shell/builders/snapshot_assembly.h"
#include "shell/protocol/page_duties.h"

#include "support/coro_test.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace tovlin::app {
namespace {

using preview::Scene;

class HeroApply : public BuildScenes {
protected:
    QQuickItem* shown(const QString& name) { return shownItem(Scenes::loaded.window->contentItem(), name); }
    // The build scene's pick in `lang`, the Champions page in its list view on that pick on `tab`.
    std::optional<client::MyPick> openThePicksPage(Lang lang, const QString& tab) {
        const QSize size(1366, 768);
        (void)shoot(Scene::build, [](const model::TovlinModel& m) {
            return m.gameflow().phase() == QStringLiteral("ChampSelect") && m.current().session->has_value();
        }, size, loaded([lang](model::Match&, model::TovlinModel& m) { m.settings().setLang(lang); }));
        if (!Scenes::loaded.window) return std::nullopt;
        const std::optional<client::MyPick> pick = run.services.model->current().pick.get();
        if (!pick) return std::nullopt;
        EXPECT_EQ(host->command(QStringLiteral("navigate"), {{QStringLiteral("page"), QStringLiteral("champions")}}), QString());
        EXPECT_EQ(host->command(QStringLiteral("browse"), {{QStringLiteral("key"), QStringLiteral("view")}, {QStringLiteral("value"), QStringLiteral("list")}}), QString());
        EXPECT_EQ(host->command(QStringLiteral("champion"), {{QStringLiteral("champion"), qint64{pick->championId}}}), QString());
        EXPECT_EQ(host->command(QStringLiteral("championTab"), {{QStringLiteral("value"), tab}}), QString());
        return pick;
    }
    // The card holds its bar: the tick row and Apply inside the card's padding, above the columns.
    void expectTheBarInsideTheCard() {
        QQuickItem* card = shown(QStringLiteral("heroApply"));
        QQuickItem* bar = card ? shownItem(card, QStringLiteral("applyBar")) : nullptr;
        ASSERT_TRUE(bar);
        EXPECT_GT(bar->width(), card->width() / 2);
        EXPECT_GT(bar->height(), 20);
        const QRectF inCard = bar->mapRectToItem(card, QRectF(0, 0, bar->width(), bar->height()));
        EXPECT_GE(inCard.top(), 15.5);
        EXPECT_LE(inCard.bottom(), card->height() - 15.5);
        EXPECT_LE(inCard.right(), card->width() - 15.5);
    }
};

// The build scene's pick (Ahri, mid), its build loaded; the Champions page in its list view on
// that champion's build tab.
TEST_F(HeroApply, ThePicksBuildOnTheChampionsPageOffersItsApplyCard) {
    const QSize size(1366, 768);
    const std::optional<client::MyPick> pick = openThePicksPage(Lang::en, QStringLiteral("build"));
    ASSERT_TRUE(pick.has_value());
    ASSERT_TRUE(fedUntil([&] { return shown(QStringLiteral("heroApply")) != nullptr; }, 15000, std::chrono::milliseconds(5)))
        << "the apply card on the pick's page";
    // The hero is the pick's champion.
    EXPECT_EQ(run.services.model->championPage().shownChampion(), std::optional<std::int64_t>(pick->championId));
    const QImage picture = still();
    expectTheBarInsideTheCard();
    check(QStringLiteral("champions-hero-apply"), picture, size);
}

// The hero first shown on its abilities tab, then the build tab chosen: the card made while its
// tab was hidden holds its bar as well.
TEST_F(HeroApply, TheApplyCardHoldsItsBarWhenItsTabIsChosenAfterAnother) {
    const std::optional<client::MyPick> pick = openThePicksPage(Lang::hu, QStringLiteral("abilities"));
    ASSERT_TRUE(pick.has_value());
    ASSERT_TRUE(fedUntil([&] {
        return run.services.model->championPage().shownChampion() == std::optional<std::int64_t>(pick->championId);
    }, 15000, std::chrono::milliseconds(5))) << "the pick's page open";
    (void)still();
    EXPECT_EQ(shown(QStringLiteral("heroApply")), nullptr) << "the build tab hidden";
    EXPECT_EQ(host->command(QStringLiteral("championTab"), {{QStringLiteral("value"), QStringLiteral("build")}}), QString());
    ASSERT_TRUE(fedUntil([&] { return shown(QStringLiteral("heroApply")) != nullptr; }, 15000, std::chrono::milliseconds(5)))
        << "the apply card on the build tab";
    (void)still();
    expectTheBarInsideTheCard();
}

}  // namespace
}  // namespace tovlin::app
