/*
 * Covers values that notify on change, the stable sort orders and the stored form of a date. An
 * Observed value calls its own listeners at once, inside set() or mutate(), and marks its hub,
 * which emits one changed signal when the event loop next turns. Checks on the hub therefore come
 * after drainEvents(), while checks on listeners can follow the change directly. A listener stays
 * registered for as long as its Connection is held.
 */
#include "foundation/date.h"
#include "foundation/observed.h"
#include "foundation/orderings.h"

#include "support/coro_test.h"


#include <gtest/gtest.h>

namespace tovlin {
namespace {

TEST(Observed, NotifiesOnlyOnARealChangeAndAlwaysOnMutate) {
    ChangeHub hub;
    int changes = 0;
    QObject::connect(&hub, &ChangeHub::changed, [&] { ++changes; });
    Observed<QString> name(&hub, QStringLiteral("Ahri"));
    int own = 0;
    // The returned connection has to be kept in a variable; dropping it would remove the listener
    // at once.
    const auto listening = name.onChange([&] { ++own; });

    EXPECT_FALSE(name.set(QStringLiteral("Ahri")));
    // Canonically equivalent texts are the same value: é precomposed vs e + combining acute.
    Observed<QString> accent(&hub, QString::fromUtf8("Caf\xC3\xA9"));
    EXPECT_FALSE(accent.set(QString::fromUtf8("Cafe\xCC\x81")));
    EXPECT_TRUE(name.set(QStringLiteral("Annie")));
    Observed<std::vector<int>> list(&hub, {1, 2});
    EXPECT_FALSE(list.set({1, 2}));
    list.mutate([](auto& v) { v[0] = 1; });  // in place: notifies even without a difference
    // Only the change to "Annie" reached this listener: the equal text was refused, and `accent`
    // and `list` are separate values.
    EXPECT_EQ(own, 1);
    EXPECT_EQ(changes, 0);  // coalesced to the next event-loop turn
    test::drainEvents();
    // The new name and the mutated list were two changes within one turn, so they give one signal.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(name.set(QStringLiteral("Lux")));
    test::drainEvents();
    EXPECT_EQ(changes, 2);
}

TEST(Observed, ADroppedConnectionIsNotCalled) {
    // A value works without a hub; its own listeners are still called.
    Observed<int> value(nullptr);
    int first = 0;
    int second = 0;
    auto a = value.onChange([&] { ++first; });
    {
        const auto b = value.onChange([&] { ++second; });
        EXPECT_TRUE(value.set(1));
    }  // a listener whose owner went away
    EXPECT_TRUE(value.set(2));
    EXPECT_EQ(first, 2);
    // It saw the 1 but not the 2, which was set after the inner block had destroyed `b`.
    EXPECT_EQ(second, 1);

    a.disconnect();
    EXPECT_FALSE(a.connected());
    EXPECT_TRUE(value.set(3));
    EXPECT_EQ(first, 2);

    // A moved connection keeps the listener; the moved-from one removes nothing.
    auto c = value.onChange([&] { ++second; });
    Connection moved = std::move(c);
    c.disconnect();
    EXPECT_TRUE(value.set(4));
    // It stood at 1 and the set to 4 adds one call through `moved`; disconnecting the emptied `c`
    // changed nothing.
    EXPECT_EQ(second, 2);
    EXPECT_TRUE(moved.connected());
}

TEST(Observed, DisconnectingInsideANotification) {
    Observed<int> value(nullptr);
    std::vector<std::string> calls;
    // Declared ahead of the first listener, which captures it by reference, and filled in further
    // down.
    Connection second;
    Connection first = value.onChange([&] {
        calls.push_back("first");
        // The next statement still reads a captured reference, so the listener's closure has to
        // survive its own removal until the call returns.
        first.disconnect();   // itself
        second.disconnect();  // one not yet called in this round
    });
    second = value.onChange([&] { calls.push_back("second"); });
    Connection added;
    const auto third = value.onChange([&] {
        calls.push_back("third");
        // The check keeps the second round from registering another listener in place of the
        // first.
        if (!added.connected()) added = value.onChange([&] { calls.push_back("added"); });
    });
    EXPECT_TRUE(value.set(1));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));  // one added now waits for the next
    EXPECT_TRUE(value.set(2));
    // In the second round the first two are gone, "third" runs again and "added" gets its first
    // call, after it in order of registration.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "third", "added"}));
}

TEST(Observed, AConnectionOutlivingItsValue) {
    Connection kept;
    int calls = 0;
    {
        Observed<int> value(nullptr);
        kept = value.onChange([&] { ++calls; });
        EXPECT_TRUE(value.set(1));
    }
    // The connection has to notice that its value is gone, otherwise the disconnect below would
    // reach into a destroyed object.
    EXPECT_FALSE(kept.connected());
    kept.disconnect();  // nothing left to remove
    EXPECT_EQ(calls, 1);
}

