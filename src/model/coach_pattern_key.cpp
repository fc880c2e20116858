/*
 * Builds the text that identifies a pattern; Coach::openCoachPattern compares it with the open
 * key.
 */
#include "model/coach_pattern_key.h"

#include "foundation/json_record.h"
#include "records/rating_area.h"

namespace tovlin::model {

QString coachPatternKey(const coach::Pattern& pattern) {
    const std::string_view kind = json::enumWord(pattern.kind);
    const std::string_view area = json::enumWord(pattern.area);
    // The length goes along because a string_view need not end in a null character.
    return QString::fromUtf8(kind.data(), static_cast<qsizetype>(kind.size())) +
           QString::number(pattern.champion.value_or(0)) +
           QString::fromUtf8(area.data(), static_cast<qsizetype>(area.size()));
}

}  // namespace tovlin::model
