/*
 * Assembles the settings page as sections of rows, each row carrying a key, its texts and its
 * current state. The switches get their state from one table that maps a setting's key to its
 * getter, which toggleSettingKeys and toggleValue also open to other callers. settingsPage adds
 * the sections in display order and tags each with the group it belongs to. Which rows appear
 * depends on the native parts, on preview mode and on settings that make others meaningful, so the
 * page has to be built again after a change.
 */
#include "shell/builders/settings_page.h"

#include "coach/engine.h"
#include "discord/application_id.h"
#include "foundation/formatters.h"
#include "model/coach_engine.h"
#include "model/stored_games.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"
#include "shell/builders/recording_settings.h"
#include "shell/builders/shell_texts.h"
#include "shell/builders/unkept_notices.h"

#include <QCoreApplication>
#include <QLocale>

#include <functional>
#include <utility>

namespace tovlin::shell {

using L10n::Key;
using Row = view::SettingsPage::Row;
using Section = view::SettingsPage::Section;

namespace {

using Getter = std::function<bool(const settings::AppSettings&)>;

// The macro makes the key from the getter's own name, so the two cannot drift apart, but renaming
// a getter in AppSettings also changes the key that rows and callers use. The order here is the
// order toggleSettingKeys returns.
const std::vector<std::pair<std::string, Getter>>& toggleTable() {
#define TOVLIN_TOGGLE(name) {#name, [](const settings::AppSettings& s) { return s.name(); }}
    static const std::vector<std::pair<std::string, Getter>> table{
        TOVLIN_TOGGLE(autoApply),       TOVLIN_TOGGLE(optRunes),       TOVLIN_TOGGLE(optSpells),
        TOVLIN_TOGGLE(optItems),        TOVLIN_TOGGLE(raiseOnReadyCheck), TOVLIN_TOGGLE(raiseOnStart),
        TOVLIN_TOGGLE(raiseOnLockIn),   TOVLIN_TOGGLE(raiseOnGameEnd), TOVLIN_TOGGLE(breakHint),
        TOVLIN_TOGGLE(proBuild),        TOVLIN_TOGGLE(coachAuto),      TOVLIN_TOGGLE(recordGames),
        TOVLIN_TOGGLE(cardItems),       TOVLIN_TOGGLE(cardSkills),     TOVLIN_TOGGLE(cardMatchup),
        TOVLIN_TOGGLE(cardAugments),    TOVLIN_TOGGLE(cardTimers),     TOVLIN_TOGGLE(cardGold),
        TOVLIN_TOGGLE(cardEnemies),     TOVLIN_TOGGLE(discordPresence), TOVLIN_TOGGLE(discordRank),
        TOVLIN_TOGGLE(discordStats),    TOVLIN_TOGGLE(swiftRunes),     TOVLIN_TOGGLE(swiftSpells),
    };
#undef TOVLIN_TOGGLE
    return table;
}

// Makes rows with the texts of one language. It keeps a reference to the settings, not a copy, so
// it must not outlive them; here it lives within a single builder call.
class RowMaker {
public:
    RowMaker(const settings::AppSettings& s, Lang lang) : m_settings(s), m_lang(lang) {}

