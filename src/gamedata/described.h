// The display record of an item, rune or summoner spell.
#pragma once

#include <QHash>
#include <QString>
#include <QUrl>

#include <optional>

namespace tovlin::gamedata {

struct Described {
    QString name;               // "#" + id when the id has no entry
    QString text;               // plain description
    std::optional<QUrl> icon;
    std::optional<int> price;   // items only

    // The record of an id without entry.
    [[nodiscard]] static Described missing(int id) { return Described{QLatin1Char('#') + QString::number(id), {}, {}, {}}; }

    friend bool operator==(const Described&, const Described&) = default;
};

inline size_t qHash(const Described& d, size_t seed = 0) {
    return qHashMulti(seed, d.name, d.text, d.icon.value_or(QUrl()), d.icon.has_value(), d.price.value_or(0),
                      d.price.has_value());
}

}  // namespace tovlin::gamedata
