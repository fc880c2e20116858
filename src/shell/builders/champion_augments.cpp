/*
 * Fills the tab from three sources that arrive independently: the static data gives the similar
 * champions, the champion page gives the ranked augments and the item changes. Each part handles
 * its own missing or failed state, so one that is late or failed leaves the others standing. Texts
 * are made in the settings language.
 */
#include "shell/builders/champion_augments.h"

#include "foundation/formatters.h"
#include "model/champion_page.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"
#include "shell/builders/champion_rows.h"
#include "shell/builders/https_link.h"
#include "shell/builders/shell_texts.h"

namespace tovlin::shell {

using L10n::Key;

namespace {

constexpr int similarLimit = 4;

view::ChampionAugments::Similar similarOf(const model::TovlinModel& model, int id) {
    const Lang lang = langOf(model);
    view::ChampionAugments::Similar similar;
    similar.champion = champOf(model, id);
    const auto& champions = model.gameData().champions;
    // A champion the data does not have keeps its class line unset.
    if (const auto it = champions.find(id); it != champions.end()) {
        QStringList classes;
        for (const QString& tag : it->second.info.tags) classes.push_back(L10n::className(tag, lang));
        similar.classes = wire(classes.join(QStringLiteral(" · ")));
    }
    return similar;
}

}  // namespace

view::ChampionAugments::ItemRow itemChangeRow(const model::TovlinModel& model, const gamedata::ItemChange& change) {
    const Lang lang = langOf(model);
    view::ChampionAugments::ItemRow row;
    row.item.id = change.id;
    row.item.name = wire(change.name);
    row.item.icon = urlText(model.gameData().item(change.id).icon);
    for (const QString& line : change.lines) row.lines.push_back(wire(line));
    // Cost holds the old price and then the new one; any other size leaves the price line out.
    // Going from 3000 to 2800 adds the falling arrow.
    if (change.cost.size() == 2) {
        const int before = change.cost[0];
        const int after = change.cost[1];
        QString cost = L10n::text(Key::itemCost, lang, {L10n::number(before, lang), L10n::number(after, lang)});
        // An unchanged price has no arrow.
        if (before < after)
            cost += QStringLiteral(" ▲");
        else if (before > after)
            cost += QStringLiteral(" ▼");
        row.cost = wire(cost);
    }
    return row;
}

view::ChampionAugments championAugments(const model::TovlinModel& model, const gamedata::ChampionDetail& detail) {
    const Lang lang = langOf(model);
    const model::ChampionPage& page = model.championPage();
    view::ChampionAugments tab;
    tab.title = wire(L10n::text(Key::augments, lang) + QStringLiteral(" · ") + detail.name);
    tab.note = wire(Key::augmentsNote, lang);
    tab.similarTitle = wire(Key::similarTitle, lang);
    tab.similarSub = wire(Key::similarSub, lang);
    for (const int id : model.gameData().similarChampions(detail.id, similarLimit))
        tab.similar.push_back(similarOf(model, id));

    const std::optional<model::ChampionPage::AugmentRanks>& ranks = page.augmentRanks();
    // The stored ranks carry the champion and language they were loaded for. After a switch of
    // either, the old ranks count as still loading rather than being shown under the wrong title.
    if (!ranks || ranks->id != detail.id || ranks->lang != lang) {
        tab.loading = true;
    } else if (!ranks->value) {
        // The ranks are for this champion and language but hold no value, which is a failed load.
        tab.failed = wire(Key::opggLoadFailed, lang);
    } else {
        // The rank is the place in the list, counted from 1.
        std::int64_t rank = 0;
        for (const opgg::AramAugment& augment : *ranks->value)
            tab.rows.push_back({++rank, wire(augment.name), wire(augment.text)});
    }

    // The outer optional is empty while no answer is there, the inner one when the answer has no
    // changes to give. A loaded but empty list shows no item section at all.
    const std::optional<std::optional<model::ChampionPage::ItemChanges>>& changes = page.itemChanges();
    if (changes && *changes && !(*changes)->changes.empty()) {
        tab.itemsTitle = wire(Key::itemChangesTitle, lang, {(*changes)->patch});
        for (const gamedata::ItemChange& change : (*changes)->changes) tab.items.push_back(itemChangeRow(model, change));
        // The notes link appears only when its address passes httpsLink.
        if (const std::optional<QUrl> notes = httpsLink(page.championPatchNotesURL(true))) {
            tab.itemsNotes = wire(Key::patchNotes, lang);
            tab.itemsNotesHelp = wire(notes->toString());
        }
    } else if (changes && !*changes) {
        const QString& version = model.gameData().version;
        // The offline text needs data that is not online and a known version, since the title
        // names the patch.
        if (!model.gameData().online && !version.isEmpty()) {
            tab.itemsTitle = wire(Key::itemChangesTitle, lang, {gamedata::patchLabel(version)});
            tab.itemsOffline = wire(Key::itemChangesOffline, lang);
        }
    }
    return tab;
}

}  // namespace tovlin::shell
