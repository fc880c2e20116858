/*
 * Sends command lines as JSON text through acceptLine and checks what comes out: a typed Command,
 * or the reason carried by a BadMessage. A small helper folds both outcomes into one variant,
 * which the tests then compare with tables. The first table holds accepted lines and also proves
 * that each alternative of Command can be reached; the second holds refused lines with their exact
 * reasons. The last test settles how text lengths are counted. A new command needs a row in the
 * first table, or the count at its end fails.
 */
#include "shell/commands/command_decoder.h"

#include "shell/commands/bad_message.h"
#include "shell/protocol/inbound_message.h"

#include "support/qt_print.h"
#include "support/text_literals.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tovlin::shell {
namespace {

using tovlin::test::q;

namespace c = commands;

// The command of `fields` sent as a command line, or the refusal's reason.
std::variant<Command, QString> sent(const std::string& fields) {
    // The fields are spliced in as they stand, without escaping, so a caller passes valid JSON
    // members and not an empty string. For example, "do":"retry" becomes
    // {"t":"command","do":"retry"}.
    const std::string line = R"({"t":"command",)" + fields + "}";
    try {
        const auto inbound = acceptLine(line);
        // A line that is passed over without an error gives this marker instead of a command. No
        // table expects it, so such a line fails in either of them.
        if (!inbound) return QStringLiteral("(ignored)");
        // If the line were accepted as another kind of message, std::get would throw. The handler
        // below takes only BadMessage, so that error reaches the test framework and fails the
        // test.
        return std::get<Command>(*inbound);
    } catch (const BadMessage& bad) {
        return bad.reason();
    }
}

// 32 lowercase hexadecimal digits, the form accepted for clips, recordings and files. The refusals
// vary it one way at a time: capital letters, 31 digits, 33 digits, and a full-width zero in place
// of the first digit.
const QString media = QStringLiteral("0123456789abcdef0123456789abcdef");

// Several lines may lead to one command. The flash key and the language can each be set through
// "setting" or through a word of their own, and both forms must give equal commands. The same text
// can also mean different things by field: "bot" as a browse position means no position, while the
// position filter of the matches uses "all" for that and "adc" for the lane.
TEST(CommandVocabulary, EveryCommandFromItsLine) {
    using Q = model::MatchesView::QueueFilter;
    using G = model::ChampionBrowse::Grouping;
    using S = model::ChampionBrowse::Sort;
    // The id already in its JSON quotes, ready to be joined to a row.
    const std::string m = "\"" + media.toStdString() + "\"";
    struct Case {
        std::string fields;
        // Compared as a whole, so a default counts as much as a value that was sent. A click
        // without "ban" must give false, a champion without "lane" no lane, and "homeMatch"
        // without "game" an empty game.
        Command command;
    };
    // Many rows sit on the edge of a range, and the next value is refused in the other table:
    // champion 99999, honor index 8, chip index 2, combo row 4, shard row 2, 86400 for "at".
    // Others show how a value is converted: the scale "2" becomes 0.5 and "3" becomes 1.0 / 3.0,
    // "+10" becomes 10, and " Foxy # EUW1 " is split at the # and trimmed on both sides. The row
    // with a clip and a recording shows that the clip decides and that the recording's text is not
    // even checked.
    const std::vector<Case> cases = {
        {R"("do":"navigate","page":"settings")", c::Navigate{view::Page::settings}},
        {R"("do":"step","step":"summary")", c::Step{view::Step::summary}},
        {R"("do":"metaLane","lane":"mid","second":true)", c::MetaLane{q("mid"), true}},
        {R"("do":"view","champion":103,"lane":"top")", c::View{103, q("top")}},
        {R"("do":"choose","choice":"Ahri Mid")", c::Choose{q("Ahri Mid")}},
        {R"("do":"click","champion":1)", c::Click{1, false}},
        {R"("do":"click","champion":99999,"ban":true)", c::Click{99999, true}},
        {R"("do":"draftSearch","value":"sh","ban":true)", c::DraftSearch{true, q("sh")}},
        {R"("do":"draftReturn")", c::DraftReturn{false}},
        {R"("do":"swap","key":"pick-order-swaps","swap":0,"value":"decline")",
         c::Swap{client::Swap::Kind::pickOrder, 0, client::Swap::Verb::decline}},
        {R"("do":"setting","key":"proBuild","on":true)", c::Setting{q("proBuild"), true}},
        {R"("do":"setting","key":"inGameMode","value":"hold")", c::InGameMode{settings::InGameMode::hold}},
        {R"("do":"setting","key":"coach","value":"claude")", c::CoachProvider{coach::Engine::claude}},
        {R"("do":"setting","key":"skin","value":"b")", c::Skin{settings::Skin::b}},
        {R"("do":"setting","key":"flashKey","value":"F")", c::FlashKey{client::FlashKey::f}},
        {R"("do":"flashKey","key":"D")", c::FlashKey{client::FlashKey::d}},
        {R"("do":"setting","key":"lang","value":"hu")", c::Language{Lang::hu}},
        {R"("do":"lang","lang":"en")", c::Language{Lang::en}},
        {R"("do":"matchFilter","key":"queue","value":"flex")", c::MatchQueue{Q::flex}},
        {R"("do":"matchFilter","key":"position","value":"all")", c::MatchPosition{std::nullopt}},
        {R"("do":"matchFilter","key":"position","value":"adc")", c::MatchPosition{q("adc")}},
        {R"("do":"matchFilter","key":"losses","on":false)", c::MatchLosses{false}},
        {R"("do":"matchFilter","key":"champion")", c::MatchChampion{std::nullopt}},
        {R"("do":"matchFilter","key":"champion","champion":222)", c::MatchChampion{222}},
        {R"("do":"openMatch","game":1)", c::OpenMatch{1}},
        {R"("do":"profileTab","value":"pool")", c::ProfileTab{q("pool")}},
        {R"("do":"progressLane","lane":"aram")", c::ProgressLane{q("aram")}},
        {R"("do":"replay","value":"watch")", c::Replay{true}},
        {R"("do":"detailTab","value":"damage")", c::DetailTabChoice{DetailTab::damage}},
        {R"("do":"lpWindow","value":"day")", c::LpWindow{false}},
        {R"("do":"note","key":"matchup","value":"line one\nline two")", c::Note{q("matchup"), q("line one\nline two")}},
        // A tab typed in the notes box is kept as typed.
        {R"("do":"note","key":"champion","value":"a\tb")", c::Note{q("champion"), q("a\tb")}},
        {R"("do":"champion","champion":103)", c::Champion{103, std::nullopt}},
        {R"("do":"champion","champion":103,"lane":"mid")", c::Champion{103, q("mid")}},
        {R"("do":"championTab","value":"augments")", c::ChampionTab{5}},
        {R"("do":"championMode","value":"aram")", c::ChampionMode{true}},
        {R"("do":"championRole","lane":"support")", c::ChampionRole{q("support")}},
        {R"("do":"championOpponent","champion":238)", c::ChampionOpponent{238}},
        {R"("do":"matchupSort","value":"winRate")", c::MatchupSort{model::MatchupTableSort::Column::winRate}},
        {R"("do":"championPartner","lane":"jungle")", c::ChampionPartner{q("jungle")}},
        {R"("do":"championSkin","index":999)", c::ChampionSkin{999}},
        {R"("do":"championSkinFavourite","index":0)", c::ChampionSkinFavourite{0}},
        {R"("do":"patchNotes","value":"items")", c::PatchNotes{true}},
        {R"("do":"browse","key":"position","value":"bot")", c::Browse{browse::Position{std::nullopt}}},
        {R"("do":"browse","key":"position","value":"mid")", c::Browse{browse::Position{q("mid")}}},
        {R"("do":"browse","key":"class","on":true,"value":"Mage")", c::Browse{browse::Role{q("Mage"), true}}},
        {R"("do":"browse","key":"group","value":"role")", c::Browse{browse::Group{G::role}}},
        {R"("do":"browse","key":"view","value":"list")", c::Browse{browse::Table{false}}},
        {R"("do":"browse","key":"view","value":"grid")", c::Browse{browse::Grid{}}},
        {R"("do":"browse","key":"source","value":"mine")", c::Browse{browse::Mine{true}}},
        {R"("do":"browse","key":"sort","value":"moved")", c::Browse{browse::Sort{S::moved}}},
        {R"("do":"browse","key":"search","value":"ah")", c::Browse{browse::Search{q("ah")}}},
        {R"("do":"browse","key":"open","value":"ah")", c::Browse{browse::Open{q("ah")}}},
        {R"("do":"browse","key":"rare","value":"anything")", c::Browse{browse::Rare{}}},
        {R"("do":"browse","key":"clear")", c::Browse{browse::Clear{}}},
        {R"("do":"list","key":"add")", c::List{std::nullopt, list::Add{std::nullopt}}},
        {R"("do":"list","key":"add","champion":5,"lane":"top")", c::List{q("top"), list::Add{5}}},
        {R"("do":"list","key":"remove","champion":5)", c::List{std::nullopt, list::Remove{5}}},
        {R"("do":"list","key":"move","champion":5,"value":"up")",
         c::List{std::nullopt, list::Move{5, list::Direction::up}}},
        {R"("do":"list","key":"search","value":"ga")", c::List{std::nullopt, list::Search{q("ga")}}},
        {R"("do":"benchSwap","champion":63)", c::BenchSwap{63}},
        {R"("do":"pickOffered","champion":64)", c::PickOffered{64}},
        {R"("do":"runes","key":"pick","rune":8112)", c::Runes{rune::Pick{8112}}},
        {R"("do":"runes","key":"shard","rune":5008,"row":2)", c::Runes{rune::Shard{5008, 2}}},
        {R"("do":"runes","key":"primary","rune":8100)", c::Runes{rune::Primary{8100}}},
        {R"("do":"runes","key":"secondary","rune":8300)", c::Runes{rune::Secondary{8300}}},
        {R"("do":"runes","key":"reset")", c::Runes{rune::Reset{}}},
        {R"("do":"comboVideo","row":4)", c::ComboVideo{4}},
        {R"("do":"honor","index":8)", c::Honor{8}},
        {R"("do":"homeMatch","game":12)", c::HomeMatch{12}},
        {R"("do":"homeMatch")", c::HomeMatch{}},
        {R"("do":"play","game":3)", c::Play{3, play::Start{}}},
        {R"("do":"play","game":3,"at":86400)", c::Play{3, play::At{86400}}},
        {R"("do":"play","game":3,"minute":12.5)", c::Play{3, play::Minute{12.5}}},
        {R"("do":"play","clip":)" + m + ",\"recording\":\"ignored\"", c::PlayClip{media}},
        {R"("do":"play","recording":)" + m, c::PlayRecording{media}},
        {R"("do":"clipSave","video":)" + m + ",\"at\":0", c::ClipSave{media, 0}},
        {R"("do":"clipHere","video":)" + m + ",\"at\":61.25", c::ClipHere{media, 61.25}},
        {R"("do":"reveal","file":)" + m, c::Reveal{media}},
        {R"("do":"recordTrash","recording":)" + m, c::RecordTrash{media, std::nullopt}},
        {R"("do":"recordMove","recording":)" + m + ",\"clips\":false", c::RecordMove{media, false}},
        {R"("do":"chooseFolder","value":"backup")", c::ChooseFolder{q("backup")}},
        {R"("do":"setting","key":"recordScale","value":"2")", c::RecordScale{0.5}},
        {R"("do":"setting","key":"recordScale","value":"3")", c::RecordScale{1.0 / 3.0}},
        {R"("do":"setting","key":"recordLimitGB","value":"+10")", c::RecordLimit{10}},
        {R"("do":"setting","key":"recordLimitGB","value":"2000")", c::RecordLimit{2000}},
        {R"("do":"setting","key":"loginLaunch","on":true)", c::LoginLaunch{true}},
        {R"("do":"lookUp","value":" Foxy # EUW1 ","region":"EUW")", c::LookUp{q("Foxy"), q("EUW1"), q("EUW")}},
        {R"("do":"lookupTyped","value":"  Abcd  ")", c::LookupTyped{q("Abcd")}},
        {R"("do":"stayHere","on":false)", c::StayHere{false}},
        {R"("do":"coachPosition","lane":"adc")", c::CoachPosition{q("adc")}},
        {R"("do":"coachPattern","key":")" + std::string(64, 'k') + "\"", c::CoachPattern{QString(64, QLatin1Char('k'))}},
        {R"("do":"coachGame","game":9115)", c::CoachGame{9115}},
        {R"("do":"ask","value":"  why did I lose?  ")", c::Ask{q("why did I lose?")}},
        {R"("do":"askChip","index":2)", c::AskChip{2}},
        {R"("do":"askRetry","index":1)", c::AskRetry{1}},
        {R"("do":"retry")", c::Retry{}},
        {R"("do":"apply")", c::Apply{}},
        {R"("do":"applySwiftplay")", c::ApplySwiftplay{}},
        {R"("do":"overwrite")", c::Overwrite{}},
        {R"("do":"cancelPagesFull")", c::CancelPagesFull{}},
        {R"("do":"accept")", c::Accept{}},
        {R"("do":"cardLayout")", c::CardLayout{}},
        {R"("do":"eraseAll")", c::EraseAll{}},
        {R"("do":"challengeStart")", c::ChallengeStart{}},
        {R"("do":"challengeStop")", c::ChallengeStop{}},
        {R"("do":"analyse")", c::Analyse{}},
        {R"("do":"championSkinBack")", c::ChampionSkinBack{}},
        {R"("do":"backToLobby")", c::BackToLobby{}},
        {R"("do":"reconnect")", c::Reconnect{}},
        {R"("do":"playClose")", c::PlayClose{}},
        {R"("do":"recordFolder","value":"default")", c::RecordFolderDefault{}},
        {R"("do":"recordFolder","value":"open")", c::RecordFolderOpen{}},
        {R"("do":"recordBackup","value":"off")", c::RecordBackupOff{}},
        {R"("do":"openRecordings")", c::OpenRecordings{}},
        {R"("do":"summaryDetails")", c::SummaryDetails{}},
        {R"("do":"breakHide")", c::BreakHide{}},
        {R"("do":"lookupBack")", c::LookupBack{}},
        {R"("do":"notices")", c::Notices{}},
        {R"("do":"coachFetch")", c::CoachFetch{}},
        {R"("do":"coachFetchStop")", c::CoachFetchStop{}},
        {R"("do":"coachMatches")", c::CoachMatches{}},
        {R"("do":"openCoachNew")", c::OpenCoachNew{}},
        {R"("do":"matchFilter","key":"coach","champion":0)", c::MatchCoachClear{}},
        {R"("do":"writeOverview")", c::WriteOverview{}},
        {R"("do":"stopOverview")", c::StopOverview{}},
        {R"("do":"askStop")", c::AskStop{}},
    };
    // Holds the variant index of each command seen. Being a set, it counts a command once however
    // many rows lead to it.
    std::set<std::size_t> reached;
    for (const auto& k : cases) {
        const auto got = sent(k.fields);
        // Stops the test at a refusal, because std::get<Command> below would throw on it. The
        // refusal's text is read only when the check fails, which is the one case where the
        // variant holds it.
        ASSERT_TRUE(std::holds_alternative<Command>(got)) << k.fields << " -> " << std::get<QString>(got).toStdString();
        // Numbers are compared exactly too, so the decoder has to arrive at the very same double
        // as 1.0 / 3.0 in the table.
        EXPECT_EQ(std::get<Command>(got), k.command) << k.fields;
        EXPECT_EQ(commandName(std::get<Command>(got)), commandName(k.command));
        reached.insert(k.command.index());
    }
    // The size of the variant is the number of command types. Adding a type without a row above
    // makes the two numbers differ, and so does removing the last row that leads to a type.
    EXPECT_EQ(reached.size(), std::variant_size_v<Command>) << "every command is reached from some line";
}

// A reason starts with the word sent in "do", not with the name of the C++ type, and then names
// the field at fault. So a wrong skin is reported as "setting: bad or missing value". Without a
// known word there is nothing to name, and the reason is just "unknown command". Words are
// case-sensitive, and "matchQueue", although a type exists for it, is not a word that can be sent.
TEST(CommandVocabulary, RefusalsNameTheDoWordAndTheField) {
    const std::string m32 = "\"" + media.toStdString() + "\"";
    struct Case {
        std::string fields;
        // The complete text, compared character by character, so a reworded reason has to be
        // changed here as well.
        const char* reason;
    };
    // Many rows are near misses of accepted lines. The scale takes "2" but not "2.0"; the limit
    // takes "+10" and "2000" but not "0", "7", "2005" or a number after a blank. "at" ends at
    // 86400, so 86400.5 is refused. For "play", combinations are refused too: a clip or a
    // recording goes without a game or minute, and "at" and "minute" exclude each other even when
    // both are valid. A note may hold a line feed or a tab but not a carriage return. A question
    // of blanks alone is empty once trimmed.
    const std::vector<Case> cases = {
        {R"("page":"live")", "unknown command"},
        {R"("do":"Navigate","page":"live")", "unknown command"},
        {R"("do":"matchQueue","value":"all")", "unknown command"},
        {R"("do":"navigate","page":"home")", "navigate: bad or missing page"},
        {R"("do":"click","champion":0)", "click: bad or missing champion"},
        {R"("do":"click","champion":100000)", "click: bad or missing champion"},
        {R"("do":"view")", "view: bad or missing champion"},
        {R"("do":"view","champion":5,"lane":"bot")", "view: bad or missing lane"},
        {R"("do":"swap","key":"position-swaps","swap":-1,"value":"accept")", "swap: bad or missing swap"},
        {R"("do":"swap","key":"trades","swap":1,"value":"accept")", "swap: bad or missing key"},
        {R"("do":"setting","key":"skin","value":"c")", "setting: bad or missing value"},
        {R"("do":"setting","key":"proBuild")", "setting: bad or missing on"},
        {R"("do":"setting","key":"notes","on":true)", "setting: bad or missing key"},
        {R"("do":"setting","key":"loginLaunch")", "setting: bad or missing on"},
        {R"("do":"setting","key":"recordScale","value":"4")", "setting: bad or missing value"},
        {R"("do":"setting","key":"recordScale","value":"2.0")", "setting: bad or missing value"},
        {R"("do":"setting","key":"recordLimitGB","value":"0")", "setting: bad or missing value"},
        {R"("do":"setting","key":"recordLimitGB","value":"7")", "setting: bad or missing value"},
        {R"("do":"setting","key":"recordLimitGB","value":"2005")", "setting: bad or missing value"},
        {R"("do":"setting","key":"recordLimitGB","value":" 5")", "setting: bad or missing value"},
        {R"("do":"matchFilter","key":"position","value":"bot")", "matchFilter: bad or missing value"},
        {R"("do":"matchFilter","key":"champions")", "matchFilter: bad or missing key"},
        {R"("do":"matchFilter","key":"losses")", "matchFilter: bad or missing on"},
        {R"("do":"list","key":"add","lane":"bot")", "list: bad or missing lane"},
        {R"("do":"list","key":"move","champion":5,"value":"last")", "list: bad or missing value"},
        {R"("do":"list","key":"drop")", "list: bad or missing key"},
        {R"("do":"runes","key":"shard","rune":5008,"row":3)", "runes: bad or missing row"},
        {R"("do":"runes","key":"shard","row":1)", "runes: bad or missing rune"},
        {R"("do":"runes")", "runes: bad or missing key"},
        {R"("do":"browse","key":"class","value":"Mage")", "browse: bad or missing on"},
        {R"("do":"browse","key":"class","on":true,"value":"Wizard")", "browse: bad or missing value"},
        {R"("do":"browse","key":"position")", "browse: bad or missing value"},
        {R"("do":"browse","key":"zoom")", "browse: bad or missing key"},
        {R"("do":"play","clip":)" + m32 + R"(,"game":3)", "play: clip goes alone"},
        {R"("do":"play","recording":)" + m32 + R"(,"minute":1)", "play: recording goes alone"},
        {R"("do":"play","game":3,"at":1,"minute":1)", "play: both at and minute"},
        {R"("do":"play","game":3,"at":86400.5)", "play: bad or missing at"},
        {R"("do":"play","game":3,"minute":1441)", "play: bad or missing minute"},
        {R"("do":"play","at":3)", "play: bad or missing game"},
        {R"("do":"play","clip":"0123456789ABCDEF0123456789abcdef")", "play: bad or missing clip"},
        {R"("do":"reveal","file":"0123456789abcdef0123456789abcde")", "reveal: bad or missing file"},
        {R"("do":"reveal","file":"0123456789abcdef0123456789abcdef0")", "reveal: bad or missing file"},
        {R"("do":"reveal","file":"０123456789abcdef0123456789abcdef")", "reveal: bad or missing file"},
        {R"("do":"clipSave","video":)" + m32, "clipSave: bad or missing at"},
        {R"("do":"choose","choice":")" + std::string(33, 'c') + "\"", "choose: bad or missing choice"},
        {R"("do":"coachPattern","key":")" + std::string(65, 'k') + "\"", "coachPattern: bad or missing key"},
        {R"("do":"note","key":"champion","value":"a\rb")", "note: bad or missing value"},
        {R"("do":"note","key":"game","value":"x")", "note: bad or missing key"},
        {R"("do":"lookupTyped","value":"abcdefghijklmnopq")", "lookupTyped: bad or missing value"},
        {R"("do":"lookUp","value":"Foxy","region":"EUW")", "lookUp: bad or missing riot id or region"},
        {R"("do":"lookUp","value":"Foxy#EUW","region":"XX")", "lookUp: bad or missing riot id or region"},
        {R"("do":"ask","value":"   ")", "ask: bad or missing value"},
        {R"("do":"honor","index":9)", "honor: bad or missing index"},
        {R"("do":"askChip","index":3)", "askChip: bad or missing index"},
        {R"("do":"askRetry","index":0)", "askRetry: bad or missing index"},
        {R"("do":"championTab","value":"runes")", "championTab: bad or missing value"},
        {R"("do":"recordBackup","value":"on")", "recordBackup: bad or missing value"},
        {R"("do":"stayHere")", "stayHere: bad or missing on"},
        {R"("do":"comboVideo","row":5)", "comboVideo: bad or missing row"},
        {R"("do":"openMatch","game":0)", "openMatch: bad or missing game"},
    };
    for (const auto& k : cases) {
        const auto got = sent(k.fields);
        // The marker for an ignored line is a QString as well and gets past this check; the
        // comparison of the reason below then catches it.
        ASSERT_TRUE(std::holds_alternative<QString>(got)) << k.fields;
        EXPECT_EQ(std::get<QString>(got), QString::fromUtf8(k.reason)) << k.fields;
    }
}

