/*
 * Fills the build page's header, damage mix, sections, matchups and tips from a pick and its
 * build, and makes the page title from the pick alone. pickSections and pickTitle both take their
 * chips from buildHeaderChips and copy them with putChips, so the two show the same words, and
 * both add the focus and record lines only while keptLinesShown holds. The state is read from the
 * model, and pickSections writes its results into the page it is given.
 */
#include "shell/builders/pick_sections.h"

#include "foundation/checked_number.h"
#include "foundation/formatters.h"
#include "gamedata/patch_changes.h"
#include "model/build_display.h"
#include "model/gameflow.h"
#include "model/matches_page.h"
#include "model/navigation.h"
#include "model/phase_groups.h"
#include "model/pick_build.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "shell/builders/build_card.h"
#include "shell/builders/build_sections.h"
#include "shell/builders/champion_icons.h"
#include "shell/builders/champion_rows.h"
#include "shell/builders/matchup_lists.h"
#include "shell/builders/matchup_section.h"
#include "shell/builders/record_line.h"
#include "shell/builders/shell_texts.h"

#include <algorithm>

namespace tovlin::shell {

using L10n::Key;

namespace {

// A pick for "all" lanes takes the position of the current build; until there is one, the position
// is unknown and callers must do without it.
std::optional<QString> effectivePosition(const model::TovlinModel& model, const client::MyPick& pick) {
    if (pick.position != QLatin1String("all")) return pick.position;
    if (const auto& build = model.current().build.get()) return build->position;
    return std::nullopt;
}

std::vector<view::Header::Stat> headerStats(const league::PositionStats& stats, Lang lang) {
    const double win = finiteOr0(stats.winRate);
    const double pick = finiteOr0(stats.pickRate);
    // The win bar spans 44% to 58%, so 51% fills half of it: (0.51 - 0.44) / 0.14 = 0.5. The pick
    // bar is full at 20%, so 5% fills a quarter. Rates beyond these ends are clamped, and the
    // games have neither tone nor bar.
    return {{wire(L10n::percent(win, 0, lang)), wire(Key::colWinRate, lang), toneWord(opgg::Sample::rated(stats.games, win)),
             std::clamp((win - 0.44) / 0.14, 0.0, 1.0)},
            {wire(L10n::percent(pick, 0, lang)), wire(Key::colPickRate, lang), std::nullopt, std::clamp(pick / 0.2, 0.0, 1.0)},
            {wire(L10n::number(stats.games, lang)), wire(Key::statGames, lang), std::nullopt, std::nullopt}};
}

std::optional<view::Damage> championDamage(const model::TovlinModel& model, std::int64_t championId) {
    const std::optional<gamedata::ChampionInfo> info = model.staticData().championInfo(championId);
    // Two zero ratings would make the share below a division by zero, so such a champion has no
    // damage mix, like an unknown one.
    if (!info || info->attack + info->magic <= 0) return std::nullopt;
    const Lang lang = langOf(model);
    const double magic = static_cast<double>(info->magic) / static_cast<double>(info->attack + info->magic);
    view::Damage damage;
    // Both limits are inclusive. Attack 3 and magic 7 give 0.7, the magic text; 4 and 6 give 0.6,
    // still magic; 5 and 5 give 0.5, the mixed one. The physical part is the remainder, so the two
    // parts add up to 1.
    damage.label = wire(magic >= 0.6   ? Key::dmgProfileMagic
                        : magic <= 0.4 ? Key::dmgProfilePhysical
                                       : Key::dmgProfileMixed,
                        lang);
    damage.parts = {{"magic", wire(Key::dmgMagic, lang), magic}, {"physical", wire(Key::dmgPhysical, lang), 1 - magic}};
    return damage;
}

// The player's games on the champion, as the champions' statistics count them; none without one.
std::optional<records::MatchStats::Champion> ownRecord(const model::TovlinModel& model, std::int64_t championId) {
    std::vector<const client::RecentGame*> games;
    for (const client::RecentGame& game : model.matchesPage().recentGames())
        if (game.championId == championId) games.push_back(&game);
    const std::vector<records::MatchStats::Champion> rows = records::MatchStats::championStats(games);
    // Only games of this one champion went in, so the first row is taken as its record.
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

// The focus and record lines of the build step in champion select.
struct KeptLines {
    std::optional<std::string> focus;
    std::optional<std::string> record;
};

// The focus and the record are found independently, and either may stay empty. The record joins
// the player's results with the note on the champion, and is left unset, not set to an empty text,
// when there is neither.
KeptLines keptLines(const model::TovlinModel& model, const client::MyPick& pick) {
    const Lang lang = langOf(model);
    KeptLines lines;
    const std::optional<model::ChampionPage::BuildKept> kept = keptForPosition(model);
    if (kept && kept->focus) lines.focus = wire(focusTitle(*kept->focus, lang));
    const std::optional<std::int64_t>& opponent = model.current().laneOpponent.get();
    std::optional<records::MatchStats::Champion> versus;
    // The result against the lane opponent needs both a known opponent and a kept build of the
    // current position; without them the line is made from the player's own record alone.
    if (opponent && kept) {
        const auto found = std::find_if(kept->matchups.begin(), kept->matchups.end(),
                                        [&](const records::MatchStats::Champion& row) { return row.id == *opponent; });
        if (found != kept->matchups.end()) versus = *found;
    }
    QStringList parts;
    if (const auto line = championRecordLine(model, ownRecord(model, pick.championId), versus)) parts.append(*line);
    if (const auto note = model.pickBuild().championNote(pick.championId, opponent)) parts.append(*note);
    if (!parts.isEmpty()) lines.record = wire(dotJoined(parts));
    return lines;
}

bool keptLinesShown(const model::TovlinModel& model) {
    return model.gameflow().phase() == model::phases::champSelect && model.navigation().shownStep() == view::Step::build;
}

}  // namespace

// A kept build of another lane counts as none, so after a change of position the old lane's focus
// and opponent record no longer show.
std::optional<model::ChampionPage::BuildKept> keptForPosition(const model::TovlinModel& model) {
    const std::optional<model::ChampionPage::BuildKept>& kept = model.championPage().buildKept();
    if (!kept || kept->lane != model.championPage().championSelectPosition()) return std::nullopt;
    return kept;
}

// An unknown position also gives no chip, as there is nothing for the build's position to differ
// from.
std::optional<QString> buildFromChip(const league::Build& build, const std::optional<QString>& position, Lang lang) {
    if (!position || *position == build.position) return std::nullopt;
    return L10n::text(Key::buildFrom, lang, {L10n::laneName(build.position, lang)});
}

QString tierText(std::int64_t tier, Lang lang) {
    return tier == 0 ? L10n::text(Key::tierZero, lang) : L10n::text(Key::tierLong, lang, {tier});
}

// Each chip is filled on its own and may be missing. Without a build there are no stats and no
// source, but a position named by the pick and the pick list caption can still show.
HeaderChips buildHeaderChips(const model::TovlinModel& model, const client::MyPick& pick) {
    const model::Match& match = model.current();
    const Lang lang = langOf(model);
    const std::optional<QString> position = effectivePosition(model, pick);
    HeaderChips chips;
    if (position) chips.position = L10n::laneName(*position, lang);
    if (const auto& build = match.build.get()) {
        // The position's own numbers come first, and an ARAM build without them uses the
        // champion's overall ones. For another build without them the stats stay empty, which also
        // drops the tier and the rank.
        if (build->positionStats)
            chips.stats = build->positionStats;
        else if (build->position == QLatin1String("aram"))
            chips.stats = build->championStats;
        QStringList source;
        // The two origins exclude each other: a build with fromRiot set never gets the chip naming
        // another position, even when its position differs.
        if (build->fromRiot)
            source.append(L10n::text(Key::riotRunesChip, lang));
        else if (const auto from = buildFromChip(*build, position, lang))
            source.append(*from);
        if (build->patch) source.append(L10n::text(Key::patchLabel, lang, {gamedata::patchLabel(*build->patch)}));
        if (!source.isEmpty()) chips.source = dotJoined(source);
    }
    QStringList rest;
    // The rank is shown next to the count for the build's position, so it is left out when either
    // of the two is missing.
    if (const auto& build = match.build.get(); build && chips.stats)
        if (const std::optional<std::int64_t> size = model.staticData().metaCount(build->position))
            rest.append(L10n::text(Key::statRank, lang) + QStringLiteral(": ") +
                        L10n::text(Key::rankValue, lang, {chips.stats->rank, *size}));
    // The caption is made from the match's current pick, not from the `pick` argument, and only in
    // champion select.
    if (model.gameflow().phase() == model::phases::champSelect)
        if (const auto& own = match.pick.get()) {
            const QString caption = pickListBuildCaption(model, *own);
            if (!caption.isEmpty()) rest.append(caption);
        }
    if (!rest.isEmpty()) chips.rest = dotJoined(rest);
    return chips;
}

namespace {

// The chips' fields of a header record: the shown build's header or the pick's title.
template <typename Record>
void putChips(Record& record, const HeaderChips& chips, Lang lang) {
    record.position = wire(chips.position);
    record.source = wire(chips.source);
    // Without stats the tier fields are not touched, so the record passed in must start with them
    // empty.
    if (chips.stats) {
        record.tier = chips.stats->tier;
        record.tierText = wire(tierText(chips.stats->tier, lang));
    }
    record.rest = wire(chips.rest);
}

}  // namespace

std::optional<view::PickTitle> pickTitle(const model::TovlinModel& model, const std::optional<client::MyPick>& pick) {
    if (!pick) return std::nullopt;
    const Lang lang = langOf(model);
    const HeaderChips chips = buildHeaderChips(model, *pick);
    view::PickTitle title;
    title.championId = pick->championId;
    title.champion = wire(model.staticData().championName(pick->championId));
    title.icon = championIconText(model, pick->championId);
    putChips(title, chips, lang);
    if (keptLinesShown(model)) {
        KeptLines lines = keptLines(model, *pick);
        title.focus = std::move(lines.focus);
        title.record = std::move(lines.record);
    }
    return title;
}

// The chips are read from the model's current build while the numbers come from `build`, so the
// caller must pass the current match's build for the two to agree.
void pickSections(const model::TovlinModel& model, view::BuildPage& page, const client::MyPick& pick,
                  const model::BuildDisplay& display, const league::Build& build) {
    const model::Match& match = model.current();
    const Lang lang = langOf(model);
    const HeaderChips chips = buildHeaderChips(model, pick);
    const std::optional<QString> position = effectivePosition(model, pick);

    view::Header header;
    putChips(header, chips, lang);
    // The numbers are shown only for a build of the pick's own position; an unknown position
    // compares unequal too. A build of another lane thus gets no numbers that could be taken for
    // this lane's.
    if (position == build.position) {
        if (build.positionStats) {
            header.stats = headerStats(*build.positionStats, lang);
        } else if (build.position == QLatin1String("aram") && build.championStats) {
            // With no numbers for this position but some for others, the header names the first
            // listed position and its tier instead.
            header.stats = headerStats(*build.championStats, lang);
        } else if (!build.positions.empty()) {
            header.offRole = wire(Key::offRole, lang,
                                  {L10n::laneName(build.positions.front().name, lang),
                                   tierText(build.positions.front().stats.tier, lang)});
        }
    }
    if (keptLinesShown(model)) {
        KeptLines lines = keptLines(model, pick);
        header.focus = std::move(lines.focus);
        header.record = std::move(lines.record);
    }
    page.header = std::move(header);
    page.damage = championDamage(model, pick.championId);

    const auto& loaded = model.championPage().buildDetail();
    // The loaded detail may still belong to an earlier pick or language, or may not have arrived,
    // so all of this is checked before use. Otherwise buildSections gets a null pointer and has
    // only the build itself to work from.
    const bool ours = loaded && loaded->id == pick.championId && loaded->lang == lang && loaded->detail;
    buildSections(model, page, display, build, ours ? &*loaded->detail : nullptr, true);
    // ARAM has no lanes, so the lane matchup and the hard and easy lists are left unset there.
    if (match.mode.get() != QLatin1String("aram")) {
        page.matchup = matchupSection(model);
        page.hard = counterList(model, Key::hardMatchups, build.counters);
        page.easy = counterList(model, Key::easyMatchups, build.easyMatchups);
    }
    // Without tips the fold is left out altogether. With three tips for Ahri its line reads "Ahri
    // (3)".
    if (const std::vector<QString>& tips = match.allyTips.get(); !tips.empty()) {
        view::Fold fold;
        fold.title = wire(Key::tips, lang);
        fold.line = wire(display.champion + QStringLiteral(" (") + QString::number(tips.size()) + QLatin1Char(')'));
        for (const QString& tip : tips) fold.rows.push_back(wire(tip));
        page.tips = std::move(fold);
    }
}

}  // namespace tovlin::shell
