// A model for the champions page tests: five champions with classes and ratings, the mid, top
// and adc meta tables, a profile with mastery and owned champions, on the champions page.
#pragma once

#include "model/champion_page_seam.h"
#include "model/champion_tabs.h"
#include "model/gameflow_seam.h"
#include "model/navigation.h"
#include "model/static_data_seam.h"
#include "shell_test_model.h"

#include <QString>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tovlin::shell::test {

// The lane tables below name champions by text, while mastery and ownership use these ids; the
// game data entries hold both.
inline constexpr std::int64_t aatrox = 266;
inline constexpr std::int64_t ahri = 103;
inline constexpr std::int64_t akali = 84;
inline constexpr std::int64_t ashe = 22;
inline constexpr std::int64_t zed = 238;

inline opgg::MetaChampion metaRow(const char* name, std::int64_t tier, std::int64_t rank, double win, double pick,
                                  double ban, std::int64_t games, std::optional<std::int64_t> previous) {
    opgg::MetaChampion row;
    row.name = QString::fromLatin1(name);
    row.tier = tier;
    row.rank = rank;
    row.winRate = win;
    row.pickRate = pick;
    row.banRate = ban;
    row.games = games;
    // Wins follow from games and rate, cut toward zero: Ahri's 12345 games at 0.52 give 6419.4,
    // stored as 6419.
    row.wins = static_cast<std::int64_t>(static_cast<double>(games) * win);
    row.rankPrevPatch = previous;
    row.roleRate = 0.9;
    return row;
}

// A golden file written readably, as the encoder writes it: compact, keys sorted.
inline std::string compactGolden(const QString& name,
                                 const std::vector<std::pair<std::string, std::string>>& fills = {}) {
    // Parsing and dumping drops the file's layout, so an indented golden file still matches
    // compact text. The fills go in before parsing, so the text must be valid JSON once they are
    // in place.
    return json::Json::parse(golden(name, fills)).dump();
}

class ChampionsModel : public ShellModel {
public:
    ChampionsModel() {
        // A copy is edited and handed over whole through setGameData, so the model does not see a
        // half-filled champion map.
        auto data = std::make_shared<gamedata::GameData>(model().gameData());
        data->champions.clear();
        const auto add = [&](std::int64_t id, const char* name, QStringList tags, int attack, int defense, int magic) {
            const QString text = QString::fromLatin1(name);
            data->champions[static_cast<int>(id)] =
                gamedata::GameData::Champion{text, text, text, {std::move(tags), attack, defense, magic}, {}};
        };
        add(aatrox, "Aatrox", {QStringLiteral("Fighter"), QStringLiteral("Tank")}, 8, 4, 3);
        add(ahri, "Ahri", {QStringLiteral("Mage"), QStringLiteral("Assassin")}, 3, 4, 8);
        add(akali, "Akali", {QStringLiteral("Assassin")}, 5, 3, 8);
        add(ashe, "Ashe", {QStringLiteral("Marksman"), QStringLiteral("Support")}, 7, 3, 2);
        add(zed, "Zed", {QStringLiteral("Assassin")}, 9, 2, 1);
        // Has to follow the last add, when all five champions are in the map.
        data->fillByName();
        model::test::setGameData(model(), data);
        // The rows cover each kind of move: none known for Akali, up 2 for Ahri (5 to 3), down 3
        // for Zed (4 to 7), unchanged for Aatrox. Ashe has just 900 games, the other rows 8000 or
        // more.
        model::test::setLanes(model(), {{QStringLiteral("mid"),
                                          {metaRow("Akali", 0, 1, 0.505, 0.11, 0.21, 20000, std::nullopt),
                                           metaRow("Ahri", 1, 3, 0.52, 0.08, 0.03, 12345, 5),
                                           metaRow("Zed", 4, 7, 0.49, 0.06, 0.30, 8000, 4)}},
                                         {QStringLiteral("top"), {metaRow("Aatrox", 1, 2, 0.51, 0.09, 0.05, 15000, 2)}},
                                         {QStringLiteral("adc"), {metaRow("Ashe", 3, 9, 0.50, 0.05, 0.01, 900, 12)}}});
        client::Profile profile;
        profile.name = QStringLiteral("Me#EUW");
        profile.mastery[ahri] = {7, 50000};
        profile.mastery[zed] = {5, 12000};
        profile.mastery[aatrox] = {1, 500};
        // Ashe is the one champion not owned, and Akali is owned without any mastery, so the two
        // conditions can be told apart.
        profile.owned = std::set<std::int64_t>{ahri, zed, aatrox, akali};
        model::test::profileOf(model()).set(profile);
        model().navigation().showPage(view::Page::champions);
    }

    model::ChampionPage& page() { return model().championPage(); }
    // Edits the browse state in place, so a test names only the fields it changes and the rest
    // keep their values.
    void browse(const std::function<void(model::ChampionBrowse&)>& edit) {
        model::test::ChampionPageSeam::browse(page()).mutate(edit);
    }
};

}  // namespace tovlin::shell::test
