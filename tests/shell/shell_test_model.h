// A model for the builder tests: the rig without a client (and without a store unless asked),
// its static data filled by hand, and the golden files of the shell area.
#pragma once

#include "foundation/disk_cache.h"
#include "gamedata/data_dragon.h"
#include "gamedata/game_data.h"
#include "gamedata/service_roots.h"
#include "model/champ_select_seam.h"
#include "model/model_rig.h"
#include "model/static_data_seam.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"
#include "support/fixtures.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tovlin::shell::test {

// Two champions, a few items with prices, version 14.1.1, images under https://ddragon.test/.
inline std::shared_ptr<const gamedata::GameData> smallGameData(const QString& cacheFolder) {
    gamedata::ServiceRoots roots;
    roots.ddragon = QUrl(QStringLiteral("https://ddragon.test/"));
    auto data = std::make_shared<gamedata::GameData>(
        gamedata::DataDragon(DiskCache(cacheFolder), gamedata::defaultFetch(), roots));
    data->version = QStringLiteral("14.1.1");
    data->champions[103] = gamedata::GameData::Champion{QStringLiteral("Ahri"), QStringLiteral("Ahri"),
                                                        QStringLiteral("Ahri"), {}, {}};
    data->champions[238] = gamedata::GameData::Champion{QStringLiteral("Zed"), QStringLiteral("Zed"),
                                                        QStringLiteral("Zed"), {}, {}};
    const std::vector<std::pair<int, int>> items{{1055, 450}, {3006, 1100}, {3340, 0}, {6655, 2900}, {1001, 300}};
    for (const auto& [id, price] : items) {
        data->items[id] = gamedata::Described{QStringLiteral("Item %1").arg(id), {},
                                              QUrl(QStringLiteral("https://cdn.test/item/%1.png").arg(id)), price};
        data->itemPrices[id] = price;
    }
    return data;
}

class ShellModel {
public:
    // `withStore`: a match store in the rig's folder, as every mode but the headless one has.
    explicit ShellModel(bool withStore = false)
        : rig{model::test::ModelRigOptions{.withStore = withStore, .withClient = false}} {
        model::test::setGameData(model(), smallGameData(rig.dir.file(QStringLiteral("ddragon"))));
    }
    model::TovlinModel& model() { return rig.model(); }
    settings::AppSettings& settings() { return *rig.settings; }
    model::Match& match() { return model::test::editMatch(rig.model()); }

    model::test::ModelRig rig;
};

// The golden file with each "@name" placeholder replaced by the given JSON text; the
// placeholders stand for what the model's own operations give.
inline std::string golden(const QString& name, const std::vector<std::pair<std::string, std::string>>& fills = {}) {
    std::string text = tovlin::test::fixture(QStringLiteral("shell/") + name).trimmed().toStdString();
    for (const auto& [placeholder, json] : fills) {
        const std::string quoted = "\"@" + placeholder + "\"";
        for (auto at = text.find(quoted); at != std::string::npos; at = text.find(quoted, at + json.size()))
            text.replace(at, quoted.size(), json);
    }
    return text;
}

inline std::string jsonText(const QString& text) {
    return json::Json(text.toStdString()).dump();
}

}  // namespace tovlin::shell::test
