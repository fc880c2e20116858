// The lane matchup of a game restored after a start mid-game, and the build choice rules it
// runs again.
#include "model/team_comparison.h"

#include "opgg/champion_key.h"
#include "opgg/opgg_client.h"

#include <QPointer>

namespace tovlin::model {

// Rebuilds the lane matchup in the held match from a stored row, over three waits: the game data,
// the OP.GG guide and the champion tips. The enemy's name is set before the guide is fetched, the
// rest only after the last wait, and then the against rule runs over it. It stops early without a
// stored opponent or when either champion is unknown.
QCoro::Task<> TeamComparison::restoreMatchup(std::shared_ptr<Match> m, records::store::Ongoing row) {
    const QPointer<TeamComparison> alive(this);
    co_await m_reads.loadGameData();
    if (!alive || m_reads.match() != m || !row.opponent) co_return;
    // Held across the later waits, so the data `mine` and `theirs` were looked up in stays alive
    // even if the model loads another set.
    const std::shared_ptr<const gamedata::GameData> data = m_reads.gameData();
    const gamedata::GameData::Champion* mine = data->champion(static_cast<int>(row.championId));
    const gamedata::GameData::Champion* theirs = data->champion(static_cast<int>(*row.opponent));
    if (!mine || !theirs) co_return;
    const opgg::ChampionKey champion = opgg::championKey(mine->english);
    const opgg::ChampionKey opponent = opgg::championKey(theirs->english);
    m->counterTarget.set(theirs->name);

    std::optional<opgg::Matchup> guide;
    // A failed fetch leaves the guide empty, and the tips are still loaded.
    try {
        guide = co_await m_services.opgg.matchupGuide(champion, opponent, row.position);
    } catch (const std::exception&) {
    }
    // Only the model's life matters here; the match is compared again after the tips, before the
    // results are written.
    if (!alive) co_return;
    const std::pair<QStringList, QStringList> tips = co_await data->championTips(static_cast<int>(*row.opponent));
    if (!alive || m_reads.match() != m) co_return;
    m->matchup.set(guide);
    m->matchupPick.set(row.championId);
    m->enemyTips.set(std::vector<QString>(tips.second.begin(), tips.second.end()));
    m_reads.applyAgainstRule();
    m_reads.restoreSavedChoice(m);
}

}  // namespace tovlin::model
