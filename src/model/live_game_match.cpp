// What the running game adds to the match: the seats and player cards from the player list,
// and the kill participation of the player's last games on the champion.
#include "model/live_game.h"

#include "client/profile.h"
#include "foundation/log.h"
#include "league/lane_names.h"
#include "model/match.h"

#include <QPointer>

#include <set>
#include <utility>

namespace tovlin::model {

void LiveGame::startKillParticipation(const std::shared_ptr<Match>& m) {
    // Comparing the optional with false also stops an answer that is not known yet. The task slot
    // of the match serves as the once-only mark: it is filled when the read starts, so later polls
    // return here.
    if (m_reads.unsupported() != false || !timedMode(m_gameMode.get()) || !m->kpTask.task().isEmpty() ||
        !m_reads.liveChampionChecked())
        return;
    const std::optional<client::MyPick> pick = m_reads.pick();
    const std::optional<client::Profile>& own = m_reads.profile();
    const std::optional<client::LCUClient>& lcu = m_services.client;
    if (!pick || !own || !own->puuid || own->puuid->isEmpty() || !lcu) return;
    std::vector<std::int64_t> ids = own->lastFiveBenchmarkedIds(pick->championId, pick->position);
    if (ids.empty()) return;  // the next poll asks again
    // The task gets copies of the client, the ids and the PUUID, so a later change of profile or
    // client does not reach a running read. The shared pointer keeps the match alive until the
    // read ends.
    m->kpTask.replace(TaskHandle::start(
        QStringLiteral("kill-participation"), this,
        [this, client = *lcu, ids = std::move(ids), puuid = *own->puuid, m](TaskContext context) -> QCoro::Task<> {
            co_await readKillParticipation(client, ids, puuid, m, std::move(context));
        }));
}

QCoro::Task<> LiveGame::readKillParticipation(client::LCUClient client, std::vector<std::int64_t> ids, QString puuid,
                                              std::shared_ptr<Match> m, TaskContext context) {
    const QPointer<LiveGame> alive(this);
    const std::vector<double> values = co_await client::Profile::killParticipations(client, ids, puuid);
    // The match may have been replaced during the read; values meant for the old one are then
    // dropped without a log line.
    if (!alive || !context.alive() || m_reads.match() != m) co_return;
    m->kp.set(values);
    log(QStringLiteral("kill participation: ") + QString::number(values.size()) + QStringLiteral(" of ") +
        QString::number(ids.size()) + QStringLiteral(" own games read"));
}

// Finds the own row by Riot ID, turns the other rows into seats relative to its team, orders them
// and has them scouted. It returns early, leaving the seats as they were, when the profile lacks a
// name or tag or no row matches.
void LiveGame::updateLiveSeats(const std::shared_ptr<Match>& m) {
    const std::optional<client::Profile>& own = m_reads.profile();
    if (!own || own->gameName.isEmpty() || own->tagLine.isEmpty()) return;
    const std::vector<records::LiveClient::Player>& rows = m_players.get();
    // Points into the kept player list, so m_players must not be set before the last use of this
    // pointer.
    const records::LiveClient::Player* ownRow = nullptr;
    for (const records::LiveClient::Player& row : rows) {
        // A row with an absent name or tag equals no text and so cannot be taken for the own one.
        if (row.riotIdGameName == own->gameName && row.riotIdTagLine == own->tagLine) {
            ownRow = &row;
            break;
        }
    }
    if (!ownRow) {
        // This method runs on each poll that has players; the mark in the match limits the log to
        // one line per match.
        if (!m->ownRowMissed) {
            m->ownRowMissed = true;
            log(QStringLiteral("player cards: no row of the player list has the own Riot ID (hidden?); none until one does"));
        }
        return;
    }
    std::vector<scouting::players::Seat> seats;
    seats.reserve(rows.size());
    for (const records::LiveClient::Player& row : rows) {
        // Compared by address, so exactly the row found above is left out.
        if (&row == ownRow) continue;
        // Stays empty for a champion the game data does not know; the player still gets a seat.
        std::optional<std::int64_t> championId;
        if (const std::optional<QString> key = row.championKey())
            if (const std::optional<int> id = m_reads.gameData().championIdByAlias(*key)) championId = *id;
        const scouting::players::LivePlayer live{row.riotIdGameName, row.riotIdTagLine, row.position, row.isBot};
        seats.push_back(scouting::players::liveSeat(live, row.team == ownRow->team, championId));
    }
    const QString lane = league::normalizedPosition(ownRow->position.value_or(QString()));
    // The lane opponent and the bot opponent are passed to the ordering as a set, so the same id
    // in both is held once, and with neither known the set is empty.
    std::set<std::int64_t> focus;
    if (const std::optional<std::int64_t> opponent = m->laneOpponent.get()) focus.insert(*opponent);
    if (const std::optional<Match::BotOpponent>& bot = m->botOpponent.get()) focus.insert(bot->id);
    // The seats must be in the match before the two calls below, which get nothing but the match
    // itself.
    m->seats = scouting::players::orderedSeats(seats, lane, focus);
    m->updatePlayerCards();
    m_reads.scoutSeats(m);
}

}  // namespace tovlin::model
