// What the running game adds to the match: the player cards from the player list, the kill
// participation of the player's last games on the champion, and the make-up of a team.
#include "model/tovlin_model.h"

#include "client/team_signals.h"
#include "foundation/log.h"
#include "league/lane_names.h"
#include "model/champ_select.h"
#include "model/client_connection.h"
#include "model/live_game.h"
#include "settings/app_settings.h"

#include <limits>

namespace tovlin::model {
namespace {

// Ties the running game's player list and the player's own past games to the held match.
// updateLiveSeats finds the own row, turns the other rows into ordered seats, rebuilds the cards
// and then starts the scouting for them. startKillParticipation runs one background read per
// match, whose values are stored only while that match is still held. teamProfile works on its own
// from champion ids and the loaded game data.
bool timedMode(const std::optional<QString>& mode) {
    if (!mode) return false;
    const QString upper = mode->toUpper();
    return upper == QLatin1String("CLASSIC") || upper == QLatin1String("PRACTICETOOL");
}

}  // namespace

void TovlinModel::startKillParticipation(const std::shared_ptr<Match>& m) {
    // The unsupported flag must be known and false: an empty value also differs from false and
    // stops here. A kpTask that is not empty means that the read was already started for this
    // match.
    if (m->unsupported.get() != false || !timedMode(m_liveGame->gameMode()) || !m->kpTask.task().isEmpty() ||
        !m->liveChampionChecked)
        return;
    const std::optional<client::MyPick> pick = m->pick.get();
    const std::optional<client::Profile>& own = profile.get();
    if (!pick || !own || !own->puuid || own->puuid->isEmpty() || !m_connection->client()) return;
    std::vector<std::int64_t> ids = own->lastFiveBenchmarkedIds(pick->championId, pick->position);
    if (ids.empty()) return;  // the next poll asks again
    // The task gets its own copies of the client, ids and puuid, and shares ownership of the
    // match, so a reset during the read leaves nothing dangling.
    m->kpTask.replace(TaskHandle::start(
        QStringLiteral("kill-participation"), this,
        [this, client = *m_connection->client(), ids = std::move(ids), puuid = *own->puuid, m](TaskContext context) -> QCoro::Task<> {
            co_await readKillParticipation(client, ids, puuid, m, std::move(context));
        }));
}

QCoro::Task<> TovlinModel::readKillParticipation(client::LCUClient client, std::vector<std::int64_t> ids,
                                                 QString puuid, std::shared_ptr<Match> m, TaskContext context) {
    const ModelGuard alive(this);
    const std::vector<double> values = co_await client::Profile::killParticipations(client, ids, puuid);
    // The model may be gone, the task cancelled or another match held after the wait; the values
    // of the old match are then dropped.
    if (!alive || !context.alive() || heldMatch() != m) co_return;
    m->kp.set(values);
    log(QStringLiteral("kill participation: ") + QString::number(values.size()) + QStringLiteral(" of ") +
        QString::number(ids.size()) + QStringLiteral(" own games read"));
}

void TovlinModel::updateLiveSeats(const std::shared_ptr<Match>& m) {
    const std::optional<client::Profile>& own = profile.get();
    if (!own || own->gameName.isEmpty() || own->tagLine.isEmpty()) return;
    const std::vector<records::LiveClient::Player>& rows = m_liveGame->players();
    const records::LiveClient::Player* ownRow = nullptr;
    for (const records::LiveClient::Player& row : rows) {
        // Name and tag must both match, since players can share a game name.
        if (row.riotIdGameName == own->gameName && row.riotIdTagLine == own->tagLine) {
            ownRow = &row;
            break;
        }
    }
    if (!ownRow) {
        // The flag lets the log line appear once per match instead of on each read; the seats stay
        // as they were.
        if (!m->ownRowMissed) {
            m->ownRowMissed = true;
            log(QStringLiteral("player cards: no row of the player list has the own Riot ID (hidden?); none until one does"));
        }
        return;
    }
    std::vector<scouting::players::Seat> seats;
    seats.reserve(rows.size());
    for (const records::LiveClient::Player& row : rows) {
        // The own row is told by its address, so rows must stay the same list from the search to
        // the end of this loop.
        if (&row == ownRow) continue;
        // A champion whose alias is unknown leaves the id empty, and the player still gets a seat.
        std::optional<std::int64_t> championId;
        if (const std::optional<QString> key = row.championKey())
            if (const std::optional<int> id = gameData().championIdByAlias(*key)) championId = *id;
        const scouting::players::LivePlayer live{row.riotIdGameName, row.riotIdTagLine, row.position, row.isBot};
        seats.push_back(scouting::players::liveSeat(live, row.team == ownRow->team, championId));
    }
    const QString lane = league::normalizedPosition(ownRow->position.value_or(QString()));
    std::set<std::int64_t> focus;
    // The lane opponent and the bot opponent, when known, are passed to the ordering as the
    // champions in focus.
    if (const std::optional<std::int64_t> opponent = m->laneOpponent.get()) focus.insert(*opponent);
    if (const std::optional<Match::BotOpponent>& bot = m->botOpponent.get()) focus.insert(bot->id);
    m->seats = scouting::players::orderedSeats(seats, lane, focus);
    // The cards are rebuilt from the new seats before the two scouting calls.
    m->updatePlayerCards();
    m_champSelect->scoutProfiles(m);
    m_champSelect->scoutMet(m);
}

std::optional<Match::TeamProfile> TovlinModel::teamProfile(const std::vector<std::int64_t>& ids) const {
    if (ids.empty()) return std::nullopt;
    const gamedata::GameData& data = gameData();
    Match::TeamProfile out;
    std::vector<gamedata::ChampionInfo> infos;
    for (const std::int64_t id : ids) {
        const gamedata::GameData::Champion* champion = gamedata::championOf(data, id);
        // A champion missing from the data adds nothing to damage or front line but stays in the
        // count: five ids with one unknown give four infos and a count of 5.
        if (!champion) continue;
        infos.push_back(champion->info);
        // Either sign is enough: the Tank tag, or a defense of 7 or more.
        if (champion->info.tags.contains(QStringLiteral("Tank")) || champion->info.defense > 6)
            out.frontline.push_back(champion->name);
    }
    out.damage = client::teamDamageProfile(infos);
    out.count = static_cast<int>(ids.size());
    return out;
}

}  // namespace tovlin::model