// The limits are tested with text in which the possible ways of counting disagree. An emoji is one
// character and one scalar but two UTF-16 units; a letter with a combining accent is one character
// but two scalars. A plain-letter text would pass or fail alike under each way and prove nothing.
TEST(CommandVocabulary, TextLengthsCountScalarsOrCharactersAsEachFieldSays) {
    // 40 emoji (each one scalar, two UTF-16 units) pass a 40-scalar limit, 41 do not.
    QString emoji;
    // Each round adds a surrogate pair, so the string ends with a size() of 80. A limit of 40
    // taken on size() would refuse it.
    for (int i = 0; i < 40; ++i) emoji += QString::fromUcs4(U"\U0001F600", 1);
    // The text goes into the line as raw UTF-8, which works because it holds no quote, backslash
    // or control character that JSON would need escaped.
    const auto draft = [](const QString& v) {
        return sent(R"("do":"draftSearch","value":")" + v.toStdString() + "\"");
    };
    EXPECT_TRUE(std::holds_alternative<Command>(draft(emoji)));
    // EXPECT_EQ needs the same type on both sides, so the reason is wrapped in the helper's
    // variant. decltype only reads the type and does not send the line again.
    EXPECT_EQ(draft(emoji + QString::fromUcs4(U"\U0001F600", 1)), decltype(draft(emoji))(q("draftSearch: bad or missing value")));
    // 21 characters made of 42 scalars (letter + combining accent): over 40 scalars.
    QString combining;
    // The accent stays a scalar of its own, as nothing here composes the pair into one letter: 21
    // times 2 makes 42.
    for (int i = 0; i < 21; ++i) combining += QStringLiteral("e\u0301");
    // 21 characters would be well within 40, so this refusal can come only from counting scalars.
    EXPECT_EQ(draft(combining), decltype(draft(emoji))(q("draftSearch: bad or missing value")));
    // A note takes 2000 emoji (4000 UTF-16 units), the most the notes box lets through, and no more.
    QString note;
    // A count of UTF-16 units would come to 4000 here, so accepting the note shows that its limit
    // is in scalars or characters.
    for (int i = 0; i < 2000; ++i) note += QString::fromUcs4(U"\U0001F600", 1);
    const auto noted = [](const QString& v) { return sent(R"("do":"note","key":"champion","value":")" + v.toStdString() + "\""); };
    // Compares the content as well, so a note at the limit has to arrive whole and not shortened.
    // The inner Command is needed because the helper's variant holds a variant.
    EXPECT_EQ(noted(note), decltype(noted(note))(Command{c::Note{q("champion"), note}}));
    // One plain letter more makes 2001 and tips the note over the limit.
    EXPECT_EQ(noted(note + QStringLiteral("x")), decltype(noted(note))(q("note: bad or missing value")));
    // "choose" counts characters: 32 such pairs are 32 characters.
    QString choice;
    // Gives 64 scalars in 32 characters. The table of refusals turns down 33 plain letters, so
    // together the two fix the limit at 32 characters.
    for (int i = 0; i < 32; ++i) choice += QStringLiteral("e\u0301");
    // Only the acceptance is checked here; the scalar limit of the draft search would already have
    // refused a text of this length.
    EXPECT_TRUE(std::holds_alternative<Command>(sent(R"("do":"choose","choice":")" + choice.toStdString() + "\"")));
}

}  // namespace
}  // namespace tovlin::shell
