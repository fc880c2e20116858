// The draft's commands: a champion clicked in the ban or pick lists, the return key in a
// card's search field, a swap answered, and a pick-list champion viewed in the lobby plan.
#include "model/champ_select.h"
#include "model/pick_build.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"
#include "model/lobby_plan.h"
#include "shell/commands/dispatch_support.h"
#include "shell/commands/page_commands.h"
#include "shell/builders/snapshot_assembly.h"

#include <algorithm>

namespace tovlin::shell::dispatch {

namespace {

bool onRows(const std::vector<model::ChampionRow>& rows, std::int64_t championId) {
    return std::any_of(rows.begin(), rows.end(), [&](const model::ChampionRow& r) { return r.championId == championId; });
}

}  // namespace

Refusal handle(const commands::View& c, model::TovlinModel& m) {
    const settings::PickLists& lists = m.settings().pickLists();
    const auto list = lists.find(c.lane);
    // A lane without an entry counts as not listed; the end test must come first because list is
    // dereferenced after it.
    const bool listed =
        list != lists.end() && std::find(list->second.begin(), list->second.end(), c.champion) != list->second.end();
    if (!m.lobbyPlan().planShown() || !listed) return QStringLiteral("view: not on the lane's list");
    m.pickBuild().viewLobbyChampion(c.champion, c.lane);
    return std::nullopt;
}

Refusal handle(const commands::Click& c, model::TovlinModel& m) {
    const QString refused = QStringLiteral("click: not your turn");
    if (!inChampSelect(m)) return refused;
    const model::Match& match = m.current();
    // A ban click needs the ban turn, while a pick click needs only the pick card to be shown,
    // which lets it through to the intent check below.
    if (c.ban ? !match.banTurn.get() : !match.pickCardShown()) return refused;
    // Looks only at the clicked side's state, so a busy ban does not block a pick, nor the
    // reverse.
    if ((c.ban ? match.banState : match.pickState)->busy()) return refused;
    if (!isKnownChampion(m, c.champion)) return refused;
    // In the ban phase a pick click declares an intent from the rows shown for picking: the
    // pick card's suggestions and the pool.
    if (!c.ban && match.banPhase.get() && !onRows(m.champSelect().draftPickRows(), c.champion) &&
        !onRows(m.champSelect().banSuggestionRows(), c.champion))
        return refused;
    // Falls back to 0.5 when no interval function is set. The value is read before the task starts
    // and captured by copy with the champion and side, as c is a reference that need not outlive
    // this call.
    const double interval = m.functions.doubleClickInterval ? m.functions.doubleClickInterval() : 0.5;
    startTask(m, QString(), [champion = c.champion, ban = c.ban, interval](model::TovlinModel& model) {
        return model.champSelect().clickDraftChampion(champion, ban, interval);
    });
    return std::nullopt;
}

Refusal handle(const commands::DraftReturn& c, model::TovlinModel& m) {
    const QString refused = QStringLiteral("draftReturn: nothing to select");
    const QString key = c.ban ? QStringLiteral("ban") : QStringLiteral("pick");
    const auto& search = m.champSelect().draftSearch();
    const auto typed = search.find(key);
    // Takes a copy of the typed text, because the search field is cleared below before the task
    // uses it. A side with no entry gives an empty text.
    const QString text = typed == search.end() ? QString() : typed->second;
    if (!draftOffered(m)) return refused;
    const model::Match& match = m.current();
    if (match.queueMode.get() == QStringLiteral("aram")) return refused;
    // The return key must come from the card of the present phase: a pick return during the ban
    // phase is refused, and so is a ban return outside it.
    if (match.banPhase.get() != c.ban) return refused;
    const bool row = c.ban ? m.champSelect().banCardRow(text).has_value() : m.champSelect().pickCardRow(text).has_value();
    if (!row) return refused;
    // Clearing waits until every check has passed, so a refused return leaves the typed text in
    // place.
    m.champSelect().setDraftSearch(c.ban, QString());
    startTask(m, QString(), [text, ban = c.ban](model::TovlinModel& model) { return model.champSelect().selectCardChampion(text, ban); });
    return std::nullopt;
}

Refusal handle(const commands::Swap& c, model::TovlinModel& m) {
    if (!draftOffered(m)) return notOffered(c);
    const model::Match& match = m.current();
    // In aram only a request gets past this line; the other verbs are refused whatever state the
    // swap is in.
    if (c.verb != client::Swap::Verb::request && match.queueMode.get() == QStringLiteral("aram")) return notOffered(c);
    if (match.swapping.get()) return notOffered(c);
    // A request needs a swap that is still AVAILABLE, and any other verb needs one that was
    // RECEIVED. Requesting a swap already in RECEIVED therefore finds no match and is refused.
    const QString expected = c.verb == client::Swap::Verb::request ? QStringLiteral("AVAILABLE") : QStringLiteral("RECEIVED");
    const std::vector<client::Swap>& swaps = match.marks->swaps;
    const auto found = std::find_if(swaps.begin(), swaps.end(), [&](const client::Swap& s) {
        return s.kind == c.kind && s.id == c.id && s.state == expected;
    });
    if (found == swaps.end()) return notOffered(c);
    // Captures the swap by value, so the task does not depend on the marks list staying unchanged
    // while it waits.
    startTask(m, QString(), [swap = *found, verb = c.verb](model::TovlinModel& model) { return model.champSelect().actOnSwap(swap, verb); });
    return std::nullopt;
}

}  // namespace tovlin::shell::dispatch
