/*
 * Words a team's damage type and frontline champions, and packs the enemy's words into a facts
 * block. The wording works from plain values, while the block builder takes those values from the
 * team comparison and passes them on as the enemy side.
 */
#include "shell/builders/frontline_note.h"

#include "foundation/bidi_isolation.h"
#include "model/team_comparison.h"
#include "model/tovlin_model.h"
#include "shell/builders/shell_texts.h"

namespace tovlin::shell {

using L10n::Key;

FrontlineNote frontlineNote(const std::optional<client::ChampSelect::DamageProfile>& damage,
                            const std::vector<QString>& frontline, int count, bool ours, Lang lang) {
    using Profile = client::ChampSelect::DamageProfile;
    // The three parts are filled independently, and a part with nothing to say stays empty.
    FrontlineNote note;
    if (damage) {
        switch (*damage) {
        case Profile::magic: note.damage = L10n::text(Key::dmgProfileMagic, lang); break;
        case Profile::mixed: note.damage = L10n::text(Key::dmgProfileMixed, lang); break;
        case Profile::physical: note.damage = L10n::text(Key::dmgProfilePhysical, lang); break;
        }
    }
    // The enemy side gets a frontline text even for an empty list, which has its own wording.
    if (!ours) {
        QStringList names(frontline.begin(), frontline.end());
        note.frontline = names.isEmpty() ? L10n::text(Key::frontlineNone, lang)
                                         : L10n::text(Key::frontline, lang, {joinIsolated(names, QStringLiteral(", "))});
    }
    // With 4 known champions the note says it is based on 4; with 5 it is left out.
    if (count < 5) note.basedOn = L10n::text(Key::basedOn, lang, {count});
    return note;
}

std::optional<view::Facts> enemyFacts(const model::TovlinModel& model) {
    const std::optional<model::Match::TeamProfile> profile = model.teamComparison().enemyTeamProfile();
    if (!profile) return std::nullopt;
    const Lang lang = langOf(model);
    const FrontlineNote note = frontlineNote(profile->damage, profile->frontline, profile->count, false, lang);
    view::Facts facts;
    facts.title = wire(Key::enemyTeam, lang);
    // The based-on note qualifies the damage label, so without a label it is dropped too.
    if (note.damage) {
        facts.label = wire(*note.damage);
        if (note.basedOn) facts.labelNote = wire(*note.basedOn);
    }
    if (note.frontline) facts.lines.push_back(view::Line{wire(*note.frontline), view::Tint::haze, std::nullopt, std::nullopt});
    return facts;
}

}  // namespace tovlin::shell
