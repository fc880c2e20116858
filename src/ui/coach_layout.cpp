#include "ui/coach_layout.h"

#include "coach/question.h"

namespace tovlin::ui {

QString CoachLayout::clipQuestion(const QString& text) { return coach::clipQuestion(text); }

bool CoachLayout::sendable(const QString& text) { return coach::cleanQuestion(text).has_value(); }

}  // namespace tovlin::ui
