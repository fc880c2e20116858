// A central model with nothing behind it (no League client; OP.GG and Data Dragon at addresses
// that never answer), its settings in memory, and made-up static data: the ground of the
// builders' benchmarks.
#pragma once

#include "bench_application.h"

#include "foundation/disk_cache.h"
#include "gamedata/data_dragon.h"
#include "gamedata/game_data.h"
#include "gamedata/service_roots.h"
#include "model/static_data_seam.h"
#include "model/tovlin_model.h"
#include "opgg/opgg_client.h"
#include "records/live_client.h"
#include "settings/app_settings.h"
#include "settings/settings_factory.h"
#include "support/temp_dir.h"

#include <functional>
#include <memory>
#include <optional>

namespace tovlin::bench {

struct OfflineModel {
    // `prepare` sets what the model must find set when it starts.
    explicit OfflineModel(const std::function<void(settings::AppSettings&)>& prepare = {}) {
        (void)application();
        settings = settings::makeSettings(settings::SettingsMode::memoryOnly);
        if (prepare) prepare(*settings);
        opgg = std::make_unique<opgg::OPGGClient>(QUrl(QStringLiteral("http://127.0.0.1:1/mcp")),
                                                  DiskCache(dir.file(QStringLiteral("opgg"))));
        model = std::make_unique<model::TovlinModel>(
            *settings, *opgg, dataDragon(), [] { return std::optional<client::LCUClient>(); },
            records::LiveClient::atPort(1), std::nullopt);
    }

    [[nodiscard]] gamedata::DataDragon dataDragon() const {
        gamedata::ServiceRoots roots;
        roots.ddragon = QUrl(QStringLiteral("https://ddragon.test/"));
        return gamedata::DataDragon(DiskCache(dir.file(QStringLiteral("ddragon"))), gamedata::defaultFetch(), roots);
    }

    // Patch 14.1.1 with the champions 1 to `champions` ("Champ<id>", "Champion <id>") and, with
    // `items`, the items 1000 to 1299, each priced at its id; installed in the model.
    std::shared_ptr<gamedata::GameData> giveData(int champions, bool items = true) {
        auto data = std::make_shared<gamedata::GameData>(dataDragon());
        data->version = QStringLiteral("14.1.1");
        for (int id = 1; id <= champions; ++id) {
            const QString name = QStringLiteral("Champion %1").arg(id);
            data->champions[id] = gamedata::GameData::Champion{QStringLiteral("Champ%1").arg(id), name, name, {}, {}};
        }
        for (int id = 1000; items && id < 1300; ++id) {
            data->items[id] = gamedata::Described{QStringLiteral("Item %1").arg(id), QStringLiteral("An item."),
                                                  QUrl(QStringLiteral("https://ddragon.test/item/%1.png").arg(id)), id};
            data->itemPrices[id] = id;
        }
        model::test::setGameData(*model, data);
        return data;
    }

    tovlin::test::TempDir dir;
    std::unique_ptr<settings::AppSettings> settings;
    std::unique_ptr<opgg::OPGGClient> opgg;
    std::unique_ptr<model::TovlinModel> model;
};

}  // namespace tovlin::bench
