#include "shell/builders/champions_page.h"

#include "model/champion_page.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"
#include "shell/builders/champion_list.h"
#include "shell/builders/champion_page_view.h"
#include "shell/builders/shell_texts.h"

namespace tovlin::shell {

view::Champions championsPage(const model::TovlinModel& model) {
    const Lang lang = langOf(model);
    const model::ChampionPage& state = model.championPage();
    view::Champions out;
    out.list = championList(model);
    const std::optional<model::ChampionPageData>& loaded = state.loaded();
    // With no champion to show, data kept from an earlier one is neither shown nor waited for.
    const bool shown = state.shownChampion().has_value();
    if (shown && loaded && loaded->lang == lang && loaded->detail) {
        // Another champion's data while the chosen one loads: the loading line, never the
        // page of the champion before.
        if (loaded->id == state.shownChampion())
            out.page = championPageView(model, *loaded->detail, *loaded);
        else
            out.pending = wire(L10n::Key::champPageLoading, lang);
    }
    // Data that did not come (a file, or the whole language) is a failure to say, with Retry.
    if (shown && !out.page && state.pageFailed()) {
        out.pending = wire(L10n::Key::champPageFailed, lang);
        out.retry = wire(L10n::Key::retry, lang);
    }
    if (!out.page && !out.pending) out.pending = wire(L10n::Key::champPick, lang);
    return out;
}

}  // namespace tovlin::shell
