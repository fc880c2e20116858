// The player lookup's commands: look a player up, and go back from the result.
#include "model/tovlin_model.h"
#include "shell/page_commands.h"

namespace tovlin::shell::dispatch {

// Refused off the profile page, when the match is marked unsupported, or while another lookup
// runs, so a second command cannot start a parallel one.
Refusal handle(const commands::LookUp& c, model::TovlinModel& m) {
    if (m.page.get() != view::Page::profile || m.current().unsupported.get() == true || m.lookingUp.get())
        return notOffered(c);
    const QString riotId = c.name + QLatin1Char('#') + c.tag;
    // Name and region are copied into the task, since the command may be gone before the lookup
    // ends.
    TaskHandle::start(QStringLiteral("lookup"), &m, [&m, riotId, region = c.region](TaskContext) -> QCoro::Task<> {
        co_await m.lookUpSummoner(riotId, region);
    });
    return std::nullopt;
}

Refusal handle(const commands::LookupBack& c, model::TovlinModel& m) {
    if (m.page.get() != view::Page::profile || !m.lookup.get()) return notOffered(c);
    // Both the result and the typed text are cleared.
    m.storeLookup(std::nullopt);
    m.lookupTyped.set(QString());
    return std::nullopt;
}

}  // namespace tovlin::shell::dispatch
