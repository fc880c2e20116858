/*
 * Mirrors the coach's draft and latest answer for a view, keeping the last reported values so that
 * refresh signals only real changes. Changes made elsewhere in the model show up only when refresh
 * is called.
 */
#include "ui/ask_box_state.h"

#include "model/coach.h"
#include "model/tovlin_model.h"

#include <QStringList>

namespace tovlin::ui {

AskBoxState::AskBoxState(model::TovlinModel& model, QObject* parent) : QObject(parent), m_model(&model) {
    m_draft = draft();
    m_answer = lastAnswer();
}

QString AskBoxState::draft() const { return m_model ? m_model->coach().askDraft() : QString(); }

void AskBoxState::setDraft(const QString& text) {
    if (!m_model) return;
    m_model->coach().setAskDraft(text);
    refresh();
}

QString AskBoxState::lastAnswer() const {
    if (!m_model || m_model->coach().asks().empty()) return {};
    const model::CoachAsk& last = m_model->coach().asks().back();
    // An unanswered last question gives an empty text, even if earlier ones were answered.
    if (!last.answer) return {};
    return QStringList(last.answer->begin(), last.answer->end()).join(QLatin1Char(' '));
}

void AskBoxState::refresh() {
    if (const QString now = draft(); now != m_draft) {
        // Stored before the signal, so a handler that calls refresh again doesn't set it off
        // twice.
        m_draft = now;
        Q_EMIT draftChanged();
    }
    if (const QString now = lastAnswer(); now != m_answer) {
        m_answer = now;
        Q_EMIT lastAnswerChanged();
    }
}

}  // namespace tovlin::ui
