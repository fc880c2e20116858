// The snapshot root: which parts of the tree exist for the current step and page, and the
// small predicates the shell bridge and the pages ask before they offer a command or a block.
#pragma once

#include "view/view_state.h"
#include "view/view_state_presence.h"

#include <optional>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// What the presence tests read of the model.
[[nodiscard]] view::PresenceInput presenceInput(const model::TovlinModel& model);
// `Match.unsupported` is exactly false.
[[nodiscard]] bool supported(const model::TovlinModel& model);
// `Match.unsupported` is not true (unknown counts).
[[nodiscard]] bool notUnsupported(const model::TovlinModel& model);
[[nodiscard]] bool isAram(const model::TovlinModel& model);

// What a part offers and what the dispatch accepts, one test each.
// The live page with the client running and a supported match shows `step`.
[[nodiscard]] bool liveStepShown(const model::TovlinModel& model, view::Step step);
// The after-game summary on the live page: the client runs, the match is supported, the
// shown step is the summary and the game end is recorded.
[[nodiscard]] bool summaryShown(const model::TovlinModel& model);
// The page is `page` and the match is not unsupported.
[[nodiscard]] bool pageOffered(const model::TovlinModel& model, view::Page page);
// The coach page is offered and no game is being played.
[[nodiscard]] bool coachPageOffered(const model::TovlinModel& model);
// The player lookup's field takes text: the profile page is offered and no lookup runs.
[[nodiscard]] bool lookupFieldOffered(const model::TovlinModel& model);
// The draft step of a supported champion select is shown.
[[nodiscard]] bool draftOffered(const model::TovlinModel& model);
// The draft is offered in an ARAM game.
[[nodiscard]] bool aramDraftOffered(const model::TovlinModel& model);

[[nodiscard]] bool lobbyOffered(const model::TovlinModel& model);
[[nodiscard]] bool breakHintOffered(const model::TovlinModel& model);
[[nodiscard]] bool buildOffered(const model::TovlinModel& model);
[[nodiscard]] bool stayHereOffered(const model::TovlinModel& model);
[[nodiscard]] bool buildPageShown(const model::TovlinModel& model);

// The whole tree; builders of absent parts are not called.
[[nodiscard]] view::ViewState viewState(const model::TovlinModel& model);

}  // namespace tovlin::shell
