// The preview's coach answer: three fixed paragraphs after a short wait, as a real run would
// take, so the coach page shows a whole question and answer without the coach tool.
#pragma once

#include "coach/overview.h"
#include "coach/review.h"
#include "foundation/cancel.h"
#include "foundation/clock.h"
#include "foundation/lang.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace tovlin::app::preview {

inline constexpr Clock::Duration answerDelay{1500};

// The fixed paragraphs of the language, and the fixed usage (5840 in, 290 out).
[[nodiscard]] std::vector<QString> sampleParagraphs(Lang lang);
[[nodiscard]] coach::Usage sampleUsage();

// Waits `answerDelay` on `clock`, then gives the sample answer of `lang`. The two prompt
// texts are not read. Throws coach::OperationCancelled when `stop` is cancelled during the
// wait: no answer is made.
QCoro::Task<std::pair<coach::Answer, coach::Usage>> sampleAnswer(QString system, QString question, Lang lang,
                                                                 CancelToken stop, Clock& clock);

using AskRunner = std::function<QCoro::Task<std::pair<coach::Answer, coach::Usage>>(QString, QString, Lang)>;

// `sampleAnswer` in the model's ask-runner shape. Every call waits on `clock`; a call ends
// with the cancellation as soon as `stop()` gives a cancelled token (the token of the ask
// being run; none given: the wait is never cut short).
[[nodiscard]] AskRunner askRunner(Clock& clock, std::function<CancelToken()> stop = {});

}  // namespace tovlin::app::preview
