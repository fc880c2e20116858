/*
 * Checks the validation of a written review against the facts of its game. findIssues lists what
 * does not agree, each issue with the index of its moment or with none when it concerns the review
 * as a whole, and check also returns a corrected copy. Most tests start from a review that passes
 * and change one thing. The last one covers the two text helpers for champion names and clock
 * times.
 */
#include "coach/review_check.h"
#include "fixture_game.h"

#include <gtest/gtest.h>

namespace tovlin::coach::check {
namespace {

using ReviewCheckKind = Issue::Kind;

Review::Moment moment(const char* time, const char* what, const char* better = "Play safer") {
    return {QString::fromUtf8(time), QString::fromUtf8(what), QString::fromUtf8(better)};
}

// The fixed texts hold no number and no champion name, so in most tests an issue can only come
// from the moments passed in.
Review reviewWith(std::vector<Review::Moment> moments) {
    return Review{QStringLiteral("The lane decided the game."), std::move(moments),
                  {QStringLiteral("Vision around the river")},
                  {QStringLiteral("Ward river"), QStringLiteral("Track the jungler"), QStringLiteral("Back earlier")}};
}

// Every claim has its source in the fixture: deaths at 599 s and 899 s, 14 CS and 900 gold behind
// at 15:00, a dragon at 1200 s and a vision score of 18.
Review correct() {
    Review r = reviewWith({moment("9:59", "Kha'Zix ganked you in mid lane", "Ward the river before pushing"),
                       moment("14:59", "Zed killed you solo while 14 CS behind"),
                       moment("20:00", "Your team took the dragon")});
    r.verdict = QStringLiteral("Zed's lead of 900 gold at 15:00 decided the lane.");
    r.missed = {QStringLiteral("Vision: 18 vision score in 30 minutes")};
    return r;
}

TEST(ReviewCheck, CorrectAnswerPasses) {
    const auto [checked, issues] = check(correct(), test::fixtureFacts(), test::championNames(), false);
    EXPECT_TRUE(issues.empty());
    EXPECT_EQ(checked, correct());
}

TEST(ReviewCheck, FlagsWrongNumberChampionTimeAndInventedMoment) {
    Review r = correct();
    // Five moments are one too many, which gives the count issue; four pass elsewhere in these
    // tests. The first four also have one fault each and are dropped, and the last one stays.
    r.moments = {moment("9:59", "You were 2400 gold behind"),          // no such number
                 moment("14:59", "Yasuo roamed and killed you"),        // did not play
                 moment("45:00", "Zed took the nexus"),                 // after the end
                 moment("4:40", "You lost a fight in the river"),       // nothing happened then
                 moment("20:00", "Your team took the dragon")};
    const auto [checked, issues] = check(r, test::fixtureFacts(), test::championNames(), false);
    EXPECT_EQ(issues, (std::vector<Issue>{{ReviewCheckKind::count, std::nullopt},
                                          {ReviewCheckKind::number, 0},
                                          {ReviewCheckKind::champion, 1},
                                          {ReviewCheckKind::clock, 2},
                                          {ReviewCheckKind::unanchored, 3}}));
    ASSERT_EQ(checked.moments.size(), 1u);
    EXPECT_EQ(checked.moments[0].time, QStringLiteral("20:00"));

    Review closing = correct();
    // Neither Lux nor 3100 gold belongs to this game. The verdict is not a moment, so both issues
    // have no index.
    closing.verdict = QStringLiteral("Lux outfarmed you by 3100 gold.");
    const auto found = findIssues(closing, test::fixtureFacts(), test::championNames(), false);
    EXPECT_EQ(found, (std::vector<Issue>{{ReviewCheckKind::number, std::nullopt}, {ReviewCheckKind::champion, std::nullopt}}));
}

Facts anchorFacts() {
    Facts f;
    f.duration = 1800;
    // Minute marks only, unsorted and without events. The moments below lie on or near these
    // marks, so they do not count as unanchored.
    f.minutes = {5, 3, 8, 6, 10};
    return f;
}

TEST(ReviewCheck, OrderDuplicateAndClock) {
    const Facts f = anchorFacts();
    const auto [ordered, orderIssues] =
        check(reviewWith({moment("5:00", "a"), moment("3:00", "b"), moment("8:00", "c")}), f, {}, false);
    // 3:00 comes after 5:00, so index 1 is out of order. The moment is kept and the result sorted
    // by time.
    EXPECT_EQ(orderIssues, (std::vector<Issue>{{ReviewCheckKind::order, 1}}));
    ASSERT_EQ(ordered.moments.size(), 3u);
    EXPECT_EQ(ordered.moments[0].time, QStringLiteral("3:00"));
    EXPECT_EQ(ordered.moments[2].time, QStringLiteral("8:00"));

    const auto [dup, dupIssues] = check(reviewWith({moment("6:10", "a"), moment("6:10", "b")}), f, {}, false);
    // The second of two equal times is flagged and dropped.
    EXPECT_EQ(dupIssues, (std::vector<Issue>{{ReviewCheckKind::duplicate, 1}}));
    EXPECT_EQ(dup.moments.size(), 1u);

    const auto late = findIssues(reviewWith({moment("45:00", "a"), moment("10:00", "b")}), f, {}, false);
    // The moment past the end does not count for the order; otherwise 10:00 after 45:00 would be
    // flagged too.
    EXPECT_EQ(late, (std::vector<Issue>{{ReviewCheckKind::clock, 0}}));

    // Another finding plus order removes; order alone keeps.
    const auto [mixed, mixedIssues] =
        check(reviewWith({moment("8:00", "a"), moment("5:00", "Lux b"), moment("3:00", "Lux c"), moment("6:00", "d")}),
              f, {{99, {QStringLiteral("Lux")}}}, false);
    // Each time is compared with the latest one so far, not with its neighbour: 6:00 follows 3:00
    // but is still flagged because of 8:00. Both Lux moments go, and the other two remain in
    // sorted order.
    EXPECT_EQ(mixedIssues, (std::vector<Issue>{{ReviewCheckKind::order, 1}, {ReviewCheckKind::champion, 1}, {ReviewCheckKind::order, 2},
                                              {ReviewCheckKind::champion, 2}, {ReviewCheckKind::order, 3}}));
    ASSERT_EQ(mixed.moments.size(), 2u);
    EXPECT_EQ(mixed.moments[0].time, QStringLiteral("6:00"));
}

TEST(ReviewCheck, AnchorDistances) {
    Facts f;
    f.duration = 1800;
    // Looks only at moment 0, at 14:25 or 865 s. The second moment at 20:00 always has an event or
    // a mark of its own.
    auto unanchored = [&](const Facts& facts) {
        const auto issues = findIssues(reviewWith({moment("14:25", "a"), moment("20:00", "b")}), facts, {}, false);
        return std::count(issues.begin(), issues.end(), Issue{ReviewCheckKind::unanchored, 0}) == 1;
    };
    f.events = {865, 1200};
    f.minutes = {20};
    EXPECT_FALSE(unanchored(f));  // 15 s to the event
    f.events = {1200};
    // Minute 14 is 840 s, 25 s away, which is close enough; minute 15 below is 900 s, 35 s away,
    // which is not.
    f.minutes = {14, 20};
    EXPECT_FALSE(unanchored(f));  // 25 s to the minute mark
    f.minutes = {15, 20};
    EXPECT_TRUE(unanchored(f));  // 35 s
}

TEST(ReviewCheck, NumbersSmallFramedAndUnchecked) {
    Facts f = anchorFacts();
    f.numbers = {1520};
    // Both times lie on marks of anchorFacts and `missed` is emptied, so only numbers in `what` or
    // in the verdict can raise an issue.
    auto numberIssue = [&](const char* what, bool framed, const char* verdict = "v") {
        Review r = reviewWith({moment("5:00", what), moment("8:00", "x")});
        r.verdict = QString::fromUtf8(verdict);
        r.missed.clear();
        return findIssues(r, f, {}, framed);
    };
    // A small number passes although the facts do not hold it.
    EXPECT_TRUE(numberIssue("3 kills", false).empty());
    EXPECT_TRUE(numberIssue("1500 gold", false).empty());
    EXPECT_EQ(numberIssue("1560 gold", false), (std::vector<Issue>{{ReviewCheckKind::number, 0}}));
    // With `framed` set, numbers in the moments are not checked, but those in the verdict still
    // are.
    EXPECT_TRUE(numberIssue("1560 gold", true).empty());
    EXPECT_EQ(numberIssue("x", true, "1560 gold"), (std::vector<Issue>{{ReviewCheckKind::number, std::nullopt}}));

    Review five = reviewWith({moment("1:00", "a"), moment("2:00", "b"), moment("3:00", "c"), moment("4:00", "d"),
                              moment("5:00", "e")});
    five.next.pop_back();
    Facts empty;
    // Facts without any content switch the checks off, so even five moments and only two next
    // steps pass. With facts present, the same review gets a count issue first.
    EXPECT_TRUE(check(five, empty, {}, false).second.empty());
    EXPECT_EQ(findIssues(five, f, {}, false).front(), (Issue{ReviewCheckKind::count, std::nullopt}));
}

TEST(ReviewCheck, ChampionMentions) {
    const std::vector<QString> others = {QStringLiteral("Lux"), QStringLiteral("Jinx")};
    struct Case {
        const char* text;
        bool named;
    };
    // The name must start a word, so "aLux" fails. It may be followed by an apostrophe, straight
    // or curly, by a hyphen or by some endings: "Jinxnek" counts, "Jinxes" does not.
    const std::vector<Case> cases = {
        {"Ahrival", false}, {"Luxot", false},  {"Lux", true},        {"Jinxnek", true},  {"Jinxes", false},
        {"Jinx's", true},   {"Jinx’s", true},  {"aLux", false},      {"Jinx-val", true}, {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(mentionsOtherChampion(QString::fromUtf8(c.text), others), c.named);
    }
    // The single-name check accepts "Ahrival" for Ahri. The same word gives false in the table
    // above because Ahri is not in `others`.
    EXPECT_TRUE(mentions(QStringLiteral("Ahri"), QStringLiteral("Ahrival")));
    EXPECT_FALSE(mentionsOtherChampion(QStringLiteral("Lux"), {}));

    // 7 * 60 + 5 = 425. White space around the time is ignored.
    EXPECT_EQ(clockSeconds(QStringLiteral("7:05")), 425);
    EXPECT_EQ(clockSeconds(QStringLiteral(" 12:30\t")), 750);
    // Rejected are one-digit seconds, three-digit minutes, 60 seconds, an hour part, letters and
    // an empty text.
    for (const char* bad : {"7:5", "123:00", "7:60", "07:05:00", "a:00", ""})
        EXPECT_EQ(clockSeconds(QString::fromUtf8(bad)), std::nullopt) << bad;
}

}  // namespace
}  // namespace tovlin::coach::check
