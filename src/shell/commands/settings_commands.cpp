// The settings page's commands: the boolean settings, the value settings, links and cards.
#include "model/coach_engine.h"
#include "model/gameflow.h"
#include "model/navigation.h"
#include "model/phase_groups.h"
#include "model/recordings.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"
#include "shell/commands/page_commands.h"
#include "shell/builders/settings_page.h"
#include "shell/builders/snapshot_assembly.h"

#include <array>

namespace tovlin::shell::dispatch {

namespace {

// Groups settings that share a precondition in the setting handler. `plain` has no check by group,
// but some plain keys are still checked there by name.
enum class Kind { plain, card, discord, swiftplay };

// Joins a command's key to its setter. The member pointer lets one call at the end of the handler
// serve nearly all the settings.
struct Toggle {
    QLatin1StringView key;
    Kind kind;
    void (settings::AppSettings::*set)(bool);
};

using S = settings::AppSettings;
// The 24 boolean settings the setting command switches.
const std::array<Toggle, 24> toggles{{
    {QLatin1StringView("autoApply"), Kind::plain, &S::setAutoApply},
    {QLatin1StringView("optRunes"), Kind::plain, &S::setOptRunes},
    {QLatin1StringView("optSpells"), Kind::plain, &S::setOptSpells},
    {QLatin1StringView("optItems"), Kind::plain, &S::setOptItems},
    {QLatin1StringView("raiseOnReadyCheck"), Kind::plain, &S::setRaiseOnReadyCheck},
    {QLatin1StringView("raiseOnStart"), Kind::plain, &S::setRaiseOnStart},
    {QLatin1StringView("raiseOnLockIn"), Kind::plain, &S::setRaiseOnLockIn},
    {QLatin1StringView("raiseOnGameEnd"), Kind::plain, &S::setRaiseOnGameEnd},
    {QLatin1StringView("breakHint"), Kind::plain, &S::setBreakHint},
    {QLatin1StringView("proBuild"), Kind::plain, &S::setProBuild},
    {QLatin1StringView("coachAuto"), Kind::plain, &S::setCoachAuto},
    {QLatin1StringView("recordGames"), Kind::plain, &S::setRecordGames},
    {QLatin1StringView("cardItems"), Kind::card, &S::setCardItems},
    {QLatin1StringView("cardSkills"), Kind::card, &S::setCardSkills},
    {QLatin1StringView("cardMatchup"), Kind::card, &S::setCardMatchup},
    {QLatin1StringView("cardAugments"), Kind::card, &S::setCardAugments},
    {QLatin1StringView("cardTimers"), Kind::card, &S::setCardTimers},
    {QLatin1StringView("cardGold"), Kind::card, &S::setCardGold},
    {QLatin1StringView("cardEnemies"), Kind::card, &S::setCardEnemies},
    {QLatin1StringView("discordPresence"), Kind::discord, &S::setDiscordPresence},
    {QLatin1StringView("discordRank"), Kind::discord, &S::setDiscordRank},
    {QLatin1StringView("discordStats"), Kind::discord, &S::setDiscordStats},
    {QLatin1StringView("swiftRunes"), Kind::swiftplay, &S::setSwiftRunes},
    {QLatin1StringView("swiftSpells"), Kind::swiftplay, &S::setSwiftSpells},
}};

// Exact, case-sensitive search; nullptr makes the handler answer "unknown key".
const Toggle* toggleFor(const QString& key) {
    for (const Toggle& t : toggles) {
        if (t.key == key) return &t;
    }
    return nullptr;
}

// Native parts, not a preview, and the settings page shown.
bool recordingHere(const model::TovlinModel& m) {
    return m.nativeParts() && !m.preview() && m.navigation().page() == view::Page::settings;
}

}  // namespace

// Finds the key's toggle, runs the checks of its group, then those tied to single keys, and writes
// only when all have passed. The checks do not look at c.on, so a setting that may not be switched
// on at the moment may not be switched off either.
Refusal handle(const commands::Setting& c, model::TovlinModel& m) {
    const Toggle* toggle = toggleFor(c.key);
    if (!toggle) return QStringLiteral("setting: unknown key");
    settings::AppSettings& s = m.settings();
    const QString prefix = QStringLiteral("setting: ");
    // A preview keeps these in memory like its other settings.
    if ((toggle->kind == Kind::card || toggle->kind == Kind::discord) && !m.nativeParts() && !m.preview()) {
        return prefix + c.key + QStringLiteral(" is Mac only");
    }
    // Applies to previews too: with the in-game mode off, "cardGold" is refused whatever value it
    // carries. The mode has to be changed first by its own command.
    if (toggle->kind == Kind::card && s.inGameMode() == settings::InGameMode::off) {
        return QStringLiteral("setting: the in-game cards are off");
    }
    // Rank and stats depend on the presence setting. "discordPresence" itself is left out of this
    // test, as otherwise it could not be switched on once it was off.
    if ((c.key == QLatin1StringView("discordRank") || c.key == QLatin1StringView("discordStats")) &&
        !s.discordPresence()) {
        return QStringLiteral("setting: the Discord status is off");
    }
    // The two swift settings depend on the lobby being offered at this moment, not on the page
    // alone.
    if (toggle->kind == Kind::swiftplay && !lobbyOffered(m))
        return prefix + c.key + QStringLiteral(" only in a Swiftplay lobby");
    const model::Match& match = m.current();
    // The refusal holds only outside the settings page and only while the current build is marked
    // fromRiot. On the settings page the same key goes through, and so it does when there is no
    // build; the null test must come before fromRiot is read.
    if (c.key == QLatin1StringView("optItems") && match.build.get() && match.build.get()->fromRiot &&
        m.navigation().page() != view::Page::settings) {
        return QStringLiteral("setting: optItems is off with the client's own runes");
    }
    if (c.key == QLatin1StringView("proBuild") && match.mode.get() != QStringLiteral("ranked")) {
        return QStringLiteral("setting: proBuild only in ranked");
    }
    const coach::EnginePlatform& platform = coach::enginePlatform();
    // Depends on the engine in use now, which is worked out from the settings and the available
    // functions, so the answer can change after another coach is chosen.
    if (c.key == QLatin1StringView("coachAuto") && !platform.worksAlone(model::coachEngine(s, m.functions))) {
        return QStringLiteral("setting: coachAuto only with Apple's model");
    }
    // Handled apart from the common setter call because it also involves the screen capture
    // permission. The early return keeps the setter from being called twice.
    if (c.key == QLatin1StringView("recordGames")) {
        if (!recordingHere(m)) return QStringLiteral("setting: recordGames not here");
        s.setRecordGames(c.on);
        const auto& capture = m.functions.screenCapture;
        // Asks for permission only when switching on, and only if the permission can be queried
        // and is missing. The setting is already stored by then, so it stays on whatever the
        // request leads to.
        if (c.on && capture && capture->permitted && !capture->permitted() && capture->request) capture->request();
        // Runs for off as well as on, after the setting and any request, so the recordings model
        // looks at the new state.
        m.recordings().refreshRecordingAccess();
        return std::nullopt;
    }
    (s.*(toggle->set))(c.on);
    return std::nullopt;
}

// Has no test for the mode being off, unlike the card settings: this is the command that leaves
// that mode.
Refusal handle(const commands::InGameMode& c, model::TovlinModel& m) {
    if (!m.nativeParts() && !m.preview()) return QStringLiteral("setting: inGameMode is Mac only");
    m.settings().setInGameMode(c.mode);
    return std::nullopt;
}

Refusal handle(const commands::CoachProvider& c, model::TovlinModel& m) {
    // Only the apple engine has a condition; any other provider is stored without a check here.
    if (c.provider == coach::Engine::apple && !onDeviceCoachOffered(m)) return QStringLiteral("setting: coach apple is Mac only");
    m.settings().setCoach(c.provider);
    return std::nullopt;
}

// Like the flash key and the language, the skin is tied to no page or platform: the handler stores
// the value it is given and does not refuse.
Refusal handle(const commands::Skin& c, model::TovlinModel& m) {
    m.settings().setSkin(c.skin);
    return std::nullopt;
}

Refusal handle(const commands::FlashKey& c, model::TovlinModel& m) {
    m.settings().setFlashKey(c.key);
    return std::nullopt;
}

Refusal handle(const commands::Language& c, model::TovlinModel& m) {
    m.settings().setLang(c.lang);
    return std::nullopt;
}

Refusal handle(const commands::RecordScale& c, model::TovlinModel& m) {
    if (!recordingHere(m)) return QStringLiteral("setting: recordScale not here");
    // The scale is locked while a game is in progress. The storage limit below has no such lock
    // and can be changed during a game.
    if (m.gameflow().phase() == model::phases::inProgress) return QStringLiteral("setting: recordScale not in a game");
    m.settings().setRecordScale(c.scale);
    return std::nullopt;
}

Refusal handle(const commands::RecordLimit& c, model::TovlinModel& m) {
    if (!recordingHere(m)) return QStringLiteral("setting: recordLimitGB not here");
    m.settings().setRecordLimitGB(c.gigabytes);
    return std::nullopt;
}

Refusal handle(const commands::LoginLaunch&, model::TovlinModel& m) {
    // The login item is the shell's: the line handler answers with a login line.
    if (!recordingHere(m) || !m.loginState()) return QStringLiteral("setting: loginLaunch not here");
    return std::nullopt;
}

Refusal handle(const commands::Notices& c, model::TovlinModel& m) {
    // All three conditions are needed further down: notices() is dereferenced and openLink is
    // called without another test.
    if (m.navigation().page() != view::Page::settings || !m.functions.openLink || !m.notices()) return notOffered(c);
    QUrl url(*m.notices());
    // A plain path such as /docs/notices.txt parses with an empty scheme and is turned into a file
    // URL; text that already has a scheme is opened as given.
    if (url.scheme().isEmpty()) url = QUrl::fromLocalFile(*m.notices());
    m.functions.openLink(url);
    return std::nullopt;
}

Refusal handle(const commands::CardLayout&, model::TovlinModel& m) {
    // A preview shows the cards too, so it opens their layout mode.
    if (!m.nativeParts() && !m.preview()) return QStringLiteral("cardLayout: Mac only");
    // With the in-game mode off there are no cards to arrange, so the layout mode is not entered.
    // This holds for previews as well.
    if (m.settings().inGameMode() == settings::InGameMode::off) return QStringLiteral("cardLayout: the in-game cards are off");
    m.navigation().setCardLayout(true);
    return std::nullopt;
}

}  // namespace tovlin::shell::dispatch
