/*
 * Pins how the small shared records, the enum words and the text escaping look on the wire. Most
 * checks go one way, from a value to its JSON text through wire() or to its word through
 * wireWord(). Some also go back, through fromWireWord() and json::decodeText(), to show that words
 * and flags can be read again.
 */
#include "view/view_state_common.h"

#include "golden.h"

#include <gtest/gtest.h>


namespace tovlin::view {
namespace {

using test::wire;

// A record of nothing but two OnlyTrue flags. With no other member to write, its JSON shows just
// what the flags do, down to an empty object.
struct Flags {
    OnlyTrue a;
    OnlyTrue b;
    TOVLIN_RECORD(a, b)
};

TEST(ViewStateLeaves, MinimalAndFull) {
    EXPECT_EQ(wire(Labeled{"live", "Live"}), R"j({"key":"live","title":"Live"})j");

    EXPECT_EQ(wire(Line{"Loading from OP.GG…", Tint::haze, {}, {}}),
              R"j({"text":"Loading from OP.GG…","tint":"haze"})j");
    // The same record as above with its two optional members set. The tint is written as its word,
    // not as a number.
    EXPECT_EQ(wire(Line{"No build.", Tint::alert, true, "Loading from OP.GG…"}),
              R"j({"busy":"Loading from OP.GG…","mark":true,"text":"No build.","tint":"alert"})j");

    EXPECT_EQ(wire(Champ{103, "Ahri", {}}), R"j({"id":103,"name":"Ahri"})j");
    EXPECT_EQ(wire(Champ{103, "Ahri", "https://ddragon.leagueoflegends.com/cdn/15.12.1/img/champion/Ahri.png"}),
              R"j({"icon":"https://ddragon.leagueoflegends.com/cdn/15.12.1/img/champion/Ahri.png",)j"
              R"j("id":103,"name":"Ahri"})j");

    EXPECT_EQ(wire(Item{"#9999", "", {}, {}, {}}), R"j({"name":"#9999","text":""})j");
    Item shoes{"Sorcerer's Shoes", "Magic penetration", "https://x.test/item/3020.png", "1,100 gold",
               Source{"core item: 52.1% · 1,234 games (OP.GG)", "52.1%", "positive"}};
    EXPECT_EQ(wire(shoes),
              R"j({"detail":"1,100 gold","icon":"https://x.test/item/3020.png","name":"Sorcerer's Shoes",)j"
              R"j("source":{"rate":"52.1%","text":"core item: 52.1% · 1,234 games (OP.GG)","tone":"positive"},)j"
              R"j("text":"Magic penetration"})j");
}

TEST(ViewStateLeaves, WireWordsAreExact) {
    const std::pair<Tint, const char*> tints[] = {{Tint::mist, "mist"},   {Tint::haze, "haze"},
                                                  {Tint::quiet, "quiet"}, {Tint::lumen, "lumen"},
                                                  {Tint::signal, "signal"}, {Tint::alert, "alert"}};
    // Checks each pair in both directions, so a word that is written can also be read back to the
    // same tint.
    for (const auto& [tint, word] : tints) {
        EXPECT_EQ(wireWord(tint), word);
        EXPECT_EQ(fromWireWord<Tint>(word), tint);
    }
    // Reading is case-sensitive, and an unknown word gives an empty result instead of falling back
    // to some tint.
    EXPECT_FALSE(fromWireWord<Tint>("Signal"));
    EXPECT_FALSE(fromWireWord<Tint>("ember"));

    EXPECT_EQ(wireWord(GridCell::plan), "plan");
    EXPECT_EQ(wireWord(GridCell::done), "done");
    EXPECT_EQ(wireWord(GridCell::now), "now");
    EXPECT_EQ(wireWord(GridCell::later), "later");
    EXPECT_EQ(fromWireWord<GridCell>("now"), GridCell::now);
    EXPECT_FALSE(fromWireWord<GridCell>("NOW"));

    EXPECT_EQ(wireWord(BuildRow::Kind::pick), "pick");
    EXPECT_EQ(wireWord(BuildRow::Kind::own), "own");
    EXPECT_EQ(wireWord(BuildRow::Kind::foes), "foes");
    // The word has to match in full: "foe" is not accepted for foes.
    EXPECT_FALSE(fromWireWord<BuildRow::Kind>("foe"));

    EXPECT_EQ(wireWord(MenuEntry::open), "open");
    EXPECT_EQ(wireWord(MenuEntry::champions), "champions");
    EXPECT_EQ(wireWord(MenuEntry::cardLayout), "cardLayout");
    EXPECT_EQ(wireWord(MenuEntry::settings), "settings");
}

TEST(ViewStateLeaves, TextsStayOnOneLine) {
    // A line break and a quote are escaped, "/" is not, and bad UTF-8 becomes U+FFFD.
    EXPECT_EQ(wire(Labeled{"a/b", "one\ntwo \"x\"\t\\"}), R"j({"key":"a/b","title":"one\ntwo \"x\"\t\\"})j");
    // Each bad byte is replaced on its own: two bytes, \xff and \xfe, give two U+FFFD, each
    // written as EF BF BD. The expected text is not a raw literal, because the \x escapes have to
    // be processed.
    EXPECT_EQ(wire(Labeled{"k", std::string("Zed\xff\xfe")}), "{\"key\":\"k\",\"title\":\"Zed\xEF\xBF\xBD\xEF\xBF\xBD\"}");
}

TEST(ViewStateLeaves, OnlyTrueIsNeverWrittenAsFalse) {
    EXPECT_EQ(wire(Flags{}), "{}");
    EXPECT_EQ(wire(Flags{true, false}), R"j({"a":true})j");
    // A missing key reads back as false. This is what allows the writer to drop false flags
    // without losing information.
    const auto back = json::decodeText<Flags>(R"j({"b":true})j");
    EXPECT_FALSE(back.a);
    EXPECT_TRUE(back.b);
}

}  // namespace
}  // namespace tovlin::view
