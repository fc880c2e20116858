// The game's own picks kept for a restart during the game: the row written while the game runs,
// read back by a match joined during the game, and the lane matchup it restores.
#include "model/champ_select.h"

#include "foundation/log.h"
#include "opgg/champion_key.h"

#include <QPointer>

namespace tovlin::model {

void ChampSelect::keepOngoing(const std::shared_ptr<Match>& m, std::int64_t gameId) {
    if (!m_services.store) return;
    Match& mt = *m;
    if (mt.startedInGame.get()) {
        if (mt.ongoingDone) return;
        mt.ongoingDone = true;
        const std::optional<records::store::Ongoing> row = m_services.store->ongoing(gameId);
        if (!row) return;
        log("restored the game's own picks after a start mid-game");
        mt.restored = row;
        client::MyPick pick;
        pick.championId = row->championId;
        pick.position = row->position;
        pick.locked = true;
        mt.pick.set(pick);
        mt.loadedKey.reset();
        if (row->runes) {
            const QString key = pickKey(pick);
            const gamedata::RunePage runes = *row->runes;
            mt.runeEdits.mutate([&](std::map<QString, gamedata::RunePage>& edits) { edits.insert_or_assign(key, runes); });
        }
        if (row->opponent) {
            mt.laneOpponent.set(row->opponent);
            const records::store::Ongoing kept = *row;
            TaskHandle::start(QString(), this, [this, m, kept](TaskContext) -> QCoro::Task<> {
                const QPointer<ChampSelect> alive(this);
                co_await restoreMatchup(m, kept);
            });
        }
        return;
    }
    if (!mt.pick.get()) return;
    const client::MyPick& pick = *mt.pick.get();
    records::store::Ongoing row;
    row.gameId = gameId;
    row.championId = pick.championId;
    row.position = pick.position;
    row.choice = mt.choice->text();
    row.opponent = mt.laneOpponent.get();
    const auto edit = mt.runeEdits->find(pickKey(pick));
    if (edit != mt.runeEdits->end()) row.runes = edit->second;
    // Written once per match, and again whenever the row would differ (a later build choice or
    // rune edit). The write runs off the main thread (a locked file waits there); a failed one
    // is tried again on a later tick, no sooner than `ongoingRetry`.
    if (mt.ongoingDone && m_ongoingWrittenFor.lock() == m && m_ongoingWritten == row) return;
    if (m_ongoingWriting) return;
    if (m_ongoingFailedAt && m_services.clock->now() - *m_ongoingFailedAt < m_services.timing.ongoingRetry) return;
    m_ongoingWriting = true;
    // One try through the store's queue, so it keeps its place before the clear at the game's end.
    m_reads.writeToStore([row](const records::MatchStore& store) { return store.saveOngoing(row); },
                         [this, m, row](bool saved) {
                             m_ongoingWriting = false;
                             if (!saved) {
                                 m_ongoingFailedAt = m_services.clock->now();
                                 return;
                             }
                             m_ongoingFailedAt.reset();
                             m->ongoingDone = true;
                             m_ongoingWritten = row;
                             m_ongoingWrittenFor = m;
                         },
                         1);
}

QCoro::Task<> ChampSelect::restoreMatchup(std::shared_ptr<Match> m, records::store::Ongoing row) {
    const QPointer<ChampSelect> alive(this);
    co_await m_reads.loadGameData();
    if (!alive || held() != m || !row.opponent) co_return;
    const std::shared_ptr<const gamedata::GameData> data = m_reads.gameData();
    const gamedata::GameData::Champion* mine = data->champion(static_cast<int>(row.championId));
    const gamedata::GameData::Champion* theirs = data->champion(static_cast<int>(*row.opponent));
    if (!mine || !theirs) co_return;
    const opgg::ChampionKey champion = opgg::championKey(mine->english);
    const opgg::ChampionKey opponent = opgg::championKey(theirs->english);
    m->counterTarget.set(theirs->name);

    std::optional<opgg::Matchup> guide;
    try {
        guide = co_await m_services.opgg.matchupGuide(champion, opponent, row.position);
    } catch (const std::exception&) {
    }
    if (!alive) co_return;
    const std::pair<QStringList, QStringList> tips = co_await data->championTips(static_cast<int>(*row.opponent));
    if (!alive || held() != m) co_return;
    m->matchup.set(guide);
    m->matchupPick.set(row.championId);
    m->enemyTips.set(std::vector<QString>(tips.second.begin(), tips.second.end()));
    m_reads.applyAgainstRule();
    m_reads.restoreSavedChoice(m);
}

}  // namespace tovlin::model
