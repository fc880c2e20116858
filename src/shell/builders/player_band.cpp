/*
 * Builds the same band from two sources: band from the player's own client profile, lookupBand
 * from the card of a looked-up player. Both use ring, bandRank and splashArt, so the lookup first
 * turns its league entry into a client rank with rankFromLeagueEntry. What a lookup does not fill,
 * such as the recent results and the masteries, stays at its default.
 */
#include "shell/builders/player_band.h"

#include "foundation/formatters.h"
#include "model/client_connection.h"
#include "model/navigation.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "shell/builders/champion_rows.h"
#include "shell/builders/shell_texts.h"

#include <algorithm>
#include <limits>

namespace tovlin::shell {

using L10n::Key;

namespace {

constexpr std::size_t bandMasteries = 3;

// No games count as one, which gives a share of 0. With 25 games and 13 wins the share is 0.52,
// the losses are 12 and `win` is set; exactly one half also counts as winning. `wins` must not
// exceed `games`, or the losses turn negative.
view::Band::Ring ring(std::int64_t games, std::int64_t wins, bool opens, Lang lang) {
    view::Band::Ring out;
    out.share = static_cast<double>(wins) / static_cast<double>(std::max<std::int64_t>(games, 1));
    out.text = wire(L10n::percent(out.share, 0, lang));
    out.win = out.share >= 0.5;
    out.help = wire(Key::ringHelp, lang, {games, wins, games - wins});
    out.caption = wire(Key::ringCaption, lang, {games});
    out.opens = opens;
    return out;
}

}  // namespace

std::optional<std::string> splashArt(const model::TovlinModel& model, std::int64_t champion) {
    // Without a favourite the art falls back to skin 0, the champion's base skin.
    const std::int64_t skin = model.staticData().favouriteSkin(champion).value_or(0);
    // The range checks must stand before the champion query, since that one already narrows the
    // id: a bare cast would turn 4294967297 into 1 and show another champion's art.
    if (champion < std::numeric_limits<int>::min() || champion > std::numeric_limits<int>::max() || skin < 0 ||
        skin > std::numeric_limits<int>::max() || !model.gameData().champion(static_cast<int>(champion)))
        return std::nullopt;
    return urlText(model.gameData().splashURL(static_cast<int>(champion), static_cast<int>(skin)));
}

void sortMasteries(std::vector<MasteryEntry>& masteries) {
    // std::sort does not keep equal elements in order, so the id decides between equal points;
    // without it the shown masteries and the art could differ from one sort to the next.
    std::sort(masteries.begin(), masteries.end(), [](const MasteryEntry& a, const MasteryEntry& b) {
        if (a.second.points != b.second.points) return a.second.points > b.second.points;
        return a.first < b.first;
    });
}

QString rankText(const std::optional<client::Profile::Rank>& rank, Lang lang) {
    if (!rank) return L10n::text(Key::unranked, lang);
    QStringList parts;
    // Only non-empty parts are joined, so a rank without a division has no trailing space. A rank
    // with neither tier nor division gives an empty text, not the unranked one.
    if (const QString tier = rank->tier.isEmpty() ? QString() : L10n::tierName(rank->tier, lang); !tier.isEmpty())
        parts.append(tier);
    if (!rank->division.isEmpty()) parts.append(rank->division);
    return parts.join(QLatin1Char(' '));
}

std::optional<QString> rankRecordText(const client::Profile::Rank& rank, Lang lang) {
    if (rank.wins + rank.losses < 1) return std::nullopt;
    return L10n::text(Key::record, lang, {rank.wins, rank.losses});
}

// Without a rank only the title and the unranked text are set; LP and record stay unset, so that
// no rank differs from a rank at 0 LP.
view::Band::Rank bandRank(Key title, const std::optional<client::Profile::Rank>& rank, Lang lang) {
    view::Band::Rank out;
    out.title = wire(title, lang);
    out.rank = wire(rankText(rank, lang));
    if (rank) {
        out.lp = rank->lp;
        out.lpText = wire(L10n::number(rank->lp, lang) + QStringLiteral(" LP"));
        out.record = wire(rankRecordText(*rank, lang));
    }
    return out;
}

view::Band::Mastery bandMastery(const model::TovlinModel& model, std::int64_t championId,
                                const client::Profile::Mastery& mastery) {
    const Lang lang = langOf(model);
    view::Band::Mastery out;
    out.champion = champOf(model, championId);
    out.badge = "M" + std::to_string(mastery.level);
    out.help = wire(Key::masteryHelp, lang,
                    {model.staticData().championName(championId), mastery.level, L10n::number(mastery.points, lang)});
    return out;
}

view::Band band(const model::TovlinModel& model, const client::Profile& profile, bool opens) {
    const Lang lang = langOf(model);
    view::Band out;
    out.name = wire(riotIdShown(profile.name));
    out.subtitle = wire(model.connection().region().value_or(QString()));
    // These marks come from the navigation's rows, while the ring below counts the profile's
    // recent games, so a change to one does not reach the other.
    for (const model::Navigation::RecentGameRow& row : model.navigation().recentGameRows())
        out.recent.push_back({row.win, wire(row.help), wire(row.win ? Key::formWin : Key::formLoss, lang)});
    const auto games = static_cast<std::int64_t>(profile.recent.size());
    if (games > 0) {
        const auto wins = std::count_if(profile.recent.begin(), profile.recent.end(),
                                        [](const client::RecentGame& game) { return game.win; });
        out.ring = ring(games, static_cast<std::int64_t>(wins), opens, lang);
    }
    out.ranks = {bandRank(Key::queueSolo, profile.rank, lang), bandRank(Key::queueFlex, profile.flex, lang)};
    out.masteryTitle = wire(Key::topMastery, lang);
    std::vector<MasteryEntry> masteries(profile.mastery.begin(), profile.mastery.end());
    sortMasteries(masteries);
    // A player with fewer masteries gets only those there are. The list must be sorted by now, as
    // both this cut and the art below rely on its order.
    for (std::size_t i = 0; i < masteries.size() && i < bandMasteries; ++i)
        out.masteries.push_back(bandMastery(model, masteries[i].first, masteries[i].second));
    if (!masteries.empty()) out.art = splashArt(model, masteries.front().first);
    return out;
}

// Missing wins and losses both become 0, for which rankRecordText gives no record, so the band
// does not claim "0 won".
client::Profile::Rank rankFromLeagueEntry(const opgg::LeagueEntry& entry) {
    client::Profile::Rank rank;
    rank.tier = entry.tier.value_or(QString());
    rank.division = entry.rank.value_or(QString());
    rank.lp = entry.leaguePoints.value_or(0);
    rank.wins = entry.wins.value_or(0);
    rank.losses = entry.losses.value_or(0);
    return rank;
}

view::Band lookupBand(const model::TovlinModel& model, const model::Lookup& lookup) {
    const Lang lang = langOf(model);
    const std::optional<opgg::OPGGProfile>& profile = lookup.card.profile;
    view::Band out;
    out.name = wire(riotIdShown(lookup.riotId));
    QStringList subtitle{lookup.region};
    if (profile && profile->level) subtitle.append(L10n::text(Key::lookupLevel, lang, {*profile->level}));
    subtitle.append(L10n::text(Key::lookupByRiotID, lang));
    out.subtitle = wire(subtitle.join(QStringLiteral(" \u00b7 ")));
    // A profile without recent games gets no ring at all rather than one at 0%, and the ring here
    // never opens anything.
    if (profile && profile->recent.games >= 1)
        out.ring = ring(profile->recent.games, profile->recent.wins, false, lang);
    std::optional<client::Profile::Rank> rank;
    if (lookup.card.rank) rank = rankFromLeagueEntry(*lookup.card.rank);
    // A card without a rank still yields the solo line, with the unranked text.
    out.ranks = {bandRank(Key::queueSolo, rank, lang)};
    out.masteryTitle = wire(Key::topMastery, lang);
    if (lookup.card.championId) out.art = splashArt(model, *lookup.card.championId);
    return out;
}

}  // namespace tovlin::shell
