// What the views read: one property per top-level part of the interface state, each
// announced only when that part changed, with every list of records as a keyed list; a part
// the state does not hold is its default record, and `present` says which parts are there.
// Also the settings group on show, and the views' command entry, which runs the shell's
// dispatch with its checks and refusals.
#pragma once

#include "shell/commands/command.h"
#include "ui/list_pool.h"
#include "ui/parts_present.h"
#include "view/view_state.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <QtQml/qqmlregistration.h>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::ui {

class AskBoxState;
class SettingsGroupChoice;
class TipsDisclosure;

class SnapshotHost : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the program")
    Q_PROPERTY(QVariant shell READ shell NOTIFY shellChanged)
    Q_PROPERTY(QVariant lobby READ lobby NOTIFY lobbyChanged)
    Q_PROPERTY(QVariant draft READ draft NOTIFY draftChanged)
    Q_PROPERTY(QVariant build READ build NOTIFY buildChanged)
    Q_PROPERTY(QVariant game READ game NOTIFY gameChanged)
    Q_PROPERTY(QVariant settings READ settings NOTIFY settingsChanged)
    Q_PROPERTY(QVariant profile READ profile NOTIFY profileChanged)
    Q_PROPERTY(QVariant champions READ champions NOTIFY championsChanged)
    Q_PROPERTY(QVariant home READ home NOTIFY homeChanged)
    Q_PROPERTY(QVariant summary READ summary NOTIFY summaryChanged)
    Q_PROPERTY(QVariant coach READ coach NOTIFY coachChanged)
    Q_PROPERTY(tovlin::ui::PartsPresent present READ present NOTIFY presentChanged)
    Q_PROPERTY(QObject* settingsGroup READ settingsGroup CONSTANT)
    Q_PROPERTY(QObject* tips READ tips CONSTANT)
    Q_PROPERTY(QObject* askBox READ askBox CONSTANT)
public:
    // Commands run on `model` (may be none: every command is then refused as not offered).
    explicit SnapshotHost(model::TovlinModel* model = nullptr, QObject* parent = nullptr);
    ~SnapshotHost() override;

    // Takes a new state: each part that differs from the last one is converted and announced,
    // and `present` when the parts held changed. Before the first state every part is its
    // default record and none is present.
    void apply(const view::ViewState& state);

    // Runs the command `name` with `arguments` (the fields of a shell command line) as a
    // command line from the shell would run; an empty text when it ran or was started, else
    // the refusal (also logged as the shell loop logs it, and sent as `refused`).
    Q_INVOKABLE QString command(const QString& name, const QVariantMap& arguments = {});
    // Runs a command the native pieces make themselves (the menu's entries), without the
    // shell loop's handling of a line; nothing when it ran, else the refusal.
    std::optional<QString> execute(const shell::Command& command);

    [[nodiscard]] QVariant shell() const { return m_parts[0]; }
    [[nodiscard]] QVariant lobby() const { return m_parts[1]; }
    [[nodiscard]] QVariant draft() const { return m_parts[2]; }
    [[nodiscard]] QVariant build() const { return m_parts[3]; }
    [[nodiscard]] QVariant game() const { return m_parts[4]; }
    [[nodiscard]] QVariant settings() const { return m_parts[5]; }
    [[nodiscard]] QVariant profile() const { return m_parts[6]; }
    [[nodiscard]] QVariant champions() const { return m_parts[7]; }
    [[nodiscard]] QVariant home() const { return m_parts[8]; }
    [[nodiscard]] QVariant summary() const { return m_parts[9]; }
    [[nodiscard]] QVariant coach() const { return m_parts[10]; }
    [[nodiscard]] PartsPresent present() const { return m_present; }

    // Answers the open folder request of `role` ("record" or "backup") with the folder the
    // player chose, or with none when the dialog was cancelled (`path` empty), as the shell's
    // folder answer does; an empty text when taken, else the refusal.
    Q_INVOKABLE QString answerFolder(const QString& role, const QUrl& path);
    // Where the open folder request starts its dialog: its folder when that exists, else the
    // home folder.
    Q_INVOKABLE QUrl folderStart() const;

    // The core items' line of the pick's build, {rate, tone, rest} ("52.3%", "positive",
    // "· 1,234 games"); none while the build has no game with them.
    Q_INVOKABLE QVariant coreStats() const;

    // The file of the playing recording or of one of its clips, by its media id; empty for
    // an id that names neither.
    Q_INVOKABLE QUrl mediaFile(const QString& mediaId) const;

    // The shell part last applied, as its record; none before the first state.
    [[nodiscard]] const view::Shell* shellRecord() const { return m_last ? &m_last->shell : nullptr; }
    // The settings group on show (a `SettingsGroupChoice`); none without a model.
    [[nodiscard]] QObject* settingsGroup() const;
    // The open state of the stored tip disclosures (a `TipsDisclosure`); none without a model.
    [[nodiscard]] QObject* tips() const;
    // The question box's draft and last answer (an `AskBoxState`); none without a model.
    [[nodiscard]] QObject* askBox() const;

    // What switches launch at login once the shell accepted "loginLaunch": gives the login
    // state word after the switch and the failure's text when the switch failed.
    using LoginItem = std::function<std::pair<QString, std::optional<QString>>(bool on)>;
    void setLoginItem(LoginItem item) { m_loginItem = std::move(item); }

    // A view that shows `part` (a part's name, "settings") holds it: while held, the lists of
    // the part's last record stay when the part goes, so a page leaving shows them as they
    // were; they go once the last holder lets go and the part is still absent.
    Q_INVOKABLE void hold(const QString& part);
    Q_INVOKABLE void letGo(const QString& part);

    // The keyed lists alive now (for checks that none is left behind).
    [[nodiscard]] qsizetype listCount() const { return m_pool.size(); }

    static constexpr std::size_t partCount = 11;

Q_SIGNALS:
    void shellChanged();
    void lobbyChanged();
    void draftChanged();
    void buildChanged();
    void gameChanged();
    void settingsChanged();
    void profileChanged();
    void championsChanged();
    void homeChanged();
    void summaryChanged();
    void coachChanged();
    void presentChanged();
    // After each interface state taken in.
    void applied();
    void refused(const QString& reason);

private:
    void announce(std::size_t part);

    QPointer<model::TovlinModel> m_model;
    std::unique_ptr<SettingsGroupChoice> m_settingsGroup;
    std::unique_ptr<TipsDisclosure> m_tips;
    std::unique_ptr<AskBoxState> m_askBox;
    ListPool m_pool;
    std::optional<view::ViewState> m_last;
    LoginItem m_loginItem;
    std::array<QVariant, partCount> m_parts;
    PartsPresent m_present;
    QHash<QString, int> m_holds;
};

}  // namespace tovlin::ui
