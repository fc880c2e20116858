// The settings group on show, for the top bar's group picker: the model's `settingsGroup` as
// the group keys the settings page lists ("general", "champSelect", "game", "recording", "data").
#pragma once

#include "model/model_types.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::ui {

class SettingsGroupChoice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the host")
    Q_PROPERTY(QString group READ group WRITE setGroup NOTIFY groupChanged)
public:
    explicit SettingsGroupChoice(model::TovlinModel& model, QObject* parent = nullptr);

    [[nodiscard]] QString group() const;
    // An unknown key changes nothing.
    void setGroup(const QString& key);

    [[nodiscard]] static QString keyOf(model::SettingsGroup group);
    [[nodiscard]] static std::optional<model::SettingsGroup> groupOf(const QString& key);

Q_SIGNALS:
    void groupChanged();

private:
    model::TovlinModel& m_model;
    model::SettingsGroup m_shown;
};

}  // namespace tovlin::ui
