/*
 * Builds the quick-play block of the lobby: a card for each slot and a shared Apply control.
 * swiftplaySection reads the model's apply state for the button, its result lines and its check
 * boxes, and asks swiftplayApplyOffered whether the button is enabled. swiftplaySlot then fills
 * the cards, with either a build or a text telling why there is none.
 */
#include "shell/builders/swiftplay_section.h"

#include "foundation/formatters.h"
#include "league/lane_names.h"
#include "model/gameflow.h"
#include "model/phase_groups.h"
#include "model/pick_build.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "opgg/build_ops.h"
#include "settings/app_settings.h"
#include "shell/builders/shell_texts.h"
#include "shell/builders/snapshot_assembly.h"

#include <limits>

namespace tovlin::shell {

using L10n::Key;
using Kind = model::ApplyState::Kind;

namespace {

// The switch names the kinds one by one without a default; the return after it covers a value
// outside them and reads as idle.
std::string stateWord(const model::ApplyState& state) {
    switch (state.kind) {
    case Kind::failed: return "failed";
    case Kind::idle: return "idle";
    case Kind::applying: return "applying";
    case Kind::applied: return "applied";
    case Kind::pagesFull: return "pagesFull";
    case Kind::declined: return "declined";
    }
    return "idle";
}

}  // namespace

// lobbyOffered already covers the live page, a supported match and the presence of slots. The
// phase is tested as well because the lobby step being shown is a separate matter from the client
// being in the lobby. With both the runes and the spells option off there is nothing to apply, so
// the answer is false.
bool swiftplayApplyOffered(const model::TovlinModel& model) {
    if (!lobbyOffered(model)) return false;
    if (model.gameflow().phase() != model::phases::lobby) return false;
    if (model.current().slotApply->is(Kind::applying)) return false;
    if (!model.pickBuild().swiftplayApplyReady()) return false;
    return model.settings().swiftRunes() || model.settings().swiftSpells();
}

// `index` counts from 0 and the title from 1, so index 0 is titled as slot 1. A slot without a
// champion shows a dash in place of the name.
view::Swiftplay::Slot swiftplaySlot(const model::TovlinModel& model, int index, const client::Lobby::Slot& slot) {
    const Lang lang = langOf(model);
    view::Swiftplay::Slot out;
    const QString champion = slot.championId <= 0 ? QStringLiteral("\u2013") : model.staticData().championName(slot.championId);
    out.title = wire(Key::slotLabel, lang,
                     {index + 1, L10n::laneName(league::normalizedPosition(slot.positionPreference), lang), champion});
    const std::map<QString, league::Build>& builds = model.current().slotBuilds.get();
    const auto build = builds.find(model::pickKey(slot.championId, slot.positionPreference));
    // A card needs both the stored build, for the full skill order, and its display. If either is
    // missing, `out.build` stays empty and the status text below takes its place.
    if (build != builds.end())
        if (const std::optional<model::BuildDisplay> display = model.pickBuild().slotBuildDisplay(slot))
            out.build = displayCard(model, *display, opgg::fullSkillOrder(build->second), {display->position});
    if (!out.build) out.missing = wire(model.pickBuild().slotStatusKey(slot), lang);
    return out;
}

view::Swiftplay swiftplaySection(const model::TovlinModel& model) {
    const Lang lang = langOf(model);
    const model::Match& match = model.current();
    const model::ApplyState& state = match.slotApply.get();
    view::Swiftplay section;
    view::Apply& apply = section.apply;
    apply.checks = {{"swiftRunes", wire(Key::optRunes, lang), model.settings().swiftRunes(), true},
                    {"swiftSpells", wire(Key::optSpells, lang), model.settings().swiftSpells(), true}};
    apply.state = stateWord(state);
    apply.button = wire(state.is(Kind::applying) ? Key::applying : Key::applyBoth, lang);
    // The button loses its emphasis once the builds are applied, but `enabled` is decided
    // separately, so it can still be pressed again.
    apply.primary = !state.is(Kind::applied);
    apply.enabled = swiftplayApplyOffered(model);
    if (state.is(Kind::applied))
        apply.applied = view::Line{"\u2713 " + wire(dotJoined({L10n::text(Key::applied, lang), L10n::text(Key::undoHint, lang)})),
                                   view::Tint::signal, std::nullopt, std::nullopt};
    if (state.is(Kind::failed)) apply.failed = wire(state.failure);
    section.hint = wire(Key::swiftplayApplyHint, lang);
    const std::vector<client::Lobby::Slot>& slots = match.slots.get();
    for (std::size_t i = 0; i < slots.size(); ++i) section.slots.push_back(swiftplaySlot(model, static_cast<int>(i), slots[i]));
    // The art follows the first slot alone. The test for an empty list must come first, as front()
    // needs an element.
    if (!slots.empty() && slots.front().championId >= 1) section.art = buildCardArt(model, slots.front().championId);
    return section;
}

}  // namespace tovlin::shell
