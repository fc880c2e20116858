// The rows the draft offers: the ban step, the pick suggestions of the draft lane and the pool
// champions to ban, each marked taken, a teammate's or not owned, and the draft lane. Read-only.
#include "model/champ_select.h"

#include "foundation/l10n.h"
#include "league/lane_names.h"
#include "model/meta_texts.h"
#include "settings/app_settings.h"

#include <algorithm>
#include <limits>
#include <set>

namespace tovlin::model {

// The join runs through the static data: the id gives the champion, whose English name is matched
// with the names in the lane's meta table. The result is empty for an id out of range, a champion
// the static data lack, a lane without a table, or a champion missing from that table.
std::optional<opgg::MetaChampion> ChampSelect::metaEntry(std::int64_t championId, const QString& lane) const {
    // The upper bound protects the cast to int below: 4294967297 could otherwise narrow to 1 and
    // return another champion's entry.
    if (championId < 1 || championId > std::numeric_limits<int>::max()) return std::nullopt;
    const auto* champion = m_reads.gameData()->champion(static_cast<int>(championId));
    if (!champion) return std::nullopt;
    const opgg::LaneTables& lanes = m_reads.laneMeta();
    const auto table = lanes.find(lane);
    if (table == lanes.end()) return std::nullopt;
    const auto entry = std::find_if(table->second.begin(), table->second.end(),
                                    [&](const opgg::MetaChampion& m) { return m.name == champion->english; });
    if (entry == table->second.end()) return std::nullopt;
    return *entry;
}

// Overwrites `taken` and `allyBanning` from the match's marks and leaves the other fields alone; a
// row with an id below 1 comes back unchanged.
ChampionRow ChampSelect::markBanRow(ChampionRow row) const {
    if (row.championId < 1) return row;
    const Match::Marks& marks = match().marks.get();
    row.taken = marks.taken.count(row.championId) > 0;
    row.allyBanning = marks.allyBans.count(row.championId) > 0;
    return row;
}

std::vector<ChampionRow> ChampSelect::banStepRows() const {
    const Match& m = match();
    std::vector<ChampionRow> rows = m.banRows.get();
    const std::optional<std::int64_t> on = m.marks->banOn;
    if (!on || *on < 1) return rows;
    // The champion the ban is on must appear in the list even when the stored rows lack it. With
    // rows 1, 2, 3, a ban on 7 gives 1, 2, 3, 7, and a ban on 2 adds nothing. `rows` is a copy, so
    // the match's own list stays as it was.
    const bool shown = std::any_of(rows.begin(), rows.end(), [&](const ChampionRow& r) { return r.championId == *on; });
    if (!shown) rows.push_back(markBanRow(m_reads.championRow(*on)));
    return rows;
}

std::vector<ChampionRow> ChampSelect::draftPickRows() const {
    const Match& m = match();
    const QString lane = draftLane();
    const std::vector<int>& listed = settings::laneList(m_services.settings.pickLists(), lane);
    std::vector<std::int64_t> ids = m_reads.pickListOrDefault();
    const std::optional<std::int64_t> on = m.marks->pickOn;
    if (on && *on >= 1 && std::find(ids.begin(), ids.end(), *on) == ids.end()) ids.push_back(*on);

    const Lang lang = m_services.settings.lang();
    std::vector<ChampionRow> rows;
    rows.reserve(ids.size());
    for (const std::int64_t id : ids) {
        ChampionRow row = m_reads.championRow(id);
        row.meta = metaEntry(id, lane);
        // `ids` can hold champions outside the lane's own list, such as the one the pick is on;
        // those get no reason, detail or place here. The place counts from 1, so the first listed
        // champion has place 1.
        const auto at = std::find(listed.begin(), listed.end(), id);
        if (at != listed.end()) {
            row.reason = L10n::text(L10n::Key::pickReasonList, lang);
            row.detail = joinedLocalized(row.meta, lane, lang);
            row.place = static_cast<int>(at - listed.begin()) + 1;
        }
        // Marking has to precede the test of `taken`, which reads the row as it comes back. A
        // taken champion loses its detail and meta entry but stays in the list with its place.
        row = m_reads.markPickRow(std::move(row));
        if (row.taken) {
            row.detail.clear();
            row.meta.reset();
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<ChampionRow> ChampSelect::banSuggestionRows() const {
    const Match& m = match();
    const QString lane = m_reads.metaLane();
    std::set<std::int64_t> excluded;
    for (const int id : settings::laneList(m_services.settings.pickLists(), lane)) excluded.insert(id);
    // Outside the ban phase, the champions offered as picks for this same lane are left out too,
    // so one champion isn't suggested both to pick and to ban.
    if (!m.banPhase.get() && lane == draftLane())
        for (const std::int64_t id : m_reads.pickListOrDefault()) excluded.insert(id);

    // Marked whenever a session exists, so a banned or picked champion is never offered as free.
    const bool marked = m.session->has_value();
    std::vector<ChampionRow> rows;
    for (const std::int64_t id : m_reads.championPool(lane)) {
        // Skipped champions don't count towards the three: a pool of 5, 8, 9, 12, 20 with 8
        // excluded gives 5, 9, 12. A short pool gives fewer rows.
        if (rows.size() == 3) break;
        if (excluded.count(id)) continue;
        ChampionRow row = m_reads.championRow(id);
        row.meta = metaEntry(id, lane);
        rows.push_back(marked ? markBanRow(std::move(row)) : std::move(row));
    }
    return rows;
}

// The assigned lane wins unless it is `all`, then the blind lane if one is set, and last the
// shared meta lane.
QString ChampSelect::draftLane() const {
    const Match& m = match();
    if (m.myLane != league::lane::all) return m.myLane;
    if (m.blindLane.get()) return *m.blindLane.get();
    return m_reads.metaLane();
}

}  // namespace tovlin::model
