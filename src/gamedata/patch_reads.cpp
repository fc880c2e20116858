/*
 * Loads data of the previous version and returns it paired with a patch label. The GameData
 * members only check that there is something to load, then start a free coroutine that takes its
 * arguments by value, so a suspended task does not refer back to the GameData object.
 */
#include "gamedata/champion_detail.h"
#include "gamedata/game_data.h"
#include "gamedata/patch_changes.h"

namespace tovlin::gamedata {

namespace {

QCoro::Task<std::optional<std::pair<QString, ChampionDetail>>> previousDetailOf(DataDragon source, int id, QString alias,
                                                                                QString previous, QString locale) {
    // A minimal copy: the detail read needs only the version, locale, champion and source.
    GameData older(source);
    older.version = previous;
    older.locale = locale;
    // Creates the champion's entry with nothing but the alias set.
    older.champions[id].alias = alias;
    const auto detail = co_await source.championDetail(id, older);
    if (!detail) co_return std::nullopt;
    // The label is that of the previous version, whereas itemChangesOf labels its result with the
    // current one.
    co_return std::pair{patchLabel(previous), *detail};
}

QCoro::Task<std::optional<std::pair<QString, std::vector<ItemChange>>>> itemChangesOf(DataDragon source, QString version,
                                                                                      QString previous, QString locale) {
    const QString item = QStringLiteral("item");
    std::optional<ddragon::ItemFile> older, newer;
    // Only StaticDataError turns into an empty result; other exceptions reach the awaiting caller.
    try {
        older = co_await source.file<std::optional<ddragon::ItemFile>>(item, previous, locale);
        // Checked before the second request, which is pointless without the older file.
        if (!older) co_return std::nullopt;
        newer = co_await source.file<std::optional<ddragon::ItemFile>>(item, version, locale);
        if (!newer) co_return std::nullopt;
    } catch (const StaticDataError&) {
        co_return std::nullopt;
    }
    // The files are moved into the callable, so it holds no reference to this coroutine's locals.
    auto compare = [older = std::move(*older), newer = std::move(*newer)] { return itemChangesBetween(older, newer); };
    auto changes = co_await offMain(std::move(compare));
    co_return std::pair{patchLabel(version), std::move(changes)};
}

}  // namespace

QCoro::Task<std::optional<std::pair<QString, ChampionDetail>>> GameData::previousChampionDetail(int id) const {
    const auto* c = champion(id);
    // This function is not a coroutine, so the empty answer comes from a small one without
    // captures, which leaves nothing to dangle.
    if (!previous || !c)
        return []() -> QCoro::Task<std::optional<std::pair<QString, ChampionDetail>>> { co_return std::nullopt; }();
    return previousDetailOf(source, id, c->alias, *previous, locale);
}

QCoro::Task<std::optional<std::pair<QString, std::vector<ItemChange>>>> GameData::itemChanges() const {
    if (!previous)
        return []() -> QCoro::Task<std::optional<std::pair<QString, std::vector<ItemChange>>>> { co_return std::nullopt; }();
    return itemChangesOf(source, version, *previous, locale);
}

}  // namespace tovlin::gamedata
