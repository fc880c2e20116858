// The champion page's data loads: each stores its result in its cache with what it was loaded
// for (an id, a key, a language), and stores nothing once its task is cancelled.
#include "model/tovlin_model.h"

#include "foundation/shared_task.h"
#include "model/data_locale.h"
#include "settings/app_settings.h"

#include <limits>

namespace tovlin::model {

namespace {

using Augments = std::optional<std::vector<opgg::AramAugment>>;

// Separates two kinds of nothing: a ReadDetail with an empty detail means the read ran but gave no
// detail, while readDetail returning none means the caller must store nothing.
struct ReadDetail {
    Lang lang = Lang::en;
    std::optional<gamedata::ChampionDetail> detail;
};

// The champion's detail in the static data of the settings' language at the start; none when
// the task ended or the static data went to another language meanwhile.
QCoro::Task<std::optional<ReadDetail>> readDetail(TovlinModel& m, std::int64_t championId, TaskContext context) {
    const ModelGuard alive(&m);
    // Language and locale are fixed at the start, and the later checks compare against them, so
    // the detail and the language stored beside it belong together.
    const Lang lang = m.settings().lang();
    const QString locale = dataLocale(lang);
    auto loading = m.loadGameData();  // pitfall: co_await temporary
    co_await std::move(loading);
    if (!alive || !context.alive()) co_return std::nullopt;
    const std::shared_ptr<const gamedata::GameData> data = m.game.get();
    // loadGameData may end with data of another language in place, for instance after a switch
    // during the wait; a detail read from it would carry the wrong texts.
    if (data->locale != locale) co_return std::nullopt;
    std::optional<gamedata::ChampionDetail> detail;
    // The id is narrowed to int below. One outside the range skips the read and leaves the detail
    // empty.
    if (championId >= std::numeric_limits<int>::min() && championId <= std::numeric_limits<int>::max()) {
        auto read = m.dataDragon().championDetail(static_cast<int>(championId), *data);  // pitfall: co_await temporary
        detail = co_await std::move(read);
    }
    // Reading the detail is a second wait, so task and locale are checked again, now against the
    // model's current data and not the copy held above.
    if (!alive || !context.alive() || m.gameData().locale != locale) co_return std::nullopt;
    co_return ReadDetail{lang, std::move(detail)};
}

}  // namespace

// Fills the page in two stages: the detail is shown as soon as it is read, with no changes yet,
// and the patch changes are added by a second set.
QCoro::Task<> TovlinModel::loadChampionPage(std::int64_t championId, TaskContext context) {
    const ModelGuard alive(this);
    auto reading = readDetail(*this, championId, context);  // pitfall: co_await temporary
    const std::optional<ReadDetail> read = co_await std::move(reading);
    if (!alive || !read) co_return;
    const Lang lang = read->lang;
    championPage.set(ChampionPageData{championId, lang, read->detail, {}, QString()});
    // The page with an empty detail has been stored all the same, so its readers can tell that
    // this champion was tried in this language. There is nothing to compare for changes.
    if (!read->detail) co_return;

    auto changing = loadChampionDetail(*read->detail);  // pitfall: co_await temporary
    const auto changes = co_await std::move(changing);
    if (!alive || !changes || !context.alive()) co_return;
    // Only onto this champion's page in this language, with the change texts in it.
    const std::optional<ChampionPageData>& held = championPage.get();
    if (!held || held->id != championId || held->lang != lang || m_settings.lang() != lang) co_return;
    // The pair from loadChampionDetail holds the label first and the changes second, the reverse
    // of their order here.
    championPage.set(ChampionPageData{championId, lang, read->detail, changes->second, changes->first});
}

QCoro::Task<> TovlinModel::loadBuildDetail(std::int64_t championId, TaskContext context) {
    const ModelGuard alive(this);
    auto reading = readDetail(*this, championId, context);  // pitfall: co_await temporary
    std::optional<ReadDetail> read = co_await std::move(reading);
    if (!alive || !read) co_return;
    // An empty detail is stored too, along with the champion and language it was read for.
    buildDetail.set(BuildDetail{championId, read->lang, std::move(read->detail)});
}

QCoro::Task<> TovlinModel::loadBuildKept(QString lane, TaskContext context) {
    const ModelGuard alive(this);
    auto reading = recentCoachGames(lane);  // pitfall: co_await temporary
    CoachGamesSummary summary = co_await std::move(reading);
    if (!alive || !context.alive()) co_return;
    // lane is moved only here, after recentCoachGames has finished with it.
    buildKept.set(BuildKept{std::move(lane), summary.first, std::move(summary.second)});
}

// The key goes through unchanged and is stored even with an empty build, which marks the load as
// failed until forgetFailedChampionLoads clears it.
QCoro::Task<> TovlinModel::loadChampionPageBuild(QString key, std::int64_t championId, QString lane,
                                                 TaskContext context) {
    const ModelGuard alive(this);
    auto loading = loadChampionBuild(championId, std::move(lane));  // pitfall: co_await temporary
    auto built = co_await std::move(loading);
    if (!alive || !context.alive()) co_return;
    // The readers compare the key with what the page shows.
    championBuilt.set(KeyedBuild{std::move(key), std::move(built)});
}

// Starts the item changes and, if asked for, the augment ranks before awaiting either, so the two
// can overlap. Each result is stored on its own, and a failure of one does not stop the other.
QCoro::Task<> TovlinModel::loadChampionAugments(std::int64_t championId, bool augments, TaskContext context) {
    const ModelGuard alive(this);
    const Lang lang = m_settings.lang();
    // Only a child that asked may report a failed load.
    const bool itemsAsked = !championItemChanges.get().has_value();
    const SharedTask<std::optional<ItemChanges>> items =
        SharedTask<std::optional<ItemChanges>>::start([this]() { return itemChangesIfMissing(); });
    SharedTask<Augments> ranks;
    // Without the request ranks stays a default task, which is why the wait for it below sits
    // behind the same condition.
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
        // Cancelling skips only the storing at this point; the wait for the item changes still
        // follows, and its own check comes after it. The ranks are stored even when empty, with
        // the champion and language they belong to.
        if (context.alive()) championAugmentRanks.set(AugmentRanks{championId, lang, std::move(found)});
    }

