// The player search field's own state: the typed name and tag, the region picked or taken from
// the typed text, and the split of a typed or pasted Riot ID at its "#". The search itself is
// the host's "lookUp" command with the Riot ID and the region shown.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <QtQml/qqmlregistration.h>

namespace tovlin::ui {

class LookupEntry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString tag READ tag WRITE setTag NOTIFY changed)
    // The region picked or taken from the text; empty while the model's region is used.
    Q_PROPERTY(QString region READ region WRITE pickRegion NOTIFY changed)
    // The region the client reports; empty while it is unknown.
    Q_PROPERTY(QString modelRegion READ modelRegion WRITE setModelRegion NOTIFY changed)
    Q_PROPERTY(QString regionShown READ regionShown NOTIFY changed)
    Q_PROPERTY(bool tagFocused READ tagFocused WRITE setTagFocused NOTIFY changed)
    Q_PROPERTY(QStringList regions READ regions CONSTANT)
public:
    using QObject::QObject;

    [[nodiscard]] QString name() const { return m_name; }
    [[nodiscard]] QString tag() const { return m_tag; }
    [[nodiscard]] QString region() const { return m_region.value_or(QString()); }
    [[nodiscard]] QString modelRegion() const { return m_modelRegion; }
    [[nodiscard]] bool tagFocused() const { return m_tagFocused; }
    // The picked region, else the model's, else "EUNE".
    [[nodiscard]] QString regionShown() const;
    [[nodiscard]] static QStringList regions();

    // Sets the name, then splits it at its first "#": the name before it, the tag after it
    // (a region code after a second "#" is taken as the region) and the focus to the tag.
    void setName(const QString& name);
    // Sets the tag; a tag that names a region picks it, unless it is the tag the region was
    // last taken with.
    void setTag(const QString& tag);
    void pickRegion(const QString& region);
    void setModelRegion(const QString& region);
    void setTagFocused(bool on);

    // The Riot ID text to search for, or empty while the name or the tag is empty.
    Q_INVOKABLE QString riotId() const;
    // Back to the empty field.
    Q_INVOKABLE void clear();

Q_SIGNALS:
    void changed();

private:
    void tagRule();

    QString m_name;
    QString m_tag;
    std::optional<QString> m_region;
    std::optional<QString> m_suggested;
    QString m_modelRegion;
    bool m_tagFocused = false;
};

}  // namespace tovlin::ui
