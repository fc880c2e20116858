// The slow data of the open game's rating and damage tabs: the rating card and damage profile
// first, the rune rows once the rune texts of the game are in.
#include "model/matches_page.h"

#include "foundation/shared_task.h"
#include "model/queue_names.h"
#include "records/damage_profile.h"
#include "records/rating.h"
#include "records/rune_outcomes.h"
#include "settings/app_settings.h"

#include <algorithm>

namespace tovlin::model {

namespace {

using Descriptions = records::RuneOutcomes::Descriptions;

constexpr int earlierLimit = 20;
}  // namespace

QCoro::Task<> MatchesPage::loadOpenExtras(TaskContext context) {
    const QPointer<MatchesPage> alive(this);
    const std::optional<std::int64_t> open = m_view->open;
    if (!open || !m_view->detail) co_return;
    const records::MatchDetail detail = *m_view->detail;
    const std::vector<client::RecentGame> games = recentGames();
    const auto row = std::find_if(games.begin(), games.end(),
                                  [&](const client::RecentGame& g) { return g.gameId == *open; });
    if (row == games.end()) co_return;
    const Lang lang = m_services.settings.lang();
    if (const std::optional<OpenExtras>& kept = m_view->extras;
        kept && kept->game == *open && kept->lang == lang && kept->runes) {
        co_return;
    }
    // Still this game with this detail, and still wanted.
    const auto current = [&] {
        return alive && context.alive() && m_view->open == open && m_view->detail == detail;
    };

    // The rune texts load alongside the earlier games.
    const SharedTask<Descriptions> texts =
        SharedTask<Descriptions>::start([this, detail]() { return m_reads.runeTexts(detail); });
    auto around = m_reads.loadCoachGamesAround(*row, earlierLimit);  // pitfall: co_await temporary
    const std::vector<records::MatchDetail> earlier = co_await std::move(around);
    if (!current()) co_return;

    const bool aram = row->queueId && *row->queueId == aramQueue;
    std::optional<records::Rating::Card> card = records::Rating::gameCard(detail, earlier, aram);
    const std::shared_ptr<const gamedata::GameData> data = m_reads.gameData();
    const auto baseStats = [&data](int championId) {
        const auto it = data->champions.find(championId);
        return it == data->champions.end() ? records::DamageProfile::BaseStats{} : it->second.stats;
    };
    std::optional<records::DamageProfile::Profile> damage =
        records::DamageProfile::compute(detail, baseStats, data->itemStats);
    m_view.mutate([&](MatchesView& v) {
        v.extras = OpenExtras{*open, lang, std::move(card), std::move(damage), std::nullopt};
    });

    Descriptions descriptions;
    try {
        auto wait = texts.result();  // pitfall: co_await temporary
        descriptions = co_await std::move(wait);
    } catch (const std::exception&) {
        descriptions.clear();  // rows without texts, as after an empty load
    }
    if (!current()) co_return;
    if (!m_view->extras || m_view->extras->game != *open) co_return;
    std::vector<records::RuneOutcomes::Row> runes =
        records::RuneOutcomes::rowsForSnapshot(detail, earlier, descriptions, lang);
    m_view.mutate([&](MatchesView& v) { v.extras->runes = std::move(runes); });
}

}  // namespace tovlin::model