TEST(Observed, TheHubCoalescesAcrossValues) {
    ChangeHub hub;
    int changes = 0;
    QObject::connect(&hub, &ChangeHub::changed, [&] { ++changes; });
    Observed<int> a(&hub);
    Observed<QString> b(&hub);
    a.set(1);
    b.set(QStringLiteral("x"));
    a.mutate([](int& v) { ++v; });
    // Three changes on two values are waiting here as a single pending signal.
    EXPECT_TRUE(hub.isPending());
    EXPECT_EQ(changes, 0);
    test::drainEvents();
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(hub.isPending());
    test::drainEvents();
    EXPECT_EQ(changes, 1);  // nothing new, no signal
    b.set(QStringLiteral("y"));
    test::drainEvents();
    EXPECT_EQ(changes, 2);
}

TEST(Observed, OptionalsCompareMemberWise) {
    Observed<std::optional<int>> v(nullptr);
    EXPECT_FALSE(v.set(std::nullopt));
    // A held 0 differs from no value, so this counts as a change although the number is the
    // default one.
    EXPECT_TRUE(v.set(0));
    EXPECT_FALSE(v.set(0));
    EXPECT_TRUE(v.set(std::nullopt));
}

// The sort functions accept these local types, so they work by member name. `tag` is not a key; it
// only makes the resulting order readable.
struct Meta {
    int tier;
    int rank;
    double pickRate = 0;
    char tag;
};
struct Kept {
    std::optional<Date> played;
    char tag;
};
struct Member {
    int cellId;
    char tag;
};

template <class T>
std::string tags(const std::vector<T>& list) {
    std::string s;
    for (const auto& e : list) s += e.tag;
    return s;
}

TEST(Orderings, StableByTheirKeys) {
    std::vector<Meta> lane = {{2, 3, 0, 'a'}, {1, 5, 0, 'b'}, {2, 1, 0, 'c'}, {1, 5, 0, 'd'}};
    auto byRank = lane;
    order::byRank(byRank);
    // The ranks are 3, 5, 1, 5, so c (1) comes first, then a (3), then b and d, which tie at 5.
    EXPECT_EQ(tags(byRank), "cabd");  // equal ranks keep their order
    auto bans = lane;
    order::byTierThenRank(bans);
    // In tier 1, b and d tie on rank 5 and keep their order; in tier 2, c with rank 1 goes before
    // a with rank 3.
    EXPECT_EQ(tags(bans), "bdca");  // tier 1 first whatever the ranks

    std::vector<std::pair<std::string, Meta>> lanes = {
        {"top", {1, 1, 0.05, 't'}}, {"mid", {1, 1, 0.20, 'm'}}, {"adc", {1, 1, 0.05, 'a'}}};
    order::byPickRateDescending(lanes);
    EXPECT_EQ(lanes[0].first, "mid");
    // "top" and "adc" share the rate 0.05 and stay in input order behind "mid" with 0.20.
    EXPECT_EQ(lanes[1].first, "top");
    EXPECT_EQ(lanes[2].first, "adc");

    std::vector<std::pair<int, std::string>> styles = {{8200, "Sorcery"}, {8000, "Precision"}, {8100, "Domination"}};
    order::byStyleId(styles);
    EXPECT_EQ(styles[0].first, 8000);
    EXPECT_EQ(styles[2].first, 8200);

    const Date today = Date::now();
    const Date yesterday{today.sinceReference - 86400};
    std::vector<Kept> kept = {{yesterday, 'y'}, {std::nullopt, 'u'}, {today, 't'}, {std::nullopt, 'v'}};
    order::byPlayedNewestFirst(kept);
    // Entries without a date go last, and u and v keep their order there.
    EXPECT_EQ(tags(kept), "tyuv");

    std::vector<Member> side = {{7, 'c'}, {5, 'a'}, {6, 'b'}};
    order::byCellId(side);
    EXPECT_EQ(tags(side), "abc");
}

TEST(Date, StoredFormIsSecondsSince2001) {
    // 978307200 is the Unix time of 2001-01-01 00:00 UTC, so this date lies one day and half a
    // second after the reference point.
    const Date d = Date::fromUnix(978307200.0 + 86400.5);
    EXPECT_DOUBLE_EQ(d.sinceReference, 86400.5);
    EXPECT_EQ(d.toDateTime().toString(Qt::ISODateWithMs), QStringLiteral("2001-01-02T00:00:00.500Z"));
    // The JSON form is the bare number, with the half second kept.
    EXPECT_EQ(json::encodeText(d), "86400.5");
    EXPECT_EQ(json::decodeText<Date>("12").sinceReference, 12.0);
}

}  // namespace
}  // namespace tovlin
