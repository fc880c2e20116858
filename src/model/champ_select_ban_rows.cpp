// The ban rows of champion select: the player's ban list, the champions strong against the
// expected pick in the draft lane (loaded from OP.GG once per champion and lane) and the
// strongest champions of the lane meta.
#include "model/champ_select.h"

#include "foundation/formatters.h"
#include "foundation/l10n.h"
#include "model/ban_candidates.h"
#include "opgg/champion_key.h"
#include "settings/app_settings.h"

#include <QPointer>

#include <algorithm>
#include <limits>
#include <set>

namespace tovlin::model {

namespace {

constexpr std::size_t banRowLimit = 6;

// The range is checked before narrowing to int, as a larger id could otherwise turn into another
// champion's. The pointer returned belongs to the game data, so the caller must keep that data
// alive while using it.
const gamedata::GameData::Champion* championOf(const gamedata::GameData& game, std::int64_t id) {
    if (id < 1 || id > std::numeric_limits<int>::max()) return nullptr;
    return game.champion(static_cast<int>(id));
}

bool hasBanAction(const client::ChampSelectSnapshot& session) {
    for (const auto& group : session.actions)
        for (const auto& action : group)
            if (action.type == QLatin1String("ban")) return true;
    return false;
}

}  // namespace

// Rebuilds the rows from the session, the settings, the lane meta and the counters loaded so far.
// It may start a counter load, which calls back here when it ends; that second pass finds the same
// key and starts nothing.
void ChampSelect::updateBanRows() {
    Match& m = edit();
    const std::optional<client::ChampSelectSnapshot>& session = m.session.get();
    if (!session) {
        m.banRows.set({});
        return;
    }
    const QString lane = draftLane();
    const std::optional<client::MyPick>& pick = m.pick.get();

    // The expected pick is the player's own pick, else the most played champion of the lane. It
    // stays unset outside ranked or without ban actions, which makes loadBanCounters drop the old
    // counters.
    std::optional<std::int64_t> counterChampion;
    if (m.queueMode.get() == QStringLiteral("ranked") && hasBanAction(*session)) {
        if (pick) counterChampion = pick->championId;
        else if (m_reads.profile()) counterChampion = m_reads.profile()->mostPlayedChampion(lane);
    }
    // Runs before banHard and banFor are read below, because an unset champion clears both at
    // once. For a new champion the old pair stays until its load ends.
    loadBanCounters(counterChampion, lane);

    const std::shared_ptr<const gamedata::GameData> data = m_reads.gameData();
    const gamedata::GameData& game = *data;
    const opgg::LaneTables& lanes = m_reads.laneMeta();
    std::vector<opgg::MetaChampion> metas;
    if (const auto table = lanes.find(lane); table != lanes.end()) metas = table->second;
    // Tier outweighs rank: tier 1 rank 9 comes before tier 2 rank 1. Full ties keep the order of
    // the table.
    std::stable_sort(metas.begin(), metas.end(), [](const opgg::MetaChampion& a, const opgg::MetaChampion& b) {
        return a.tier != b.tier ? a.tier < b.tier : a.rank < b.rank;
    });
    std::vector<std::pair<std::int64_t, opgg::MetaChampion>> metaPairs;
    for (opgg::MetaChampion& meta : metas)
        if (const auto id = game.championIdByEnglishName(meta.name)) metaPairs.emplace_back(*id, std::move(meta));

    const std::set<std::int64_t> unavailable = session->unavailableChampions();
    std::set<std::int64_t> excluded = unavailable;
    if (pick) excluded.insert(pick->championId);
    if (m.banFor) excluded.insert(*m.banFor);
    const settings::AppSettings& settings = m_services.settings;
    // The player's own pick list for the lane joins the excluded champions, so a champion they
    // plan to play is not suggested as a ban.
    if (const auto listed = settings.pickLists().find(lane); listed != settings.pickLists().end())
        excluded.insert(listed->second.begin(), listed->second.end());

    // Once the champion the counters were loaded for is unavailable, its counters no longer matter
    // and are left out.
    const bool counterGone = m.banFor && unavailable.count(*m.banFor);
    const std::vector<league::Counter> counters = counterGone ? std::vector<league::Counter>{} : m.banHard;
    const auto* counterFor = m.banFor ? championOf(game, *m.banFor) : nullptr;
    const QString counterName = counterFor ? counterFor->name : QString();

    const std::set<std::int64_t> allyBans = session->allyBanHovers();
    // Ally hovers are kept apart from the excluded set: both hide a champion from new suggestions,
    // but a row already shown gets a different flag for each.
    std::set<std::int64_t> hidden = excluded;
    hidden.insert(allyBans.begin(), allyBans.end());
    std::vector<std::int64_t> metaIds;
    for (const auto& [id, meta] : metaPairs) metaIds.push_back(id);

    const Lang lang = settings.lang();
    std::vector<ChampionRow> fresh;
    for (const auto& [id, origin] : pickSuggestions(settings.banList(), counters, metaIds, hidden)) {
        ChampionRow row = m_reads.championRow(id);
        const auto meta = std::find_if(metaPairs.begin(), metaPairs.end(), [&](const auto& p) { return p.first == id; });
        // Attached whatever the origin, so a row from the player's list carries its meta numbers
        // too.
        if (meta != metaPairs.end()) row.meta = meta->second;
        switch (origin) {
        case BanOrigin::list:
            row.reason = L10n::text(L10n::Key::banReasonList, lang);
            break;
        case BanOrigin::counter: {
            const auto counter = std::find_if(counters.begin(), counters.end(),
                                              [&](const league::Counter& c) { return c.championId == id; });
            if (counter == counters.end()) break;
            row.detail = L10n::percent(counter->winRate, 1, lang) + QStringLiteral(" \u00b7 ") + L10n::number(counter->games, lang);
            row.reason = L10n::text(L10n::Key::banReasonCounter, lang, {counterName});
            break;
        }
        case BanOrigin::meta:
            if (!row.meta) break;
            row.detail = L10n::text(L10n::Key::banRate, lang, {L10n::percent(row.meta->banRate, 0, lang)});
            row.reason = L10n::text(L10n::Key::banReasonMeta, lang, {L10n::laneName(lane, lang)});
            break;
        }
        fresh.push_back(std::move(row));
    }

    std::vector<ChampionRow> rows;
    if (m.banTurn.get() && !m.banRows->empty()) {
        // The rows shown when the turn began stay in place and are only flagged.
        rows = m.banRows.get();
        // Both flags are computed anew on every pass, so a row is freed again when an ally hovers
        // something else.
        for (ChampionRow& row : rows) {
            row.taken = excluded.count(row.championId) > 0;
            row.allyBanning = allyBans.count(row.championId) > 0;
        }
        // New suggestions only fill free places at the end. With 4 rows kept and 3 new champions,
        // two are added to reach 6 and the third is left out.
        for (ChampionRow& row : fresh) {
            if (rows.size() >= banRowLimit) break;
            const bool kept =
                std::any_of(rows.begin(), rows.end(), [&](const ChampionRow& r) { return r.championId == row.championId; });
            if (!kept) rows.push_back(std::move(row));
        }
    } else {
        rows = std::move(fresh);
    }
    m.banRows.set(std::move(rows));
}

void ChampSelect::loadBanCounters(std::optional<std::int64_t> championId, const QString& lane) {
    Match& m = edit();
    const std::shared_ptr<const gamedata::GameData> data = m_reads.gameData();
    const auto* champion = championId ? championOf(*data, *championId) : nullptr;
    std::optional<QString> key;
    if (champion) key = QString::number(*championId) + QLatin1Char('|') + lane;
    // Two unset keys are equal as well, so nothing happens while no counters are wanted.
    if (key == m.banHardKey) return;
    // Stored before the load starts, so further updates during the load do not start it again.
    m.banHardKey = key;
    m.banTask.cancel();
    if (!key) {
        m.banHard.clear();
        m.banFor.reset();
        return;
    }
    m.banTask.replace(TaskHandle::start(
        QString(), this,
        [this, id = *championId, alias = champion->alias, lane, current = held()](TaskContext context) {
            return fetchBanCounters(id, alias, lane, current, std::move(context));
        }));
}

QCoro::Task<> ChampSelect::fetchBanCounters(std::int64_t championId, QString alias, QString lane,
                                            std::shared_ptr<Match> m, TaskContext context) {
    const QPointer<ChampSelect> alive(this);
    std::optional<league::Build> build;
    try {
        build = co_await m_services.opgg.build(opgg::championKey(alias), lane, QStringLiteral("ranked"));
    } catch (const std::exception&) {
        build.reset();
    }
    // The result is dropped if the object is gone, a newer key cancelled this task, or another
    // match is held.
    if (!alive || !context.alive() || held() != m) co_return;
    // A failed load still writes an empty list along with banFor, so counters of the previous
    // champion are not shown for this one.
    m->banHard = build ? build->counters : std::vector<league::Counter>{};
    m->banFor = championId;
    updateBanRows();
    if (build) co_return;

    const bool slept = co_await sleepFor(m_services.timing.retryDelay, context.token(), *m_services.clock);
    if (!alive || !slept || !context.alive() || held() != m) co_return;
    // Clearing the key makes the next updateBanRows load again. It waits for the delay because the
    // update above would otherwise restart the failed load at once.
    m->banHardKey.reset();
}

}  // namespace tovlin::model
