/*
 * Switches launch at login by the presence of one desktop entry file, which is the only record of
 * the setting: the state is read from the disk on each call, and switching writes or deletes that
 * file. Both directions go through the same path, and the program is quoted for the Exec line just
 * before writing.
 */
#include "ui/autostart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace tovlin::ui {

Autostart::Autostart(QString configFolder, QString program, QString id)
    : m_folder(std::move(configFolder)), m_program(std::move(program)), m_id(std::move(id)) {}

Autostart Autostart::standard() {
    return Autostart(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
                     QCoreApplication::applicationFilePath());
}

QString Autostart::entryPath() const { return m_folder + QStringLiteral("/autostart/") + m_id + QStringLiteral(".desktop"); }

bool Autostart::enabled() const { return QFile::exists(entryPath()); }

QString Autostart::state() const { return enabled() ? QStringLiteral("enabled") : QStringLiteral("notRegistered"); }

// For example, /opt/a$b 5% becomes "/opt/a\\$b 5%%". The quoting loop must run before the
// backslashes are doubled, since the ones it adds need doubling too.
QString Autostart::execValue(const QString& program) {
    QString quoted;
    quoted.reserve(program.size() + 2);
    quoted += QLatin1Char('"');
    for (const QChar c : program) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    // Then the file's own string escape (a backslash is written twice) and the field codes'
    // (a percent sign is written twice), which readers undo first.
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return quoted;
}

std::optional<QString> Autostart::set(bool on) const {
    const QString path = entryPath();
    if (!on) {
        // An entry that is already absent counts as success, and removal needs no program path.
        if (!QFile::exists(path) || QFile::remove(path)) return std::nullopt;
        return QStringLiteral("cannot remove ") + path;
    }
    // A line break in the path would end the Exec line early and turn the rest into a line of its
    // own.
    if (m_program.isEmpty() || m_program.contains(QLatin1Char('\n')))
        return QStringLiteral("no program to start");
    if (!QDir().mkpath(m_folder + QStringLiteral("/autostart"))) return QStringLiteral("cannot make the autostart folder");
    // The text goes to a temporary file that replaces the entry only at commit, so a failure
    // before that leaves an existing entry as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    const QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nName=Tovlin\nExec=") + execValue(m_program) +
                          QStringLiteral("\nTerminal=false\nX-GNOME-Autostart-enabled=true\n");
    file.write(entry.toUtf8());
    // Commit also fails when the write before it failed, which is why that result is not checked
    // there.
    if (!file.commit()) return file.errorString();
    return std::nullopt;
}

}  // namespace tovlin::ui
