// The settings page's erase of every stored thing, and the figures it shows afterwards.
#include "model/champion_page.h"
#include "model/navigation.h"
#include "model/stored_games.h"
#include "model/tovlin_model.h"
#include "shell/commands/page_commands.h"

namespace tovlin::shell::dispatch {

Refusal handle(const commands::EraseAll& c, model::TovlinModel& m) {
    if (m.navigation().page() != view::Page::settings) return notOffered(c);
    if (m.preview()) return QStringLiteral("eraseAll: not in a preview");
    if (!m.matchStore()) return notOffered(c);  // nothing kept, nothing to erase
    m.storedGames().eraseFromSettings();
    m.championPage().forgetStored();
    return std::nullopt;
}

}  // namespace tovlin::shell::dispatch
