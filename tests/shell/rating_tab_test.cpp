// The rating tab of an opened game: a hand-written tree, the median's threshold, the place in
// both languages, and the worded facts and measures whose rules are easy to get wrong.
#include "shell/builders/rating_tab.h"

#include "open_game_fixture.h"
#include "settings/app_settings.h"
#include "shell/builders/rating_measure.h"
#include "shell/builders/rating_texts.h"
#include "shell_test_model.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::shell {
namespace {

using L10n::Key;
using RatingArea = records::Rating::Area;
using FactKind = records::Review::Fact::Kind;

// Every field but the number of median games is fixed, so a test moves the median's threshold
// through `games` alone. Damage and survival get no row although both are in the focus list, so a
// focus area need not have one.
records::Rating::Card ratingCard(std::int64_t games) {
    records::Rating::Card card;
    // Fighting and objectives have no third value, which covers rows with nothing to compare
    // against.
    card.rows = {{RatingArea::laning, 62, 55}, {RatingArea::farming, 40, 43}, {RatingArea::fighting, 70, std::nullopt},
                 {RatingArea::vision, 50, 50}, {RatingArea::objectives, 30, std::nullopt}};
    card.games = games;
    card.place = 3;
    card.bestOurs = 1;
    card.bestTheirs = 99;  // no line has it
    card.focus = {RatingArea::survival, RatingArea::farming, RatingArea::damage};
    records::Review::Fact deaths;
    deaths.kind = FactKind::deaths;
    deaths.mine = 4;
    deaths.median = 2;
    records::Review::Fact early;
    early.kind = FactKind::earlyDeaths;
    early.times = {95.7};
    records::Review::Fact cs;
    cs.kind = FactKind::cs;
    cs.minute = 10;
    cs.mine = 62;
    cs.median = 70;
    cs.opponentCs = 75;
    card.facts = {deaths, early, cs};
    return card;
}

class RatingTab : public ::testing::Test {
protected:
    // The detail lives only for this call, so the tab must hold its own copies of what it shows.
    // The player is the first line of the detail. Language and notes come from the model, so a
    // test has to set them before calling this.
    std::optional<view::RatingTab> tab(std::optional<records::Rating::Card> card) {
        const records::MatchDetail detail = test::riftDetail();
        return ratingTab(m.model(), card, detail, detail.lines.front());
    }
    test::ShellModel m;
};

TEST_F(RatingTab, AGameWithFiveMedianGamesGolden) {
    // Set before the tab is built, because the builder gets its settings through the model.
    m.settings().setNotes({{QStringLiteral("103"), QStringLiteral("Play safe before six.")}});
    // The how-to texts are put into the golden file from the text table, so new wording there
    // leaves the golden file alone.
    std::string rows = "[";
    for (const auto& [area, key] : std::vector<std::pair<std::string, Key>>{
             {"Laning", Key::howLaning}, {"Farming", Key::howFarming}, {"Fighting", Key::howFighting},
             {"Damage", Key::howDamage}, {"Survival", Key::howSurvival}, {"Vision", Key::howVision},
             {"Objectives", Key::howObjectives}}) {
        // The string starts as "[", so a size above 1 means that an element has been written and a
        // comma is due.
        if (rows.size() > 1) rows += ",";
        rows += R"({"key":")" + area + R"(","title":)" + test::jsonText(L10n::text(key, Lang::en)) + "}";
    }
    rows += "]";
    const std::string general = test::jsonText(L10n::text(Key::howGeneral, Lang::en, {3, 5}));
    EXPECT_EQ(json::encodeText(*tab(ratingCard(5))),
              test::golden(QStringLiteral("rating_tab.json"), {{"howRows", rows}, {"howGeneral", general}}));
}

TEST_F(RatingTab, FourMedianGamesAskForOneMore) {
    // One game below the threshold: 5 - 4 = 1, hence the singular "1 more game".
    const std::optional<view::RatingTab> t = tab(ratingCard(4));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->sub, "1 more game for your median");
    // Without a card there is no tab at all, not an empty one.
    EXPECT_FALSE(tab(std::nullopt));
}

TEST_F(RatingTab, AnEmptyFocusListSaysSo) {
    records::Rating::Card card = ratingCard(5);
    // With nothing to focus on, the list stays empty and a sentence takes its place.
    card.focus.clear();
    const std::optional<view::RatingTab> t = tab(card);
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->focus.empty());
    EXPECT_EQ(t->focusNone, L10n::text(Key::focusNone, Lang::en).toStdString());
}

TEST_F(RatingTab, HungarianPlaceAndOtherOrdinals) {
    m.settings().setLang(Lang::hu);
    const std::optional<view::RatingTab> t = tab(ratingCard(5));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->place, "3.");
    // Both numbers go into the sentence as finished strings: the loss carries the minus sign
    // U+2212, not a hyphen, and the gain an explicit plus.
    EXPECT_EQ(t->rows[0].measure, L10n::text(Key::laneAtMinute, Lang::hu, {15, QStringLiteral("\u2212500"),
                                                                            QStringLiteral("+10")}).toStdString());
    // 11 to 13 take "th" in spite of their last digit, and 21 goes back to "st". 112 shows that
    // the last two digits decide: 112 % 100 = 12, so "112th" and not "112nd".
    const std::vector<std::pair<std::int64_t, std::string>> english{
        {1, "1st"}, {2, "2nd"}, {3, "3rd"}, {4, "4th"}, {11, "11th"}, {12, "12th"}, {13, "13th"}, {21, "21st"}, {112, "112th"}};
    for (const auto& [n, text] : english) EXPECT_EQ(ordinalText(n, Lang::en).toStdString(), text) << n;
}

