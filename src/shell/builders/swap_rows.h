// The swaps of champion select as the draft shows them: the rows of received and sent swaps,
// and the texts of a swap the native draft panel shows too.
#pragma once

#include "client/swap.h"
#include "view/view_state_draft.h"

#include <QString>

#include <cstdint>
#include <map>
#include <optional>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// The teammate of a cell: his champion (or "Not picked yet") and his lane, joined with " · ".
[[nodiscard]] QString swapPartnerText(const model::TovlinModel& model, std::int64_t cell);
// "Ahri · Mid asks: Lane swap", "Sent: Lane swap · Ahri · Mid".
[[nodiscard]] QString swapReceivedText(const model::TovlinModel& model, const client::Swap& swap);
// What the player and the teammate would get; none while it cannot be told. `order`: the
// session's pick order when the caller has it already.
[[nodiscard]] std::optional<QString> swapOutcomeText(const model::TovlinModel& model, client::Swap::Kind kind,
                                                     std::int64_t cell,
                                                     const std::map<std::int64_t, std::int64_t>* order = nullptr);
// The kind's label and, when known, ": " and the outcome.
[[nodiscard]] QString swapRowText(const model::TovlinModel& model, client::Swap::Kind kind, std::int64_t cell,
                                  const std::map<std::int64_t, std::int64_t>* order = nullptr);
// None outside champion select or without a swap received, sent or available.
[[nodiscard]] std::optional<view::Swaps> swapsSection(const model::TovlinModel& model);

}  // namespace tovlin::shell
