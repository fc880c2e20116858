// The player lookup's commands: look a player up, and go back from the result.
#include "model/navigation.h"
#include "model/player_lookup.h"
#include "model/tovlin_model.h"
#include "shell/commands/page_commands.h"
#include "shell/builders/snapshot_assembly.h"

namespace tovlin::shell::dispatch {

Refusal handle(const commands::LookUp& c, model::TovlinModel& m) {
    if (!lookupFieldOffered(m)) return notOffered(c);
    // The two parts are joined as they came: name "Ab" and tag "12" give "Ab#12".
    const QString riotId = c.name + QLatin1Char('#') + c.tag;
    // The id and region are copied because the lookup goes on after this handler has returned,
    // when c may be gone. The model is held by reference and has to outlive the task.
    TaskHandle::start(QStringLiteral("lookup"), &m, [&m, riotId, region = c.region](TaskContext) -> QCoro::Task<> {
        co_await m.playerLookup().lookUp(riotId, region);
    });
    return std::nullopt;
}

Refusal handle(const commands::LookupBack& c, model::TovlinModel& m) {
    if (m.navigation().page() != view::Page::profile || !m.playerLookup().result()) return notOffered(c);
    // Both steps are needed: the first drops the result, the second empties the typed text, so the
    // old name does not stay in the field.
    m.playerLookup().clear();
    m.playerLookup().setTyped(QString());
    return std::nullopt;
}

}  // namespace tovlin::shell::dispatch
