/*
 * Turns model champion rows into the view rows that the shell's lists draw. snapshotRow does the
 * common conversion, and metaListRow and pickListRow start from its result and then add to it or
 * replace parts of it for their lists. Both use rankChange to compare a champion's rank with the
 * previous patch and moveMark to write the difference. Numbers that may be non-finite go through
 * finiteOr0 before they are formatted or stored.
 */
#include "shell/builders/champion_rows.h"

#include "foundation/checked_number.h"
#include "foundation/formatters.h"
#include "model/gameflow.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "shell/builders/shell_texts.h"

#include <cmath>
#include <limits>

namespace tovlin::shell {

using L10n::Key;

std::string toneWord(opgg::Sample::Tone tone) {
    switch (tone) {
    case opgg::Sample::Tone::muted: return "muted";
    case opgg::Sample::Tone::negative: return "negative";
    case opgg::Sample::Tone::neutral: return "neutral";
    case opgg::Sample::Tone::positive: return "positive";
    }
    // Reached only by a value outside the enumeration, which gives an empty word.
    return {};
}

view::Champ champOf(const model::TovlinModel& model, std::int64_t championId) {
    view::Champ champ;
    champ.id = championId;
    champ.name = wire(model.staticData().championName(championId));
    // The icon lookup takes an int, so an id outside that range keeps its name but gets no icon;
    // casting it unchecked could pick another champion's picture.
    if (championId >= std::numeric_limits<int>::min() && championId <= std::numeric_limits<int>::max())
        champ.icon = urlText(model.gameData().championIconURL(static_cast<int>(championId)));
    return champ;
}

namespace {

QString moveMark(std::int64_t change) {
    // The minus sign is removed from the text instead of negating the number, because the smallest
    // 64-bit value has no positive counterpart. So -7 becomes "▼7", and 0 also takes the down
    // arrow.
    const QString digits = change > 0 ? QString::number(change) : QString::number(change).remove(QLatin1Char('-'));
    return (change > 0 ? QStringLiteral("▲") : QStringLiteral("▼")) + digits;
}

// The places gained since the previous patch; none when unknown or not representable.
std::optional<std::int64_t> rankChange(const opgg::MetaChampion& meta) {
    std::int64_t change = 0;
    // The builtin returns true on overflow, so extreme ranks yield no change instead of undefined
    // behaviour. A previous rank of 12 and a current one of 5 give 7, a climb.
    if (!meta.rankPrevPatch || __builtin_sub_overflow(*meta.rankPrevPatch, meta.rank, &change)) return std::nullopt;
    return change;
}

}  // namespace

std::optional<QString> pickListRowCaption(const model::TovlinModel& model, const model::ChampionRow& row,
                                          bool checkTaken) {
    const Lang lang = langOf(model);
    if (row.allyBanning) return L10n::text(Key::banAllyBanning, lang);
    const model::Match& match = model.current();
    // The row's own taken flag is not enough: the live session must also list the champion as
    // unavailable. Otherwise the row falls through to its ordinary reason.
    if (checkTaken && row.taken && match.session->has_value() &&
        match.session.get()->unavailableChampions().contains(row.championId)) {
        return L10n::text(match.marks->allyPicks.contains(row.championId) ? Key::pickAllyIntent : Key::banTaken, lang);
    }
    return row.reason;
}

// Fields whose source is absent in the model row are left unset, so callers can tell "no data"
// from a zero. The caption comes from pickListRowCaption, which is why checkTaken is passed
// through.
view::Row snapshotRow(const model::TovlinModel& model, const model::ChampionRow& row, bool checkTaken,
                      std::optional<bool> dim) {
    const Lang lang = langOf(model);
    view::Row out;
    out.id = row.championId;
    out.name = wire(row.name);
    out.icon = urlText(row.icon);
    // A numeric rate takes precedence over the ready-made detail text.
    out.detail = row.detailRate ? wire(L10n::percent(finiteOr0(*row.detailRate), 1, lang)) : wire(row.detail);
    out.caption = wire(pickListRowCaption(model, row, checkTaken));
    out.mastery = wire(row.mastery);
    if (row.meta) out.tier = row.meta->tier;
    if (row.place) out.place = *row.place;
    out.dim = dim.value_or(row.taken || row.allyBanning);
    if (!row.form.empty()) out.form = row.form;
    if (row.meta) {
        const double winRate = finiteOr0(row.meta->winRate);
        out.rate = wire(L10n::percent(winRate, 1, lang));
        // The game count goes into the rating along with the rate, so the tone depends on sample
        // size too.
        out.tone = toneWord(opgg::Sample::rated(row.meta->games, winRate));
        const QString share = L10n::percent(finiteOr0(row.meta->pickRate), 0, lang);
        out.pick = wire(Key::pickRateShort, lang, {share});
        out.share = wire(share);
        out.winRate = winRate;
        out.pickRate = finiteOr0(row.meta->pickRate);
    }
    if (row.detailTone) out.detailTone = toneWord(*row.detailTone);
    if (row.synergyWith) out.synergy = wire(Key::synergyFits, lang, {*row.synergyWith});
    if (row.detailGames)
        out.toneHelp = wire(L10n::byCount(Key::gamesCount, *row.detailGames), lang,
                            {L10n::number(*row.detailGames, lang)});
    return out;
}

view::Row metaListRow(const model::TovlinModel& model, const model::ChampionRow& row, const QString& lane) {
    view::Row out = snapshotRow(model, row, false);
    // A caption already set, such as a teammate's ban, is kept; without meta data there is no rank
    // to write.
    if (out.caption || !row.meta) return out;
    const opgg::MetaChampion& meta = *row.meta;
    QStringList parts;
    // Moves under five places are left out: a change of 4 gives only rank and lane, one of -5 puts
    // "▼5" in front.
    if (const auto change = rankChange(meta); change && (*change >= 5 || *change <= -5))
        parts.append(moveMark(*change));
    parts.append(QLatin1Char('#') + QString::number(meta.rank));
    parts.append(L10n::laneName(lane, langOf(model)));
    out.caption = wire(dotJoined(parts));
    return out;
}

view::Row pickListRow(const model::TovlinModel& model, const model::ChampionRow& row, const QString& lane,
                      int place) {
    const Lang lang = langOf(model);
    std::optional<opgg::MetaChampion> entry;
    // Null when the id does not fit an int or the game data lack the champion; the lane lookup
    // below is then skipped and the row counts as having no lane entry.
    const gamedata::GameData::Champion* champion =
        row.championId >= std::numeric_limits<int>::min() && row.championId <= std::numeric_limits<int>::max()
            ? model.gameData().champion(static_cast<int>(row.championId))
            : nullptr;
    const auto& tables = model.staticData().lanes();
    if (const auto table = tables.find(lane); champion && table != tables.end())
        for (const opgg::MetaChampion& meta : table->second)
            if (meta.name == champion->english) {
                entry = meta;
                break;
            }
    view::Row out = snapshotRow(model, row, false);
    // The lane's own figures replace those snapshotRow took from row.meta. They are cleared when
    // the lane has no entry, so figures from another source do not appear beside the rare-lane
    // mark.
    out.tier = entry ? std::optional(entry->tier) : std::nullopt;
    out.place = place;
    out.winRate = entry ? std::optional(finiteOr0(entry->winRate)) : std::nullopt;
    out.pickRate = entry ? std::optional(finiteOr0(entry->pickRate)) : std::nullopt;
    if (!entry) out.rare = wire(Key::rareRole, lang, {L10n::laneName(lane, lang)});
    if (entry)
        if (const auto change = rankChange(*entry); change && (*change >= 5 || *change <= -5))
            out.moved = rankMoved(*change, L10n::text(Key::rankPrevPatchHelp, lang, {*entry->rankPrevPatch}));
    const auto& profile = model.gameflow().profile();
    // An owned set that has not been loaded says nothing about ownership, so the row is left as it
    // is. When the champion is missing from a known set, this caption replaces any earlier one.
    if (profile && profile->owned && !profile->owned->contains(row.championId)) {
        out.caption = wire(Key::pickUnavailable, lang);
        out.faint = true;
    }
    return out;
}

view::Moved rankMoved(std::int64_t change, const QString& help) {
    return view::Moved{wire(moveMark(change)), change > 0 ? view::Tint::signal : view::Tint::alert, wire(help)};
}

}  // namespace tovlin::shell
