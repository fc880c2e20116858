#include "client/profile.h"

#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace tovlin::client {
namespace {

template <class T>
T profileFromFixture(const char* name) {
    return json::decodeBytes<T>(test::fixture(QString::fromLatin1(name)));
}

struct Reads {
    std::optional<lcu::Summoner> summoner = profileFromFixture<std::optional<lcu::Summoner>>("client/current-summoner.json");
    std::optional<lcu::Ranked> ranked = profileFromFixture<std::optional<lcu::Ranked>>("client/ranked-stats.json");
    std::optional<std::vector<lcu::ChampionMastery>> mastery =
        profileFromFixture<std::optional<std::vector<lcu::ChampionMastery>>>("client/champion-mastery.json");
    std::optional<lcu::History> history = profileFromFixture<std::optional<lcu::History>>("client/match-history-15.json");
    std::optional<std::vector<lcu::Owned>> owned =
        profileFromFixture<std::optional<std::vector<lcu::Owned>>>("client/owned-champions-minimal.json");

    [[nodiscard]] std::optional<Profile> profile() const {
        return Profile::fromReads(summoner, ranked, mastery, history, owned);
    }
};

TEST(Profile, FromTheClientsReplies) {
    const auto p = Reads{}.profile();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->name, QStringLiteral("Tovlo#EUW"));
    EXPECT_EQ(p->gameName, QStringLiteral("Tovlo"));
    EXPECT_EQ(p->tagLine, QStringLiteral("EUW"));
    EXPECT_EQ(p->puuid, QStringLiteral("5f0b6e0c-3c1e-5d0a-9a5e-2d7f9f1c0a11"));
    EXPECT_EQ(p->iconId, 4568);
    EXPECT_EQ(p->rank, (Profile::Rank{QStringLiteral("GOLD"), QStringLiteral("II"), 45, 41, 38}));
    // The flex entry with an empty tier gives way to the later one; "NA" becomes empty.
    EXPECT_EQ(p->flex, (Profile::Rank{QStringLiteral("MASTER"), QString(), 120, 14, 9}));
    EXPECT_TRUE(p->ranksKnown);
    EXPECT_EQ(p->games.size(), 15u);
    ASSERT_EQ(p->recent.size(), 10u);
    EXPECT_TRUE(std::equal(p->recent.begin(), p->recent.end(), p->games.begin()));
    // The later entry of a champion wins; an entry without a champion id is left out.
    EXPECT_EQ(p->mastery.size(), 7u);
    EXPECT_EQ(p->mastery.at(64), (Profile::Mastery{7, 21000}));
    EXPECT_EQ(p->owned, (std::set<std::int64_t>{64, 103}));
}

