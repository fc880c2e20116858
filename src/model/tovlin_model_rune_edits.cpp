// The player's edits of the pick's rune page, what an unfinished page lacks, and the texts
// around the rune picker; the pick's build with the edit put in, and its display.
#include "model/tovlin_model.h"

#include "foundation/formatters.h"
#include "settings/app_settings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tovlin::model {

namespace {

// Keeps the player's changes to a recommended rune page beside the build rather than inside it. A
// chosen rune or shard is checked first, then goes through editRunePage, which starts from the
// kept page or else the recommended one and stores the result in the match's runeEdits under
// pickKey. The display and the outcome of an apply both read editedMatchBuild, which lays the kept
// page over a copy of the build. An edit also sends a finished applyState back to idle, so that an
// old outcome does not stand beside new runes.
int runeNumber(std::int64_t id) {
    if (id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max()) return 0;
    return static_cast<int>(id);
}

gamedata::RunePage recommendedPage(const league::Build& build) {
    std::vector<int> perks;
    perks.reserve(build.perkIds.size());
    // An id outside the range of int becomes 0 but still takes its place, so the perks after it do
    // not move up.
    for (const std::int64_t id : build.perkIds) perks.push_back(runeNumber(id));
    return gamedata::RunePage::fromList(runeNumber(build.primaryStyleId), runeNumber(build.subStyleId), perks);
}

bool inRows(const gamedata::RuneTrees& trees, int tree, std::size_t from, std::size_t to, int rune) {
    const auto found = trees.find(tree);
    if (found == trees.end()) return false;
    // Both bounds count, and a tree with fewer rows ends the search sooner: asked for rows 1 to 3,
    // a tree of three rows is searched in 1 and 2.
    for (std::size_t r = from; r <= to && r < found->second.size(); ++r)
        if (std::find(found->second[r].begin(), found->second[r].end(), rune) != found->second[r].end()) return true;
    return false;
}

// A rune the page can take: any row of its primary tree, rows 1-3 of its secondary tree.
bool takesRune(const gamedata::RunePage& page, int rune, const gamedata::RuneTrees& trees) {
    return inRows(trees, page.primary(), 0, 3, rune) || inRows(trees, page.secondary(), 1, 3, rune);
}

}  // namespace

void TovlinModel::editRunePage(const RuneEdit& edit) {
    Match& m = currentMatch();
    if (!m.buildPick || !m.build.get()) return;
    const QString key = pickKey(*m.buildPick);
    const gamedata::RunePage base = recommendedPage(*m.build.get());
    const auto found = m.runeEdits->find(key);
    gamedata::RunePage page = found != m.runeEdits->end() ? found->second : base;
    edit(page, gameData().trees);
    // An edit that leaves the page as it was still counts: what was applied is no longer shown.
    m.runeEdits.mutate([&](std::map<QString, gamedata::RunePage>& edits) {
        // A page edited back to the recommendation loses its entry, so what is stored here
        // differed from the recommended page at the time of the edit.
        if (page == base) edits.erase(key);
        else edits.insert_or_assign(key, page);
    });
    // A running apply keeps its state; reportApply settles it by comparing the applied build with
    // the one then shown.
    if (!m.applyState->is(ApplyState::Kind::idle) && !m.applyState->is(ApplyState::Kind::applying))
        m.applyState.set(ApplyState::of(ApplyState::Kind::idle));
}

void TovlinModel::pickRune(std::int64_t runeId) {
    // Has to come before the casts below, which would turn the id 4294967297 into rune 1.
    if (runeId < std::numeric_limits<int>::min() || runeId > std::numeric_limits<int>::max()) return;
    const Match& m = current();
    if (!m.build.get()) return;
    const gamedata::RunePage page = editedRunePage().value_or(recommendedPage(*m.build.get()));
    // A rune that fits neither tree stops here, because editRunePage would put applyState back to
    // idle even for an edit that changes nothing.
    if (!takesRune(page, static_cast<int>(runeId), gameData().trees)) return;
    editRunePage([rune = static_cast<int>(runeId)](gamedata::RunePage& page, const gamedata::RuneTrees& trees) {
        page.choose(rune, trees);
    });
}

void TovlinModel::pickShard(std::int64_t shardId, int row) {
    if (row < 0 || row > 2) return;
    const auto& allowed = gamedata::RunePage::shardRows[static_cast<std::size_t>(row)];
    if (std::find(allowed.begin(), allowed.end(), shardId) == allowed.end()) return;
    editRunePage([shardId, row](gamedata::RunePage& page, const gamedata::RuneTrees&) {
        // Shard rows 0 to 2 are perks 6 to 8, so row 1 writes perk 7.
        page.setPerk(6 + static_cast<std::size_t>(row), static_cast<int>(shardId));
    });
}

void TovlinModel::resetRuneEdit() {
    Match& m = currentMatch();
    if (!m.buildPick) return;
    const QString key = pickKey(*m.buildPick);
    bool removed = false;
    m.runeEdits.mutate([&](std::map<QString, gamedata::RunePage>& edits) { removed = edits.erase(key) > 0; });
    // With no edit to remove the shown page has not changed and a finished apply keeps its
    // outcome; a running one is left to reportApply.
    if (removed && !m.applyState->is(ApplyState::Kind::applying)) m.applyState.set(ApplyState::of(ApplyState::Kind::idle));
}

