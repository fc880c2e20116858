// The player lookup: one player by Riot ID and region on OP.GG, turned into the scout card
// the lobby shows, and the suggestions offered while the player types.
#include "model/player_lookup.h"

#include "foundation/off_main.h"
#include "model/failure_texts.h"
#include "model/riot_id.h"
#include "opgg/player_profile.h"

#include <QPointer>

#include <utility>

namespace tovlin::model {
namespace {

// Counts the newest entry too.
constexpr std::size_t recentLimit = 10;
constexpr std::size_t suggestionLimit = 6;

}  // namespace

PlayerLookup::PlayerLookup(Services services, PlayerLookupReads& reads, QObject* parent)
    : QObject(parent), m_services(services), m_reads(reads) {}

QString PlayerLookup::region() const { return m_reads.clientRegion().value_or(QStringLiteral("EUNE")); }

// Every change of the result passes through here, clearing included, so a running lookUp can tell
// from the count that its own result is outdated.
void PlayerLookup::show(std::optional<Lookup> value) {
    m_result.set(std::move(value));
    ++m_writes;
}

void PlayerLookup::clear() { show(std::nullopt); }

void PlayerLookup::setTyped(const QString& text) { m_typed.set(text); }

void PlayerLookup::forgetErased() {
    // Tells a running lookUp that the data was erased, so that it does not refill the recent
    // players afterwards.
    ++m_erasures;
    m_kept.set({});
    m_recent.set({});
    m_typed.set(QString());
}

// The arguments are taken by value because the coroutine outlives the caller's expressions.
QCoro::Task<> PlayerLookup::lookUp(QString text, std::optional<QString> regionWord) {
    // The services and reads belong to the model, which outlives the lookup.
    const QPointer<PlayerLookup> alive(this);
    if (m_lookingUp.get()) co_return;
    // A region passed in wins over the client's. Text that does not parse returns before any state
    // changes, so the typed text stays.
    const std::optional<RiotId> id = parseRiotId(text, regionWord.value_or(region()));
    if (!id) co_return;
    m_lookingUp.set(true);
    m_typed.set(QString());
    // Both counts are taken before the first await and compared after the last one.
    const int writes = m_writes;
    const int erased = m_erasures;

    const QString riotId = id->name + QLatin1Char('#') + id->tag;
    const QString what = QStringLiteral("player lookup of ") + riotId + QStringLiteral(" in ") + id->region;
    std::optional<opgg::OPGGProfile> found;
    std::optional<QString> profileText;
    bool failed = false;
    try {
        const opgg::PlayerFetcher fetcher = m_services.opgg.players();
        profileText = co_await fetcher.summonerProfile(id->name, id->tag, id->region);
    } catch (const std::exception& e) {
        // The card is made without a profile, and the result tells the failure.
        failed = true;
        logFailure(what, e);
    }
    if (!alive) co_return;
    if (profileText) found = opgg::OPGGProfile::parseSummonerProfile(*profileText);
    // The games are requested only once a profile has parsed, as their tier has nowhere else to
    // go.
    if (found) {
        std::optional<QString> matches;
        try {
            const opgg::PlayerFetcher fetcher = m_services.opgg.players();
            matches = co_await fetcher.gamesWithTiers(id->name, id->tag, id->region);
        } catch (const std::exception& e) {
            // The profile stays without the tier of its recent games.
            logFailure(what + QStringLiteral(", its games"), e);
        }
        if (!alive) co_return;
        if (matches) found->matchesTier = opgg::OPGGProfile::parseMatchesTier(*matches);
    }

    // If either count moved, the result is dropped and the recent players stay as they are, but
    // the running flag still falls below.
    if (m_writes == writes && m_erasures == erased) {
        scouting::players::Seat seat;
        seat.gameName = id->name;
        seat.tagLine = id->tag;
        seat.lane = QStringLiteral("all");
        if (found && !found->champions.empty()) seat.championId = found->champions.front().id;
        scouting::players::Known known;
        known.profile = found;
        // True for a profile that is merely absent as well, whereas the failed flag passed to
        // Lookup is set only when the profile request threw.
        known.profileFailed = !found;
        show(Lookup{riotId, scouting::players::card(seat, known), found.has_value(), id->region, failed});
        if (found) {
            std::vector<Lookup::Suggestion> recent{{riotId, id->region}};
            const QString lowered = riotId.toLower();
            // The same Riot ID in other letter case is dropped whatever its region, so the entry
            // moves to the front with the newest region. With ten others stored, the new one and
            // the first nine remain.
            for (const Lookup::Suggestion& old : m_recent.get())
                if (old.riotId.toLower() != lowered && recent.size() < recentLimit) recent.push_back(old);
            m_recent.set(std::move(recent));
        }
    }
    m_lookingUp.set(false);
}

std::vector<Lookup::Suggestion> PlayerLookup::suggestions(const QString& typed) const {
    std::vector<Lookup::Suggestion> first;
    if (std::optional<Lookup::Suggestion> own = m_reads.ownRiotId()) first.push_back(std::move(*own));
    const std::vector<Lookup::Suggestion>& recent = m_recent.get();
    // The own Riot ID and the recent players go ahead of the kept ones, which are passed
    // separately.
    first.insert(first.end(), recent.begin(), recent.end());
    return lookupSuggestions(typed, first, m_kept.get(), suggestionLimit);
}

QCoro::Task<> PlayerLookup::loadKept() {
    const QPointer<PlayerLookup> alive(this);
    if (!m_services.store) co_return;
    const std::optional<QString> account = m_reads.currentAccount();
    if (!account) co_return;
    // Read before the await; all kept players get this one region, since the list read from the
    // store holds only Riot IDs.
    const QString regionWord = region();
    // pitfall: co_await temporary
    auto read = [store = *m_services.store, account = *account] {
        // Runs off the main thread on copies of the store and account, without touching the model.
        // Games that cannot be had count as no players.
        const std::optional<std::vector<records::Players::KeptGame>> games = store.keptGames();
        return games ? metRiotIds(*games, account) : QStringList();
    };
    const QStringList ids = co_await offMain(std::move(read));
    if (!alive) co_return;
    std::vector<Lookup::Suggestion> kept;
    kept.reserve(static_cast<std::size_t>(ids.size()));
    for (const QString& riotId : ids) kept.push_back(Lookup::Suggestion{riotId, regionWord});
    m_kept.set(std::move(kept));
}

}  // namespace tovlin::model
