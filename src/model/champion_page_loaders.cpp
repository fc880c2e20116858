// Loaders of the champion page's tabs: the OP.GG build, the lane matchup guide, the synergy
// partners, the player's record against lane opponents, the patch changes, the player's skins
// and the ARAM augments of the shown champion. They store nothing: a failed outside call or an unknown champion gives none.
#include "model/champion_page.h"

#include "client/champion_skins.h"
#include "gamedata/champion_detail.h"
#include "gamedata/patch_changes.h"
#include "model/coach_games.h"
#include "model/pick_build.h"  // the build identity rule
#include "opgg/champion_key.h"
#include "records/match_stats.h"
#include "settings/app_settings.h"

#include <limits>

namespace tovlin::model {

namespace {

constexpr int progressGames = 50;

// The game data's champion of an id within the int range; none for any other id.
const gamedata::GameData::Champion* knownChampion(const gamedata::GameData& data, std::int64_t id) {
    // Checked before the cast, which would otherwise cut the id down to another champion's: with a
    // 32-bit int, 4294967297 would become 1.
    if (id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max()) return nullptr;
    return data.champion(static_cast<int>(id));
}

}  // namespace

QCoro::Task<std::optional<std::pair<league::Build, BuildDisplay>>> ChampionPage::loadChampionBuild(std::int64_t championId,
                                                                                                   QString position) {
    // The coroutine can outlast the page. This pointer turns null when the page is destroyed, so
    // it is tested after the wait, before any member is used again. The other loaders do the same.
    const QPointer<ChampionPage> alive(this);
    const gamedata::GameData::Champion* champion = knownChampion(*m_reads.gameData(), championId);
    if (!champion) co_return std::nullopt;
    // The position "aram" also selects the mode; any other position asks for ranked.
    const QString mode = position == QLatin1String("aram") ? QStringLiteral("aram") : QStringLiteral("ranked");
    // Built from the upper-cased alias, while loadMatchupGuide builds its keys from the English
    // names.
    const opgg::ChampionKey key = opgg::championKey(champion->alias.toUpper());
    std::optional<league::Build> build;
    try {
        build = co_await m_services.opgg.build(key, position, mode);
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
    if (!alive) co_return std::nullopt;
    // Composed after the wait, in the language and Flash key current now.
    BuildDisplay display = BuildDisplay::compose(*build, championId, *m_reads.gameData(), m_services.settings.flashKey(), m_services.settings.lang(), {});
    // The display was composed from the build above, so the build may be moved only now.
    co_return std::pair{std::move(*build), std::move(display)};
}

// Gives the guide and, if it contains a build against this opponent, that build's display; a guide
// without one is still a success with an empty display. The opponent and the page build are taken
// by value, so they stay valid while the coroutine waits.
QCoro::Task<std::optional<std::pair<opgg::Matchup, std::optional<BuildDisplay>>>> ChampionPage::loadMatchupGuide(
    std::int64_t championId, league::Counter opponent, league::Build pageBuild) {
    const QPointer<ChampionPage> alive(this);
    const gamedata::GameData::Champion* champion = knownChampion(*m_reads.gameData(), championId);
    if (!champion) co_return std::nullopt;
    const gamedata::GameData::Champion* other = knownChampion(*m_reads.gameData(), opponent.championId);
    // An opponent the game data does not know is still looked up, by the name its counter entry
    // carries. Only an unknown champion of the player's own ends the load.
    const QString opponentName = other ? other->english : opponent.name;
    const opgg::ChampionKey mine = opgg::championKey(champion->english);
    const opgg::ChampionKey theirs = opgg::championKey(opponentName);
    std::optional<opgg::Matchup> guide;
    try {
        guide = co_await m_services.opgg.matchupGuide(mine, theirs, pageBuild.position);
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
    if (!alive) co_return std::nullopt;
    std::optional<BuildDisplay> display;
    if (guide->against) {
        // The adjusted build feeds only the display; the guide returned below keeps its own.
        const league::Build against = PickBuild::withMetaIdentity(*guide->against, pageBuild);
        display = BuildDisplay::compose(against, championId, *m_reads.gameData(), m_services.settings.flashKey(), m_services.settings.lang(), {});
    }
    co_return std::pair{std::move(*guide), std::move(display)};
}

// An empty list is a valid answer and differs from none, which stands for a failed load.
QCoro::Task<std::optional<std::vector<league::Synergy>>> ChampionPage::loadSynergies(std::int64_t championId,
                                                                                   QString position, QString partner) {
    const QPointer<ChampionPage> alive(this);
    const gamedata::GameData::Champion* champion = knownChampion(*m_reads.gameData(), championId);
    if (!champion) co_return std::nullopt;
    std::optional<std::vector<league::Synergy>> partners;
    try {
        partners = co_await m_services.opgg.metas().synergies(opgg::championKey(champion->alias.toUpper()), position, partner);
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
    if (!alive) co_return std::nullopt;
    co_return partners;
}

// Picks the champion's counted games from the recent ones, reads their details and sums them up as
// matchups. Without a store the result is an empty list, the same as for a player with no such
// games, so callers cannot tell the two apart.
QCoro::Task<std::vector<records::MatchStats::Champion>> ChampionPage::championRatingProgress(std::int64_t championId) {
    const QPointer<ChampionPage> alive(this);
    if (!m_services.store) co_return std::vector<records::MatchStats::Champion>{};
    std::vector<client::RecentGame> games;
    // The matching games are copied before the wait, so a change to the recent list meanwhile does
    // not affect this result.
    for (const client::RecentGame& g : m_reads.recentGames()) {
        if (g.championId == championId && records::MatchStats::isCounted(g)) games.push_back(g);
    }
    // A copy of its own, so the read does not depend on m_services.store still being set while it
    // waits.
    const records::MatchStore store = *m_services.store;
    const std::vector<coach::Game> read =
        co_await readCoachGames(store, std::move(games), m_reads.currentAccount().value_or(QString()), progressGames);
    if (!alive) co_return std::vector<records::MatchStats::Champion>{};
    std::vector<records::MatchDetail> details;
    details.reserve(read.size());
    for (const coach::Game& g : read) details.push_back(g.detail);
    co_return records::MatchStats::matchups(details);
}

QCoro::Task<std::optional<std::pair<QString, std::vector<gamedata::PatchChange>>>> ChampionPage::loadChampionDetail(
    gamedata::ChampionDetail detail) {
    const QPointer<ChampionPage> alive(this);
    // Holding the shared pointer keeps one set of game data through the wait. The previous detail
    // and the version in the label then come from the same data, even if newer data is loaded
    // meanwhile.
    const std::shared_ptr<const gamedata::GameData> data = m_reads.gameData();
    const std::optional<std::pair<QString, gamedata::ChampionDetail>> previous =
        co_await data->previousChampionDetail(detail.id);
    // None only when there is no earlier detail to compare with. If the comparison finds no
    // changes, the label still comes back, with an empty list.
    if (!alive || !previous) co_return std::nullopt;
    co_return std::pair{gamedata::patchLabel(data->version),
                        gamedata::patchChanges(previous->second, detail, m_services.settings.lang())};
}

QCoro::Task<std::optional<std::map<std::int64_t, client::LCUClient::InventorySkin>>> ChampionPage::loadSkinInventory(
    std::int64_t championId) {
    const QPointer<ChampionPage> alive(this);
    if (!m_services.client) co_return std::nullopt;
    // Copied for the same reason as the store above: the client may be replaced or cleared during
    // the wait.
    const client::LCUClient client = *m_services.client;
    std::optional<std::vector<client::LCUClient::InventorySkin>> skins;
    try {
        skins = co_await client::championSkins(client, championId);
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
    if (!alive || !skins) co_return std::nullopt;
    std::map<std::int64_t, client::LCUClient::InventorySkin> byId;
    // The first skin with an id wins: ids 5, 7, 5 give two entries, and the second 5 is ignored.
    for (client::LCUClient::InventorySkin& skin : *skins) byId.try_emplace(skin.id, std::move(skin));
    co_return byId;
}

QCoro::Task<std::optional<std::vector<opgg::AramAugment>>> ChampionPage::loadAramAugments(std::int64_t championId) {
    const QPointer<ChampionPage> alive(this);
    constexpr int bound = 10;
    // Any language other than English asks for Hungarian. It is read before the wait, so after a
    // switch meanwhile the texts are still in the earlier language; followTabs compares the
    // language of the ranks held for this.
    const QString lang = m_services.settings.lang() == Lang::en ? QStringLiteral("en_US") : QStringLiteral("hu_HU");
    std::vector<opgg::AramAugment> augments;
    try {
        augments = co_await m_services.opgg.metas().augments(championId, lang, bound);
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
    if (!alive) co_return std::nullopt;
    // The limit is sent with the request and applied again to the answer: 14 augments are cut to
    // the first 10, while 6 stay 6.
    if (augments.size() > bound) augments.resize(bound);
    co_return augments;
}

}  // namespace tovlin::model
