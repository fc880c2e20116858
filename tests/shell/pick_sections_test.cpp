/*
 * Checks the texts and sections made for the champion the player picked: the header with its
 * statistics and chips, the matchups, the tips, the abilities and the title that stands while a
 * build loads. The tests set the match, phase, mode and profile of a small model and then compare
 * the finished page. Some call pickSections through a fixture helper that hands in the build,
 * while the later ones call buildPage and let it find the pick and build in the model. A derived
 * fixture adds the build step of champion select, where the focus, the player's record and the
 * note appear.
 */
#include "shell/builders/pick_sections.h"

#include "shell/builders/build_step.h"

#include "model/build_display.h"
#include "model/champion_page_seam.h"
#include "model/client_connection_seam.h"
#include "model/gameflow_seam.h"
#include "model/navigation.h"
#include "model/phase_groups.h"
#include "shell/builders/record_line.h"
#include "shell_test_model.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace tovlin::shell {
namespace {

// Only the position and the number of games are filled in. Patch, statistics and counters stay at
// their defaults, so a test adds just the parts whose effect it checks.
league::Build pickSectionsBuild(const char* position) {
    league::Build b;
    b.position = QString::fromLatin1(position);
    b.games = 1500;
    return b;
}

class PickSections : public ::testing::Test {
protected:
    // Starts in a ranked champion select with the client running. Tests that need the lobby or
    // ARAM change the phase or the mode themselves.
    PickSections() {
        model::test::runningOf(m.model()).set(true);
        model::test::phaseOf(m.model()).set(model::phases::champSelect);
        m.match().mode.set(QStringLiteral("ranked"));
    }
    // The build goes into the match as well as into the call, so the model and the argument agree.
    // The page starts empty on each call, and nothing is left over from an earlier one.
    view::BuildPage sections(const client::MyPick& pick, const league::Build& build) {
        m.match().build.set(build);
        view::BuildPage page;
        pickSections(m.model(), page, pick, display, build);
        return page;
    }
    test::ShellModel m;
    model::BuildDisplay display;
};

TEST(PickSectionTexts, TierAndBuildFrom) {
    // Tier 0 has a name of its own; the other tier checked here is written with its number.
    EXPECT_EQ(tierText(0, Lang::en), QStringLiteral("OP"));
    EXPECT_EQ(tierText(3, Lang::en), QStringLiteral("Tier 3"));
    const league::Build mid = pickSectionsBuild("mid");
    // The chip appears only when the pick's lane is known and differs from the build's. A mid
    // build for a mid pick, or for a pick without a lane, needs no explanation.
    EXPECT_EQ(buildFromChip(mid, QStringLiteral("top"), Lang::en), QStringLiteral("Build: Mid"));
    EXPECT_FALSE(buildFromChip(mid, QStringLiteral("mid"), Lang::en));
    EXPECT_FALSE(buildFromChip(mid, std::nullopt, Lang::en));
}

TEST_F(PickSections, HeaderByPosition) {
    league::Build mid = pickSectionsBuild("mid");
    // The expectations below show where the figures go: 2000 games, a win rate of 0.50, tier 2
    // and, in the rank test, place 4.
    mid.positionStats = league::PositionStats{2000, 0.50, 0.05, 0, 2, 4};
    mid.patch = QStringLiteral("16.16.1");
    // A pick of any lane takes the build's position.
    view::BuildPage page = sections(client::MyPick{103, QStringLiteral("all"), 4, 14, false}, mid);
    ASSERT_TRUE(page.header);
    EXPECT_EQ(page.header->position, "Mid");
    // The shown patch has 10 added to the first number and drops the last part: 16.16.1 becomes
    // 26.16.
    EXPECT_EQ(page.header->source, "patch 26.16");
    EXPECT_EQ(page.header->tierText, "Tier 2");
    ASSERT_EQ(page.header->stats.size(), 3u);
    EXPECT_EQ(page.header->stats[0].value, "50%");
    // The win rate's bar runs from 44% to 58%, so 50% fills 0.06 / 0.14, about 0.43 of it. The
    // comparison allows a tiny difference because these fractions are not exact in binary.
    EXPECT_NEAR(*page.header->stats[0].bar, (0.50 - 0.44) / 0.14, 1e-9);
    // The second figure, 0.05, fills a quarter of its bar.
    EXPECT_DOUBLE_EQ(*page.header->stats[1].bar, 0.25);
    EXPECT_EQ(page.header->stats[2].value, "2,000");
    ASSERT_TRUE(page.hard == std::nullopt && page.easy == std::nullopt) << "no counters in the build";

    // A top pick with only a mid build: the chip says so, no statistics, the tier stays.
    page = sections(client::MyPick{103, QStringLiteral("top"), 4, 14, false}, mid);
    EXPECT_EQ(page.header->source, "Build: Mid · patch 26.16");
    EXPECT_TRUE(page.header->stats.empty());
    EXPECT_FALSE(page.header->offRole);
    EXPECT_EQ(page.header->tierText, "Tier 2");

    league::Build top = pickSectionsBuild("top");
    // The build has no statistics for top itself and lists only jungle, with tier 2. That is what
    // makes top a rare pick and jungle the main position named in the line.
    top.positions = {league::Build::Position{QStringLiteral("jungle"), league::PositionStats{900, 0.5, 0.1, 0, 2, 1}}};
    page = sections(client::MyPick{103, QStringLiteral("top"), 4, 14, false}, top);
    EXPECT_EQ(page.header->offRole, "Main position: Jungle (Tier 2). A rare pick in this position.");
    EXPECT_TRUE(page.header->stats.empty());
}

TEST_F(PickSections, AramLeavesTheMatchupsOut) {
    league::Build build = pickSectionsBuild("aram");
    build.counters = {{238, QStringLiteral("Zed"), 1200, 600, 0.5}};
    build.easyMatchups = {{1, QStringLiteral("Annie"), 10, 6, 0.6}};
    // Both the pick and the build say aram here, but the mode is still ranked and the matchups
    // stay. It is the mode that removes them, as the second call shows.
    view::BuildPage page = sections(client::MyPick{103, QStringLiteral("aram"), 4, 14, false}, build);
    EXPECT_TRUE(page.hard && page.easy);
    m.match().mode.set(QStringLiteral("aram"));
    page = sections(client::MyPick{103, QStringLiteral("aram"), 4, 14, false}, build);
    EXPECT_FALSE(page.hard || page.easy || page.matchup);
    // The number in the tips line is the count of tips, two here, and the name before it comes
    // from the display.
    m.match().allyTips.set({QStringLiteral("Group up"), QStringLiteral("Poke first")});
    display.champion = QStringLiteral("Ahri");
    page = sections(client::MyPick{103, QStringLiteral("aram"), 4, 14, false}, build);
    ASSERT_TRUE(page.tips);
    EXPECT_EQ(page.tips->line, "Ahri (2)");
    EXPECT_FALSE(page.damage) << "the small static data know no ratings";
}

TEST_F(PickSections, RankChipCountsTheLaneMeta) {
    league::Build mid = pickSectionsBuild("mid");
    mid.positionStats = league::PositionStats{2000, 0.50, 0.05, 0, 2, 4};
    const client::MyPick pick{103, QStringLiteral("mid"), 4, 14, false};
    // The session's pick has to be set as well as passed in: the caption about the player's list
    // concerns the pick in the match.
    m.match().pick.set(pick);
    // Without the lane's meta table there is no lane size, so no rank.
    EXPECT_EQ(sections(pick, mid).header->rest, "first free on your list");

    // Five default entries are enough, because only the size of the table is used. The place, 4,
    // comes from the build's statistics, which gives #4 / 5.
    std::vector<opgg::MetaChampion> table(5);
    model::test::setLanes(m.model(), {{QStringLiteral("mid"), table}});
    EXPECT_EQ(sections(pick, mid).header->rest, "Rank: #4 / 5 · first free on your list");
    model::test::phaseOf(m.model()).set(model::phases::lobby);
    EXPECT_EQ(sections(pick, mid).header->rest, "Rank: #4 / 5") << "the list caption only in champion select";
    // The lane table is still there, so its size alone does not produce a rank.
    mid.positionStats.reset();
    EXPECT_FALSE(sections(pick, mid).header->rest) << "no statistics, no rank";

    // ARAM: the champion's statistics, ranked among every champion of the static data.
    league::Build aram = pickSectionsBuild("aram");
    // The place comes from the champion's own statistics and the total from the static data, which
    // know two champions here: #1 / 2. The phase is still the lobby, so no list caption follows.
    aram.championStats = league::PositionStats{900, 0.52, 0.1, 0, 1, 1};
    EXPECT_EQ(sections(client::MyPick{103, QStringLiteral("aram"), 4, 14, false}, aram).header->rest, "Rank: #1 / 2");
}

TEST(PickSectionTexts, FocusTitleAndRecordLine) {
    using Area = records::Rating::Area;
    EXPECT_EQ(focusTitle(Area::vision, Lang::en),
              QStringLiteral("Possible focus · Vision: a Control Ward on each back · a ward before Dragon"));
    EXPECT_EQ(focusTitle(Area::fighting, Lang::en), QStringLiteral("Possible focus · Fighting: "));
    test::ShellModel m;
    // 7 wins in 12 games are 58.3%, shown as 58%.
    const records::MatchStats::Champion own{103, 12, 7, 3.1};
    // One win in four games would be 25%, but so small a sample is marked as few games instead of
    // getting a percentage.
    const records::MatchStats::Champion versus{238, 4, 1, 2.0};
    EXPECT_EQ(championRecordLine(m.model(), own, std::nullopt), QStringLiteral("Your record · Ahri: 12 games · 58%"));
    EXPECT_EQ(championRecordLine(m.model(), own, versus),
              QStringLiteral("Your record · Ahri: 12 games · 58% · vs Zed: 4 games · few games"));
    // The opponent's part only extends the player's own record. Without that record there is no
    // line, even though the opponent's games are known.
    EXPECT_FALSE(championRecordLine(m.model(), std::nullopt, versus));
}

// Adds what the build step needs: a pick, a lane opponent, games played, a note and the kept
// focus. The pick and build members get their values before the constructor's body runs, so the
// body can already use the pick.
class PickSectionsAtTheBuildStep : public PickSections {
protected:
    PickSectionsAtTheBuildStep() {
        m.match().pick.set(pick);
        m.match().laneOpponent.set(238);
        m.model().navigation().setManualStep(view::Step::build);
        client::Profile profile;
        // Five games on champion 103, the first three won, give 60%. The sixth is a loss on 238
        // and must not count towards Ahri's record.
        for (int i = 0; i < 6; ++i) {
            client::RecentGame game;
            game.championId = i < 5 ? 103 : 238;
            game.win = i < 3;
            profile.games.push_back(game);
        }
        model::test::profileOf(m.model()).set(profile);
        // The note's key joins the player's champion and the lane opponent, so both have to match
        // for it to show.
        m.settings().setNotes({{QStringLiteral("103-238"), QStringLiteral("Sidestep the ult.")}});
        // The entry for champion 64 must be passed over: the lane opponent is 238, whose 2 wins in
        // 6 games give the 33% expected below.
        model::test::ChampionPageSeam::buildKept(m.model().championPage())
            .set(model::ChampionPage::BuildKept{QStringLiteral("mid"), records::Rating::Area::vision,
                                                {{64, 9, 9, 1.0}, {238, 6, 2, 2.5}}});
    }
    const client::MyPick pick{103, QStringLiteral("mid"), 4, 14, false};
    const league::Build build = pickSectionsBuild("mid");
};

TEST_F(PickSectionsAtTheBuildStep, HeaderKeepsFocusRecordAndNote) {
    view::BuildPage page = sections(pick, build);
    EXPECT_EQ(page.header->focus, "Possible focus · Vision: a Control Ward on each back · a ward before Dragon");
    // The line has a fixed order: the own record, the record against the lane opponent, then the
    // note.
    EXPECT_EQ(page.header->record,
              "Your record · Ahri: 5 games · 60% · vs Zed: 6 games · 33% · Sidestep the ult.");

    // Kept for another lane: neither its focus nor its opponent records count.
    model::test::ChampionPageSeam::buildKept(m.model().championPage())
        .set(model::ChampionPage::BuildKept{QStringLiteral("top"), records::Rating::Area::vision, {{238, 6, 2, 2.5}}});
    // The note stays although the kept data are for top, because it comes from the settings and
    // not from what was kept for the lane.
    page = sections(pick, build);
    EXPECT_FALSE(page.header->focus);
    EXPECT_EQ(page.header->record, "Your record · Ahri: 5 games · 60% · Sidestep the ult.");

    // No games on the champion and no note: no record line at all.
    model::test::profileOf(m.model()).set(client::Profile{});
    m.settings().setNotes({});
    EXPECT_FALSE(sections(pick, build).header->record);
}

TEST_F(PickSectionsAtTheBuildStep, OnlyTheBuildStepOfChampionSelect) {
    // The step is changed while the phase stays the same, then the other way round. Both the build
    // step and champion select are needed, so a step left over from before shows nothing in the
    // lobby.
    m.model().navigation().setManualStep(view::Step::draft);
    view::BuildPage page = sections(pick, build);
    EXPECT_FALSE(page.header->focus || page.header->record);
    m.model().navigation().setManualStep(view::Step::build);
    model::test::phaseOf(m.model()).set(model::phases::lobby);
    page = sections(pick, build);
    EXPECT_FALSE(page.header->focus || page.header->record) << "the lobby plan shows neither";
}

TEST_F(PickSectionsAtTheBuildStep, AbilitiesFromTheBuildDetailOfThePick) {
    // Five abilities go in and four come out, looked up by their letter on the page.
    gamedata::ChampionDetail detail;
    for (const char* key : {"P", "Q", "W", "E", "R"}) {
        gamedata::ChampionDetail::Ability ability;
        ability.key = QString::fromLatin1(key);
        ability.name = QStringLiteral("Ability ") + ability.key;
        detail.abilities.push_back(ability);
    }
    // A reference to the stored value, so each set below replaces the detail that the next page
    // reads.
    auto& loaded = model::test::ChampionPageSeam::buildDetail(m.model().championPage());
    loaded.set(model::ChampionPage::BuildDetail{103, Lang::en, detail});
    view::BuildPage page = sections(pick, build);
    ASSERT_EQ(page.abilities.size(), 4u);
    EXPECT_EQ(page.abilities.at("R").name, "Ability R");

    // The detail carries the champion and language it was loaded for. Both are checked against the
    // pick and the current settings, so a detail left from an earlier pick or language shows
    // nothing.
    loaded.set(model::ChampionPage::BuildDetail{238, Lang::en, detail});
    EXPECT_TRUE(sections(pick, build).abilities.empty()) << "another champion's detail";
    loaded.set(model::ChampionPage::BuildDetail{103, Lang::hu, detail});
    EXPECT_TRUE(sections(pick, build).abilities.empty()) << "a detail in another language";
    loaded.set(model::ChampionPage::BuildDetail{103, Lang::en, std::nullopt});
    EXPECT_TRUE(sections(pick, build).abilities.empty()) << "the read found no detail";
}

// The header's champion comes from the pick: the same name, icon, lane chip, list caption,
// focus and record whether the build loads, failed or is shown; the build adds its source and
// tier, the same chips the shown build's header carries.
TEST_F(PickSectionsAtTheBuildStep, TheHeadersChampionStandsWhateverTheBuildsState) {
    // buildPage takes the pick from the match, so the pick the build belongs to has to be set
    // here; it is not passed in.
    m.match().buildPick = pick;
    league::Build mid = build;
    mid.positionStats = league::PositionStats{2000, 0.50, 0.05, 0, 2, 4};
    mid.patch = QStringLiteral("16.16.1");
    struct Case {
        const char* state;
        std::function<void(model::Match&)> arrange;
        bool shown;
    };
    // Each case sets the build, the message and the loading flag, so it does not depend on what
    // the case before it left. The third has a message and a running load at once, as when a
    // failed build is tried again.
    const std::vector<Case> cases{
        {"loading",
         [](model::Match& match) {
             match.build.set(std::nullopt);
             match.message.set(std::nullopt);
             match.loading.set(true);
         },
         false},
        {"failed",
         [](model::Match& match) {
             match.build.set(std::nullopt);
             match.loading.set(false);
             match.message.set(QStringLiteral("Couldn't load the build."));
         },
         false},
        {"failed, loading again",
         [](model::Match& match) {
             match.build.set(std::nullopt);
             match.loading.set(true);
             match.message.set(QStringLiteral("Couldn't load the build."));
         },
         false},
        {"shown",
         [&mid](model::Match& match) {
             match.loading.set(false);
             match.message.set(std::nullopt);
             match.build.set(mid);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        c.arrange(m.match());
        // The whole page is built again for each state, and the same title is expected from all
        // four.
        const view::BuildPage page = buildPage(m.model());
        ASSERT_TRUE(page.pickTitle);
        const view::PickTitle& title = *page.pickTitle;
        EXPECT_EQ(title.championId, 103);
        EXPECT_EQ(title.champion, "Ahri");
        EXPECT_TRUE(title.icon && !title.icon->empty());
        EXPECT_EQ(title.position, "Mid");
        EXPECT_EQ(title.focus, "Possible focus · Vision: a Control Ward on each back · a ward before Dragon");
        EXPECT_EQ(title.record, "Your record · Ahri: 5 games · 60% · vs Zed: 6 games · 33% · Sidestep the ult.");
        EXPECT_EQ(page.header.has_value(), c.shown) << "the figures come with the shown build only";
        if (c.shown) {
            EXPECT_EQ(title.source, "patch 26.16");
            EXPECT_EQ(title.tierText, "Tier 2");
            // The title and the header repeat the same chips, so they are compared with each other
            // as well as with fixed texts. A change to only one of them fails here.
            EXPECT_EQ(title.position, page.header->position);
            EXPECT_EQ(title.source, page.header->source);
            EXPECT_EQ(title.tier, page.header->tier);
            EXPECT_EQ(title.rest, page.header->rest);
            EXPECT_EQ(title.record, page.header->record);
        } else {
            EXPECT_FALSE(title.source || title.tier || title.tierText) << "no build, no source or tier";
            // Without a build there are no statistics and so no rank, which leaves the list
            // caption alone in this chip.
            EXPECT_EQ(title.rest, "first free on your list");
        }
    }
}

// The header names the build's pick before the session's, leaves the focus and record out of
// the lobby plan, and is absent without a pick; an unknown champion is named by its id.
TEST_F(PickSectionsAtTheBuildStep, TheHeadersChampionIsTheBuildsPick) {
    m.match().loading.set(true);
    // Differs from the session's pick, Ahri in mid, in both champion and lane, so the title shows
    // which of the two was used.
    m.match().buildPick = client::MyPick{238, QStringLiteral("top"), 4, 14, false};
    std::optional<view::PickTitle> title = buildPage(m.model()).pickTitle;
    ASSERT_TRUE(title);
    EXPECT_EQ(title->champion, "Zed");
    EXPECT_EQ(title->position, "Top");

    // The id is not in the static data, so the title falls back to the number. A build's position
    // could have replaced the lane "all", as in the header test, but none is loaded.
    m.match().buildPick = client::MyPick{9999, QStringLiteral("all"), 4, 14, false};
    title = buildPage(m.model()).pickTitle;
    ASSERT_TRUE(title);
    EXPECT_EQ(title->champion, "#9999");
    EXPECT_FALSE(title->position) << "any lane and no build: no lane to name";

    // Without the build's pick the title falls back to the session's. Clearing that one too, at
    // the end, leaves no title.
    m.match().buildPick.reset();
    model::test::phaseOf(m.model()).set(model::phases::lobby);
    title = buildPage(m.model()).pickTitle;
    ASSERT_TRUE(title);
    EXPECT_EQ(title->champion, "Ahri");
    EXPECT_FALSE(title->focus || title->record) << "outside champion select";

    m.match().pick.set(std::nullopt);
    EXPECT_FALSE(buildPage(m.model()).pickTitle);
}

}  // namespace
}  // namespace tovlin::shell