    [[nodiscard]] Row toggle(const std::string& key, Key title, std::optional<Key> hint = {}) const {
        Row row = base(key, title, hint);
        // A key that the table lacks gives no value instead of an error, and the row then has no
        // on or off state. A new switch therefore needs an entry in toggleTable as well as its
        // row.
        row.on = toggleValue(m_settings, key);
        return row;
    }
    [[nodiscard]] Row choice(const std::string& key, Key title, std::optional<Key> hint, std::string value,
                             std::vector<view::Labeled> options) const {
        Row row = base(key, title, hint);
        row.value = std::move(value);
        row.options = std::move(options);
        return row;
    }
    [[nodiscard]] Row base(const std::string& key, Key title, std::optional<Key> hint) const {
        Row row;
        row.key = key;
        row.title = wire(title, m_lang);
        if (hint) row.hint = wire(*hint, m_lang);
        return row;
    }
    [[nodiscard]] view::Labeled option(std::string key, Key title) const {
        return view::Labeled{std::move(key), wire(title, m_lang)};
    }

private:
    const settings::AppSettings& m_settings;
    Lang m_lang;
};

QString versionText() {
    // The application version is empty until the program sets it, and the about line then shows
    // dev.
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? QStringLiteral("dev") : version;
}

view::SettingsPage::Erase eraseBlock(const model::TovlinModel& model, Lang lang) {
    view::SettingsPage::Erase e;
    e.title = wire(Key::dataTitle, lang);
    e.stored = wire(Key::dataStored, lang);
    // The size is optional: without it the row shows a dash, which keeps an unknown amount apart
    // from a store known to hold 0 games.
    const auto& stored = model.storedGames().size();
    e.storedValue = stored ? wire(storedDataText(stored->games, stored->bytes, lang)) : "\u2013";
    e.button = wire(Key::dataDelete, lang);
    e.hint = wire(Key::dataDeleteHint, lang);
    e.ask = wire(Key::dataDeleteAsk, lang);
    e.body = wire(eraseQuestionText(model));
    // The confirm button reuses the text of the button that opens the question, without the
    // ellipsis that announces a further step. Both ends are stripped, since the ellipsis may stand
    // on either side of the text.
    QString confirm = L10n::text(Key::dataDelete, lang);
    while (confirm.startsWith(QChar(0x2026))) confirm.remove(0, 1);
    while (confirm.endsWith(QChar(0x2026))) confirm.chop(1);
    e.confirm = wire(confirm);
    e.cancel = wire(Key::recCancel, lang);
    e.enabled = !model.preview();
    // A preview's store is kept in memory: it has no file that could fail to open.
    if (!model.preview() && model.matchStore() && !model.matchStore()->database())
        e.failed = wire(Key::dataStoreMissing, lang);
    else if (model.storedGames().eraseFailed())
        e.failed = wire(Key::dataDeleteFailed, lang);
    else if (const auto unstored = unstoredGamesText(model))
        e.failed = wire(*unstored);
    return e;
}

}  // namespace

const std::vector<std::string>& toggleSettingKeys() {
    // The names are copied out of the table on the first call and kept, so the returned reference
    // stays valid for the rest of the program.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> out;
        for (const auto& [key, getter] : toggleTable()) out.push_back(key);
        return out;
    }();
    return keys;
}

// A linear search is enough for a table this small. No value means the key is no switch, which a
// caller must keep apart from a switch that is off.
std::optional<bool> toggleValue(const settings::AppSettings& settings, std::string_view key) {
    for (const auto& [name, getter] : toggleTable())
        if (name == key) return getter(settings);
    return std::nullopt;
}

QString storedDataText(std::int64_t games, std::int64_t bytes, Lang lang) {
    const QLocale locale(lang == Lang::hu ? QStringLiteral("hu_HU") : QStringLiteral("en_US"));
    // Zero bytes has its own translated text. Other sizes use SI units, which step by 1000, with
    // one decimal: 1500000 bytes read as 1.5 MB in English and 1,5 MB in Hungarian.
    const QString size =
        bytes == 0 ? L10n::text(Key::dataZeroBytes, lang) : locale.formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
    return L10n::text(Key::dataStoredValue, lang, {L10n::number(games, lang), size});
}

QString eraseQuestionText(const model::TovlinModel& model) {
    const Lang lang = langOf(model);
    const auto& stored = model.storedGames().size();
    // While the store cannot be read (locked, or not opened) the count is not known.
    if (!stored) return L10n::text(Key::dataDeleteAskBodyUnknown, lang);
    return L10n::text(Key::dataDeleteAskBody, lang, {L10n::number(stored->games, lang)});
}

// Gives the launch-at-login switch and, if the system still wants the user's consent, an alert row
// below it. Without native parts there are no rows at all, except in a preview, which shows the
// switch disabled.
std::vector<Row> loginRows(const model::TovlinModel& model) {
    if (!model.nativeParts() && !model.preview()) return {};
    const Lang lang = langOf(model);
    const RowMaker make(model.settings(), lang);
    const auto& state = model.loginState();
    std::vector<Row> rows;
    Row launch = make.base("loginLaunch", Key::loginLaunch, Key::loginLaunchSub);
    // Only the enabled state counts as on, so a login item waiting for approval shows as off with
    // the alert row explaining why.
    launch.on = state && *state == QLatin1String("enabled");
    // An unknown state shows as off but disabled, so that the user cannot switch something whose
    // real state has not been read.
    if (!state || model.preview()) launch.disabled = true;
    rows.push_back(std::move(launch));
    if (state && *state == QLatin1String("requiresApproval")) {
        Row approval;
        approval.key = "loginApproval";
        approval.hint = wire(Key::loginApproval, lang);
        approval.alert = true;
        approval.symbol = "exclamationmark.triangle";
        rows.push_back(std::move(approval));
    }
    return rows;
}