std::optional<QString> TovlinModel::runeEditProblem() const {
    const auto page = editedRunePage();
    if (!page) return std::nullopt;
    // A rune the trees no longer hold in its row needs choosing again, like an empty slot.
    const gamedata::RunePage::Missing missing = page->missing(gameData().trees);
    const bool keystone = missing.keystone;
    const int primary = missing.primary;
    const int secondary = missing.secondary;
    const Lang lang = settings().lang();
    QStringList parts;
    if (keystone) parts << L10n::text(L10n::Key::runesNeedKeystone, lang);
    if (primary > 0) parts << L10n::text(L10n::Key::runesNeedPrimary, lang, {primary});
    if (secondary > 0) parts << L10n::text(L10n::Key::runesNeedSecondary, lang, {secondary});
    if (parts.isEmpty()) return std::nullopt;
    return parts.join(QLatin1Char(' '));
}

std::optional<QString> TovlinModel::runesResetHelp() const {
    const auto& build = current().build.get();
    if (!build) return std::nullopt;
    const gamedata::GameData& game = gameData();
    const int keystone = build->perkIds.empty() ? 0 : runeNumber(build->perkIds.front());
    const QString page = game.rune(keystone).name + QStringLiteral(" · ") +
                         game.styleName(runeNumber(build->primaryStyleId)) + QStringLiteral(" + ") +
                         game.styleName(runeNumber(build->subStyleId));
    return L10n::text(L10n::Key::runesResetHelp, settings().lang(), {page});
}

std::vector<std::pair<int, QString>> TovlinModel::runeStyles() const {
    // std::map keeps the ids ascending.
    std::vector<std::pair<int, QString>> styles;
    for (const auto& [id, name] : gameData().styles) styles.emplace_back(id, name);
    return styles;
}

std::optional<QString> TovlinModel::runeHoverText(std::int64_t runeId, bool secondary) const {
    const Match& m = current();
    const auto& matchup = m.matchup.get();
    if (!matchup) return std::nullopt;
    // The matchup must belong to the champion now picked: with a build pick both ids have to
    // agree, without one matchupPick has to be empty. Otherwise another champion's figures would
    // show.
    if (m.buildPick ? m.matchupPick.get() != m.buildPick->championId : m.matchupPick.get().has_value())
        return std::nullopt;
    const auto& opponent = m.counterTarget.get();
    if (!opponent) return std::nullopt;
    const auto& runes = secondary ? matchup->secondaryRunes : matchup->primaryRunes;
    const auto found = runes.find(runeId);
    // The negated comparison refuses a NaN rate along with zero and negative ones, ahead of the
    // division.
    if (found == runes.end() || !(found->second.pickRate > 0)) return std::nullopt;
    // The number of all games is worked back from the rune's share: 30 games at a rate of 0.25
    // make 120, shown with the percentage, while 12 games make 48 and get the text without it.
    const double estimate = std::round(static_cast<double>(found->second.games) / found->second.pickRate);
    // 2^63 is the first value past the range.
    if (!std::isfinite(estimate) || estimate >= 9223372036854775808.0 || estimate < -9223372036854775808.0)
        return std::nullopt;
    const auto total = static_cast<qint64>(estimate);
    const Lang lang = settings().lang();
    const QString games = L10n::number(total, lang);
    if (total > 99)
        return L10n::text(L10n::Key::hoverRunePick, lang, {*opponent, L10n::percent(found->second.pickRate, 0, lang), games});
    return L10n::text(L10n::Key::hoverRunePickFew, lang, {*opponent, games});
}

std::optional<league::Build> TovlinModel::editedMatchBuild() const {
    const Match& m = current();
    // A copy, so the edit laid over it leaves the match's build as recommended, which editRunePage
    // and runesResetHelp still read.
    auto build = m.build.get();
    if (!build) return std::nullopt;
    if (m.buildPick) {
        const auto found = m.runeEdits->find(pickKey(*m.buildPick));
        if (found != m.runeEdits->end()) {
            const gamedata::RunePage& page = found->second;
            build->primaryStyleId = page.primary();
            build->subStyleId = page.secondary();
            build->perkIds.assign(page.perks().begin(), page.perks().end());
        }
    }
    return build;
}

std::optional<BuildDisplay> TovlinModel::pickBuildDisplay() const {
    const Match& m = current();
    const auto build = editedMatchBuild();
    if (!build || !m.buildPick) return std::nullopt;
    // Stays empty for an unedited page. The build can be read without a check here, since
    // editedMatchBuild returned one and so the match has it.
    const std::vector<std::int64_t> recommended = editedRunePage() ? m.build.get()->perkIds : std::vector<std::int64_t>{};
    return BuildDisplay::compose(*build, m.buildPick->championId, gameData(), settings().flashKey(), settings().lang(),
                                 recommended);
}

void TovlinModel::reportApply(const ApplyState& outcome, const league::Build& applied) {
    Match& m = currentMatch();
    const auto shown = editedMatchBuild();
    // The player may edit or pick anew while the apply runs. Its outcome then belongs to a build
    // no longer shown: it is dropped, and a state still at applying returns to idle instead of
    // staying there.
    if (shown && *shown == applied) m.applyState.set(outcome);
    else if (m.applyState->is(ApplyState::Kind::applying)) m.applyState.set(ApplyState::of(ApplyState::Kind::idle));
}

}  // namespace tovlin::model
