// The status lines of the menu and the shell frame, and the strip of the latest games.
#include "model/tovlin_model.h"

#include "foundation/formatters.h"
#include "foundation/l10n.h"
#include "model/lobby_plan.h"
#include "model/phase_groups.h"
#include "model/pick_build.h"
#include "model/recordings.h"
#include "settings/app_settings.h"

#include <limits>

namespace tovlin::model {

namespace {

const QString dot = QStringLiteral(" \u00B7 ");

const gamedata::GameData::Champion* knownChampion(const gamedata::GameData& data, std::int64_t id) {
    if (id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max()) return nullptr;
    return data.champion(static_cast<int>(id));
}

}  // namespace

std::vector<QString> TovlinModel::phaseStatusLines() const {
    const Lang lang = m_settings.lang();
    const QString& now = phase.get();
    const Match& m = current();
    if (phases::isLobbyPhase(now)) {
        if (m_lobbyPlan->hasSlots()) return {};
        const std::optional<std::int64_t> planned = m_lobbyPlan->pickListChoice();
        if (!planned) return {};
        const gamedata::GameData::Champion* champion = knownChampion(gameData(), *planned);
        if (!champion) return {};
        const QString lane = L10n::laneName(m_lobbyPlan->lobbyLanes().front(), lang);
        return {L10n::text(L10n::Key::menuPlanned, lang, {champion->name + dot + lane})};
    }
    if (now != phases::champSelect && !phases::isGamePhase(now)) return {};
    if (m.unsupported.get() == true) return {L10n::text(L10n::Key::unsupportedMode, lang)};
    if (const std::optional<BuildDisplay> display = m_pickBuild->pickBuildDisplay()) {
        // The next-skill part joins the line once the live game's skill advice is kept.
        return {display->champion + dot + display->position + dot + display->keystone.name};
    }
    if (const std::optional<QString>& message = m.message.get()) return {*message};
    return {};
}

std::vector<QString> TovlinModel::statusLines() const {
    std::vector<QString> lines = phaseStatusLines();
    if (std::optional<QString> warning = m_recordings->recordingBlockedText()) lines.push_back(std::move(*warning));
    return lines;
}

std::vector<TovlinModel::RecentGameRow> TovlinModel::recentGameRows() const {
    std::vector<RecentGameRow> rows;
    if (!profile.get()) return rows;
    const Lang lang = m_settings.lang();
    const std::vector<client::RecentGame>& recent = profile.get()->recent;
    rows.reserve(recent.size());
    for (std::size_t i = 0; i < recent.size(); ++i) {
        const client::RecentGame& game = recent[i];
        const gamedata::GameData::Champion* champion = knownChampion(gameData(), game.championId);
        RecentGameRow row;
        row.id = static_cast<int>(i);
        if (champion) row.icon = gameData().championIconURL(static_cast<int>(game.championId));
        row.win = game.win;
        row.help = (champion ? champion->name : QString()) + dot + game.kda + dot +
                   L10n::text(game.win ? L10n::Key::win : L10n::Key::loss, lang);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace tovlin::model
