/*
 * Fills the given page in place: buildSections always runs, the matchup and the two counter lists
 * are set outside ARAM, and the tips fold is set when the match has ally tips.
 */
#include "shell/pick_sections.h"

#include "model/build_display.h"
#include "model/tovlin_model.h"
#include "shell/build_sections.h"
#include "shell/matchup_lists.h"
#include "shell/matchup_section.h"
#include "shell/shell_texts.h"

namespace tovlin::shell {

using L10n::Key;

void pickSections(const model::TovlinModel& model, view::BuildPage& page, const model::BuildDisplay& display,
                  const league::Build& build) {
    const model::Match& match = model.current();
    const Lang lang = langOf(model);
    buildSections(model, page, display, build, true);
    // For "aram" this function leaves the three fields as they are; it does not clear them.
    if (match.mode.get() != QLatin1String("aram")) {
        page.matchup = matchupSection(model);
        page.hard = counterList(model, Key::hardMatchups, build.counters);
        page.easy = counterList(model, Key::easyMatchups, build.easyMatchups);
    }
    // Without tips page.tips is not assigned; with three, the fold's line ends in " (3)".
    if (const std::vector<QString>& tips = match.allyTips.get(); !tips.empty()) {
        view::Fold fold;
        fold.title = wire(Key::tips, lang);
        fold.line = wire(display.champion + QStringLiteral(" (") + QString::number(tips.size()) + QLatin1Char(')'));
        for (const QString& tip : tips) fold.rows.push_back(wire(tip));
        page.tips = std::move(fold);
    }
}

}  // namespace tovlin::shell
