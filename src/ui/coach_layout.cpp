/*
 * Passes the coach page's question and phase checks on to the coach and model code, and gathers
 * the header's separate width rules into one arrangement value.
 */
#include "ui/coach_layout.h"

#include "coach/question.h"
#include "model/phase_groups.h"

namespace tovlin::ui {

CoachArrangement CoachLayout::arrange(qreal width, bool railless) {
    return {wide(width), narrowRows(width), padding(railless), sideWidth()};
}

QString CoachLayout::clipQuestion(const QString& text) { return coach::clipQuestion(text); }

bool CoachLayout::sendable(const QString& text) { return coach::cleanQuestion(text).has_value(); }

bool CoachLayout::pausedPhase(const QString& phase) { return model::phases::isBusyPhase(phase); }

}  // namespace tovlin::ui