TEST_F(RatingTab, TheSentencesOfTheFacts) {
    const records::MatchDetail detail = test::riftDetail();
    const auto sentence = [&](const records::Review::Fact& f) { return ratingSentences(m.model(), f, detail).toStdString(); };
    records::Review::Fact lane;
    lane.kind = FactKind::lane;
    lane.gold = -620;
    // A zero has no sign and does not count as the opposite of the lost gold, so the two are
    // joined by a comma. With +1 the signs differ and "but" joins them.
    lane.cs = 0;
    EXPECT_EQ(sentence(lane), "Min 15: \u2212620 gold, 0 CS.");
    lane.cs = 1;
    lane.kills = {1, 1, 7};  // the player twice, then line 7
    EXPECT_EQ(sentence(lane), "Min 15: \u2212620 gold, but +1 CS. By then Zed had killed 3: you \u00D72, Ahri.");
    records::Review::Fact early;
    early.kind = FactKind::earlyDeaths;
    // Seconds are cut, not rounded: 59.9 gives 0:59. A death at exactly 600 is still listed, so
    // the sentence takes the times as given and counts them.
    early.times = {59.9, 600};
    EXPECT_EQ(sentence(early), "2 deaths before 10:00: 0:59, 10:00.");
    records::Review::Fact cs;
    cs.kind = FactKind::cs;
    cs.minute = 10;
    // No median and no opponent value are set, so both parts drop out and the bare count remains.
    cs.mine = 62;
    EXPECT_EQ(sentence(cs), "Min 10: 62 CS");
    records::Review::Fact vision;
    vision.kind = FactKind::vision;
    vision.vision = {1, 0.62};
    vision.opponentVision = records::Review::Vision{4, 0.95};
    vision.median = 0.8;
    EXPECT_EQ(sentence(vision), "1 Control Ward (Zed: 4) · vision score per minute 0.62 (Zed: 0.95) · your median: 0.80");
}

TEST(RatingTexts, PointsDeltaAndMeasureDigits) {
    // The arrow replaces the sign, so -3 is shown as 3. The flag is true for a rise, false for a
    // fall and empty for no change, which is neither.
    EXPECT_EQ(pointsDelta(7), std::make_pair(QStringLiteral("▲ 7"), std::optional<bool>(true)));
    EXPECT_EQ(pointsDelta(-3), std::make_pair(QStringLiteral("▼ 3"), std::optional<bool>(false)));
    EXPECT_EQ(pointsDelta(0), std::make_pair(QStringLiteral("= 0"), std::optional<bool>()));
    EXPECT_EQ(pointsDelta(1234).first, QStringLiteral("▲ 1234"));  // plain digits
    EXPECT_EQ(measureDecimalText(RatingArea::vision, Lang::en, 0.8), QStringLiteral("0.80"));
    EXPECT_EQ(measureDecimalText(RatingArea::vision, Lang::hu, 0.8), QStringLiteral("0,80"));
    // Vision has two decimals, farming one. 7.25 is an exact tie in binary, so 7.3 shows that ties
    // round away from zero; rounding to even would give 7.2.
    EXPECT_EQ(measureDecimalText(RatingArea::farming, Lang::en, 7.25), QStringLiteral("7.3"));
}

TEST(RatingMeasure, ShortGamesNoOpponentAndMissingStats) {
    records::MatchDetail detail = test::riftDetail();
    detail.duration = 30;  // counts as a minute
    // A copy: the changes to `me` below do not reach the lines of `detail`, nor the other way
    // round.
    records::MatchDetail::Line me = detail.lines.front();
    // A missing count at 10 minutes is shown as a dash, while missing stats count as 0 wards. The
    // rate divides by one whole minute; with the real half minute 180.0 would be 360.0.
    me.cs10.reset();
    me.stats.clear();
    EXPECT_EQ(ratingMeasure(RatingArea::farming, me, detail, Lang::en), QStringLiteral("180.0 CS/min · – CS at 10"));
    EXPECT_EQ(ratingMeasure(RatingArea::vision, me, detail, Lang::en), QStringLiteral("25.00 per min · 0 Control Wards"));
    me.position = QStringLiteral("top");  // no enemy in that lane: the own values alone
    EXPECT_EQ(ratingMeasure(RatingArea::laning, me, detail, Lang::en), QStringLiteral("Min 15: +6,100 gold · +120 CS"));
    // `me` keeps its own kills, as it is a copy. With the team's sum taken as 1, its 12 kills and
    // assists make 12 / 1 = 1,200%.
    for (records::MatchDetail::Line& line : detail.lines) line.kills = 0;  // the team's sum counts as 1
    EXPECT_EQ(ratingMeasure(RatingArea::fighting, me, detail, Lang::en), QStringLiteral("1,200% kill participation"));
}

}  // namespace
}  // namespace tovlin::shell
