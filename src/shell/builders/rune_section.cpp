/*
 * Turns the displayed rune page into view rows for the primary tree, the secondary tree and the
 * shards, and adds the editing menus when a build is offered. One helper builds all three groups
 * and differs by group in which rows it marks as open and which notes it adds. The page itself
 * comes from the display record, while the tree menus, the edit state and the matchup texts are
 * asked from the pick build.
 */
#include "shell/builders/rune_section.h"

#include "gamedata/rune_page.h"
#include "model/build_display.h"
#include "model/pick_build.h"
#include "model/tovlin_model.h"
#include "shell/builders/build_card.h"
#include "shell/builders/champion_rows.h"
#include "shell/builders/shell_texts.h"
#include "shell/builders/snapshot_assembly.h"

#include <algorithm>

namespace tovlin::shell {

using L10n::Key;
using DisplaySlot = model::BuildDisplay::RuneSlot;

namespace {

enum class RuneTree { primary, secondary, shards };

// `needed` is how many runes the tree takes in total. A row is open when the tree is still short
// and the row has no choice of its own. With 2 needed and one chosen in the first of three rows,
// the other two are open; once a second is chosen, the row left empty is not.
std::vector<std::vector<view::Runes::Rune>> runeRows(const model::TovlinModel& model,
                                                     const std::vector<std::vector<DisplaySlot>>& rows, std::size_t needed,
                                                     RuneTree tree, bool matchupHovers,
                                                     const model::BuildDisplay& display) {
    const Lang lang = langOf(model);
    std::size_t chosen = 0;
    for (const auto& row : rows) chosen += static_cast<std::size_t>(std::count_if(row.begin(), row.end(), [](const DisplaySlot& s) { return s.chosen; }));
    const bool waits = tree != RuneTree::shards && chosen < needed;
    std::vector<std::vector<view::Runes::Rune>> out;
    for (const auto& row : rows) {
        const bool open = waits && std::none_of(row.begin(), row.end(), [](const DisplaySlot& s) { return s.chosen; });
        std::vector<view::Runes::Rune> runes;
        for (const DisplaySlot& slot : row) {
            view::Runes::Rune rune;
            rune.name = wire(slot.rune.name);
            rune.text = wire(slot.rune.text);
            rune.icon = urlText(slot.rune.icon);
            rune.on = slot.chosen;
            rune.id = slot.id;
            rune.open = open;
            rune.recommended = slot.onRecommended;
            // Only a chosen rune tells where it comes from, and only if the display has a hover
            // for it.
            if (slot.chosen)
                if (const std::optional<Hover> hover = runePageHover(slot.rune, display, lang))
                    rune.source = view::Source{wire(hover->text), wire(hover->rate), toneWord(hover->tone)};
            // Shards get no note. For tree runes up to two lines are joined: that the rune is on
            // the recommended page, and its matchup text, which is asked separately for the
            // primary and the secondary tree.
            if (tree != RuneTree::shards) {
                QStringList lines;
                if (slot.onRecommended) lines.append(L10n::text(Key::runeOnRecommended, lang));
                if (matchupHovers)
                    if (const auto text = model.pickBuild().runeHoverText(slot.id, tree == RuneTree::secondary))
                        lines.append(*text);
                if (!lines.isEmpty()) rune.note = wire(lines.join(QLatin1Char('\n')));
            }
            runes.push_back(std::move(rune));
        }
        out.push_back(std::move(runes));
    }
    return out;
}

}  // namespace

// No section without a primary tree. The primary tree needs one rune per row, so each of its empty
// rows is open; the secondary needs two in all.
std::optional<view::Runes> runeSection(const model::TovlinModel& model, const model::BuildDisplay& display,
                                       bool matchupHovers) {
    if (display.primaryTree.empty()) return std::nullopt;
    const Lang lang = langOf(model);
    view::Runes runes;
    runes.primary.name = wire(display.primaryStyle);
    runes.primary.rows = runeRows(model, display.primaryTree, display.primaryTree.size(), RuneTree::primary,
                                  matchupHovers, display);
    runes.secondary.name = wire(display.secondaryStyle);
    runes.secondary.rows = runeRows(model, display.secondaryTree, 2, RuneTree::secondary, matchupHovers, display);
    runes.shardsTitle = wire(Key::statShards, lang);
    runes.shards = runeRows(model, display.shardRows, 0, RuneTree::shards, matchupHovers, display);
    // Without an offered build the page is still shown, but with no editing part.
    if (!buildOffered(model)) return runes;

    view::Runes::Edit edit;
    std::vector<std::pair<int, QString>> styles = model.pickBuild().runeStyles();
    // Sorted by id so that the menus keep one order whatever the names or the order they arrive
    // in.
    std::sort(styles.begin(), styles.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The secondary menu leaves out the shown page's primary tree, told by its id (two trees may
    // share a name); by name only while no page is known.
    std::optional<std::int64_t> primaryId;
    // The player's edited page goes before the build's own, because its primary tree may already
    // differ.
    if (const std::optional<gamedata::RunePage> edited = model.pickBuild().editedRunePage())
        primaryId = edited->primary();
    else if (const auto& shown = model.current().build.get())
        primaryId = shown->primaryStyleId;
    for (const auto& [id, name] : styles) {
        view::Labeled tree{std::to_string(id), wire(name)};
        edit.primaryTrees.push_back(tree);
        // The primary menu got its copy above, so the entry can be moved here. If the primary id
        // is 8100, every tree but 8100 is listed, even one that shares its name.
        if (primaryId ? id != *primaryId : name != display.primaryStyle) edit.secondaryTrees.push_back(std::move(tree));
    }
    edit.help = wire(Key::runesEditHelp, lang);
    edit.treeHelp = wire(Key::treeChooseHelp, lang);
    // The edit notice and the reset exist only while there is an edited page; a problem with that
    // page takes the place of the plain "edited" text.
    if (model.pickBuild().editedRunePage()) {
        const std::optional<QString> problem = model.pickBuild().runeEditProblem();
        edit.edited = problem ? wire(*problem) : wire(Key::runesEdited, lang);
        edit.reset = wire(Key::runesReset, lang);
        edit.resetHelp = wire(model.pickBuild().runesResetHelp());
    }
    runes.edit = std::move(edit);
    return runes;
}

}  // namespace tovlin::shell
