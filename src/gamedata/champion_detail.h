// One champion's own file as shown on the champion page: abilities, skins, tips, lore.
#pragma once

#include "foundation/lang.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <map>
#include <optional>
#include <vector>

namespace tovlin::gamedata {

namespace ddragon {
struct ChampionJSON;
}
class DataDragon;

struct ChampionDetail {
    struct Ability {
        QString key;  // "P", "Q", "W", "E", "R"
        QString name;
        QString text;
        std::optional<QUrl> icon;
        std::vector<double> cooldowns;
        std::vector<int> costs;
        std::vector<int> ranges;
        std::optional<QUrl> video;

        struct ValueTexts {
            std::optional<QString> cooldown;
            std::optional<QString> cost;
            std::optional<QString> range;
            friend bool operator==(const ValueTexts&, const ValueTexts&) = default;
        };
        // The tooltip lines: cooldowns in the language's number format, costs and ranges plain.
        [[nodiscard]] ValueTexts valueTexts(Lang lang) const;
        friend bool operator==(const Ability&, const Ability&) = default;
    };
    struct Skin {
        int number = 0;
        QString name;
        std::optional<int> parent;
        friend bool operator==(const Skin&, const Skin&) = default;
    };

    int id = 0;
    QString name;
    QString title;
    QString lore;
    QStringList roles;
    std::optional<int> difficulty;
    std::vector<Ability> abilities;
    std::vector<Skin> skins;
    QStringList allyTips;
    QStringList enemyTips;
    std::map<QString, double> stats;

    // The detail of a decoded champion record of a version.
    [[nodiscard]] static ChampionDetail from(const ddragon::ChampionJSON& record, int id, const QString& version,
                                             const DataDragon& source);
    friend bool operator==(const ChampionDetail&, const ChampionDetail&) = default;
};

// "champion-abilities/0007/ability_0007_Q1.mp4" below the ability-video host.
[[nodiscard]] QUrl abilityVideoURL(const QUrl& host, int championId, const QString& key);

}  // namespace tovlin::gamedata
