// What the current patch changed: champion stats and ability values, item texts and prices,
// compared between the loaded version and the previous one; season labels and notes links.
#pragma once

#include "foundation/lang.h"
#include "gamedata/ddragon_json.h"

#include <QRegularExpression>
#include <QString>
#include <QUrl>

#include <optional>
#include <vector>

namespace tovlin::gamedata {

struct ChampionDetail;

struct PatchChange {
    QString label;
    QString before;
    QString after;
    std::optional<bool> better;  // true favours the champion, none when it cannot be said
    friend bool operator==(const PatchChange&, const PatchChange&) = default;
};

struct ItemChange {
    int id = 0;
    QString name;
    QStringList lines;      // description lines whose numbers changed, rewritten
    std::vector<int> cost;  // empty, or (old total, new total)
    friend bool operator==(const ItemChange&, const ItemChange&) = default;
};

// "15.24.1" gives "25.24"; other texts stay as they are.
[[nodiscard]] QString patchLabel(const QString& version);
// The patch-notes article of a label "A.B" below the site root; nothing for other texts.
[[nodiscard]] std::optional<QUrl> patchNotesURL(const QString& label, Lang lang, const QUrl& siteRoot);

[[nodiscard]] std::optional<bool> changeIsBetter(const std::vector<double>& before, const std::vector<double>& after,
                                                 bool lowerIsBetter);
[[nodiscard]] std::optional<double> parsePatchNumber(const QString& text);

// Stat rows then ability rows of the newer detail against the older one.
[[nodiscard]] std::vector<PatchChange> patchChanges(const ChampionDetail& older, const ChampionDetail& newer, Lang lang);

[[nodiscard]] std::vector<ItemChange> itemChangesBetween(const ddragon::ItemFile& older, const ddragon::ItemFile& newer);
[[nodiscard]] std::optional<ItemChange> itemChangeOf(const QString& key, const ddragon::ItemJSON& newer,
                                                     const ddragon::ItemFile& older, const QRegularExpression& number);

}  // namespace tovlin::gamedata
