// The coach page: the position filter with the analysis window's lines, or only the in-game
// note while a game runs; the overview block (download, needs, written words, pattern rows,
// look back), the focus with its challenge, the questions and the memory of earlier advice.
#pragma once

#include "coach/overview.h"
#include "model/model_types.h"
#include "shell/builders/coach_page_texts.h"
#include "view/view_state_coach.h"
#include "view/view_state_shell.h"

#include <QString>

#include <optional>
#include <vector>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// The status row: the position filter, the analysis window's line and the next-overview chip.
[[nodiscard]] view::CoachStatus coachStatus(const model::TovlinModel& model);
[[nodiscard]] view::CoachPage coachPage(const model::TovlinModel& model);

// The overview block; `paused` in champion select with nothing loaded yet.
[[nodiscard]] view::CoachPage::Overview coachOverview(const model::TovlinModel& model, bool paused,
                                                      const std::optional<CleanedWords>& words);
// "lane · n games · first – last" of an existing overview.
[[nodiscard]] QString coachWindowLine(const model::TovlinModel& model, const coach::Overview& overview);
// How the last download of the coach position ended; none while it runs or without one.
[[nodiscard]] std::optional<view::CoachPage::FetchEnd> coachFetchEnd(const model::TovlinModel& model);
[[nodiscard]] std::optional<view::CoachPage::LookBack> coachLookBack(const model::TovlinModel& model);

// The words block of the newest overview, and the overview's writer fields.
[[nodiscard]] view::CoachPage::Words coachWords(const model::TovlinModel& model, const coach::Overview& newest,
                                                const std::optional<CleanedWords>& words);
void fillWriterFields(view::CoachPage::Overview& block, const model::TovlinModel& model, const coach::Overview& newest);

// One row per pattern of the overview, the open one with its games.
[[nodiscard]] std::vector<view::CoachPage::Pattern> coachPatterns(const model::TovlinModel& model,
                                                                  const coach::Overview& overview,
                                                                  const std::vector<QString>& lines);
[[nodiscard]] QString coachPatternLine(const model::TovlinModel& model, const coach::Pattern& pattern);

[[nodiscard]] view::CoachPage::Focus coachFocus(const model::TovlinModel& model, const std::optional<CleanedWords>& words);

[[nodiscard]] view::CoachPage::Ask coachAsk(const model::TovlinModel& model);
[[nodiscard]] view::CoachPage::Ask::Exchange coachExchange(const model::TovlinModel& model, const model::CoachAsk& ask);

[[nodiscard]] view::CoachPage::Memory coachMemory(const model::TovlinModel& model);
// How the overview's challenge went.
[[nodiscard]] QString coachChallengeOutcome(const model::TovlinModel& model, const coach::Overview& overview);
// The older overview's focus pattern then and in the newer overview.
[[nodiscard]] std::optional<view::CoachPage::Change> coachFocusChange(const model::TovlinModel& model,
                                                                      const coach::Overview& older,
                                                                      const coach::Overview& newer);

}  // namespace tovlin::shell
