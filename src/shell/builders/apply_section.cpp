/*
 * Builds the apply block for the pick's build from the current match's apply state, the saved
 * options and the validity of hand-edited runes. applySection first rules out the cases without a
 * block, then fills the tick boxes and the button, and last adds the applied, failed or pages-full
 * part. The state has one kind at a time, so at most one of those three parts is present.
 */
#include "shell/builders/apply_section.h"

#include "model/gameflow.h"
#include "model/navigation.h"
#include "model/phase_groups.h"
#include "model/pick_build.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"
#include "shell/builders/shell_texts.h"

namespace tovlin::shell {

using L10n::Key;
using ApplyKind = model::ApplyState::Kind;

// The switch has no default, so a compiler that checks enum switches can point out a kind added
// later; the return after it covers a value outside the enumeration.
std::string applyStateWord(const model::ApplyState& state) {
    switch (state.kind) {
    case ApplyKind::failed: return "failed";
    case ApplyKind::idle: return "idle";
    case ApplyKind::applying: return "applying";
    case ApplyKind::applied: return "applied";
    case ApplyKind::pagesFull: return "pagesFull";
    case ApplyKind::declined: return "declined";
    }
    return "idle";
}

namespace {

// A failure is stored in the language of its moment: shown again in the current one.
QString failureIn(const QString& failure, Lang lang) {
    // The stored text is compared with both languages' wording of the two known failures, so one
    // kept in Hungarian while the interface is now English is found and returned in English. Any
    // other text comes back unchanged.
    for (const Key key : {Key::applyFailed, Key::overwriteChanged})
        for (const Lang stored : {Lang::en, Lang::hu})
            if (failure == L10n::text(key, stored)) return L10n::text(key, lang);
    return failure;
}

}  // namespace

std::optional<view::Apply> applySection(const model::TovlinModel& model) {
    const model::Match& match = model.current();
    const auto& build = match.build.get();
    if (model.gameflow().phase() != model::phases::champSelect || !build) return std::nullopt;
    const Lang lang = langOf(model);
    const settings::AppSettings& settings = model.settings();
    const model::ApplyState& state = match.applyState.get();
    const bool invalid = model.pickBuild().editedRunesInvalid();

    view::Apply apply;
    // For a build with fromRiot set, the last value of the items entry turns false, while the
    // saved optItems setting is still passed on as it is.
    apply.checks = {{"optRunes", wire(Key::optRunes, lang), settings.optRunes(), true},
                    {"optSpells", wire(Key::optSpells, lang), settings.optSpells(), true},
                    {"optItems", wire(Key::optItems, lang), settings.optItems(), !build->fromRiot}};
    apply.state = applyStateWord(state);
    // With the pages full the header's box keeps its Apply, in the secondary look.
    apply.button = wire(state.is(ApplyKind::applying) ? Key::applying : Key::apply, lang);
    // A write under way keeps the emphasis its Apply had; only the click is refused.
    if (invalid || state.is(ApplyKind::applied) || state.is(ApplyKind::pagesFull)) {
        apply.primary = false;
    } else if (model.navigation().shownStep() == view::Step::draft) {
        // On the draft step Apply gives up its emphasis while it is the player's turn to pick or
        // ban.
        apply.primary = !match.pickTurn.get() && !match.banTurn.get();
    } else {
        apply.primary = true;
    }
    // The applied and pagesFull states only lose the emphasis: the button stays enabled in both.
    apply.enabled = !state.is(ApplyKind::applying) && !invalid;
    if (invalid) apply.help = wire(Key::applyNeedsRunes, lang);
    if (state.is(ApplyKind::applied))
        apply.applied = view::Line{
            "\u2713 " + wire(dotJoined({L10n::text(Key::applied, lang), L10n::text(Key::undoHint, lang)})),
            view::Tint::signal, {}, {}};
    if (state.is(ApplyKind::failed)) apply.failed = wire(failureIn(state.failure, lang));
    if (state.is(ApplyKind::pagesFull))
        apply.pagesFull = view::Apply::PagesFull{wire(Key::pagesFull, lang),
                                                 wire(Key::overwriteSelected, lang, {match.pagesFullName.get()}),
                                                 wire(Key::cancel, lang)};
    return apply;
}

}  // namespace tovlin::shell
