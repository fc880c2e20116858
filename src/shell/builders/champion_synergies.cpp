/*
 * Builds the synergies tab from the model's champion page. The title, caption and lane choices are
 * filled first, and then exactly one of three outcomes follows: a loading flag, a failure text or
 * the partner rows. Each row gets its champion through the name fallback, and its tier is set only
 * when the synergy has one.
 */
#include "shell/builders/champion_synergies.h"

#include "foundation/bidi_isolation.h"
#include "foundation/formatters.h"
#include "model/champion_page.h"
#include "model/partner_lanes.h"
#include "model/tovlin_model.h"
#include "opgg/build_ops.h"
#include "shell/builders/champion_list.h"
#include "shell/builders/champion_rows.h"
#include "shell/builders/shell_texts.h"

namespace tovlin::shell {

using L10n::Key;

view::Champ champNamed(const model::TovlinModel& model, std::int64_t championId, const QString& outsideName) {
    view::Champ champ = champOf(model, championId);
    // A name starting with '#' is taken as one the static data could not supply, so only then does
    // the outside name replace it; the rest of the champion stays as looked up.
    if (champ.name.starts_with('#')) champ.name = wire(outsideName);
    return champ;
}

view::ChampionSynergies::Row synergyRow(const model::TovlinModel& model, const league::Synergy& synergy) {
    const Lang lang = langOf(model);
    view::ChampionSynergies::Row row;
    row.champion = champNamed(model, synergy.championId, synergy.name);
    // With 19 games the row is marked few and the games text gets an extra part; with 20 it is
    // not. The rate is shown either way.
    row.few = synergy.games < 20;
    QString games = L10n::text(L10n::byCount(Key::gamesCount, synergy.games), lang, {L10n::number(synergy.games, lang)});
    if (row.few) games += QStringLiteral(" · ") + L10n::text(Key::recordFew, lang);
    row.games = wire(games);
    row.rate = wire(L10n::percent(synergy.winRate, 1, lang));
    row.tone = toneWord(opgg::Sample::rated(synergy.games, synergy.winRate));
    if (synergy.tier) {
        row.tier = *synergy.tier;
        row.tierText = tierShortText(*synergy.tier, lang);
    }
    return row;
}

view::ChampionSynergies championSynergies(const model::TovlinModel& model, const gamedata::ChampionDetail& detail,
                                          const QString& lane) {
    const Lang lang = langOf(model);
    const model::ChampionPage& page = model.championPage();
    view::ChampionSynergies tab;
    tab.title = wire(Key::champSynergies, lang);
    tab.caption = wire(isolated(detail.name) + QStringLiteral(" · ") + L10n::laneName(lane, lang));
    for (const QString& partner : model::partnerLaneOrder(lane))
        tab.lanes.push_back({wire(partner), wire(L10n::laneName(partner, lang))});
    tab.lane = wire(page.championPartnerLane(lane));
    tab.note = wire(Key::synergyNote, lang);
    const std::optional<model::ChampionPage::KeyedSynergies>& partners = page.partners();
    const std::optional<QString> key = page.championPartnersKey();
    // The kept partners count only while their key equals the one wanted now. Without that
    // comparison, rows of the lane or champion chosen before would appear under the new caption. A
    // matching key with no value means the load ended without data, which is the failure below,
    // not loading.
    if (!partners || !key || partners->key != *key) {
        tab.loading = true;
    } else if (!partners->value) {
        tab.failed = wire(Key::opggLoadFailed, lang);
    } else {
        for (const league::Synergy& synergy : *partners->value) tab.rows.push_back(synergyRow(model, synergy));
    }
    return tab;
}

}  // namespace tovlin::shell
