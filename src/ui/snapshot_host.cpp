/*
 * Turns each interface state into the values the views read, and carries the views' requests back
 * to the model. A new state is compared with the last one part by part, and the parts that differ
 * are converted through the list pool and stored before any signal goes out. Requests run the
 * other way, through the shell's dispatch, and come back as a refusal text, empty or absent when
 * accepted. A part's position in the state's field visit ties the two classes of code together:
 * the slots, the getters and the signals all count on that order.
 */
#include "ui/snapshot_host.h"

#include "ui/ask_box_state.h"
#include "ui/record_variant.h"
#include "ui/settings_group_choice.h"
#include "ui/tips_disclosure.h"

#include "foundation/log.h"
#include "model/recordings.h"
#include "model/tovlin_model.h"
#include "shell/commands/bad_message.h"
#include "shell/builders/build_sections.h"
#include "shell/builders/champion_rows.h"
#include "shell/commands/command_dispatch.h"
#include "shell/protocol/inbound_message.h"
#include "shell/protocol/serve_loop.h"
#include "shell/builders/shell_frame.h"
#include "shell/builders/shell_texts.h"
#include "shell/commands/variant_command.h"

#include <QDir>
#include <QFileInfo>

namespace tovlin::ui {

namespace {

// Calls `f(index, name, member)` for each top-level part of `state`, in the property order.
template <class S, class F>
void forEachPart(S& state, F&& f) {
    std::size_t i = 0;
    view::ViewState::visitFields(state, [&](const char* name, auto& member) {
        f(i, name, member);
        ++i;
    });
}

// The places of a part's lists: the part's name while it is there, another while it stands for
// an absent part, so the lists the views still show of a part that went stay as they were
// until the round is over, and then go.
QString heldPlace(const char* name) { return QString::fromLatin1(name); }
// "settings" becomes "~settings", so ending the round for one place leaves the other's lists
// alone.
QString absentPlace(const char* name) { return QStringLiteral("~") + QString::fromLatin1(name); }

// A part as the views get it, an absent one as its default record; the lists of the place
// not used this time are let go, but for a held part's last lists while it is absent.
template <class P>
QVariant convertPart(RecordConverter& converter, ListPool& pool, const P& part, const char* name, bool held = false) {
    // Only an optional part can be absent or dereferenced, hence the compile-time branches. While
    // settings is held and absent, "settings." is not ended, which keeps its last lists, but
    // "~settings." is.
    QVariant value;
    if constexpr (variant_detail::IsStdOptional<P>::value)
        value = part ? converter.convert(*part, heldPlace(name))
                     : converter.convert(typename P::value_type{}, absentPlace(name));
    else
        value = converter.convert(part, heldPlace(name));
    bool absent = false;
    if constexpr (variant_detail::IsStdOptional<P>::value) absent = !part;
    if (!(held && absent)) pool.endRound(heldPlace(name) + QLatin1Char('.'));
    pool.endRound(absentPlace(name) + QLatin1Char('.'));
    return value;
}

// The shell has no flag: it is not optional in the state.
PartsPresent presentIn(const view::ViewState& state) {
    PartsPresent p;
    p.lobby = state.lobby.has_value();
    p.draft = state.draft.has_value();
    p.build = state.build.has_value();
    p.game = state.game.has_value();
    p.settings = state.settings.has_value();
    p.profile = state.profile.has_value();
    p.champions = state.champions.has_value();
    p.home = state.home.has_value();
    p.summary = state.summary.has_value();
    p.coach = state.coach.has_value();
    return p;
}

}  // namespace

SnapshotHost::SnapshotHost(model::TovlinModel* model, QObject* parent)
    : QObject(parent), m_model(model), m_pool(this) {
    // An empty state fills every slot, so the getters give default records from the start. m_last
    // stays unset, which makes the first apply() treat each part as changed.
    const view::ViewState none;
    RecordConverter converter(m_pool);
    m_pool.beginRound();
    forEachPart(none, [&](std::size_t i, const char* name, const auto& part) {
        m_parts[i] = convertPart(converter, m_pool, part, name);
    });
    if (model) {
        m_settingsGroup = std::make_unique<SettingsGroupChoice>(*model);
        m_tips = std::make_unique<TipsDisclosure>(model->settings());
        m_askBox = std::make_unique<AskBoxState>(*model);
    }
}

// Defined here, where the helper classes are complete; the header only declares them, and
// unique_ptr needs the full type to delete.
SnapshotHost::~SnapshotHost() = default;

// Holds are counted by name, so two views may hold the same part independently.
void SnapshotHost::hold(const QString& part) { ++m_holds[part]; }

void SnapshotHost::letGo(const QString& part) {
    auto it = m_holds.find(part);
    // A release without a matching hold is ignored, so a count never drops below one while its
    // entry exists.
    if (it == m_holds.end()) return;
    // With two holders the first release goes from 2 to 1 and stops here; the second reaches 0 and
    // goes on to the clean-up.
    if (--*it > 0) return;
    m_holds.erase(it);
    // Still absent: its last lists were kept for the holder alone.
    bool absent = false;
    // The flag stays false before the first state, for a part that is present and for a name that
    // matches no optional part; nothing is dropped then.
    if (m_last) {
        forEachPart(*m_last, [&](std::size_t, const char* name, const auto& member) {
            if constexpr (variant_detail::IsStdOptional<std::remove_cvref_t<decltype(member)>>::value)
                if (part == QLatin1String(name)) absent = !member;
        });
    }
    if (absent) m_pool.drop(heldPlace(part.toLatin1().constData()) + QLatin1Char('.'));
}

QObject* SnapshotHost::settingsGroup() const { return m_settingsGroup.get(); }

QObject* SnapshotHost::tips() const { return m_tips.get(); }

QObject* SnapshotHost::askBox() const { return m_askBox.get(); }

// Works in three steps: convert, store, signal. A handler of any of the part signals therefore
// reads parts, shellRecord() and present() from the same new state, not a mix of two.
void SnapshotHost::apply(const view::ViewState& state) {
    std::array<bool, partCount> changed{};
    RecordConverter converter(m_pool);
    m_pool.beginRound();
    const view::ViewState* before = m_last ? &*m_last : nullptr;
    forEachPart(state, [&](std::size_t i, const char* name, const auto& now) {
        using P = std::remove_cvref_t<decltype(now)>;
        const P* old = nullptr;
        if (before) {
            // The inner lambda is compiled for each member type, so the type check is what lets
            // the assignment compile; the index then picks the right one among parts sharing a
            // type.
            forEachPart(*before, [&](std::size_t j, const char*, const auto& member) {
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(member)>, P>)
                    if (j == i) old = &member;
            });
        }
        // An equal part keeps its stored value and its lists, as neither conversion nor the end of
        // its round is reached.
        if (old && *old == now) return;
        if constexpr (std::is_same_v<P, view::Shell>) {
            // The views read the native labels among the shell's own.
            view::Shell shown = now;
            // The comparison above sees the shell without these labels, and so does m_last. They
            // are chosen by lang, so a language change makes the part differ and brings the new
            // ones in. Any lang other than "hu" takes the English set.
            const std::vector<view::Labeled> native = shell::nativeLabels(now.lang == "hu" ? Lang::hu : Lang::en);
            shown.labels.insert(shown.labels.end(), native.begin(), native.end());
            m_parts[i] = convertPart(converter, m_pool, shown, name);
        } else {
            m_parts[i] = convertPart(converter, m_pool, now, name, m_holds.value(QString::fromLatin1(name)) > 0);
        }
        changed[i] = true;
    });
    // Must wait until the loop is over, because `before` points into m_last.
    m_last = state;
    const PartsPresent present = presentIn(state);
    // When a part comes or goes, presentChanged is sent ahead of that part's own signal.
    if (present != m_present) {
        m_present = present;
        Q_EMIT presentChanged();
    }
    for (std::size_t i = 0; i < partCount; ++i)
        if (changed[i]) announce(i);
    if (m_askBox) m_askBox->refresh();
    Q_EMIT applied();
}

