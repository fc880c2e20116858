/*
 * Builds one team's table in two passes: the first finds the line with the most damage, the second
 * turns the lines into rows in their given order and marks that one. Title and result are added at
 * the end, when it is known whose team it is.
 */
#include "shell/builders/match_team.h"

#include "foundation/formatters.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "shell/builders/champion_rows.h"
#include "shell/builders/item_icon.h"
#include "shell/builders/shell_texts.h"

namespace tovlin::shell {

using L10n::Key;

view::MatchTeam matchTeam(const model::TovlinModel& model, const std::vector<records::MatchDetail::Line>& lines,
                          std::optional<bool> mine) {
    const Lang lang = langOf(model);
    // Points into `lines`. The comparison is strict, so on a tie the earlier line wins: with
    // 20000, 25000 and 25000 the second is the top.
    const records::MatchDetail::Line* top = nullptr;
    for (const records::MatchDetail::Line& line : lines)
        if (!top || line.damage > top->damage) top = &line;
    view::MatchTeam team;
    for (const records::MatchDetail::Line& line : lines) {
        view::MatchTeam::Line row;
        row.champion = champOf(model, line.championId);
        row.level = line.level;
        if (line.me) {
            row.name = wire(Key::matchMe, lang);
        } else {
            // A line without a player name shows the champion's name instead.
            row.name = wire(line.name ? *line.name : model.staticData().championName(line.championId));
        }
        row.me = line.me;
        row.kda = {line.kills, line.deaths, line.assists};
        row.damage = line.damage;
        row.damageText = wire(L10n::number(line.damage, lang));
        row.top = top && top->id == line.id;
        row.gold = wire(L10n::number(line.gold, lang));
        row.cs = std::to_string(line.cs) + " CS";
        row.vision = line.vision;
        for (const int item : line.items) row.items.push_back(itemIcon(model.gameData(), item));
        team.lines.push_back(std::move(row));
    }
    team.help = {{"kda", "K / D / A"},
                 {"cs", "CS"},
                 {"damage", wire(Key::matchDamage, lang)},
                 {"top", wire(Key::matchTopDamage, lang)},
                 {"gold", wire(Key::matchGold, lang)},
                 {"vision", wire(Key::matchVision, lang)}};
    // Tests whether the side is known, not which side it is, so false still gets the other team's
    // title. The result is read from the first line, which is why an empty team has a title but no
    // result.
    if (mine) {
        team.title = wire(*mine ? Key::matchTeamMine : Key::matchTeamTheirs, lang);
        if (!lines.empty()) {
            team.result = wire(lines.front().win ? Key::win : Key::loss, lang);
            team.win = lines.front().win;
        }
    }
    return team;
}

}  // namespace tovlin::shell
