// The champion page's data loads: each stores its result in its cache with what it was loaded
// for (an id, a key, a language), and stores nothing once its task is cancelled.
#include "model/champion_page.h"

#include "foundation/shared_task.h"
#include "model/data_locale.h"
#include "settings/app_settings.h"

#include <limits>

namespace tovlin::model {

namespace {

using Augments = std::optional<std::vector<opgg::AramAugment>>;

struct ReadDetail {
    Lang lang = Lang::en;
    std::optional<gamedata::ChampionDetail> detail;
};

// The champion's detail in the static data of the settings' language at the start; none when
// the task ended or the static data went to another language meanwhile.
QCoro::Task<std::optional<ReadDetail>> readDetail(ChampionPage* page, ChampionPageReads& m, Services services,
                                                std::int64_t championId, TaskContext context) {
    // The reads and services belong to the model, which outlives the page.
    const QPointer<ChampionPage> alive(page);
    const Lang lang = services.settings.lang();
    const QString locale = dataLocale(lang);
    auto loading = m.loadGameData();  // pitfall: co_await temporary
    co_await std::move(loading);
    if (!alive || !context.alive()) co_return std::nullopt;
    const std::shared_ptr<const gamedata::GameData> data = m.gameData();
    if (data->locale != locale) co_return std::nullopt;
    std::optional<gamedata::ChampionDetail> detail;
    if (championId >= std::numeric_limits<int>::min() && championId <= std::numeric_limits<int>::max()) {
        auto read = services.dataDragon.championDetail(static_cast<int>(championId), *data);  // pitfall: co_await temporary
        detail = co_await std::move(read);
    }
    if (!alive || !context.alive() || m.gameData()->locale != locale) co_return std::nullopt;
    co_return ReadDetail{lang, std::move(detail)};
}

}  // namespace

QCoro::Task<> ChampionPage::loadChampionPage(std::int64_t championId, TaskContext context) {
    const QPointer<ChampionPage> alive(this);
    auto reading = readDetail(this, m_reads, m_services, championId, context);  // pitfall: co_await temporary
    const std::optional<ReadDetail> read = co_await std::move(reading);
    if (!alive || !read) co_return;
    const Lang lang = read->lang;
    m_loaded.set(ChampionPageData{championId, lang, read->detail, {}, QString()});
    if (!read->detail) co_return;

    auto changing = loadChampionDetail(*read->detail);  // pitfall: co_await temporary
    const auto changes = co_await std::move(changing);
    if (!alive || !changes || !context.alive()) co_return;
    // Only onto this champion's page in this language, with the change texts in it.
    const std::optional<ChampionPageData>& held = m_loaded.get();
    if (!held || held->id != championId || held->lang != lang || m_services.settings.lang() != lang) co_return;
    m_loaded.set(ChampionPageData{championId, lang, read->detail, changes->second, changes->first});
}

QCoro::Task<> ChampionPage::loadBuildDetail(std::int64_t championId, TaskContext context) {
    const QPointer<ChampionPage> alive(this);
    auto reading = readDetail(this, m_reads, m_services, championId, context);  // pitfall: co_await temporary
    std::optional<ReadDetail> read = co_await std::move(reading);
    if (!alive || !read) co_return;
    m_buildDetail.set(BuildDetail{championId, read->lang, std::move(read->detail)});
}

QCoro::Task<> ChampionPage::loadBuildKept(QString lane, TaskContext context) {
    const QPointer<ChampionPage> alive(this);
    auto reading = m_reads.recentCoachGames(lane);  // pitfall: co_await temporary
    ChampionPageReads::CoachGamesSummary summary = co_await std::move(reading);
    if (!alive || !context.alive()) co_return;
    m_buildKept.set(BuildKept{std::move(lane), summary.first, std::move(summary.second)});
}

QCoro::Task<> ChampionPage::loadChampionPageBuild(QString key, std::int64_t championId, QString lane,
                                                 TaskContext context) {
    const QPointer<ChampionPage> alive(this);
    auto loading = loadChampionBuild(championId, std::move(lane));  // pitfall: co_await temporary
    auto built = co_await std::move(loading);
    if (!alive || !context.alive()) co_return;
    // The readers compare the key with what the page shows.
    m_built.set(KeyedBuild{std::move(key), std::move(built)});
}

QCoro::Task<> ChampionPage::loadChampionAugments(std::int64_t championId, bool augments, TaskContext context) {
    const QPointer<ChampionPage> alive(this);
    const Lang lang = m_services.settings.lang();
    // Only a child that asked may report a failed load.
    const bool itemsAsked = !m_itemChanges.get().has_value();
    const SharedTask<std::optional<ItemChanges>> items =
        SharedTask<std::optional<ItemChanges>>::start([this]() { return itemChangesIfMissing(); });
    SharedTask<Augments> ranks;
    if (augments) ranks = SharedTask<Augments>::start([this, championId]() { return loadAramAugments(championId); });

    if (augments) {
        Augments found;
        try {
            auto waiting = ranks.result();  // pitfall: co_await temporary
            found = co_await std::move(waiting);
        } catch (const std::exception&) {
            found.reset();
        }
        if (!alive) co_return;
        if (context.alive()) m_augmentRanks.set(AugmentRanks{championId, lang, std::move(found)});
    }

    std::optional<ItemChanges> changes;
    try {
        auto waiting = items.result();  // pitfall: co_await temporary
        changes = co_await std::move(waiting);
    } catch (const std::exception&) {
        changes.reset();
    }
    if (!alive || !context.alive() || !itemsAsked) co_return;
    if (!m_itemChanges.get()) m_itemChanges.set(std::optional<ItemChanges>(std::move(changes)));
}

QCoro::Task<std::optional<ChampionPage::ItemChanges>> ChampionPage::itemChangesIfMissing() {
    const QPointer<ChampionPage> alive(this);
    if (m_itemChanges.get()) co_return std::nullopt;
    const std::shared_ptr<const gamedata::GameData> data = m_reads.gameData();
    std::optional<std::pair<QString, std::vector<gamedata::ItemChange>>> found;
    try {
        auto reading = data->itemChanges();  // pitfall: co_await temporary
        found = co_await std::move(reading);
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
    if (!alive || !found) co_return std::nullopt;
    co_return ItemChanges{std::move(found->first), std::move(found->second)};
}

QCoro::Task<> ChampionPage::loadChampionRecords(std::int64_t championId, TaskContext context) {
    const QPointer<ChampionPage> alive(this);
    auto reading = championRatingProgress(championId);  // pitfall: co_await temporary
    std::vector<records::MatchStats::Champion> rows = co_await std::move(reading);
    if (!alive || !context.alive()) co_return;
    m_records.set(ChampionRecords{championId, std::move(rows)});
}

QCoro::Task<> ChampionPage::loadChampionInventory(std::int64_t championId, TaskContext context) {
    const QPointer<ChampionPage> alive(this);
    auto reading = loadSkinInventory(championId);  // pitfall: co_await temporary
    auto skins = co_await std::move(reading);
    if (!alive || !context.alive()) co_return;
    m_inventory.set(skins ? std::move(*skins) : std::map<std::int64_t, client::LCUClient::InventorySkin>{});
}

}  // namespace tovlin::model
