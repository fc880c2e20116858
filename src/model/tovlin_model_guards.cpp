// Write guards between the steps of a client write, and the rune editor's tree choice.
#include "model/tovlin_model.h"

#include "client/gameflow_requests.h"
#include "client/lobby_requests.h"
#include "foundation/log.h"
#include "model/phase_groups.h"
#include "settings/app_settings.h"

#include <limits>

namespace tovlin::model {

namespace {

// A rune or style id as the rune page holds it; ids beyond its range count as no rune.
int runeId(std::int64_t id) {
    // The range is checked before the cast, which would turn a larger id into an unrelated int:
    // 2147483648 gives 0 here.
    if (id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max()) return 0;
    return static_cast<int>(id);
}

// An id out of range goes into the list as 0 instead of being left out, so the perks after it keep
// their places.
gamedata::RunePage pageOf(const league::Build& build) {
    std::vector<int> perks;
    perks.reserve(build.perkIds.size());
    for (const std::int64_t id : build.perkIds) perks.push_back(runeId(id));
    return gamedata::RunePage::fromList(runeId(build.primaryStyleId), runeId(build.subStyleId), perks);
}

// Both ends are included: 0 to 3 empties four slots.
void clearSlots(gamedata::RunePage& page, std::size_t from, std::size_t to) {
    for (std::size_t slot = from; slot <= to; ++slot) page.setPerk(slot, 0);
}

}  // namespace

// Starts from the edit stored for this pick, or from the build's own page when there is none, so
// successive choices add up. Without a pick or a build there is nothing to edit.
void TovlinModel::chooseRuneStyle(bool primary, std::int64_t styleId) {
    Match& m = currentMatch();
    if (!m.buildPick || !m.build.get()) return;
    if (styleId < std::numeric_limits<int>::min() || styleId > std::numeric_limits<int>::max()) return;
    const int style = static_cast<int>(styleId);
    const QString key = pickKey(*m.buildPick);
    const gamedata::RunePage base = pageOf(*m.build.get());
    const auto edit = m.runeEdits->find(key);
    gamedata::RunePage page = edit != m.runeEdits->end() ? edit->second : base;

    if (primary) {
        // Taking the secondary tree as primary swaps the two: A with B becomes B with A. All six
        // slots are emptied, since none of the runes fits its new tree.
        if (style == page.secondary()) {
            page.setStyles(style, page.primary());
            clearSlots(page, 0, 5);
        } else if (style != page.primary()) {
            // The secondary tree stays, so its runes in slots 4 and 5 are kept.
            page.setStyles(style, page.secondary());
            clearSlots(page, 0, 3);
        }
    } else if (style != page.primary() && style != page.secondary()) {
        // Reached only for a tree in neither place; choosing the primary as secondary does
        // nothing, so the two cannot become equal here.
        page.setStyles(page.primary(), style);
        clearSlots(page, 4, 5);
    }

    m.runeEdits.mutate([&](std::map<QString, gamedata::RunePage>& edits) {
        // A page edited back to the build's own is no edit: its entry goes, and editedRunePage is
        // empty again.
        if (page == base) edits.erase(key);
        else edits.insert_or_assign(key, page);
    });
    // The result of an earlier apply would no longer fit the page shown. An apply still running
    // keeps its state.
    if (!m.applyState->is(ApplyState::Kind::idle) && !m.applyState->is(ApplyState::Kind::applying))
        m.applyState.set(ApplyState::of(ApplyState::Kind::idle));
}

std::optional<gamedata::RunePage> TovlinModel::editedRunePage() const {
    const Match& m = current();
    if (!m.buildPick) return std::nullopt;
    const auto edit = m.runeEdits->find(pickKey(*m.buildPick));
    if (edit == m.runeEdits->end()) return std::nullopt;
    return edit->second;
}

// With the runes option off, or without an edit, nothing counts as invalid.
bool TovlinModel::editedRunesInvalid() const {
    if (!settings().optRunes()) return false;
    const auto page = editedRunePage();
    return page && !page->isValid(gameData().trees);
}

// Asks the client for the phase anew instead of using the model's copy, which may lag behind
// between two writes.
QCoro::Task<bool> TovlinModel::champSelectStillOn(client::LCUClient client) {
    const ModelGuard alive(this);
    const QString phase = co_await client::GameflowRequests::phase(client);
    alive.ensure();
    if (phase == phases::champSelect) co_return true;
    log(QStringLiteral("apply: champion select ended (") + phase + QStringLiteral("), nothing more written"));
    co_return false;
}

// The phase is asked first, then the lobby itself, because the player can change the queue without
// leaving the Lobby phase. The caller's text for what stays unwritten ends the log line.
QCoro::Task<bool> TovlinModel::swiftplayStillOn(client::LCUClient client, QString unwritten) {
    const ModelGuard alive(this);
    const QString phase = co_await client::GameflowRequests::phase(client);
    alive.ensure();
    if (phase != phases::lobby) {
        log(QStringLiteral("swiftplay apply: the lobby left its Lobby phase, ") + unwritten);
        co_return false;
    }
    const client::Lobby lobby = co_await client::LobbyRequests::lobby(client);
    alive.ensure();
    // Either the queue id or the mode name is enough; a lobby without a game config counts as not
    // Swiftplay.
    const bool swiftplay = lobby.gameConfig && (lobby.gameConfig->queueId == 480 ||
                                                lobby.gameConfig->gameMode == QStringLiteral("SWIFTPLAY"));
    if (!swiftplay) {
        log(QStringLiteral("swiftplay apply: the lobby is no longer Swiftplay, ") + unwritten);
        co_return false;
    }
    co_return true;
}

}  // namespace tovlin::model
