#include "shell/builders/shell_frame.h"

#include "foundation/formatters.h"
#include "model/champion_page.h"
#include "model/client_connection.h"
#include "model/coach.h"
#include "model/gameflow.h"
#include "model/navigation.h"
#include "model/phase_groups.h"
#include "model/recordings.h"
#include "model/shown_patch.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"
#include "shell/builders/chips.h"
#include "shell/builders/coach_page.h"
#include "shell/builders/profile_page.h"
#include "shell/builders/settings_page.h"
#include "shell/builders/shell_texts.h"
#include "shell/builders/snapshot_assembly.h"

#include <array>
#include <string_view>
#include <utility>

namespace tovlin::shell {

using L10n::Key;

namespace {

const QString productName = QStringLiteral("Tovlin");

constexpr std::array<std::pair<view::Page, Key>, 5> pageKeys{{
    {view::Page::live, Key::navLive},
    {view::Page::champions, Key::navChampions},
    {view::Page::profile, Key::navProfile},
    {view::Page::coach, Key::navCoach},
    {view::Page::settings, Key::navSettings},
}};

constexpr std::array<std::pair<view::Step, Key>, 5> stepKeys{{
    {view::Step::lobby, Key::phaseLobby},
    {view::Step::draft, Key::stepDraft},
    {view::Step::build, Key::stageBuild},
    {view::Step::game, Key::stepGame},
    {view::Step::summary, Key::stepSummary},
}};

// The fixed labels after the product name, each with its text key.
constexpr std::array<std::pair<std::string_view, Key>, 28> fixedLabels{{
    {"ready.title", Key::matchFound},
    {"minimize", Key::winMinimize},
    {"maximize", Key::winMaximize},
    {"restore", Key::winRestore},
    {"close", Key::winClose},
    {"build.runes", Key::runes},
    {"build.spells", Key::spells},
    {"build.skillOrder", Key::skillOrder},
    {"build.start", Key::start},
    {"build.max", Key::skillMax},
    {"build.items", Key::itemsTitle},
    {"build.full", Key::fullBuildLink},
    {"build.starter", Key::starter},
    {"build.core", Key::items},
    {"build.coreParts", Key::itemParts},
    {"build.boots", Key::boots},
    {"build.shards", Key::statShards},
    {"build.retry", Key::retry},
    {"draft.select", Key::selectAction},
    {"draft.lock", Key::lockAction},
    {"video.play", Key::champVideoPlay},
    {"video.pause", Key::champVideoPause},
    {"video.failed", Key::champVideoFailed},
    {"video.none", Key::champVideoNone},
    {"settings.applyWhat", Key::applyWhat},
    {"video.loading", Key::champVideoLoading},
    {"video.reduced", Key::champVideoReduced},
    {"tray.show", Key::openTovlin},
}};

constexpr std::array<std::string_view, 5> laneWords{"top", "jungle", "mid", "adc", "support"};

view::Labeled labeled(std::string key, const QString& title) { return view::Labeled{std::move(key), wire(title)}; }

// "patch 25.24"; empty while the static data names no patch.
QString patchText(const model::TovlinModel& model, Lang lang) {
    const std::optional<QString> patch = model::shownPatch(model);
    return patch ? L10n::text(Key::patchLabel, lang, {*patch}) : QString();
}

view::Menu menu(const model::TovlinModel& model, Lang lang) {
    view::Menu m;
    m.head = wire(model.navigation().menuStatusText());
    for (const QString& line : model.navigation().statusLines()) m.lines.push_back(wire(line));
    if (const QString patch = patchText(model, lang); !patch.isEmpty()) m.patch = wire(patch);
    if (model.recordings().recordingsOverLimit()) m.full = wire(model.recordings().recordLimitText());
    if (const std::optional<std::int64_t> hero = model.navigation().heroChampion())
        m.hero = urlText(model.gameData().championIconURL(static_cast<int>(*hero)));
    for (view::MenuEntry entry : menuEntries(model.settings().inGameMode())) {
        QString title;
        switch (entry) {
        case view::MenuEntry::open: title = L10n::text(Key::openTovlin, lang); break;
        case view::MenuEntry::champions: title = L10n::text(Key::navChampions, lang); break;
        // The chord stands in the shortcut column, which holds nothing else: the title says
        // that it is the in-game hot key.
        case view::MenuEntry::cardLayout: title = L10n::text(Key::cardLayoutInGame, lang); break;
        case view::MenuEntry::settings: title = L10n::text(Key::navSettings, lang) + QStringLiteral("…"); break;
        }
        m.entries.push_back(labeled(view::wireWord(entry), title));
    }
    return m;
}

std::optional<std::string> stepKey(const std::optional<view::Step>& step) {
    if (!step) return std::nullopt;
    return view::wireWord(*step);
}

std::optional<std::int64_t> unixSeconds(const Date& date) { return wholeSeconds(date.unix()); }

// The length of the champion-select phase from the session's timer, in whole seconds.
std::optional<std::int64_t> phaseLength(const model::Match& match) {
    const auto& session = match.session.get();
    if (!session || !session->timer) return std::nullopt;
    const auto& timer = *session->timer;
    if (timer.isInfinite.value_or(false) || !timer.totalTimeInPhase || *timer.totalTimeInPhase < 1)
        return std::nullopt;
    return wholeSeconds(static_cast<double>(*timer.totalTimeInPhase) / 1000.0);
}

std::string liveDot(const model::TovlinModel& model) {
    const auto& presence = model.gameflow().presence();
    if (presence == model::Presence::inGame) return "lumen";
    if (presence == model::Presence::yourTurn && model.navigation().page() != view::Page::live) return "ember";
    return "signal";
}

std::optional<std::string> presenceWord(const std::optional<model::Presence>& presence) {
    if (!presence) return std::nullopt;
    switch (*presence) {
    case model::Presence::lobby: return "lobby";
    case model::Presence::yourTurn: return "yourTurn";
    case model::Presence::locked: return "locked";
    case model::Presence::inGame: return "inGame";
    case model::Presence::gameOver: return "gameOver";
    }
    return std::nullopt;
}

std::string raiseReason(model::RaiseMoment moment) {
    switch (moment) {
    case model::RaiseMoment::readyCheck: return "readyCheck";
    case model::RaiseMoment::start: return "start";
    case model::RaiseMoment::lockIn: return "lockIn";
    case model::RaiseMoment::gameEnd: return "gameEnd";
    }
    return {};
}

}  // namespace

std::vector<view::MenuEntry> menuEntries(settings::InGameMode mode) {
    std::vector<view::MenuEntry> entries{view::MenuEntry::open, view::MenuEntry::champions};
    if (mode != settings::InGameMode::off) entries.push_back(view::MenuEntry::cardLayout);
    entries.push_back(view::MenuEntry::settings);
    return entries;
}

namespace {

// What depends on the language alone, made once for each language when first asked (one table
// per `make`) and copied into every round.
template <std::vector<view::Labeled> (*make)(Lang)>
const std::vector<view::Labeled>& perLang(Lang lang) {
    if (lang == Lang::hu) {
        static const std::vector<view::Labeled> hu = make(Lang::hu);
        return hu;
    }
    static const std::vector<view::Labeled> en = make(Lang::en);
    return en;
}

std::vector<view::Labeled> makeShellLabels(Lang lang) {
    std::vector<view::Labeled> labels;
    labels.reserve(44);
    labels.push_back(labeled("name", productName));
    for (const auto& [key, text] : fixedLabels) labels.push_back(labeled(std::string(key), L10n::text(text, lang)));
    labels.push_back(labeled("tray.quit", L10n::text(Key::quit, lang, {productName})));
    labels.push_back(labeled("core.stopped", L10n::text(Key::coreStopped, lang, {productName})));
    labels.push_back(labeled("core.stoppedHint", L10n::text(Key::coreStoppedHint, lang)));
    labels.push_back(labeled("core.refused", L10n::text(Key::coreRefused, lang)));
    for (int tier = 0; tier <= 5; ++tier)
        labels.push_back(labeled("tier" + std::to_string(tier),
                                 tier == 0 ? L10n::text(Key::tierZero, lang) : L10n::text(Key::tierShort, lang, {tier})));
    for (std::string_view lane : laneWords)
        labels.push_back(labeled("lane." + std::string(lane), L10n::laneName(QString::fromLatin1(lane), lang)));
    return labels;
}

std::vector<view::Labeled> makeNativeLabels(Lang lang) {
    return {labeled("build.locked", L10n::text(Key::lockedCaption, lang)),
            labeled("draft.bans", L10n::text(Key::bans, lang)),
            labeled("build.meta", L10n::text(Key::meta, lang)),
            labeled("build.pro", L10n::text(Key::pro, lang)),
            labeled("lane.short.jungle", L10n::text(Key::posJungleShort, lang)),
            labeled("lane.short.support", L10n::text(Key::posSupportShort, lang)),
            labeled("champions.classHeader", L10n::text(Key::champFilterClass, lang)),
            labeled("build.owned", L10n::text(Key::owned, lang)),
            // "Level up: %1", the key filled in by the view.
            labeled("skill.levelUp", L10n::text(Key::levelUp, lang, {QStringLiteral("%1")})),
            labeled("build.source", L10n::text(Key::buildSource, lang)),
            labeled("build.augments", L10n::text(Key::augments, lang)),
            labeled("lobby.meta", L10n::text(Key::metaTitle, lang)),
            labeled("champion.mastery", L10n::text(Key::masteryLevel, lang)),
            labeled("nav.label", L10n::text(Key::navLabel, lang)),
            labeled("nav.menu", L10n::text(Key::navMenu, lang)),
            labeled("build.againstOther", L10n::text(Key::againstOther, lang))};
}

// Under the glass look: on the champions page the shown champion's first splash, elsewhere the
// panel's hero art; under the solid look none.
std::optional<std::string> windowArt(const model::TovlinModel& model) {
    if (model.settings().skin() != settings::Skin::b) return std::nullopt;
    if (model.navigation().page() == view::Page::champions) {
        const std::optional<std::int64_t> shown = model.championPage().shownChampion();
        if (!shown) return std::nullopt;
        return urlText(model.gameData().splashURL(static_cast<int>(*shown), 0));
    }
    return urlText(model.navigation().heroArtURL());
}

std::vector<view::Labeled> makePageTabs(Lang lang) {
    std::vector<view::Labeled> tabs;
    for (const auto& [page, key] : pageKeys) tabs.push_back(labeled(view::wireWord(page), L10n::text(key, lang)));
    return tabs;
}

std::vector<view::Labeled> makeStepTabs(Lang lang) {
    std::vector<view::Labeled> tabs;
    for (const auto& [step, key] : stepKeys) tabs.push_back(labeled(view::wireWord(step), L10n::text(key, lang)));
    return tabs;
}

}  // namespace

std::vector<view::Labeled> shellLabels(Lang lang) { return perLang<&makeShellLabels>(lang); }

std::vector<view::Labeled> nativeLabels(Lang lang) { return perLang<&makeNativeLabels>(lang); }

std::vector<view::Labeled> pageTabs(Lang lang) { return perLang<&makePageTabs>(lang); }

std::vector<view::Labeled> stepTabs(Lang lang) { return perLang<&makeStepTabs>(lang); }

view::Shell shellFrame(const model::TovlinModel& model) {
    const Lang lang = langOf(model);
    const model::Match& match = model.current();
    const QString& phase = model.gameflow().phase();
    const auto phaseStep = model.navigation().phaseStep();
    const bool running = model.connection().running();
    const bool flagged = match.unsupported->value_or(false);
    const view::Page page = model.navigation().page();

    view::Shell s;
    s.phase = wire(phase);
    s.client = running;
    s.status = wire(model.navigation().phaseLabel());
    s.page = view::wireWord(page);
    s.pages = pageTabs(lang);
    s.step = stepKey(model.navigation().shownStep());
    s.steps = stepTabs(lang);
    s.lang = lang == Lang::hu ? "hu" : "en";
    s.skin = model.settings().skin() == settings::Skin::b ? "b" : "a";
    if (flagged && page != view::Page::settings) s.noData = wire(Key::unsupportedMode, lang);
    s.art = windowArt(model);
    if (const auto& check = model.gameflow().readyCheck()) {
        s.readyCheck = readyCheckChip(*check, lang);
        s.readyCheck->queue = wire(model.gameflow().queueName());
    }
    if (const auto& profile = model.gameflow().profile(); profile && !flagged) s.profile = profileChip(model, *profile);
    if (const auto& moment = model.navigation().raised())
        s.raise = view::Raise{model.navigation().raises(), raiseReason(*moment)};
    if (phaseStep && supported(model)) {
        const QString queue = dotJoined({model.gameflow().queueName().value_or(QString()), patchText(model, lang)});
        if (!queue.isEmpty()) s.queue = wire(queue);
    }
    s.clientStep = stepKey(phaseStep);
    if (phaseStep == view::Step::draft) {
        if (const auto& deadline = match.deadline.get()) s.deadline = unixSeconds(*deadline);
        if (match.deadline->has_value()) s.phaseLength = phaseLength(match);
    }
    s.strip = teamStrip(model);
    s.labels = shellLabels(lang);
    for (const auto& [step, key] : stepKeys)
        if (model.navigation().stepAvailable(step)) s.open.push_back(view::wireWord(step));
    if (const auto& check = model.gameflow().readyCheck(); check && *check != model::ReadyCheckState::accepted)
        s.badge = "1";
    s.presence = presenceWord(model.gameflow().presence());
    s.menu = menu(model, lang);
    s.readyNotice = readyNotice(model);
    s.fullNotice = fullNotice(model);
    s.folderNotice = folderNotice(model);
    if (!running && model.connection().peerRefused())
        s.clientOff = view::ClientOff{wire(Key::clientRefusedTitle, lang), wire(Key::clientRefusedHint, lang)};
    else if (!running)
        s.clientOff = view::ClientOff{wire(Key::clientOffTitle, lang), wire(Key::clientOffHintNow, lang)};
    if (phase == model::phases::matchmaking) {
        s.queued = view::Queued{wire(Key::inQueue, lang), unixSeconds(model.gameflow().phaseSince()).value_or(0)};
    }
    s.ring = page == view::Page::live && model.navigation().shownStep() == view::Step::draft &&
             (match.marks->hasPick || isAram(model)) && supported(model);
    s.live = liveChip(model);
    s.phaseChip = phaseChip(model);
    if (running && phaseStep) s.liveDot = liveDot(model);
    s.coachDot = wire(coachNewNotice(model));
    // The champions page's breadcrumb, whatever page shows: a click to it finds it in the bar at
    // once. The champion the page shows, chosen or not yet.
    if (const std::optional<std::int64_t> shown = model.championPage().shownChampion()) {
        const model::ChampionBrowse& browse = model.championPage().browse();
        // Before the page's first opening: the table on the lane that opening picks.
        const bool opened = model.championPage().opened();
        if (browse.table || !opened) {
            const QString lane = browse.position.value_or(opened ? model.gameflow().metaLane()
                                                                 : model.navigation().recentPosition());
            s.crumb = wire(dotJoined({L10n::text(Key::champTableView, lang), L10n::laneName(lane, lang)}));
        } else
            s.crumb = wire(model.staticData().championName(*shown));
        s.sources = wire(dotJoined({patchText(model, lang), QStringLiteral("OP.GG"), QStringLiteral("Data Dragon")}));
    }
    // The page's own control of the bar, whatever page shows, for the same first frame.
    s.groups = settingsGroups(lang);
    if (model.current().unsupported.get() != std::optional<bool>(true)) {
        // The coach's row and the search serve the bar and their pages alike; in game the
        // coach page is only its note, and neither holds a status row.
        if (!model.coach().coachInGamePhase()) s.coachStatus = coachStatus(model);
        s.search = playerSearch(model);
    }
    if (!model.gameflow().readyCheck().has_value() && model.coach().said().has_value())
        s.announce = wire(*model.coach().said());
    else
        s.announce = wire(announcement(model));
    if (model.preview()) s.preview = wire(Key::preview, lang);
    return s;
}

}  // namespace tovlin::shell
