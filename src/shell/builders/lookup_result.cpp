/*
 * Turns a finished player lookup into the page's view state. The back label, query, region and
 * champions title are filled on each path. After that, a found and visible card gets its band and
 * up to five champion rows, a failed lookup gets one error line, and the rest get the not-found
 * line with other regions to try.
 */
#include "shell/builders/lookup_result.h"

#include "model/region_codes.h"
#include "model/tovlin_model.h"
#include "shell/builders/champion_rows.h"
#include "shell/builders/player_band.h"
#include "shell/builders/profile_texts.h"
#include "shell/builders/shell_texts.h"

#include <algorithm>

namespace tovlin::shell {

using L10n::Key;

namespace {

constexpr std::size_t lookupChampions = 5;

}  // namespace

view::Played seasonChampionLine(const model::TovlinModel& model, const opgg::OPGGProfile::Champion& champion,
                                std::int64_t mostGames) {
    view::Played out;
    out.champion = champOf(model, champion.id);
    out.line = wire(championGamesLine(champion, langOf(model)));
    // The divisor is at least 1, so a zero maximum cannot divide by zero. With 30 games against a
    // maximum of 40 the share is 0.75.
    out.share = std::clamp(static_cast<double>(champion.games) / static_cast<double>(std::max<std::int64_t>(mostGames, 1)),
                           0.0, 1.0);
    return out;
}

view::Lookup lookupResult(const model::TovlinModel& model, const model::Lookup& lookup) {
    const Lang lang = langOf(model);
    view::Lookup out;
    out.back = wire(Key::lookupBack, lang);
    out.query = wire(lookup.riotId);
    out.region = wire(lookup.region);
    out.championsTitle = wire(Key::lookupChampions, lang);
    // A found player whose card is hidden falls through to the lines below, like one who was not
    // found.
    if (lookup.found && lookup.card.state != scouting::PlayerCard::State::hidden) {
        out.band = lookupBand(model, lookup);
        if (const std::optional<opgg::OPGGProfile>& profile = lookup.card.profile; profile && !profile->champions.empty()) {
            const std::size_t shown = std::min(profile->champions.size(), lookupChampions);
            // The maximum is taken over the shown rows before the first row is built, because each
            // share depends on it. Games of 40, 20 and 10 give 1, 0.5 and 0.25.
            std::int64_t most = 1;
            for (std::size_t i = 0; i < shown; ++i) most = std::max(most, profile->champions[i].games);
            for (std::size_t i = 0; i < shown; ++i)
                out.champions.push_back(seasonChampionLine(model, profile->champions[i], most));
        }
        return out;
    }
    // A lookup OP.GG could not answer is a failure, not a player who does not exist; another
    // region cannot help while the service is down, so the failure stands alone.
    if (lookup.failed) {
        out.notFound = wire(Key::opggLoadFailed, lang);
        return out;
    }
    out.notFound = wire(Key::lookupNotFound, lang, {riotIdShown(lookup.riotId) + QStringLiteral(" \u00b7 ") + lookup.region});
    out.otherRegion = wire(Key::lookupOtherRegion, lang);
    for (const char* code : model::regionCodes)
        if (lookup.region != QLatin1String(code)) out.otherRegions.emplace_back(code);
    return out;
}

}  // namespace tovlin::shell
