// The phase label, the menu's status text, the status lines of the menu and the shell frame,
// and the strip of the latest games.
#include "model/navigation.h"

#include "foundation/formatters.h"
#include "foundation/l10n.h"
#include "model/match.h"
#include "model/phase_groups.h"
#include "settings/app_settings.h"

#include <limits>
#include <utility>

namespace tovlin::model {

namespace {

// Joins the parts of a status line or a recent game's help text, with its own spaces on both
// sides.
const QString dot = QStringLiteral(" \u00B7 ");

// The range is checked before the cast because the lookup takes an int: 4294967297 would otherwise
// typically wrap to 1 and find the wrong champion. Null means out of range or whatever the lookup
// has no champion for, so callers test the result.
const gamedata::GameData::Champion* knownChampion(const gamedata::GameData& data, std::int64_t id) {
    if (id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max()) return nullptr;
    return data.champion(static_cast<int>(id));
}

}  // namespace

// A client that is not running wins over the phase, so a phase text left from before cannot show.
// Phases without a branch, the end phases among them, keep phaseOther.
QString Navigation::phaseLabel() const {
    const Lang lang = m_services.settings.lang();
    const QString now = m_reads.phase();
    L10n::Key key = L10n::Key::phaseOther;
    if (!m_reads.clientRunning()) key = m_reads.clientRefused() ? L10n::Key::clientRefused : L10n::Key::clientOff;
    else if (now == phases::lobby) key = L10n::Key::phaseLobby;
    else if (now == phases::matchmaking) key = L10n::Key::phaseQueue;
    else if (now == phases::readyCheck) key = L10n::Key::matchFound;
    else if (now == phases::champSelect) key = L10n::Key::phaseChampSelect;
    else if (phases::isGamePhase(now)) key = L10n::Key::phaseInGame;
    return L10n::text(key, lang);
}

// Goes from the most urgent to the most general: a ban turn, a pick turn, a finished game, then
// the plain phase label. The turn flags count only in champion select.
QString Navigation::menuStatusText() const {
    const Lang lang = m_services.settings.lang();
    if (m_reads.phase() == phases::champSelect) {
        const Match& m = m_reads.match();
        if (m.banTurn.get()) return L10n::text(L10n::Key::menuYourBan, lang);
        if (m.pickTurn.get()) return L10n::text(L10n::Key::menuYourTurn, lang);
    }
    if (m_reads.presence() == Presence::gameOver) return L10n::text(L10n::Key::menuGameOver, lang);
    return phaseLabel();
}

// Yields one line at most. The lobby phases, ready check included, show the planned champion;
// champion select and the game phases show the match; any other phase shows nothing.
std::vector<QString> Navigation::phaseStatusLines() const {
    const Lang lang = m_services.settings.lang();
    const QString now = m_reads.phase();
    const Match& m = m_reads.match();
    if (phases::isLobbyPhase(now)) {
        // With slots there is no single planned champion to name.
        if (m_reads.hasSlots()) return {};
        const std::optional<std::int64_t> planned = m_reads.pickListChoice();
        if (!planned) return {};
        const gamedata::GameData::Champion* champion = knownChampion(m_reads.gameData(), *planned);
        if (!champion) return {};
        const QString lane = L10n::laneName(m_reads.lobbyLane(), lang);
        return {L10n::text(L10n::Key::menuPlanned, lang, {champion->name + dot + lane})};
    }
    if (now != phases::champSelect && !phases::isGamePhase(now)) return {};
    // Only a definite true shows this line; while the mode is undecided the build line or the
    // message can still appear.
    if (m.unsupported.get() == true) return {L10n::text(L10n::Key::unsupportedMode, lang)};
    if (const std::optional<BuildDisplay> display = m_reads.pickBuildDisplay()) {
        // The next-skill part joins the line once the live game's skill advice is kept.
        return {display->champion + dot + display->position + dot + display->keystone.name};
    }
    // The match's message is the fallback, seen only while there is no build line to show.
    if (const std::optional<QString>& message = m.message.get()) return {*message};
    return {};
}

// The recording warning is independent of the phase and comes last, so it can be the only line.
std::vector<QString> Navigation::statusLines() const {
    std::vector<QString> lines = phaseStatusLines();
    if (std::optional<QString> warning = m_reads.recordingBlockedText()) lines.push_back(std::move(*warning));
    return lines;
}

// Without a profile the strip is empty. Otherwise each recent game gives one row, in the profile's
// order.
std::vector<Navigation::RecentGameRow> Navigation::recentGameRows() const {
    std::vector<RecentGameRow> rows;
    const std::optional<client::Profile>& profile = m_reads.profile();
    if (!profile) return rows;
    const Lang lang = m_services.settings.lang();
    const gamedata::GameData& data = m_reads.gameData();
    const std::vector<client::RecentGame>& recent = profile->recent;
    rows.reserve(recent.size());
    for (std::size_t i = 0; i < recent.size(); ++i) {
        const client::RecentGame& game = recent[i];
        const gamedata::GameData::Champion* champion = knownChampion(data, game.championId);
        RecentGameRow row;
        // The id is the position in the list, not a game's identity, so it shifts when a new game
        // arrives at the front.
        row.id = static_cast<int>(i);
        // An unknown champion keeps its row, with the icon unset and an empty name in the help
        // text.
        if (champion) row.icon = data.championIconURL(static_cast<int>(game.championId));
        row.win = game.win;
        row.help = (champion ? champion->name : QString()) + dot + game.kda + dot +
                   L10n::text(game.win ? L10n::Key::win : L10n::Key::loss, lang);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace tovlin::model
