// The scouting of the players shown as cards: each seat's OP.GG profile with the tier of its
// recent games and the sides of those games, one seat after the other, and the games played
// with and against each player before, read from the match store.
#include "model/champ_select.h"
#include "model/client_connection.h"
#include "model/player_lookup.h"
#include "model/tovlin_model.h"

#include "foundation/log.h"
#include "opgg/player_profile.h"

#include <QPointer>

#include <map>
#include <set>

namespace tovlin::model {
namespace {

std::optional<QString> seatKey(const scouting::players::Seat& seat) {
    if (!seat.gameName || !seat.tagLine) return std::nullopt;
    return *seat.gameName + QLatin1Char('#') + *seat.tagLine;
}

}  // namespace

std::optional<Lookup::Suggestion> ChampSelect::lookupQuery(const client::Profile& own) const {
    if (own.gameName.isEmpty() || own.tagLine.isEmpty()) return std::nullopt;
    return Lookup::Suggestion{own.gameName + QLatin1Char('#') + own.tagLine, m_reads.lookupRegion()};
}

void ChampSelect::scoutProfiles(const std::shared_ptr<Match>& m) {
    // A finished task counts as none (one that ended before it was stored, too).
    const std::optional<QString> region = m_reads.region();
    // Without a region no profile is asked for; once the client said it has none, the cards
    // stop waiting, and they wait again when a region comes and the scouting starts.
    if (const bool unavailable = !region && m_reads.regionUnread(); unavailable != m->profilesUnavailable) {
        m->profilesUnavailable = unavailable;
        m->updatePlayerCards();
    }
    if (m->profilesTask.task().isRunning() || !region) return;
    bool due = false;
    for (const scouting::players::Seat& seat : m->seats) {
        const std::optional<QString> key = seatKey(seat);
        if (!key) continue;
        const auto it = m->known.find(*key);
        if (it == m->known.end() || (!it->second.profile && !it->second.profileFailed)) {
            due = true;
            break;
        }
    }
    if (!due) return;
    m->profilesTask.replace(TaskHandle::start(
        QStringLiteral("profiles"), this, [this, m, r = *region](TaskContext context) -> QCoro::Task<> {
            co_await loadSeatProfiles(m, r, std::move(context));
        }));
}

QCoro::Task<> ChampSelect::loadSeatProfiles(std::shared_ptr<Match> m, QString region, TaskContext context) {
    const QPointer<ChampSelect> alive(this);
    const std::vector<scouting::players::Seat> seats = m->seats;
    const auto stillOn = [&] { return alive && context.alive() && held() == m; };
    int failed = 0;
    for (const scouting::players::Seat& seat : seats) {
        const std::optional<QString> key = seatKey(seat);
        if (!key) continue;
        if (const auto it = m->known.find(*key);
            it != m->known.end() && (it->second.profile || it->second.profileFailed))
            continue;
        std::optional<QString> text;
        try {
            const opgg::PlayerFetcher fetcher = m_services.opgg.players();
            text = co_await fetcher.summonerProfile(*seat.gameName, *seat.tagLine, region);
        } catch (const std::exception&) {
            // counted as failed below
        }
        if (!stillOn()) co_return;
        std::optional<opgg::OPGGProfile> found = text ? opgg::OPGGProfile::parseSummonerProfile(*text) : std::nullopt;
        if (!found) {
            m->known[*key].profileFailed = true;
            ++failed;
            m->updatePlayerCards();
            continue;
        }
        std::optional<QString> matches;
        try {
            const opgg::PlayerFetcher fetcher = m_services.opgg.players();
            matches = co_await fetcher.gamesWithSides(*seat.gameName, *seat.tagLine, region);
        } catch (const std::exception&) {
        }
        if (!stillOn()) co_return;
        scouting::players::Known& entry = m->known[*key];
        if (matches) {
            found->matchesTier = opgg::OPGGProfile::parseMatchesTier(*matches);
            entry.sides = opgg::OPGGProfile::gameHistory(*matches);
        } else {
            found->matchesTier = std::nullopt;
            entry.sides.clear();
        }
        entry.profile = std::move(found);
        m->updatePlayerCards();
    }
    if (failed >= 1)
        log(QStringLiteral("OP.GG player profiles: ") + QString::number(failed) + QStringLiteral(" did not come"));
    if (stillOn()) m->profilesTask.cancel();
}

void ChampSelect::scoutMet(const std::shared_ptr<Match>& m) {
    std::set<QString> ask;
    for (const scouting::players::Seat& seat : m->seats)
        if (const std::optional<QString> key = seatKey(seat); key && !m->metAsked.contains(*key)) ask.insert(*key);
    if (m->metTask.task().isRunning() || ask.empty() || !m_services.store || !m_reads.functions().readMet) return;
    const std::optional<QString> account = m_reads.account();
    if (!account) return;
    m->metTask.replace(TaskHandle::start(
        QStringLiteral("met"), this,
        [this, m, ask, account = *account](TaskContext context) -> QCoro::Task<> {
            const QPointer<ChampSelect> alive(this);
            auto read = m_reads.functions().readMet(m_services.store, ask, account);
            const std::optional<std::map<QString, scouting::players::Met>> met = co_await read;
            if (!alive || !context.alive() || held() != m) co_return;
            m->metTask.cancel();
            if (!met) co_return;  // the store gave nothing: the same keys are asked next time
            m->metAsked.insert(ask.begin(), ask.end());
            if (met->empty()) co_return;
            for (const auto& [key, counts] : *met) m->known[key].met = counts;
            m->updatePlayerCards();
        }));
}

}  // namespace tovlin::model
