// Loaders of the champion page's tabs: the OP.GG build, the lane matchup guide, the synergy
// partners, the player's record against lane opponents and the patch changes of the shown
// champion. They store nothing: a failed outside call or an unknown champion gives none.
#include "model/tovlin_model.h"

#include "gamedata/champion_detail.h"
#include "gamedata/patch_changes.h"
#include "model/coach_games.h"
#include "opgg/champion_key.h"
#include "records/match_stats.h"
#include "settings/app_settings.h"

#include <limits>

namespace tovlin::model {

namespace {

constexpr int progressGames = 50;

// The game data's champion of an id within the int range; none for any other id.
const gamedata::GameData::Champion* knownChampion(const gamedata::GameData& data, std::int64_t id) {
    // Guards the cast below. With a 32-bit int, the id 4294967297 would otherwise turn into 1 and
    // find the wrong champion.
    if (id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max()) return nullptr;
    return data.champion(static_cast<int>(id));
}

}  // namespace

// Fetches the build and pairs it with its display form. An unknown champion, a failed call or a
// model gone during the wait all give none.
QCoro::Task<std::optional<std::pair<league::Build, BuildDisplay>>> TovlinModel::loadChampionBuild(std::int64_t championId,
                                                                                                   QString position) {
    const ModelGuard alive(this);
    const gamedata::GameData::Champion* champion = knownChampion(gameData(), championId);
    if (!champion) co_return std::nullopt;
    // Only the position aram selects the aram mode; any other text, an empty one included, asks
    // for ranked.
    const QString mode = position == QLatin1String("aram") ? QStringLiteral("aram") : QStringLiteral("ranked");
    // The champion pointer leads into the game data, which may be exchanged during the wait, so
    // everything needed from it is read before that.
    const opgg::ChampionKey key = opgg::championKey(champion->alias.toUpper());
    std::optional<league::Build> build;
    try {
        build = co_await m_opgg.build(key, position, mode);
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
    if (!alive) co_return std::nullopt;
    // Composed after the wait, in the language and Flash key current now.
    BuildDisplay display = BuildDisplay::compose(*build, championId, gameData(), m_settings.flashKey(), m_settings.lang(), {});
    // The display was composed from the build just above, so the build can be moved out only now.
    co_return std::pair{std::move(*build), std::move(display)};
}

// The matchup itself comes back whenever the call succeeds. Its display part stays none if the
// guide holds no build against this opponent.
QCoro::Task<std::optional<std::pair<opgg::Matchup, std::optional<BuildDisplay>>>> TovlinModel::loadMatchupGuide(
    std::int64_t championId, league::Counter opponent, league::Build pageBuild) {
    const ModelGuard alive(this);
    const gamedata::GameData::Champion* champion = knownChampion(gameData(), championId);
    if (!champion) co_return std::nullopt;
    const gamedata::GameData::Champion* other = knownChampion(gameData(), opponent.championId);
    // The game data's English name is preferred; for an opponent it does not know, the name
    // carried by the counter serves instead.
    const QString opponentName = other ? other->english : opponent.name;
    const opgg::ChampionKey mine = opgg::championKey(champion->english);
    const opgg::ChampionKey theirs = opgg::championKey(opponentName);
    std::optional<opgg::Matchup> guide;
    try {
        guide = co_await m_opgg.matchupGuide(mine, theirs, pageBuild.position);
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
    if (!alive) co_return std::nullopt;
    std::optional<BuildDisplay> display;
    if (guide->against) {
        // The page's own champion, lane and statistics are laid over the matchup build before
        // composing, the same way applyAgainstRule prepares a build for the match.
        const league::Build against = withMetaIdentity(*guide->against, pageBuild);
        display = BuildDisplay::compose(against, championId, gameData(), m_settings.flashKey(), m_settings.lang(), {});
    }
    co_return std::pair{std::move(*guide), std::move(display)};
}

// None stands for an unknown champion, a failed call or a vanished model, while an empty list is
// passed on as an answer of its own.
QCoro::Task<std::optional<std::vector<league::Synergy>>> TovlinModel::loadSynergies(std::int64_t championId,
                                                                                   QString position, QString partner) {
    const ModelGuard alive(this);
    const gamedata::GameData::Champion* champion = knownChampion(gameData(), championId);
    if (!champion) co_return std::nullopt;
    std::optional<std::vector<league::Synergy>> partners;
    try {
        partners = co_await m_opgg.metas().synergies(opgg::championKey(champion->alias.toUpper()), position, partner);
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
    if (!alive) co_return std::nullopt;
    co_return partners;
}

// Goes from the recent games to their details and from those to the record by opponent. Without a
// match store the result is an empty list, which looks the same as having no counted games.
QCoro::Task<std::vector<records::MatchStats::Champion>> TovlinModel::championRatingProgress(std::int64_t championId) {
    const ModelGuard alive(this);
    if (!m_matchStore) co_return std::vector<records::MatchStats::Champion>{};
    std::vector<client::RecentGame> games;
    for (const client::RecentGame& g : recentGames()) {
        // Filtered before reading, so details are requested only for this champion's counted
        // games.
        if (g.championId == championId && records::MatchStats::isCounted(g)) games.push_back(g);
    }
    // A copy of the store goes into the reading, which therefore does not depend on m_matchStore
    // staying set during the wait.
    const records::MatchStore store = *m_matchStore;
    const std::vector<coach::Game> read =
        co_await readCoachGames(store, std::move(games), currentAccount().value_or(QString()), progressGames);
    if (!alive) co_return std::vector<records::MatchStats::Champion>{};
    std::vector<records::MatchDetail> details;
    details.reserve(read.size());
    for (const coach::Game& g : read) details.push_back(g.detail);
    co_return records::MatchStats::matchups(details);
}

// Compares the given detail with the one from the earlier data and returns the label together with
// the changes. detail is taken by value, so it outlives the wait whatever the caller does with its
// own.
QCoro::Task<std::optional<std::pair<QString, std::vector<gamedata::PatchChange>>>> TovlinModel::loadChampionDetail(
    gamedata::ChampionDetail detail) {
    const ModelGuard alive(this);
    // Holding the shared pointer keeps this data in existence during the wait. The label below
    // then comes from the same data that supplied the previous detail, even if the model has moved
    // on to newer data.
    const std::shared_ptr<const gamedata::GameData> data = game.get();
    const std::optional<std::pair<QString, gamedata::ChampionDetail>> previous =
        co_await data->previousChampionDetail(detail.id);
    if (!alive || !previous) co_return std::nullopt;
    // The label names the version of the held data, not that of the previous one. The language is
    // read after the wait, so the caller has to check that it still matches its page.
    co_return std::pair{gamedata::patchLabel(data->version),
                        gamedata::patchChanges(previous->second, detail, m_settings.lang())};
}

}  // namespace tovlin::model
