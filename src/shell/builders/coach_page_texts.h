// What every block of the coach page shares: the page's short date and the newest overview's
// written words as they stand after the check of their numbers.
#pragma once

#include "foundation/date.h"
#include "foundation/lang.h"

#include <QString>
#include <QTimeZone>

#include <optional>
#include <vector>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// The abbreviated month and the day ("Dec 28", "dec. 28.").
[[nodiscard]] QString coachDate(Date date, Lang lang, const QTimeZone& zone);
[[nodiscard]] QString coachDate(const model::TovlinModel& model, Date date);
// A title template without its filler: every placeholder ("%@", "%1$@", "%d") is dropped with
// the blanks and separators before it ("Overview · %@" gives "Overview").
[[nodiscard]] QString withoutFiller(const QString& text);

// The newest overview's words with the sentences whose numbers its games lack left out.
struct CleanedWords {
    QString lead;
    std::vector<QString> lines;  // one per pattern, in the overview's order
    QString focus;
    int removed = 0;  // sentences left out
    bool operator==(const CleanedWords&) const = default;
};
// None when the newest overview has no words. Memoised on the two newest overviews and the
// game data, so a snapshot that changes none of them checks nothing again.
[[nodiscard]] std::optional<CleanedWords> cleanedWords(const model::TovlinModel& model);

}  // namespace tovlin::shell
