// The counting texts: a count of 1 takes the text's singular key, every other count the plural.
#include "foundation/l10n.h"

#include <gtest/gtest.h>

namespace tovlin {
namespace {

using L10n::Key;

// A counting text: its plural key, the count, the language and the text it makes.
struct Case {
    Key plural;
    std::int64_t count;
    Lang lang;
    const char* text;
};

TEST(L10nSingular, TheCountChoosesTheKey) {
    // Zero takes the plural, as in "0 games". The Hungarian rows expect the same noun for each
    // count, so they pass whichever key is chosen as long as the number is filled in.
    const Case cases[] = {
        {Key::champCount, 0, Lang::en, "0 champions"},
        {Key::champCount, 1, Lang::en, "1 champion"},
        {Key::champCount, 2, Lang::en, "2 champions"},
        {Key::champCount, 0, Lang::hu, "0 hős"},
        {Key::champCount, 1, Lang::hu, "1 hős"},
        {Key::champCount, 2, Lang::hu, "2 hős"},
        {Key::filterCount, 0, Lang::en, "0 games"},
        {Key::filterCount, 1, Lang::en, "1 game"},
        {Key::filterCount, 2, Lang::en, "2 games"},
        {Key::filterCount, 1, Lang::hu, "1 meccs"},
        {Key::streakWins, 1, Lang::en, "1 win in a row"},
        {Key::streakWins, 2, Lang::en, "2 wins in a row"},
        {Key::streakWins, 1, Lang::hu, "1 győzelem egymás után"},
        {Key::streakLosses, 1, Lang::en, "1 loss in a row"},
        {Key::streakLosses, 0, Lang::en, "0 losses in a row"},
        {Key::ratingDeaths, 1, Lang::en, "1 death"},
        {Key::ratingDeaths, 0, Lang::en, "0 deaths"},
        {Key::matchMoments, 1, Lang::en, "1 moment"},
        {Key::skinChromas, 1, Lang::en, "1 chroma"},
        {Key::skinChromas, 2, Lang::en, "2 chromas"},
        {Key::versusSubAny, 1, Lang::en, "your last 1 game"},
        {Key::coachFetchDone, 1, Lang::en, "Download done: 1 game."},
        {Key::coachFetchDone, 2, Lang::hu, "A letöltés kész: 2 meccs."},
        {Key::coachCounted, 1, Lang::en, "last 1 counting game"},
        {Key::medianNeedsMore, 1, Lang::en, "1 more game for your median"},
        {Key::factWards, 1, Lang::en, "1 Control Ward"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(L10n::keyName(c.plural).toStdString() + " " + std::to_string(c.count));
        // The count is used twice: byCount only picks the key, and the number still has to be
        // passed as an argument to appear in the text.
        EXPECT_EQ(L10n::text(L10n::byCount(c.plural, c.count), c.lang, {c.count}).toStdString(), c.text);
    }
}

TEST(L10nSingular, TextsWithMoreThanTheCount) {
    const Case cases[] = {
        {Key::champGroupHeader, 0, Lang::en, "Tier 1 · 0 champions"},
        {Key::champGroupHeader, 1, Lang::en, "Tier 1 · 1 champion"},
        {Key::champGroupHeader, 2, Lang::en, "Tier 1 · 2 champions"},
        {Key::champGroupHeader, 1, Lang::hu, "Tier 1 · 1 hős"},
        {Key::gamesCount, 0, Lang::en, "Tier 1 · 0 games"},
        {Key::gamesCount, 1, Lang::en, "Tier 1 · 1 game"},
        {Key::gamesCount, 2, Lang::hu, "Tier 1 · 2 meccs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(L10n::keyName(c.plural).toStdString() + " " + std::to_string(c.count));
        const Key key = L10n::byCount(c.plural, c.count);
        // champGroupHeader takes the group name and the count as its two arguments. gamesCount has
        // room for the count only, so the group name is put in front by hand, and the count goes
        // in as text instead of a number.
        const QString text = c.plural == Key::gamesCount
                                 ? QStringLiteral("Tier 1 · ") + L10n::text(key, c.lang, {QString::number(c.count)})
                                 : L10n::text(key, c.lang, {QStringLiteral("Tier 1"), c.count});
        EXPECT_EQ(text.toStdString(), c.text);
    }
}

// Each singular beside its plural: the same placeholders, and in Hungarian the same text (the
// noun after a number does not change there).
TEST(L10nSingular, EverySingularMatchesItsPlural) {
    // Counts the pairs found, because the loop skips keys without a singular. If byCount returned
    // its argument for each key, nothing would be compared and only the minimum at the end would
    // fail.
    int singulars = 0;
    for (const Key plural : L10n::allKeys()) {
        const Key one = L10n::byCount(plural, 1);
        // An unchanged key has no separate singular. The singular keys themselves must come back
        // unchanged as well, or the checks below would treat them as plurals.
        if (one == plural) continue;
        ++singulars;
        SCOPED_TRACE(L10n::keyName(plural).toStdString());
        // Zero and two stand for the counts other than 1; both must lead back to the plural key
        // itself.
        EXPECT_EQ(L10n::byCount(plural, 0), plural);
        EXPECT_EQ(L10n::byCount(plural, 2), plural);
        EXPECT_NE(L10n::text(one, Lang::en), L10n::text(plural, Lang::en));
        EXPECT_EQ(L10n::text(one, Lang::hu), L10n::text(plural, Lang::hu));
    }
    EXPECT_GE(singulars, 20);
}

}  // namespace
}  // namespace tovlin
