// The link to an ability combo's video on the champion page's build tab or the build page.
#include "model/tovlin_model.h"
#include "shell/builders/combo_video_link.h"
#include "shell/commands/page_commands.h"

namespace tovlin::shell::dispatch {

Refusal handle(const commands::ComboVideo& c, model::TovlinModel& m) {
    const std::optional<QUrl> link = comboVideoLink(m, c.row);
    if (!m.functions.openLink || !link) return notOffered(c);
    m.functions.openLink(*link);
    return std::nullopt;
}

}  // namespace tovlin::shell::dispatch