// Offered if the platform has an on-device model, or if the stored choice already resolves to that
// engine, so that the engine in use does not vanish from the menu. Without native parts the answer
// is no before either is asked.
bool onDeviceCoachOffered(const model::TovlinModel& model) {
    if (!model.nativeParts()) return false;
    return coach::enginePlatform().onDeviceModel ||
           model::coachEngine(model.settings(), model.functions) == coach::Engine::apple;
}

// The group keys are the strings settingsPage puts third in its sections, so a section whose group
// is not listed here has no group to belong to. Change both places together.
std::vector<view::Labeled> settingsGroups(Lang lang) {
    const auto group = [lang](std::string key, Key title) { return view::Labeled{std::move(key), wire(title, lang)}; };
    return {group("general", Key::settingsGeneral), group("champSelect", Key::phaseChampSelect),
            group("game", Key::stepGame), group("recording", Key::recTitle), group("data", Key::settingsData)};
}

view::SettingsPage settingsPage(const model::TovlinModel& model) {
    const Lang lang = langOf(model);
    const settings::AppSettings& s = model.settings();
    // A preview shows the rows of the native parts too, those it cannot run disabled.
    const bool native = model.nativeParts() || model.preview();
    const RowMaker make(s, lang);
    view::SettingsPage page;
    page.title = wire(Key::navSettings, lang);

    Section general{wire(Key::settingsGeneral, lang), {}, "general"};
    // The notice goes in before the other rows, so a failure to keep the settings is the first
    // thing on the page.
    if (const auto unkept = settingsNotKeptText(model)) {
        Row notice;
        notice.key = "settingsNotKept";
        notice.hint = wire(*unkept);
        notice.alert = true;
        general.rows.push_back(std::move(notice));
    }
    // The language names are fixed and not translated, so that users can find their own language
    // even when the page is in the other one.
    general.rows.push_back(make.choice("lang", Key::language, std::nullopt, lang == Lang::hu ? "hu" : "en",
                                       {view::Labeled{"hu", "Magyar"}, view::Labeled{"en", "English"}}));
    for (Row& row : loginRows(model)) general.rows.push_back(std::move(row));
    general.rows.push_back(make.toggle("breakHint", Key::breakSetting, Key::breakSettingSub));
    page.sections.push_back(std::move(general));

    page.sections.push_back(Section{
        wire(Key::appearance, lang),
        {make.choice("skin", Key::appearance, native ? Key::skinHint : Key::skinHintWin,
                     s.skin() == settings::Skin::b ? "b" : "a",
                     {make.option("a", Key::skinA), make.option("b", Key::skinB)})},
        "general"});

    if (native) {
        Section discord{wire(Key::discordTitle, lang), {}, "general"};
        discord.rows.push_back(make.toggle("discordPresence", Key::discordToggle));
        // Rank and statistics only add to the presence, so their switches are left out while it is
        // off.
        if (s.discordPresence()) {
            discord.rows.push_back(make.toggle("discordRank", Key::discordRankToggle));
            discord.rows.push_back(make.toggle("discordStats", Key::discordStatsToggle));
        }
        // The hint belongs under the last switch, which is discordStats with presence on and
        // discordPresence with it off. It has to be set before the notice below is added, or
        // back() would be the notice row.
        discord.rows.back().hint = wire(Key::discordHint, lang);
        // A build without a Discord application id says so under the hint: presence cannot run.
        if (discord::applicationId().empty()) {
            Row notice;
            notice.key = "discordNoAppId";
            notice.hint = wire(Key::discordNoAppId, lang);
            notice.alert = true;
            discord.rows.push_back(std::move(notice));
        }
        page.sections.push_back(std::move(discord));
    }

    page.sections.push_back(Section{
        wire(Key::phaseChampSelect, lang),
        {make.toggle("autoApply", Key::autoMode, Key::autoModeHint), make.toggle("optRunes", Key::optRunes),
         make.toggle("optSpells", Key::optSpells), make.toggle("optItems", Key::optItems, Key::applyWhatHint),
         make.choice("flashKey", Key::flashKey, Key::flashKeyHint, view::wireWord(s.flashKey()),
                     {view::Labeled{"D", "D"}, view::Labeled{"F", "F"}})},
        "champSelect"});

    page.sections.push_back(Section{
        wire(Key::raiseTitle, lang),
        {make.toggle("raiseOnReadyCheck", Key::raiseReadyCheck), make.toggle("raiseOnStart", Key::raiseChampSelect),
         make.toggle("raiseOnLockIn", Key::raiseLockIn),
         make.toggle("raiseOnGameEnd", Key::raiseGameEnd, native ? std::optional<Key>(Key::raiseHint) : std::nullopt)},
        "champSelect"});

    if (native) {
        const settings::InGameMode mode = s.inGameMode();
        Section cards{wire(Key::inGamePanel, lang), {}, "game"};
        cards.rows.push_back(make.choice("inGameMode", Key::inGameShow, std::nullopt, view::wireWord(mode),
                                         {make.option("off", Key::modeOff), make.option("always", Key::modeAlways),
                                          make.option("hold", Key::modeHold), make.option("toggle", Key::modeToggle)}));
        // back() is the row just added, so this line must stay directly behind it; the same holds
        // for the timers' source line further down.
        cards.rows.back().menu = true;
        // The key row appears only for modes that use a key. It shows Tab as plain text and has
        // neither a switch nor options.
        if (settings::usesKey(mode)) {
            Row key = make.base("inGameKey", Key::key, std::nullopt);
            key.text = "Tab";
            cards.rows.push_back(std::move(key));
        }
        // With the panel off there are no cards to arrange or choose, so the layout button and the
        // card switches are left out. The stored choices are not touched and show again when a
        // mode is picked.
        if (mode != settings::InGameMode::off) {
            // Two rows carry a two-line label: the title over its hint, the control beside both.
            Row layout = make.base("cardLayout", Key::cardLayout, std::nullopt);
            layout.sub = wire(Key::cardLayoutHint, lang);
            layout.button = wire(Key::cardLayout, lang);
            cards.rows.push_back(std::move(layout));
            cards.rows.push_back(make.toggle("cardItems", Key::cardItems));
            cards.rows.push_back(make.toggle("cardSkills", Key::cardSkills));
            cards.rows.push_back(make.toggle("cardMatchup", Key::cardMatchup));
            cards.rows.push_back(make.toggle("cardAugments", Key::cardAugmentsToggle));
            cards.rows.push_back(make.toggle("cardTimers", Key::cardTimersToggle));
            cards.rows.back().sub = wire(Key::cardTimersSource, lang);
            cards.rows.push_back(make.toggle("cardGold", Key::cardGold));
            cards.rows.push_back(make.toggle("cardEnemies", Key::cardEnemies));
        }
        page.sections.push_back(std::move(cards));
        std::vector<Row> recording = recordingSettingsRows(model);
        if (model.preview()) {
            // A preview shows the recording rows as they are but lets none of them be used.
            for (Row& row : recording) row.disabled = true;
        }
        page.sections.push_back(Section{wire(Key::recTitle, lang), std::move(recording), "recording"});
    }

    // A stored on-device choice shows as the engine it works as here.
    const coach::Engine engine = model::coachEngine(s, model.functions);
    std::vector<view::Labeled> engines;
    // The on-device engine is listed only where it is offered, while the other two choices are
    // there on every platform.
    if (onDeviceCoachOffered(model)) engines.push_back(make.option("apple", Key::coachApple));
    engines.push_back(make.option("claude", Key::coachClaude));
    engines.push_back(make.option("off", Key::modeOff));
    // The hint follows the engine that is in effect; with the coach off neither case applies and
    // the row has no hint.
    std::optional<Key> coachHint;
    if (engine == coach::Engine::claude) coachHint = Key::coachHintClaude;
    if (engine == coach::Engine::apple) coachHint = Key::coachHintApple;
    Section coachSection{wire(Key::coachTitle, lang),
                         {make.choice("coach", Key::coachTitle, coachHint, view::wireWord(engine), engines)},
                         "recording"};
    // Marks the engine choice before the automatic switch may be added, since back() would then
    // mean that switch.
    coachSection.rows.back().menu = true;
    // Only the on-device coach reviews a game by itself.
    if (coach::enginePlatform().worksAlone(engine))
        coachSection.rows.push_back(make.toggle("coachAuto", Key::coachAutoToggle));
    page.sections.push_back(std::move(coachSection));

    page.aboutTitle = wire(Key::aboutTitle, lang);
    page.about = wire(Key::aboutLine, lang, {versionText()});
    page.disclaimer = wire(Key::disclaimer, lang);
    // The erase block exists only with a match store. A store that failed to open still gets the
    // block, which then carries the failure text.
    if (model.matchStore()) page.erase = eraseBlock(model, lang);
    // The link needs both the notices and a way to open them; if either is absent the text stays
    // unset.
    if (model.notices() && model.functions.openLink) page.notices = wire(Key::thirdPartyNotices, lang);
    return page;
}

}  // namespace tovlin::shell
