// The champion a page names comes from its own source: a game begun without champion select
// has no pick until the game's data name one, and the champions page takes the pick only while
// its champion select runs.
#include "model_rig.h"

#include "model/champ_select_seam.h"
#include "model/champion_page.h"
#include "model/champion_page_seam.h"
#include "model/gameflow_seam.h"
#include "model/phase_groups.h"

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

client::MyPick pickOf(std::int64_t championId, const char* lane) {
    client::MyPick pick;
    pick.championId = championId;
    pick.position = QString::fromLatin1(lane);
    pick.locked = true;
    return pick;
}

TEST(StalePick, AGameNotReachedThroughChampionSelectStartsWithoutAPick) {
    struct Case {
        const char* from;
        const char* to;
        bool kept;
    };
    const Case cases[] = {
        {"EndOfGame", "GameStart", false},   // the last game's champion
        {"ReadyCheck", "GameStart", false},  // the lobby plan's champion
        {"Matchmaking", "InProgress", false},
        {"ChampSelect", "GameStart", true},
        {"InProgress", "Reconnect", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        test::ModelRig rig;
        TovlinModel& m = rig.model();
        test::phaseOf(m).set(QString::fromLatin1(c.from));
        test::editMatch(m).pick.set(pickOf(16, "mid"));  // Soraka
        m.phaseChanged(QString::fromLatin1(c.to));
        EXPECT_EQ(m.current().pick.get().has_value(), c.kept);
    }
}

TEST(StalePick, TheChampionsPageTakesThePickOnlyInChampionSelect) {
    struct Case {
        const char* phase;
        bool pickShown;
    };
    const Case cases[] = {{"ChampSelect", true}, {"InProgress", false}, {"EndOfGame", false}, {"Lobby", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        test::ModelRig rig;
        TovlinModel& m = rig.model();
        test::phaseOf(m).set(QString::fromLatin1(c.phase));
        test::editMatch(m).pick.set(pickOf(268, "mid"));  // Azir
        test::ChampionPageSeam::chosen(m.championPage()).set(std::nullopt);
        EXPECT_EQ(m.championPage().shownChampion() == std::optional<std::int64_t>(268), c.pickShown);
    }
}

}  // namespace
}  // namespace tovlin::model
