// The build page's commands: choosing a build source and loading the pick's build again (on the
// champions page: the chosen champion's failed data).
#include "model/champion_page.h"
#include "model/pick_build.h"
#include "model/tovlin_model.h"
#include "shell/builders/build_choice_keys.h"
#include "shell/commands/page_commands.h"

namespace tovlin::shell::dispatch {

Refusal handle(const commands::Choose& c, model::TovlinModel& m) {
    if (!choosableBuildKeys(m).contains(c.choice)) return notOffered(c);
    m.pickBuild().chooseBuild(c.choice);
    return std::nullopt;
}

Refusal handle(const commands::Retry& c, model::TovlinModel& m) {
    // The champions page's failed champion data.
    if (pageOffered(m, view::Page::champions) && m.championPage().pageFailed()) {
        m.championPage().retryPage();
        return std::nullopt;
    }
    const model::Match& mt = m.current();
    const bool failed = mt.message.get() && !mt.loading.get();
    if (!failed && !buildFreshnessNote(m)) return notOffered(c);
    m.pickBuild().reloadPickBuild();
    return std::nullopt;
}

}  // namespace tovlin::shell::dispatch
