// The profile page's commands that the model's present state carries: the lookup field, the
// match list's filters and the profile tab.
#include "model/navigation.h"
#include "model/player_lookup.h"
#include "model/recordings.h"
#include "model/tovlin_model.h"
#include "model/matches_page.h"
#include "shell/commands/dispatch_support.h"
#include "shell/commands/page_commands.h"
#include "shell/builders/snapshot_assembly.h"

#include <array>
#include <utility>

namespace tovlin::shell::dispatch {

// Typed text from a page without the field is dropped and still counts as accepted, so the caller
// gets no error for it.
Refusal handle(const commands::LookupTyped& c, model::TovlinModel& m) {
    // Never refused: outside the lookup field's page it changes nothing.
    if (lookupFieldOffered(m)) {
        m.playerLookup().setTyped(c.text);
    }
    return std::nullopt;
}

Refusal handle(const commands::MatchQueue& c, model::TovlinModel& m) {
    // The gate runs before the filter is set; a refusal it gives is passed on as it is and leaves
    // the match list unchanged.
    if (auto refusal = profileGate(c, m)) return refusal;
    m.matchesPage().filterQueue(c.queue);
    return std::nullopt;
}

Refusal handle(const commands::MatchPosition& c, model::TovlinModel& m) {
    if (auto refusal = profileGate(c, m)) return refusal;
    m.matchesPage().filterPosition(c.position);
    return std::nullopt;
}

Refusal handle(const commands::MatchLosses& c, model::TovlinModel& m) {
    if (auto refusal = profileGate(c, m)) return refusal;
    m.matchesPage().filterLosses(c.on);
    return std::nullopt;
}

Refusal handle(const commands::MatchCoachClear& c, model::TovlinModel& m) {
    if (auto refusal = profileGate(c, m)) return refusal;
    // The command needs a coach filter in place. Clearing when none is set is refused, so a second
    // clear in a row does not pass as a change.
    if (!m.matchesPage().only()) return QStringLiteral("matchFilter: no coach filter");
    m.matchesPage().clearOnly();
    return std::nullopt;
}

Refusal handle(const commands::ProfileTab& c, model::TovlinModel& m) {
    if (auto refusal = profileGate(c, m)) return refusal;
    using Tab = model::ProfileTab;
    // The words are compared exactly, including case: "pool" selects a tab, "Pool" does not. A new
    // tab needs an entry here and the array size raised with it.
    static const std::array<std::pair<QLatin1StringView, Tab>, 5> words{{
        {QLatin1StringView("overview"), Tab::overview},
        {QLatin1StringView("matches"), Tab::matches},
        {QLatin1StringView("progress"), Tab::progress},
        {QLatin1StringView("season"), Tab::season},
        {QLatin1StringView("pool"), Tab::pool},
    }};
    for (const auto& [word, tab] : words) {
        if (word == c.tab) {
            m.navigation().showProfileTab(tab);
            return std::nullopt;
        }
    }
    // Reached only when no word matched, so the tab shown stays as it was.
    return notOffered(c);
}

Refusal handle(const commands::PlayClose& c, model::TovlinModel& m) {
    if (auto refusal = profileGate(c, m)) return refusal;
    // The call both closes the player and tells whether there was one; its false result becomes
    // the refusal, so no separate check is needed beforehand.
    if (!m.recordings().closePlayer()) return QStringLiteral("playClose: no player");
    return std::nullopt;
}

}  // namespace tovlin::shell::dispatch
