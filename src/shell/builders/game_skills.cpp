/*
 * Builds the skills block: the advice for the next point, a short start row, the max order and a
 * grid with one cell per step. The live game supplies the level, the points spent and the next
 * skill, and the build supplies the planned order. Both the start row and the grid mark their
 * cells by the same rule, so they agree on what is done. Without live data the cells are marked as
 * plan and the legend stays empty.
 */
#include "shell/builders/game_skills.h"

#include "model/live_game.h"
#include "model/tovlin_model.h"
#include "opgg/build_ops.h"
#include "shell/builders/shell_texts.h"

#include <algorithm>

namespace tovlin::shell {

using L10n::Key;

namespace {

// These words go to the view as they are, so changing one means changing whatever reads them
// there.
std::string leadWord(model::Lead lead) {
    switch (lead) {
    case model::Lead::plan: return "plan";
    case model::Lead::loading: return "loading";
    case model::Lead::start: return "start";
    case model::Lead::levelUp: return "levelUp";
    case model::Lead::next: return "next";
    }
    // Covers a value outside the listed ones. The switch has no default, which lets a compiler
    // warn when a new lead is added but not handled.
    return "plan";
}

// The skill of every level in this game: the points spent, then the plan for the levels to come.
std::optional<std::vector<QString>> gameSequence(const model::TovlinModel& model) {
    // Live data and a build with a skill order are both required; callers fall back to the planned
    // order otherwise.
    const std::optional<records::ActivePlayer>& live = model.liveGame().active();
    const std::optional<league::Build>& build = model.current().build.get();
    if (!live || !build || build->skillOrder.empty()) return std::nullopt;
    return records::ActivePlayer::skillPlan(build->skillOrder, opgg::fullSkillOrder(*build), live->skills, live->level,
                                            build->champion);
}

// How the cells of one game are marked: "plan" without live data, else done, now or later.
struct CellRule {
    bool live = false;
    std::int64_t points = 0;
    bool spendable = false;

    // The step counts from zero, so the points spent are also the index of the next step. With 5
    // points and one spendable, steps 0 to 4 are done, 5 is now and 6 onwards later; with none
    // spendable, 5 is later too.
    [[nodiscard]] std::string operator()(std::size_t step) const {
        if (!live) return "plan";
        const auto i = static_cast<std::int64_t>(step);
        if (i < points) return "done";
        if (i == points && spendable) return "now";
        return "later";
    }
};

CellRule cellRule(const model::TovlinModel& model) {
    CellRule rule;
    const std::optional<records::ActivePlayer>& live = model.liveGame().active();
    rule.live = live.has_value();
    rule.points = live ? model.liveGame().pointsSpent(*live) : 0;
    const auto next = model.liveGame().nextSkillLevelUp();
    // A next skill alone is not enough: it must be due now for its cell to be marked so.
    rule.spendable = next && next->now;
    return rule;
}

// The count is an upper limit, and a shorter key list ends the row early.
std::vector<view::Key> cells(const std::vector<QString>& keys, std::size_t count, const CellRule& rule) {
    std::vector<view::Key> out;
    for (std::size_t i = 0; i < count && i < keys.size(); ++i) out.push_back(view::Key{wire(keys[i]), rule(i)});
    return out;
}

}  // namespace

NextSkillTexts nextSkillText(const model::TovlinModel& model) {
    const Lang lang = langOf(model);
    const model::Lead lead = model.liveGame().inGameLead();
    NextSkillTexts texts;
    // The points left are the level minus the points spent: level 6 with 5 spent gives 1. The
    // follow-up skill is looked up separately and may be missing.
    if (lead == model::Lead::levelUp) {
        if (const auto& live = model.liveGame().active())
            texts.points = L10n::text(Key::levelPoint, lang, {live->level - model.liveGame().pointsSpent(*live)});
        if (const auto after = model.liveGame().skillAfterNext())
            texts.then = L10n::text(Key::thenAtLevel, lang, {after->key, after->level});
    }
    if (lead == model::Lead::next)
        if (const auto next = model.liveGame().nextSkillLevelUp()) texts.next = L10n::text(Key::nextSkill, lang, {next->key});
    return texts;
}

std::vector<view::Key> skillStartCells(const model::TovlinModel& model, const std::vector<QString>& keys) {
    // The sequence has a cell for later levels too, so it is cut to three. The fallback uses a
    // default rule, which marks the given keys as plan even when live data is there.
    if (model.liveGame().active().has_value())
        if (const auto sequence = gameSequence(model)) return cells(*sequence, 3, cellRule(model));
    return cells(keys, keys.size(), CellRule{});
}

view::Skills skillsBlock(const model::TovlinModel& model, const model::BuildDisplay& display) {
    const Lang lang = langOf(model);
    const model::Lead lead = model.liveGame().inGameLead();
    view::Skills skills;
    skills.lead = leadWord(lead);
    const NextSkillTexts texts = nextSkillText(model);
    skills.points = wire(texts.points);
    // The points text exists only for the level-up lead with live data, so the skill to level is
    // named under the same condition.
    if (texts.points)
        if (const auto next = model.liveGame().nextSkillLevelUp()) {
            skills.levelUp = wire(next->key);
            skills.levelUpText = wire(Key::levelUp, lang, {next->key});
        }
    skills.then = wire(texts.then);
    skills.next = wire(texts.next);
    // Without a max order the block keeps its advice and leaves out the whole order part.
    if (display.skillMax.empty()) return skills;

    const CellRule rule = cellRule(model);
    view::Order order;
    order.title = wire(Key::skillOrder, lang);
    if (lead == model::Lead::loading) order.loading = wire(Key::loadingStart, lang);
    order.startLabel = wire(Key::start, lang);
    order.start = skillStartCells(model, display.skillStart);
    order.maxLabel = wire(Key::skillMax, lang);
    order.maxShort = wire(Key::maxShort, lang);
    for (const QString& key : display.skillMax) order.max.push_back(wire(key));
    std::vector<QString> sequence;
    // The game's own sequence comes first because it reflects the points really spent. The build's
    // full order stands in when there is no live data or no skill order.
    if (auto game = gameSequence(model))
        sequence = std::move(*game);
    else if (const auto& build = model.current().build.get())
        sequence = opgg::fullSkillOrder(*build);
    order.grid = cells(sequence, sequence.size(), rule);
    if (rule.live) {
        order.legend.push_back(view::Labeled{"done", wire(Key::skillDone, lang)});
        // The legend explains the now mark only when a point can be spent, matching the rule for
        // the cells.
        if (rule.spendable) order.legend.push_back(view::Labeled{"now", wire(Key::skillNow, lang)});
        order.legend.push_back(view::Labeled{"later", wire(Key::skillLater, lang)});
    }
    skills.order = std::move(order);
    return skills;
}

}  // namespace tovlin::shell
