#include "model/lookup.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tovlin::model {

void PrintTo(const Lookup::Suggestion& s, std::ostream* out) { *out << s.id().toStdString(); }

namespace {

using Suggestion = Lookup::Suggestion;

Suggestion s(const char* riotId, const char* region) { return {QString::fromUtf8(riotId), QString::fromLatin1(region)}; }

TEST(LookupSuggestions, WhatFitsTheTypedText) {
    const std::vector<Suggestion> recent = {s("Álmos#EUW", "eune"), s("Bence#HU1", "euw"), s("Zed#altag", "euw"),
                                            s("Kata#EUW", "eune")};
    const std::vector<Suggestion> kept = {s("kata#euw", "euw"), s("Almafa#x", "na"), s("#alone", "kr"),
                                          s("Salmon#1", "euw")};
    struct Case {
        const char* typed;
        std::vector<Suggestion> expected;
    };
    const Case cases[] = {
        // trimmed, case and accents folded, only the start of the name part
        {"  AL\t", {s("Álmos#EUW", "eune"), s("Almafa#x", "na"), s("#alone", "kr")}},
        {"álm", {s("Álmos#EUW", "eune"), s("Almafa#x", "na")}},
        {"mos", {}},    // inside the name only
        {"altag", {}},  // the tag part only
        // the same riot id in both lists, in another letter case: the recent one with its region
        {"kat", {s("Kata#EUW", "eune")}},
        {"al\n", {}},  // line breaks are not trimmed
        {"", {}},
        {" \t ", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lookupSuggestions(QString::fromUtf8(c.typed), recent, kept, 6), c.expected) << c.typed;
    }
}

TEST(LookupSuggestions, TheLimitTakesTheFirstInListOrder) {
    std::vector<Suggestion> first, second;
    for (int i = 0; i < 4; ++i) first.push_back({QStringLiteral("Ann%1#t").arg(i), QStringLiteral("euw")});
    for (int i = 4; i < 10; ++i) second.push_back({QStringLiteral("Ann%1#t").arg(i), QStringLiteral("euw")});
    const auto six = lookupSuggestions(QStringLiteral("ann"), first, second, 6);
    ASSERT_EQ(six.size(), 6u);
    EXPECT_EQ(six.front().riotId, QStringLiteral("Ann0#t"));
    EXPECT_EQ(six.back().riotId, QStringLiteral("Ann5#t"));
    EXPECT_TRUE(lookupSuggestions(QStringLiteral("ann"), first, second, 0).empty());
}

TEST(LookupSuggestion, IdJoinsRiotIdAndRegion) {
    EXPECT_EQ(s("Name#Tag", "euw").id(), QStringLiteral("Name#Tag|euw"));
    EXPECT_NE(s("Name#Tag", "euw"), s("Name#Tag", "eune"));
}

records::Players::KeptGame::Person person(const char* puuid, const char* name, const char* tag) {
    return {QString::fromLatin1(puuid), QString::fromUtf8(name), QString::fromUtf8(tag), std::nullopt, std::nullopt};
}

records::Players::KeptGame game(std::optional<double> played, std::vector<records::Players::KeptGame::Person> people) {
    records::Players::KeptGame g;
    if (played) g.played = Date{*played};
    g.people = std::move(people);
    return g;
}

TEST(MetRiotIds, NewestGameFirstEachPlayerOnce) {
    const std::vector<records::Players::KeptGame> games = {
        game(100, {person("me", "Me", "EUW"), person("a", "Old", "EUW"), person("b", "Twice", "EUW")}),
        game(std::nullopt, {person("me", "Me", "EUW"), person("c", "Undated", "EUW")}),
        game(300, {person("x", "NotWithMe", "EUW"), person("y", "Other", "EUW")}),
        game(200, {person("b", "twice", "euw"), person("me", "Me", "EUW"), person("d", "NoTag", ""),
                   person("e", "", "EUW"), person("f", "Newest", "EUW")}),
        game(100, {person("me", "Me", "EUW"), person("g", "SameDateLater", "EUW")}),
    };
    // The game of 200 first with its own spelling of the twice-met player; equal dates keep
    // their stored order; the undated game last; the player and the game without him never.
    EXPECT_EQ(metRiotIds(games, QStringLiteral("me")),
              (QStringList{QStringLiteral("twice#euw"), QStringLiteral("Newest#EUW"), QStringLiteral("Old#EUW"),
                           QStringLiteral("SameDateLater#EUW"), QStringLiteral("Undated#EUW")}));
    EXPECT_TRUE(metRiotIds(games, QStringLiteral("nobody")).isEmpty());
}

}  // namespace
}  // namespace tovlin::model