// The numbers match the slots read by the header's getters. The default stands for 10, the coach,
// and would also swallow a later index, so a new part needs its own case.
void SnapshotHost::announce(std::size_t part) {
    switch (part) {
        case 0: Q_EMIT shellChanged(); break;
        case 1: Q_EMIT lobbyChanged(); break;
        case 2: Q_EMIT draftChanged(); break;
        case 3: Q_EMIT buildChanged(); break;
        case 4: Q_EMIT gameChanged(); break;
        case 5: Q_EMIT settingsChanged(); break;
        case 6: Q_EMIT profileChanged(); break;
        case 7: Q_EMIT championsChanged(); break;
        case 8: Q_EMIT homeChanged(); break;
        case 9: Q_EMIT summaryChanged(); break;
        default: Q_EMIT coachChanged(); break;
    }
}

QString SnapshotHost::command(const QString& name, const QVariantMap& arguments) {
    QString reason;
    try {
        // Parsed before the model is looked at, so a malformed command is refused as such even
        // without a model. Only BadMessage becomes a refusal; other exceptions pass to the caller.
        const shell::Command command = shell::commandOf(name, arguments);
        if (!m_model) {
            reason = shell::notOffered(command);
        } else {
            const shell::DispatchOutcome outcome = shell::Dispatch::run(command, *m_model);
            if (outcome.refusal) reason = *outcome.refusal;
            const auto* login = std::get_if<shell::commands::LoginLaunch>(&command);
            // The login item is switched only after dispatch accepted the command. A failed switch
            // is logged but leaves the reason empty, so the command still counts as run, and the
            // model takes the state word handed back.
            if (!outcome.refusal && login && m_loginItem) {
                auto [state, failure] = m_loginItem(login->on);
                if (failure) tovlin::log(QStringLiteral("login item: ") + *failure);
                m_model->setLoginState(std::move(state));
            }
        }
    } catch (const shell::BadMessage& bad) {
        reason = bad.reason();
    }
    // Runs for refused commands too, and before `refused` is sent.
    if (m_askBox) m_askBox->refresh();
    if (!reason.isEmpty()) {
        tovlin::log(QStringLiteral("refused: ") + reason);
        Q_EMIT refused(reason);
    }
    return reason;
}