    std::optional<ItemChanges> changes;
    try {
        auto waiting = items.result();  // pitfall: co_await temporary
        changes = co_await std::move(waiting);
    } catch (const std::exception&) {
        changes.reset();
    }
    if (!alive || !context.alive() || !itemsAsked) co_return;
    // The cache has two levels: no value means not loaded yet, a value that is itself empty means
    // the load failed. The explicit wrapping produces the second case. The repeated test keeps a
    // result that another load stored during the wait.
    if (!championItemChanges.get()) championItemChanges.set(std::optional<ItemChanges>(std::move(changes)));
}

// None can mean that the changes are already held or that they could not be read. The caller tells
// the two apart by having noted, before starting this, whether the cache was empty.
QCoro::Task<std::optional<TovlinModel::ItemChanges>> TovlinModel::itemChangesIfMissing() {
    const ModelGuard alive(this);
    if (championItemChanges.get()) co_return std::nullopt;
    // The shared pointer keeps the data in existence while its itemChanges call is waiting.
    const std::shared_ptr<const gamedata::GameData> data = game.get();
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

QCoro::Task<> TovlinModel::loadChampionRecords(std::int64_t championId, TaskContext context) {
    const ModelGuard alive(this);
    auto reading = championRatingProgress(championId);  // pitfall: co_await temporary
    std::vector<records::MatchStats::Champion> rows = co_await std::move(reading);
    if (!alive || !context.alive()) co_return;
    // Stored with its champion's id, so readers can tell whose record it is after the page has
    // moved to another champion.
    championRecords.set(ChampionRecords{championId, std::move(rows)});
}

QCoro::Task<> TovlinModel::loadChampionInventory(std::int64_t championId, TaskContext context) {
    const ModelGuard alive(this);
    auto reading = loadSkinInventory(championId);  // pitfall: co_await temporary
    auto skins = co_await std::move(reading);
    if (!alive || !context.alive()) co_return;
    // A load that gave none is stored as an empty map, so after this point it reads the same as an
    // inventory without skins for the champion.
    championInventory.set(skins ? std::move(*skins) : std::map<std::int64_t, client::LCUClient::InventorySkin>{});
}

// Empties only the caches whose load ended without a result, so those loads count as not yet done.
// Results that arrived are kept, as are caches that hold nothing.
void TovlinModel::forgetFailedChampionLoads() {
    if (championBuilt.get() && !championBuilt.get()->value) championBuilt.set(std::nullopt);
    if (championGuide.get() && !championGuide.get()->value) championGuide.set(std::nullopt);
    if (championPartners.get() && !championPartners.get()->value) championPartners.set(std::nullopt);
    if (championAugmentRanks.get() && !championAugmentRanks.get()->value) championAugmentRanks.set(std::nullopt);
    // The outer value is present and the inner one empty: the mark loadChampionAugments leaves
    // after a failed load.
    if (championItemChanges.get() && !*championItemChanges.get()) championItemChanges.set(std::nullopt);
}

}  // namespace tovlin::model
