/*
 * Checks what chosenBuildPage makes of a build, its display form and a champion detail. A shared
 * fixture holds the model and one mid build; the tests move the model into or out of champion
 * select and then read the returned page. Apply is the part that depends on that state: the phase,
 * the pick's loaded build and the champion must all agree before it appears. The last test puts
 * the same build into the champion page's state and expects championPageView to give an equal
 * page.
 */
#include "shell/builders/chosen_build_page.h"

#include "champions_test_model.h"
#include "model/build_display.h"
#include "model/gameflow_seam.h"
#include "model/phase_groups.h"
#include "shell/builders/champion_page_view.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::shell {
namespace {

using Seam = model::test::ChampionPageSeam;

league::Counter counter(std::int64_t id, const char* name, std::int64_t games, std::int64_t wins) {
    return {id, QString::fromLatin1(name), games, wins, 0.0};
}

// The name stays Ahri whatever the id, so a detail made for Zed differs from Ahri's in its id
// alone, which is what the apply check has to notice.
gamedata::ChampionDetail detailOf(std::int64_t id) {
    gamedata::ChampionDetail d;
    d.id = static_cast<int>(id);
    d.name = QStringLiteral("Ahri");
    return d;
}

class ChosenBuildPage : public ::testing::Test {
protected:
    ChosenBuildPage() {
        build.position = QStringLiteral("mid");
        build.games = 5000;
        // Fifteen entries: five Q, five W, three E and two R. The page is expected to show 18
        // levels, so that count can't be taken from this list's length.
        for (const char* skill : {"Q", "W", "E", "Q", "Q", "R", "Q", "W", "Q", "W", "R", "W", "W", "E", "E"})
            build.skillOrder.push_back(QString::fromLatin1(skill));
        // 900 wins in 2000 games is 45%; Newcomer has no games, so its rate must come out as 0.0%
        // without dividing by zero.
        build.counters = {counter(test::zed, "Zed", 2000, 900), counter(999, "Newcomer", 0, 0)};
        display.champion = QStringLiteral("Ahri");
        display.position = QStringLiteral("Mid");
        display.skillMax = {QStringLiteral("Q"), QStringLiteral("W"), QStringLiteral("E")};
    }
    // Champion select with Ahri picked and `pickBuild` loaded for the pick.
    void champSelect(const std::optional<league::Build>& pickBuild) {
        model::test::phaseOf(m.model()).set(model::phases::champSelect);
        m.match().pick.set(client::MyPick{test::ahri, QStringLiteral("mid"), 4, 14, false});
        m.match().build.set(pickBuild);
    }

    test::ChampionsModel m;
    league::Build build;
    model::BuildDisplay display;
};

TEST_F(ChosenBuildPage, CardDetailsAndMatchupListsWithoutThePicksExtras) {
    const gamedata::ChampionDetail ahri = detailOf(test::ahri);
    const view::BuildPage page = chosenBuildPage(m.model(), build, display, &ahri);
    ASSERT_TRUE(page.build);
    EXPECT_EQ(page.build->champion, "Ahri");
    EXPECT_EQ(page.build->caption, std::vector<std::string>{"Mid"}) << "the lane label only";
    EXPECT_FALSE(page.build->standIn);
    EXPECT_TRUE(page.build->art.empty());
    EXPECT_EQ(page.build->levels.size(), 18u) << "the full skill order under a skill max";
    EXPECT_TRUE(page.numbers.contains("runes"));

    ASSERT_TRUE(page.hard);
    ASSERT_EQ(page.hard->rows.size(), 2u);
    EXPECT_EQ(page.hard->rows[1].champion.name, "Newcomer") << "OP.GG's name for a champion the data lacks";
    EXPECT_FALSE(page.hard->rows[1].champion.icon);
    EXPECT_EQ(page.hard->rows[1].rate, "0.0%");
    EXPECT_EQ(page.hard->rows[1].tone, "muted");
    EXPECT_FALSE(page.easy) << "no easy matchups, no section";

    EXPECT_FALSE(page.apply);
    EXPECT_TRUE(page.source.empty() && page.choicesTitle.empty() && page.choices.empty() && !page.header &&
                !page.pending && !page.loading);
}

TEST_F(ChosenBuildPage, ApplyOnlyForThePicksOwnBuildInChampSelect) {
    // Differs from the shown build by one game, 4999 against 5000, so matching champion and lane
    // isn't enough to offer apply.
    league::Build other = build;
    other.games = 4999;
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::int64_t champion;
        bool apply;
    };
    const std::vector<Case> cases{
        {"the pick's build in champion select", [&] { champSelect(build); }, test::ahri, true},
        {"another build of the pick", [&] { champSelect(other); }, test::ahri, false},
        {"another champion's page", [&] { champSelect(build); }, test::zed, false},
        {"after champion select",
         [&] {
             champSelect(build);
             model::test::phaseOf(m.model()).set(model::phases::inProgress);
         },
         test::ahri, false},
    };
    for (const Case& c : cases) {
        // The cases share one model, so an arrange step has to set phase, pick and build itself
        // rather than rely on the one before.
        c.arrange();
        const gamedata::ChampionDetail detail = detailOf(c.champion);
        EXPECT_EQ(chosenBuildPage(m.model(), build, display, &detail).apply.has_value(), c.apply) << c.name;
    }
    // The last case left the game in progress; going back to champion select leaves the null
    // detail as the sole reason for no apply.
    champSelect(build);
    EXPECT_FALSE(chosenBuildPage(m.model(), build, display, nullptr).apply) << "no detail handed in";
}

TEST_F(ChosenBuildPage, TheBuildTabShowsItWithApplyForThePick) {
    champSelect(build);
    gamedata::ChampionDetail ahri = detailOf(test::ahri);
    model::ChampionPageData data;
    data.id = test::ahri;
    data.detail = ahri;
    Seam::loaded(m.page()).set(data);
    Seam::chosen(m.page()).set(test::ahri);
    Seam::tab(m.page()).set(model::championTabs::build);
    Seam::built(m.page()).set(model::ChampionPage::KeyedBuild{QStringLiteral("103@mid@en"), std::pair{build, display}});

    const view::ChampionPage page = championPageView(m.model(), ahri, data);
    ASSERT_TRUE(page.build);
    EXPECT_EQ(*page.build, chosenBuildPage(m.model(), build, display, &ahri));
    // Equality alone would also hold if both pages lacked these parts, so their presence is
    // checked separately.
    EXPECT_TRUE(page.build->apply);
    EXPECT_TRUE(page.build->hard);
}

}  // namespace
}  // namespace tovlin::shell