QString SnapshotHost::answerFolder(const QString& role, const QUrl& path) {
    if (!m_model) return QStringLiteral("folder: not asked");
    shell::FolderAnswer answer{role, std::nullopt};
    // An empty path leaves the answer without a folder, which means cancelled. A URL that is not a
    // local file is passed on as its full text, since toLocalFile() would give an empty string for
    // it.
    if (!path.isEmpty()) answer.path = path.isLocalFile() ? path.toLocalFile() : path.toString();
    const std::optional<QString> refusal = shell::answerFolder(answer, *m_model);
    if (refusal) {
        tovlin::log(QStringLiteral("refused: ") + *refusal);
        Q_EMIT refused(*refusal);
    }
    return refusal.value_or(QString());
}

QUrl SnapshotHost::folderStart() const {
    if (m_model) {
        const auto& ask = m_model->recordings().folderAsk();
        // isDir() is false for a missing path and for a plain file, so both fall back to the home
        // folder.
        if (ask && ask->start && QFileInfo(*ask->start).isDir()) return QUrl::fromLocalFile(*ask->start);
    }
    return QUrl::fromLocalFile(QDir::homePath());
}

QVariant SnapshotHost::coreStats() const {
    if (!m_model) return {};
    const std::optional<league::Build>& build = m_model->current().build.get();
    if (!build) return {};
    const std::optional<shell::Hover> line = shell::choiceHover(build->coreStats.games, build->coreStats.wins,
                                                                shell::langOf(*m_model));
    if (!line) return {};
    // Relies on the text starting with the rate: "52.3% · 1,234 games" without its first 5
    // characters, trimmed, leaves "· 1,234 games".
    return QVariantMap{{QStringLiteral("rate"), line->rate},
                       {QStringLiteral("tone"), QString::fromStdString(shell::toneWord(line->tone))},
                       {QStringLiteral("rest"), line->text.mid(line->rate.size()).trimmed()}};
}

QUrl SnapshotHost::mediaFile(const QString& mediaId) const {
    if (!m_model) return {};
    const std::optional<QString> file = m_model->recordings().playingFile(mediaId);
    // An unknown id gives an empty URL, the same answer as having no model.
    return file ? QUrl::fromLocalFile(*file) : QUrl();
}

// Unlike command(), this neither logs nor signals a refusal, switches no login item and does not
// refresh the question box; the caller has to handle the returned text.
std::optional<QString> SnapshotHost::execute(const shell::Command& command) {
    if (!m_model) return shell::notOffered(command);
    return shell::Dispatch::execute(command, *m_model);
}

}  // namespace tovlin::ui
