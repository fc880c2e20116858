// The player lookup: one player by Riot ID and region on OP.GG, turned into the scout card
// the lobby shows, and the suggestions offered while the player types.
#include "model/tovlin_model.h"

#include "foundation/off_main.h"
#include "model/riot_id.h"
#include "opgg/player_profile.h"

namespace tovlin::model {
namespace {

// Turns a typed Riot ID into a scout card and gathers the suggestions for the search field. A
// lookup makes up to two requests, the profile and then, if that could be parsed, the tier of the
// recent games. lookingUp lets one lookup run at a time, and the counters lookupWrites and
// erasures tell it after the waits whether its result is still wanted. A player who was found goes
// to the head of lookupRecent, which lookupSuggestions offers again.
constexpr std::size_t recentLimit = 10;
constexpr std::size_t suggestionLimit = 6;

}  // namespace

QString TovlinModel::lookupRegion() const { return region.get().value_or(QStringLiteral("EUNE")); }

// The counter also moves when the value is cleared or set to the same one, which a comparison of
// values would miss. A write to lookup that went around this method would go unnoticed by a
// running lookup.
void TovlinModel::storeLookup(std::optional<Lookup> value) {
    lookup.set(std::move(value));
    ++lookupWrites;
}

QCoro::Task<> TovlinModel::lookUpSummoner(QString text, std::optional<QString> regionWord) {
    const ModelGuard alive(this);
    if (lookingUp.get()) co_return;
    const std::optional<RiotId> id = parseRiotId(text, regionWord.value_or(lookupRegion()));
    // Text that can't be parsed returns before any state changes, so the typed text stays and
    // lookingUp is not left set.
    if (!id) co_return;
    lookingUp.set(true);
    lookupTyped.set(QString());
    const int writes = lookupWrites;
    const int erased = erasures;

    std::optional<opgg::OPGGProfile> found;
    std::optional<QString> profileText;
    try {
        const opgg::PlayerFetcher fetcher = opgg().players();
        profileText = co_await fetcher.summonerProfile(id->name, id->tag, id->region);
    } catch (const std::exception&) {
        // the OP.GG client logged it; the card is made without a profile
    }
    if (!alive) co_return;
    if (profileText) found = opgg::OPGGProfile::parseSummonerProfile(*profileText);
    if (found) {
        std::optional<QString> matches;
        try {
            const opgg::PlayerFetcher fetcher = opgg().players();
            matches = co_await fetcher.gamesWithTiers(id->name, id->tag, id->region);
        } catch (const std::exception&) {
            // the profile stays without the tier of its recent games
        }
        if (!alive) co_return;
        if (matches) found->matchesTier = opgg::OPGGProfile::parseMatchesTier(*matches);
    }

    const QString riotId = id->name + QLatin1Char('#') + id->tag;
    // A result stored or cleared meanwhile, or data erased meanwhile, wins over this one.
    if (lookupWrites == writes && erasures == erased) {
        scouting::players::Seat seat;
        seat.gameName = id->name;
        seat.tagLine = id->tag;
        seat.lane = QStringLiteral("all");
        if (found && !found->champions.empty()) seat.championId = found->champions.front().id;
        scouting::players::Known known;
        known.profile = found;
        // A failed lookup still stores a card, marked as failed, but it does not enter the recent
        // list.
        known.profileFailed = !found;
        storeLookup(Lookup{riotId, scouting::players::card(seat, known), found.has_value(), id->region});
        if (found) {
            // The new entry comes first and counts towards the limit of 10, so at most nine older
            // ones follow. Riot IDs are compared without case and without the region, so the same
            // ID looked up in another region replaces its older entry.
            std::vector<Lookup::Suggestion> recent{{riotId, id->region}};
            const QString lowered = riotId.toLower();
            for (const Lookup::Suggestion& old : lookupRecent.get())
                if (old.riotId.toLower() != lowered && recent.size() < recentLimit) recent.push_back(old);
            lookupRecent.set(std::move(recent));
        }
    }
    lookingUp.set(false);
}

std::vector<Lookup::Suggestion> TovlinModel::lookupSuggestions(const QString& typed) const {
    std::vector<Lookup::Suggestion> first;
    if (profile.get())
        if (std::optional<Lookup::Suggestion> own = lookupQuery(*profile.get())) first.push_back(std::move(*own));
    const std::vector<Lookup::Suggestion>& recent = lookupRecent.get();
    first.insert(first.end(), recent.begin(), recent.end());
    // The qualifier is needed: inside the class the plain name finds this method and hides the
    // free function.
    return model::lookupSuggestions(typed, first, lookupKept.get(), suggestionLimit);
}

QCoro::Task<> TovlinModel::loadLookupKept() {
    const ModelGuard alive(this);
    if (!matchStore()) co_return;
    const std::optional<QString> account = currentAccount();
    if (!account) co_return;
    const QString regionWord = lookupRegion();
    // pitfall: co_await temporary
    auto read = [store = *matchStore(), account = *account] {
        // The work runs off the main thread on its own copies of the store and the account, so it
        // touches no member of the model. Games that can't be read give an empty list.
        const std::optional<std::vector<records::Players::KeptGame>> games = store.keptGames();
        return games ? metRiotIds(*games, account) : QStringList();
    };
    const QStringList ids = co_await offMain(std::move(read));
    if (!alive) co_return;
    std::vector<Lookup::Suggestion> kept;
    kept.reserve(static_cast<std::size_t>(ids.size()));
    for (const QString& riotId : ids) kept.push_back(Lookup::Suggestion{riotId, regionWord});
    lookupKept.set(std::move(kept));
}

}  // namespace tovlin::model
