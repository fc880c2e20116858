// The rune editor's command: edits of the rune page of the pick's shown build, each checked
// against what the editor shows (the runes of the shown trees, a row's shards, the trees).
#include "gamedata/rune_page.h"
#include "model/pick_build.h"
#include "model/tovlin_model.h"
#include "shell/commands/page_commands.h"
#include "shell/builders/snapshot_assembly.h"

#include <algorithm>

namespace tovlin::shell::dispatch {

namespace {

// Looks through the rows of both shown trees, so a rune of a tree that is not shown is not found.
bool onTrees(const model::BuildDisplay& display, std::int64_t rune) {
    for (const auto* tree : {&display.primaryTree, &display.secondaryTree}) {
        for (const auto& row : *tree) {
            if (std::any_of(row.begin(), row.end(), [rune](const auto& slot) { return slot.id == rune; })) return true;
        }
    }
    return false;
}

// Visitor with one overload for each kind of edit. Each checks first and changes the pick only
// after that, so a refused edit leaves the page as it was. It holds references only and must not
// outlive the handler's call.
struct RuneEditRun {
    model::TovlinModel& m;
    const model::BuildDisplay& display;

    Refusal operator()(const rune::Pick& e) const {
        if (!onTrees(display, e.rune)) return QStringLiteral("runes: not on the trees");
        m.pickBuild().pickRune(e.rune);
        return std::nullopt;
    }
    Refusal operator()(const rune::Shard& e) const {
        // The range test has to come before the cast: row -1 would turn into a huge unsigned
        // index. Rows 0, 1 and 2 pass.
        if (e.row < 0 || e.row > 2) return QStringLiteral("runes: not in that row");
        const auto& allowed = gamedata::RunePage::shardRows[static_cast<std::size_t>(e.row)];
        // Membership is tested for the given row alone, so a shard listed only for row 0 is
        // refused for row 2.
        if (std::find(allowed.begin(), allowed.end(), e.rune) == allowed.end())
            return QStringLiteral("runes: not in that row");
        m.pickBuild().pickShard(e.rune, e.row);
        return std::nullopt;
    }
    Refusal operator()(const rune::Primary& e) const {
        const auto styles = m.pickBuild().runeStyles();
        // The tree must be among the styles the pick offers now; `first` is the part compared with
        // the command's style.
        if (std::none_of(styles.begin(), styles.end(), [&](const auto& s) { return s.first == e.style; }))
            return QStringLiteral("runes: unknown tree");
        m.pickBuild().chooseRuneStyle(true, e.style);
        return std::nullopt;
    }
    Refusal operator()(const rune::Secondary& e) const {
        const auto styles = m.pickBuild().runeStyles();
        const bool found = std::any_of(styles.begin(), styles.end(), [&](const auto& s) {
            // A style is matched by `first`, but compared with the shown primary tree by `second`.
            // The tree already shown as primary therefore counts as unknown here, which keeps both
            // halves of the page on different trees.
            return s.first == e.style && s.second != display.primaryStyle;
        });
        if (!found) return QStringLiteral("runes: unknown tree");
        // The flag selects the half of the page: true for the primary tree, false for the
        // secondary.
        m.pickBuild().chooseRuneStyle(false, e.style);
        return std::nullopt;
    }
    Refusal operator()(const rune::Reset&) const {
        // Only an edited page can be reset; on an unedited one the command is refused.
        if (!m.pickBuild().editedRunePage()) return QStringLiteral("runes: nothing to reset");
        m.pickBuild().resetRuneEdit();
        return std::nullopt;
    }
};

}  // namespace

Refusal handle(const commands::Runes& c, model::TovlinModel& m) {
    if (!buildOffered(m)) return notOffered(c);
    // Kept in a local variable because the visitor below refers to it until the edit is done. The
    // edits are thus judged by the display as it was before the change.
    const std::optional<model::BuildDisplay> display = m.pickBuild().pickBuildDisplay();
    if (!display) return notOffered(c);
    return std::visit(RuneEditRun{m, *display}, c.edit);
}

}  // namespace tovlin::shell::dispatch
