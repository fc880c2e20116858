/*
 * Describes the button or menu entry that puts a champion on a lane's pick list or takes it off.
 * Whether the champion is already listed decides the wording; only adding depends on a free slot
 * and on ownership.
 */
#include "shell/builders/list_toggle.h"

#include "foundation/formatters.h"
#include "league/lane_names.h"
#include "model/gameflow.h"
#include "model/tovlin_model.h"
#include "scouting/champ_select_choices.h"
#include "settings/app_settings.h"
#include "shell/builders/shell_texts.h"

#include <algorithm>
#include <vector>

namespace tovlin::shell {

std::optional<view::ListToggle> listToggle(const model::TovlinModel& model, std::int64_t championId,
                                           const std::optional<QString>& lane, bool menu) {
    // An unknown lane word is turned away here, before it is used to fetch a list or a name.
    if (!lane || !league::lane::indexOf(*lane)) return std::nullopt;
    const Lang lang = langOf(model);
    const settings::ChampionList& list = settings::laneList(model.settings().pickLists(), *lane);
    const QString label = L10n::laneName(*lane, lang);
    view::ListToggle toggle;
    toggle.lane = wire(*lane);
    toggle.on = std::find(list.begin(), list.end(), championId) != list.end();
    if (toggle.on) {
        // Removing is possible even from a full list or for a champion that isn't owned.
        toggle.enabled = true;
        toggle.title = wire(menu ? L10n::Key::champListRemoveMenu : L10n::Key::champListRemove, lang, {label});
        toggle.help = wire(L10n::Key::champListRemoveMenu, lang, {label});
        return toggle;
    }
    // The slot check works on 64-bit ids, so the saved ints are copied into a wider vector.
    const std::vector<std::int64_t> ids(list.begin(), list.end());
    const std::optional<client::Profile>& profile = model.gameflow().profile();
    // Without a profile the owned set is passed as unknown.
    toggle.enabled = scouting::isFreeSlot(championId, ids, profile ? profile->owned : std::nullopt);
    toggle.title = wire(menu ? L10n::Key::champListAddMenu : L10n::Key::champListAdd, lang, {label});
    return toggle;
}

}  // namespace tovlin::shell
