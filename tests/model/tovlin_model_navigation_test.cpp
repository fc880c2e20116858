// What the model forgets when the page, the champion or its role changes; the champions
// page's first opening; the lane of the recent games.
#include "model/champion_page_seam.h"
#include "model/coach_seam.h"
#include "model/gameflow_seam.h"
#include "model/navigation_seam.h"
#include "model/player_lookup.h"
#include "model/recordings.h"
#include "model_rig.h"

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

// Checks which of the model's choices a navigation step clears and which survive it, with a new
// rig in each test. A page change drops typed text, coach words and the backup refusal, while
// champion and role changes clear the choices that depend on them. Seams write values directly
// where a test needs a state or a write that the public calls do not give. The later tests cover
// the lane taken from recent games and how openChampions uses it on the first opening.
TEST(ModelNavigation, PageChangeClearsTheTypedLookupTheCoachWordsAndTheRefusal) {
    test::ModelRig rig;
    TovlinModel& m = rig.model();
    auto fill = [&] {
        m.playerLookup().setTyped(QStringLiteral("Faker#KR1"));
        tovlin::model::test::CoachSeam::said(m.coach()).set(QStringLiteral("ward more"));
        m.recordings().refuseBackup(true);
    };
    fill();
    m.navigation().showPage(view::Page::live);  // the page already shown
    // An empty mutate is a write that leaves the page as it was. Neither this nor showPage with
    // the same page may clear anything.
    tovlin::model::test::NavigationSeam::page(m.navigation()).mutate([](view::Page&) {});
    EXPECT_EQ(m.playerLookup().typed(), QStringLiteral("Faker#KR1"));
    EXPECT_TRUE(m.coach().said().has_value());
    EXPECT_TRUE(m.recordings().backupRefused());

    m.navigation().showPage(view::Page::profile);
    EXPECT_TRUE(m.playerLookup().typed().isEmpty());
    EXPECT_FALSE(m.coach().said().has_value());
    EXPECT_FALSE(m.recordings().backupRefused());
}

TEST(ModelNavigation, ChampionChangeClearsRoleOpponentAndSkins) {
    test::ModelRig rig;
    TovlinModel& m = rig.model();
    m.championPage().chooseRole(QStringLiteral("mid"));
    // Role and opponent are chosen while there is no champion yet, so the later step from none to
    // 103 has something to clear.
    m.championPage().chooseOpponent(238);
    model::test::ChampionPageSeam::skin(m.championPage()).set(3);
    // The two skin values are separate, so both are filled and both are checked after the change.
    model::test::ChampionPageSeam::skinShown(m.championPage()).set(3);
    m.championPage().chooseChampion(103);  // none to a champion counts as a change
    EXPECT_FALSE(m.championPage().role().has_value());
    EXPECT_FALSE(m.championPage().opponent().has_value());
    EXPECT_FALSE(m.championPage().skin().has_value());
    EXPECT_FALSE(m.championPage().skinShown().has_value());

    // The champion change above emptied these, so they are filled again; otherwise the unchanged
    // write below would have nothing to lose.
    m.championPage().chooseRole(QStringLiteral("mid"));
    model::test::ChampionPageSeam::skin(m.championPage()).set(5);
    model::test::ChampionPageSeam::chosen(m.championPage()).mutate([](std::optional<std::int64_t>&) {});  // same champion
    EXPECT_EQ((m.championPage().role()), std::optional<QString>(QStringLiteral("mid")));
    EXPECT_EQ((m.championPage().skin()), std::optional<std::int64_t>(5));
    // Going from a champion back to none is a change too and clears the role.
    model::test::ChampionPageSeam::chosen(m.championPage()).set(std::nullopt);
    EXPECT_FALSE(m.championPage().role().has_value());
}

TEST(ModelNavigation, RoleChangeClearsOnlyTheOpponent) {
    test::ModelRig rig;
    TovlinModel& m = rig.model();
    // The order matters: a champion change clears role and opponent, and a role change clears the
    // opponent, so each is chosen after the one it depends on.
    m.championPage().chooseChampion(103);
    m.championPage().chooseRole(QStringLiteral("mid"));
    m.championPage().chooseOpponent(238);
    model::test::ChampionPageSeam::skin(m.championPage()).set(5);
    m.championPage().chooseRole(QStringLiteral("top"));
    EXPECT_FALSE(m.championPage().opponent().has_value());
    EXPECT_EQ((m.championPage().skin()), std::optional<std::int64_t>(5));
    EXPECT_EQ((m.championPage().chosen()), std::optional<std::int64_t>(103));
}

