/*
 * Converts match history entries into RecentGame values in their given order, dropping those that
 * cannot be used, and derives builds, lane positions and per-minute benchmarks on the way. The
 * queue record is then computed from such converted games, not from the raw history.
 */
#include "client/game_modes.h"
#include "league/lane_names.h"
#include "client/profile.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tovlin::client {

namespace {

using Game = lcu::History::Game;
using Participant = Game::Participant;
using Stats = Participant::Stats;

// In seconds; a game of exactly 300 is kept, one of 299 is dropped.
constexpr std::int64_t minimumDuration = 300;

// Cuts the fraction toward zero, so 187.9 becomes 187.
std::int64_t wholePart(double value) {
    // Clamped: the client's numbers are small, but a cast out of range is undefined.
    constexpr double limit = 9.2e18;
    // Clamping does not remove NaN, so it has to be caught before the cast; infinities give 0 here
    // too, not the limit.
    if (!std::isfinite(value)) return 0;
    return static_cast<std::int64_t>(std::trunc(std::clamp(value, -limit, limit)));
}

// Skipped values leave no gap, so an entry's index in the list is not its slot number: slots 5, 0,
// 7 give a list of two.
template <class List>
void appendPositive(List& out, const std::optional<std::int64_t>& id) {
    if (id && *id > 0) out.push_back(*id);
}

std::vector<std::int64_t> positiveRunes(const Stats& s) {
    std::vector<std::int64_t> runes;
    for (const auto* perk : {&s.perk0, &s.perk1, &s.perk2, &s.perk3, &s.perk4, &s.perk5}) appendPositive(runes, *perk);
    return runes;
}

// Gives nothing for an aborted, too short or brawl game, one without a duration, or one without a
// first participant and champion id. Other missing values fall back to defaults and the game is
// kept.
std::optional<RecentGame> convert(const Game& game) {
    if (game.endOfGameResult.value_or(QString()).startsWith(QLatin1String("Abort"))) return std::nullopt;
    if (!game.gameDuration || *game.gameDuration < minimumDuration) return std::nullopt;
    const QString mode = game.gameMode.value_or(QString());
    const std::int64_t mapId = game.mapId.value_or(0);
    const std::int64_t queueId = game.queueId.value_or(0);
    if (isBrawlMode(mode, mapId, queueId)) return std::nullopt;
    if (!game.participants || game.participants->empty()) return std::nullopt;
    // The first participant is taken to be the player, with no check of the puuid, so the history
    // has to list the player there.
    const Participant& me = game.participants->front();
    if (!me.championId) return std::nullopt;

    // A game without stats stays in the list as a loss with "0/0/0"; build and benchmark below
    // test me.stats again so that they are not made from these defaults.
    const Stats stats = me.stats.value_or(Stats{});
    RecentGame g;
    g.championId = *me.championId;
    g.win = stats.win.value_or(false);
    g.kda = QStringLiteral("%1/%2/%3")
                .arg(stats.kills.value_or(0))
                .arg(stats.deaths.value_or(0))
                .arg(stats.assists.value_or(0));
    g.cs = wholePart(stats.totalMinionsKilled.value_or(0) + stats.neutralMinionsKilled.value_or(0));
    for (const auto* item : {&stats.item0, &stats.item1, &stats.item2, &stats.item3, &stats.item4, &stats.item5,
                             &stats.item6})
        appendPositive(g.items, *item);
    g.offPool = game.gameType == QLatin1String("CUSTOM_GAME") ||
                opggGameMode(mode, mapId, queueId) != QStringLiteral("ranked");
    g.practice = game.gameMode == QLatin1String("PRACTICETOOL");
    const auto timeline = me.timeline.value_or(Participant::Timeline{});
    g.position = Profile::lanePosition(timeline.lane.value_or(QString()), timeline.role.value_or(QString()));
    // The creation time is in milliseconds and fromUnix gets seconds: 90500 becomes 90.5.
    if (game.gameCreation) g.played = Date::fromUnix(static_cast<double>(*game.gameCreation) / 1000.0);
    if (me.stats) g.build = Profile::ownBuild(stats, positiveRunes(stats), me);
    if (me.stats && Benchmark::applies(game.gameMode, game.queueId) && stats.totalMinionsKilled &&
        stats.goldEarned && stats.visionScore) {
        // The duration check above keeps this at 5 or more, so the divisions are sound. With 1800
        // s, 180 minions and 30 monsters the first rate is 210 / 30 = 7.
        const double minutes = static_cast<double>(*game.gameDuration) / 60.0;
        g.bench = Benchmark{(*stats.totalMinionsKilled + stats.neutralMinionsKilled.value_or(0)) / minutes,
                            *stats.goldEarned / minutes, *stats.visionScore / minutes, std::nullopt};
    }
    g.queueId = game.queueId;
    g.gameId = game.gameId;
    g.duration = *game.gameDuration;
    return g;
}

}  // namespace

