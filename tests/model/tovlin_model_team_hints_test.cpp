// The player's side's make-up hints from the champions' class data and the built-in table.
#include "draft_stand_ins.h"
#include "model_rig.h"

#include "model/team_comparison.h"
#include "settings/app_settings.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

using L10n::Key;

QString en(Key key) { return L10n::text(key, Lang::en); }

// Compares both lists of teamHints, gaps and strengths, in order as well as content. Sides of
// three already get damage and frontline hints; {8, 10, 11} has no engage role either, yet the
// engage and crowd control hints are expected only in cases with four champions.
TEST(TeamHints, ByTheSidesChampions) {
    test::ModelRig rig;
    TovlinModel& m = rig.model();
    const QStringList none;
    const QStringList mage{QStringLiteral("Mage")};
    const QStringList tank{QStringLiteral("Tank")};
    // In the built-in table: 8, 10, 11 and 21 rate crowd control 1, 4 and 6 rate it 2; 2 and 5
    // are VANGUARD, the others hold no engage role.
    test::useChampions(m, {{8, "Vladimir", 8, 2, 3, none},
                           {10, "Kayle", 8, 2, 3, none},
                           {11, "MasterYi", 8, 2, 3, none},
                           {21, "MissFortune", 8, 2, 3, none},
                           {4, "TwistedFate", 2, 2, 6, mage},
                           {6, "Urgot", 8, 7, 2, none},
                           {2, "Olaf", 8, 5, 1, tank},
                           {5, "XinZhao", 8, 5, 1, tank}});
    struct Case {
        const char* name;
        std::vector<std::int64_t> ids;
        std::vector<QString> hints;
        std::vector<QString> ok;
    };
    // Olaf (2) and Xin Zhao (5) are both tanks in the third case; 2 stands before 5 in the ids, so
    // the text names Olaf.
    const QString olaf = L10n::text(Key::teamOkTank, Lang::en, {QStringLiteral("Olaf")});
    // The crowd control cases sit on either side of the limit: {4, 8, 10, 6} rates 2, 1, 1, 2,
    // together 6, and gets no hint, while {8, 10, 11, 4} rates 1, 1, 1, 2, together 5, and gets
    // one. Ids without champion data still count towards the side's size, but add no damage type
    // and no frontline.
    const Case cases[] = {
        {"two champions", {2, 4}, {}, {}},
        {"three physical, no frontline, three rated never little", {8, 10, 11}, {en(Key::hintNoMagic), en(Key::hintNoTank)}, {}},
        {"the fourth is the tank, the first tank is named", {4, 8, 10, 2, 5}, {}, {en(Key::teamOkDamage), olaf}},
        {"defense above 6 is a frontline; no engage; crowd control 1, 1, 2, 2 is not little", {4, 8, 10, 6},
         {en(Key::hintNoEngage)},
         {en(Key::teamOkDamage), L10n::text(Key::teamOkTank, Lang::en, {QStringLiteral("Urgot")})}},
        {"crowd control 1, 1, 1, 2 is little", {8, 10, 11, 4},
         {en(Key::hintNoTank), en(Key::hintNoEngage), en(Key::hintLowCC)}, {en(Key::teamOkDamage)}},
        {"champions the data lacks", {9001, 9002, 9003}, {en(Key::hintNoMagic), en(Key::hintNoPhysical), en(Key::hintNoTank)}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [hints, ok] = m.teamComparison().teamHints(c.ids);
        EXPECT_EQ(hints, c.hints);
        EXPECT_EQ(ok, c.ok);
    }
}

TEST(TeamHints, MagicAndRatingsOfSixDoNotCount) {
    test::ModelRig rig;
    TovlinModel& m = rig.model();
    // Ratings of exactly 6 are not enough; "Marksman" gives physical damage.
    test::useChampions(m, {{13, "Ryze", 6, 6, 6, {}}, {15, "Sivir", 1, 1, 1, {QStringLiteral("Marksman")}}, {30, "Karthus", 6, 6, 6, {}}});
    const auto [hints, ok] = m.teamComparison().teamHints({13, 15, 30});
    // Sivir's tag is enough to keep the missing-physical hint away although her ratings are 1.
    // Nobody supplies magic or a frontline, so those two hints remain, magic first.
    EXPECT_EQ(hints, (std::vector<QString>{en(Key::hintNoMagic), en(Key::hintNoTank)}));
    EXPECT_TRUE(ok.empty());

    // The same model and ids give Hungarian text on the next call, so the hints follow the
    // language set at the time of the call.
    rig.settings->setLang(Lang::hu);
    EXPECT_EQ(m.teamComparison().teamHints({13, 15, 30}).first.front(), L10n::text(Key::hintNoMagic, Lang::hu));
}

}  // namespace
}  // namespace tovlin::model
