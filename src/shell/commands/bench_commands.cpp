// The ARAM commands: take an offered champion, or swap with one on the bench.
#include "foundation/task.h"
#include "model/phase_groups.h"
#include "model/champ_select.h"
#include "model/tovlin_model.h"
#include "shell/commands/page_commands.h"
#include "shell/builders/snapshot_assembly.h"

#include <algorithm>

namespace tovlin::shell::dispatch {

Refusal handle(const commands::PickOffered& c, model::TovlinModel& m) {
    const std::vector<std::int64_t> offered = m.champSelect().offeredChampions();
    // The offer is read at the time of the command, so a champion no longer in it is refused, as
    // is a second pick while one is under way.
    if (!aramDraftOffered(m) || m.current().offerPicking.get() ||
        std::find(offered.begin(), offered.end(), c.champion) == offered.end())
        return notOffered(c);
    // The champion is copied into the task, because the command is only a reference and may be
    // gone when the task resumes.
    TaskHandle::start(QStringLiteral("pickOffered"), &m, [&m, champion = c.champion](TaskContext) -> QCoro::Task<> {
        const model::ModelGuard alive(&m);
        if (!alive) co_return;
        co_await m.champSelect().pickOffered(champion);
    });
    return std::nullopt;
}

Refusal handle(const commands::BenchSwap& c, model::TovlinModel& m) {
    const auto& session = m.current().session.get();
    // The session is tested before the bench is asked, since there may be none; the order of these
    // conditions matters.
    if (!aramDraftOffered(m) || m.current().benchSwapping.get() || !session || !session->isOnBench(c.champion))
        return notOffered(c);
    TaskHandle::start(QStringLiteral("benchSwap"), &m, [&m, champion = c.champion](TaskContext) -> QCoro::Task<> {
        // The task holds the model by reference, so the guard is checked before that reference is
        // used.
        const model::ModelGuard alive(&m);
        if (!alive) co_return;
        co_await m.champSelect().swapWithBench(champion);
    });
    return std::nullopt;
}

}  // namespace tovlin::shell::dispatch
