// Loaders of the champion page: the player's skins of a champion and its ARAM augments. A
// failed outside call gives none; the callers keep nothing from a cancelled load.
#include "model/tovlin_model.h"

#include "client/champion_skins.h"
#include "settings/app_settings.h"

namespace tovlin::model {

QCoro::Task<std::optional<std::map<std::int64_t, client::LCUClient::InventorySkin>>> TovlinModel::loadSkinInventory(
    std::int64_t championId) {
    const ModelGuard alive(this);
    if (!lcu) co_return std::nullopt;
    const client::LCUClient client = *lcu;
    std::optional<std::vector<client::LCUClient::InventorySkin>> skins;
    try {
        skins = co_await client::championSkins(client, championId);
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
    if (!alive || !skins) co_return std::nullopt;
    std::map<std::int64_t, client::LCUClient::InventorySkin> byId;
    for (client::LCUClient::InventorySkin& skin : *skins) byId.try_emplace(skin.id, std::move(skin));
    co_return byId;
}

QCoro::Task<std::optional<std::vector<opgg::AramAugment>>> TovlinModel::loadAramAugments(std::int64_t championId) {
    const ModelGuard alive(this);
    constexpr int bound = 10;
    const QString lang = m_settings.lang() == Lang::en ? QStringLiteral("en_US") : QStringLiteral("hu_HU");
    std::vector<opgg::AramAugment> augments;
    try {
        augments = co_await m_opgg.metas().augments(championId, lang, bound);
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
    if (!alive) co_return std::nullopt;
    if (augments.size() > bound) augments.resize(bound);
    co_return augments;
}

}  // namespace tovlin::model