TEST(Profile, MissingParts) {
    EXPECT_FALSE(Profile::fromReads(std::nullopt, Reads{}.ranked, Reads{}.mastery, Reads{}.history, Reads{}.owned));
    Reads nameless;
    nameless.summoner->gameName.reset();
    EXPECT_FALSE(nameless.profile());

    struct Case {
        const char* what;
        std::function<void(Reads&)> change;
        std::function<void(const Profile&)> check;
    };
    const std::vector<Case> cases{
        {"no tag line", [](Reads& r) { r.summoner->tagLine.reset(); },
         [](const Profile& p) {
             EXPECT_EQ(p.name, QStringLiteral("Tovlo"));
             EXPECT_TRUE(p.tagLine.isEmpty());
         }},
        {"empty tag line", [](Reads& r) { r.summoner->tagLine = QString(); },
         [](const Profile& p) { EXPECT_EQ(p.name, QStringLiteral("Tovlo")); }},
        {"ranked unreadable", [](Reads& r) { r.ranked.reset(); },
         [](const Profile& p) {
             EXPECT_FALSE(p.rank || p.flex);
             EXPECT_FALSE(p.ranksKnown);
         }},
        {"ranked without queues", [](Reads& r) { r.ranked = lcu::Ranked{}; },
         [](const Profile& p) {
             EXPECT_FALSE(p.rank || p.flex);
             EXPECT_TRUE(p.ranksKnown);  // read, and unranked
         }},
        {"no mastery", [](Reads& r) { r.mastery.reset(); }, [](const Profile& p) { EXPECT_TRUE(p.mastery.empty()); }},
        {"no history", [](Reads& r) { r.history.reset(); },
         [](const Profile& p) { EXPECT_TRUE(p.games.empty() && p.recent.empty()); }},
        {"no owned list", [](Reads& r) { r.owned.reset(); }, [](const Profile& p) { EXPECT_FALSE(p.owned); }},
        {"nothing owned",
         [](Reads& r) {
             for (auto& o : *r.owned) o.ownership = lcu::Owned::Ownership{false};
         },
         [](const Profile& p) { EXPECT_FALSE(p.owned); }},
        {"three games", [](Reads& r) { r.history->games->games->resize(3); },
         [](const Profile& p) {
             EXPECT_EQ(p.games.size(), 3u);
             EXPECT_EQ(p.recent, p.games);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reads r;
        c.change(r);
        const auto p = r.profile();
        ASSERT_TRUE(p);
        c.check(*p);
    }
}

TEST(Profile, QueueRank) {
    const auto ranked = [](const char* text) { return json::decodeText<std::optional<lcu::Ranked>>(text); };
    const QString solo = QStringLiteral("RANKED_SOLO_5x5");
    EXPECT_FALSE(Profile::queueRank(std::nullopt, solo));
    EXPECT_FALSE(Profile::queueRank(ranked(R"({"queues":[{"queueType":"RANKED_FLEX_SR","tier":"GOLD"}]})"), solo));
    EXPECT_FALSE(Profile::queueRank(ranked(R"({"queues":[{"queueType":"RANKED_SOLO_5x5"}]})"), solo));
    EXPECT_FALSE(Profile::queueRank(ranked(R"({"queues":[{"queueType":"RANKED_SOLO_5x5","tier":""}]})"), solo));
    EXPECT_FALSE(Profile::queueRank(ranked(R"({"queues":[{"queueType":"ranked_solo_5x5","tier":"GOLD"}]})"), solo));
    EXPECT_EQ(Profile::queueRank(ranked(R"({"queues":[{"queueType":"RANKED_SOLO_5x5","tier":"IRON"}]})"), solo),
              (Profile::Rank{QStringLiteral("IRON"), QString(), 0, 0, 0}));
    EXPECT_EQ(Profile::queueRank(ranked(R"({"queues":[{"queueType":"RANKED_SOLO_5x5","tier":"GOLD","division":"NA"},)"
                                        R"({"queueType":"RANKED_SOLO_5x5","tier":"SILVER","division":"I"}]})"),
                                 solo)
                  ->tier,
              QStringLiteral("GOLD"));
}

TEST(Profile, KillParticipation) {
    const QString me = QStringLiteral("5f0b6e0c-3c1e-5d0a-9a5e-2d7f9f1c0a11");
    const auto game = profileFromFixture<lcu::GameDetail>("client/game-detail.json");
    // Participant 3 of the blue team: 2 kills + 6 assists of the team's 20 kills.
    EXPECT_DOUBLE_EQ(*Profile::killParticipation(me, game.participantIdentities, game.participants), 8.0 / 20.0);
    const auto noKills = profileFromFixture<lcu::GameDetail>("client/game-detail-no-kills.json");
    EXPECT_FALSE(Profile::killParticipation(me, noKills.participantIdentities, noKills.participants));
    EXPECT_FALSE(Profile::killParticipation(QString(), game.participantIdentities, game.participants));
    EXPECT_FALSE(Profile::killParticipation(QStringLiteral("someone else"), game.participantIdentities,
                                            game.participants));
    EXPECT_FALSE(Profile::killParticipation(me, std::nullopt, game.participants));
    EXPECT_FALSE(Profile::killParticipation(me, game.participantIdentities, std::nullopt));

    auto noTeam = game;
    noTeam.participants->at(2).teamId.reset();
    EXPECT_FALSE(Profile::killParticipation(me, noTeam.participantIdentities, noTeam.participants));
    auto noStats = game;
    noStats.participants->at(2).stats.reset();  // the player's own kills count as 0, the team's 18 remain
    EXPECT_DOUBLE_EQ(*Profile::killParticipation(me, noStats.participantIdentities, noStats.participants), 0.0);
}

}  // namespace
}  // namespace tovlin::client
