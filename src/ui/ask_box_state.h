// What the question box keeps in the model rather than in its own items: the draft of the
// question field, so a typed text or a question put back by Stop outlives the page, and the
// answer of the last question of all positions, which the box reads out when it changes.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::ui {

class AskBoxState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the host")
    Q_PROPERTY(QString draft READ draft WRITE setDraft NOTIFY draftChanged)
    Q_PROPERTY(QString lastAnswer READ lastAnswer NOTIFY lastAnswerChanged)
public:
    explicit AskBoxState(model::TovlinModel& model, QObject* parent = nullptr);

    [[nodiscard]] QString draft() const;
    // Stores the text as it is; the field clips what is typed before it gets here.
    void setDraft(const QString& text);
    // The paragraphs of the last question's answer joined with one blank; empty while that
    // question has no answer or there is none.
    [[nodiscard]] QString lastAnswer() const;

    // The model may have changed: announces what did.
    void refresh();

Q_SIGNALS:
    void draftChanged();
    void lastAnswerChanged();

private:
    QPointer<model::TovlinModel> m_model;
    QString m_draft;
    QString m_answer;
};

}  // namespace tovlin::ui