std::vector<RecentGame> Profile::recentGames(const std::vector<lcu::History::Game>& games) {
    std::vector<RecentGame> out;
    out.reserve(games.size());
    for (const auto& game : games)
        if (auto g = convert(game)) out.push_back(std::move(*g));
    return out;
}

std::vector<RecentGame> Profile::recentGames(const std::optional<lcu::History>& history) {
    // A gap at any level gives an empty list, so callers who must tell a missing history from an
    // empty one test it beforehand.
    if (!history || !history->games || !history->games->games) return {};
    return recentGames(*history->games->games);
}

// Yields a build only for a complete rune page with both styles; missing spells or items merely
// shorten their lists.
std::optional<OwnBuild> Profile::ownBuild(const lcu::History::Game::Participant::Stats& stats,
                                          const std::vector<std::int64_t>& runes,
                                          const lcu::History::Game::Participant& participant) {
    constexpr std::size_t runeCount = 6;
    // Runes that are missing or not positive were already dropped by positiveRunes, so a smaller
    // count means an incomplete page.
    if (runes.size() != runeCount) return std::nullopt;
    if (stats.perkPrimaryStyle.value_or(0) <= 0 || stats.perkSubStyle.value_or(0) <= 0) return std::nullopt;
    OwnBuild b;
    b.primaryStyleId = *stats.perkPrimaryStyle;
    b.subStyleId = *stats.perkSubStyle;
    b.perkIds = runes;
    appendPositive(b.spellIds, participant.spell1Id);
    appendPositive(b.spellIds, participant.spell2Id);
    // Slot 6 is kept apart as the trinket, unlike in RecentGame::items, which takes all seven
    // slots.
    for (const auto* item : {&stats.item0, &stats.item1, &stats.item2, &stats.item3, &stats.item4, &stats.item5})
        appendPositive(b.itemIds, *item);
    if (stats.item6 && *stats.item6 > 0) b.trinketId = stats.item6;
    return b;
}

QString Profile::lanePosition(const QString& lane, const QString& role) {
    const QString position = league::normalizedPosition(lane);
    // Bottom lane alone does not separate the two players there, so the role decides;
    // "duo_support" matches because it is upper-cased first.
    if (position == league::lane::adc && role.toUpper().contains(QLatin1String("SUPPORT"))) return league::lane::support;
    return position;
}

// Games of other queues or before the date are skipped without ending the run. The streak follows
// list order, not dates: win, win, loss, win gives 3 wins, 1 loss and a streak of 2.
QueueRecord Profile::queueRecordSince(const std::vector<RecentGame>& games, std::int64_t queueId, Date since) {
    QueueRecord r;
    std::optional<bool> runWin;
    bool runOpen = true;
    int run = 0;
    for (const auto& g : games) {
        if (g.queueId != queueId) continue;
        // A game without a date counts as older than any real start date.
        const double played = g.played ? g.played->sinceReference : std::numeric_limits<double>::lowest();
        if (played < since.sinceReference) continue;
        (g.win ? r.wins : r.losses) += 1;
        if (!runWin) runWin = g.win;
        if (runOpen && g.win == *runWin)
            ++run;
        else
            runOpen = false;
    }
    // A run of two or more implies that runWin is set; three opening losses give -3.
    if (run >= 2) r.streak = *runWin ? run : -run;
    return r;
}

}  // namespace tovlin::client
