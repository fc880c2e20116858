// The parts of the build page that depend on the pick once its build is shown: the header with
// its chips and numbers, the champion's damage mix, the build's detail sections, the lane
// matchup, the hard and easy matchups and the ally tips; and the header words the native build
// panel shares.
#pragma once

#include "client/champ_select_snapshot.h"
#include "foundation/lang.h"
#include "league/build.h"
#include "model/champion_page.h"
#include "view/view_state_build_page.h"

#include <QString>

#include <optional>

namespace tovlin::model {
class TovlinModel;
struct BuildDisplay;
}  // namespace tovlin::model

namespace tovlin::shell {

struct HeaderChips {
    std::optional<QString> position;
    std::optional<QString> source;
    std::optional<league::PositionStats> stats;
    std::optional<QString> rest;
};
[[nodiscard]] HeaderChips buildHeaderChips(const model::TovlinModel& model, const client::MyPick& pick);
// "Build: Mid" when the build's position differs from the given one; none otherwise.
[[nodiscard]] std::optional<QString> buildFromChip(const league::Build& build, const std::optional<QString>& position,
                                                   Lang lang);
// "Tier 3", or "OP" for tier 0.
[[nodiscard]] QString tierText(std::int64_t tier, Lang lang);

// The kept focus and lane-opponent records when they are of the champion-select position.
[[nodiscard]] std::optional<model::ChampionPage::BuildKept> keptForPosition(const model::TovlinModel& model);

// The champion the build step's header names, with its chips and (in champion select on the
// build step) its focus and record lines, from the pick alone: there while the build loads or
// failed too; none without a pick.
[[nodiscard]] std::optional<view::PickTitle> pickTitle(const model::TovlinModel& model,
                                                       const std::optional<client::MyPick>& pick);

void pickSections(const model::TovlinModel& model, view::BuildPage& page, const client::MyPick& pick,
                  const model::BuildDisplay& display, const league::Build& build);

}  // namespace tovlin::shell
