// The pick build on its own, over the shared services bundle and a read interface of plain
// fields: the end of the prefetch, the champion's main lane, the lobby's viewed champion, the
// live game's champion taken as the pick and the declined overwrite of a full rune page.
#include "model/pick_build_alone.h"
#include "model/pick_build_seam.h"

#include "settings/app_settings.h"
#include "support/coro_test.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <chrono>

namespace tovlin::model::test {
namespace {

using namespace std::chrono_literals;

// Copies the base before adding champion 103, because the shared data is const and may not be
// edited in place.
std::shared_ptr<const gamedata::GameData> pickBuildWithAhri(const gamedata::GameData& base) {
    auto data = std::make_shared<gamedata::GameData>(base);
    data->champions[103] = gamedata::GameData::Champion{QStringLiteral("Ahri"), QStringLiteral("Ahri"),
                                                         QStringLiteral("Ahri"), {}, {}};
    return data;
}

// Only the name and the pick rate are filled in, which is all the main lane test sets apart from
// the lane itself.
opgg::MetaChampion pickBuildMetaRow(const char* name, double pickRate) {
    opgg::MetaChampion row;
    row.name = QString::fromLatin1(name);
    row.pickRate = pickRate;
    return row;
}

// Both ways of ending must clear the key and cancel the task. They differ in the slot:
// stopPrefetch() leaves it empty, while clientGone() keeps the cancelled task there.
TEST(PickBuildAlone, ThePrefetchEndsWithItsKey) {
    struct Case {
        const char* what;
        void (PickBuild::*end)();
        bool keptInSlot;  // the next prefetch waits for the cancelled one
    };
    const Case cases[] = {
        {"the prefetch stops", &PickBuild::stopPrefetch, false},
        {"the client went", &PickBuild::clientGone, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PickBuildAlone alone;
        bool ended = false;
        PickBuildSeam::prefetchKey(alone.feature) = QStringLiteral("ranked Ahri@mid");
        // The seam puts a task and its key in place by hand, since the test has no real prefetch
        // to start.
        PickBuildSeam::prefetchTask(alone.feature)
            .replace(TaskHandle::start(QStringLiteral("prefetch"), &alone.feature, [&](TaskContext context) -> QCoro::Task<> {
                // The sleep is an hour long, so the body gets past it within the test only when
                // its token is cancelled. That makes the flag below proof that the cancel arrived.
                const bool slept = co_await sleepFor(1h, context.token(), alone.clock);
                (void)slept;
                ended = true;
            }));
        (alone.feature.*c.end)();
        // The key is gone as soon as the call returns, without waiting for the task to finish.
        EXPECT_FALSE(PickBuildSeam::prefetchKey(alone.feature).has_value());
        // Cancelling only asks the task to end, so the test waits until its body has run out. The
        // body writes to a local of this loop, which has to live until then.
        ASSERT_TRUE(tovlin::test::spinUntil([&] { return ended; }));
        EXPECT_EQ(!PickBuildSeam::prefetchTask(alone.feature).task().isEmpty(), c.keptInSlot);
    }
}

// Compares one champion's rate across lanes: Ahri has 0.08 on mid and 0.12 on support, so support
// wins. The higher rates of Lux and Garen belong to other champions and don't count. With nothing
// to compare, the answer is mid.
TEST(PickBuildAlone, TheMainLaneIsTheLanePickedMost) {
    PickBuildAlone alone;
    alone.giveData(pickBuildWithAhri(*alone.reads.data));
    alone.reads.tables = {{QStringLiteral("mid"), {pickBuildMetaRow("Ahri", 0.08)}},
                          {QStringLiteral("support"), {pickBuildMetaRow("Lux", 0.2), pickBuildMetaRow("Ahri", 0.12)}},
                          {QStringLiteral("top"), {pickBuildMetaRow("Garen", 0.3)}}};
    EXPECT_EQ(alone.feature.mainLane(103), QStringLiteral("support"));
    EXPECT_EQ(alone.feature.mainLane(266), QStringLiteral("mid")) << "a champion the data does not know";
    alone.reads.tables.clear();
    EXPECT_EQ(alone.feature.mainLane(103), QStringLiteral("mid")) << "no meta";
}

TEST(PickBuildAlone, TheViewedChampionCountsOnlyOnItsLanesPickList) {
    PickBuildAlone alone;
    alone.settings->setPickLists({{QStringLiteral("mid"), {103, 7}}});
    // Without a shown plan and a client nothing loads: only the viewed champion is kept.
    alone.feature.viewLobbyChampion(103, QStringLiteral("mid"));
    const std::optional<Match::Viewed> viewed = alone.match().viewed.get();
    ASSERT_TRUE(viewed.has_value());
    EXPECT_EQ(*viewed, (Match::Viewed{103, QStringLiteral("mid")}));
    // No key means that no build load was recorded for the viewed champion.
    EXPECT_FALSE(alone.match().loadedKey.has_value());
    EXPECT_EQ(alone.feature.viewedOnPickList(viewed), viewed);
    // Lane and champion have to match together: 103 is listed, but on mid and not on top, and 266
    // is missing from the mid list. Either mismatch gives an empty result, as does an empty input.
    EXPECT_EQ(alone.feature.viewedOnPickList(Match::Viewed{103, QStringLiteral("top")}), std::nullopt);
    EXPECT_EQ(alone.feature.viewedOnPickList(Match::Viewed{266, QStringLiteral("mid")}), std::nullopt);
    EXPECT_EQ(alone.feature.viewedOnPickList(std::nullopt), std::nullopt);
}

TEST(PickBuildAlone, TheLiveChampionBecomesThePick) {
    struct Case {
        const char* what;
        std::optional<client::MyPick> pick;
        const char* key;
        std::optional<QString> position;
        std::optional<std::int64_t> championAfter;
        QString positionAfter;
        bool adopted;
    };
    client::MyPick ahriTop;
    ahriTop.championId = 103;
    ahriTop.position = QStringLiteral("top");
    client::MyPick luxMid;
    luxMid.championId = 99;
    luxMid.position = QStringLiteral("mid");
    // The game's lane is used only when there was no pick: MIDDLE becomes mid. Lux on mid turns
    // into Ahri on mid even though the game says BOTTOM. If the pick already has that champion, it
    // keeps top and is left as it was. The key is matched without regard to case, as "AHRI" also
    // finds 103.
    const Case cases[] = {
        {"no pick: the lane of the game", std::nullopt, "Ahri", QStringLiteral("MIDDLE"), 103, QStringLiteral("mid"), true},
        {"another pick keeps its lane", luxMid, "AHRI", QStringLiteral("BOTTOM"), 103, QStringLiteral("mid"), true},
        {"the same champion", ahriTop, "Ahri", QStringLiteral("MIDDLE"), 103, QStringLiteral("top"), false},
        {"a champion the data does not know", luxMid, "Zed", QStringLiteral("MIDDLE"), 99, QStringLiteral("mid"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PickBuildAlone alone;
        alone.giveData(pickBuildWithAhri(*alone.reads.data));
        Match& m = alone.match();
        m.pick.set(c.pick);
        // Any text would do; what counts is whether it is still there afterwards. Adopting a
        // champion clears the key, and the other cases must leave it.
        m.loadedKey = QStringLiteral("kept");
        ASSERT_TRUE(tovlin::test::runTask(alone.feature.adoptLiveChampion(QString::fromLatin1(c.key), c.position)));
        // Holds in every row, so the check counts as done even when the champion is unknown or was
        // picked already.
        EXPECT_TRUE(m.liveChampionChecked);
        const std::optional<client::MyPick> after = m.pick.get();
        EXPECT_EQ(after ? std::optional<std::int64_t>(after->championId) : std::nullopt, c.championAfter);
        if (after) {
            EXPECT_EQ(after->position, c.positionAfter);
        }
        EXPECT_EQ(m.loadedKey.has_value(), !c.adopted) << "an adopted pick loads its build again";
        // An adopted pick must come out locked. The test makes no claim about the lock in the rows
        // where the old pick stays.
        if (c.adopted && after) {
            EXPECT_TRUE(after->locked);
        }
    }
}

// Declining leaves a state of its own behind and doesn't return to a blank one. The test starts
// from pagesFull, the state in which the question about the overwrite is open.
TEST(PickBuildAlone, DecliningTheOverwriteOfAFullPage) {
    PickBuildAlone alone;
    alone.match().applyState.set(ApplyState::of(ApplyState::Kind::pagesFull));
    alone.feature.cancelPagesFull();
    EXPECT_EQ(alone.match().applyState.get(), ApplyState::of(ApplyState::Kind::declined));
}

}  // namespace
}  // namespace tovlin::model::test
