// The two tip lists whose open state is a stored setting, for the panel's disclosures: the
// pick's playing tips ("tipsOpen") and the tips against the lane opponent ("enemyTipsOpen").
// A view reads and flips them here; each flip is stored at once, and a change from anywhere
// (another view, an erase of the settings) is announced.
#pragma once

#include <QObject>

namespace tovlin::settings {
class AppSettings;
}

namespace tovlin::ui {

class TipsDisclosure : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool allyOpen READ allyOpen WRITE setAllyOpen NOTIFY allyOpenChanged)
    Q_PROPERTY(bool enemyOpen READ enemyOpen WRITE setEnemyOpen NOTIFY enemyOpenChanged)
public:
    explicit TipsDisclosure(settings::AppSettings& settings, QObject* parent = nullptr);

    [[nodiscard]] bool allyOpen() const;
    void setAllyOpen(bool open);
    [[nodiscard]] bool enemyOpen() const;
    void setEnemyOpen(bool open);

Q_SIGNALS:
    void allyOpenChanged();
    void enemyOpenChanged();

private:
    settings::AppSettings& m_settings;
};

}  // namespace tovlin::ui