// Sets only the two fields that the lane choice is tested on; the others keep their defaults.
client::RecentGame recent(const char* position, bool offPool = false) {
    client::RecentGame g;
    g.position = QString::fromLatin1(position);
    g.offPool = offPool;
    return g;
}

// The expected lane is that of the first game that has one, is not off-pool and is not excluded.
// From all, mid (off-pool), support, adc that is support; with support excluded, the list all,
// support, adc gives adc. When no game fits, the answer is top, or jungle if top is the excluded
// lane.
TEST(ModelNavigation, RecentPositionSkipsLanelessAndOffPoolGames) {
    test::ModelRig rig;
    TovlinModel& m = rig.model();
    const struct {
        const char* name;
        // Missing and empty differ here: nullopt means there is no profile, an empty vector a
        // profile without games. Both end at the fallback lane.
        std::optional<std::vector<client::RecentGame>> recent;  // none: no profile
        std::optional<QString> excluding;
        QString lane;
    } cases[] = {
        {"no profile", std::nullopt, std::nullopt, QStringLiteral("top")},
        {"no profile, top excluded", std::nullopt, QStringLiteral("top"), QStringLiteral("jungle")},
        {"no profile, mid excluded", std::nullopt, QStringLiteral("mid"), QStringLiteral("top")},
        {"first pool game with a lane",
         std::vector{recent("all"), recent("mid", true), recent("support"), recent("adc")}, std::nullopt,
         QStringLiteral("support")},
        {"its lane excluded", std::vector{recent("all"), recent("support"), recent("adc")}, QStringLiteral("support"),
         QStringLiteral("adc")},
        {"only laneless and off-pool games", std::vector{recent("all"), recent("mid", true)}, std::nullopt,
         QStringLiteral("top")},
        {"no games, top excluded", std::vector<client::RecentGame>{}, QStringLiteral("top"), QStringLiteral("jungle")},
    };
    // One model serves all cases, so each pass overwrites the profile, with none where the case
    // has none. Otherwise the games of the case before would decide the lane.
    for (const auto& c : cases) {
        if (c.recent) {
            client::Profile p;
            p.recent = *c.recent;
            test::profileOf(m).set(p);
        } else {
            test::profileOf(m).set(std::nullopt);
        }
        EXPECT_EQ(m.navigation().recentPosition(c.excluding), c.lane) << c.name;
    }
}

TEST(ModelNavigation, OpenChampionsSetsTheTableAndTheLaneOnlyTheFirstTime) {
    test::ModelRig rig;
    TovlinModel& m = rig.model();
    client::Profile p;
    // The first game has no lane, so the opening must look past it and settle on jungle.
    p.recent = {recent("all"), recent("jungle")};
    test::profileOf(m).set(p);
    // Typed text shows that openChampions also clears what a page change clears.
    m.playerLookup().setTyped(QStringLiteral("typed"));
    m.navigation().openChampions();
    EXPECT_EQ(m.navigation().page(), view::Page::champions);
    EXPECT_TRUE(m.playerLookup().typed().isEmpty());
    EXPECT_TRUE(m.championPage().browse().table);
    EXPECT_EQ(m.championPage().browse().position, std::optional<QString>(QStringLiteral("jungle")));

    // The player's own form and lane survive the next opening.
    ChampionBrowse chosen = (m.championPage().browse());
    // Form and lane both differ from what the first opening set, so a second round of defaults
    // would show in the comparison below.
    chosen.table = false;
    chosen.grid = true;
    chosen.position = QStringLiteral("adc");
    model::test::ChampionPageSeam::browse(m.championPage()).set(chosen);
    // Leaves the champions page first, so that the next call really opens it again.
    m.navigation().showPage(view::Page::live);
    m.navigation().openChampions();
    EXPECT_EQ(m.navigation().page(), view::Page::champions);
    EXPECT_EQ((m.championPage().browse()), chosen);
}

// The two defaults are independent: a lane already chosen is kept, while the table form is still
// switched on.
TEST(ModelNavigation, FirstOpeningKeepsALaneAlreadyChosen) {
    test::ModelRig rig;
    TovlinModel& m = rig.model();
    ChampionBrowse browse;
    browse.position = QStringLiteral("support");
    model::test::ChampionPageSeam::browse(m.championPage()).set(browse);
    m.navigation().openChampions();
    EXPECT_EQ(m.championPage().browse().position, std::optional<QString>(QStringLiteral("support")));
    EXPECT_TRUE(m.championPage().browse().table);
}

}  // namespace
}  // namespace tovlin::model
