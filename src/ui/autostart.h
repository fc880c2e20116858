// Launch at login as an XDG autostart entry: `<config>/autostart/<id>.desktop`, written when
// switched on and removed when switched off. The state words are the login item's:
// "enabled" or "notRegistered".
#pragma once

#include <QString>

#include <optional>

namespace tovlin::ui {

class Autostart {
public:
    // `configFolder` is the XDG config folder; `program` the executable the entry starts.
    Autostart(QString configFolder, QString program, QString id = QStringLiteral("tovlin"));
    // The user's config folder ($XDG_CONFIG_HOME, else ~/.config) and this executable.
    [[nodiscard]] static Autostart standard();

    [[nodiscard]] QString entryPath() const;
    [[nodiscard]] bool enabled() const;
    [[nodiscard]] QString state() const;
    // Writes or removes the entry; the failure's text when it did not happen.
    [[nodiscard]] std::optional<QString> set(bool on) const;

    // `program` as a desktop entry's Exec value: quoted, with ", `, $ and \ escaped, then every
    // backslash and percent sign written twice, as the entry's value escapes ask.
    [[nodiscard]] static QString execValue(const QString& program);

private:
    QString m_folder;
    QString m_program;
    QString m_id;
};

}  // namespace tovlin::ui
