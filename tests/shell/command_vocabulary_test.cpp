// Every command of the vocabulary, sent as a shell line to a freshly started model (live page,
// no client found, default settings): decoded, dispatched and answered.
#include "shell/commands/command_dispatch.h"

#include "model/model_rig.h"
#include "shell/protocol/inbound_message.h"
#include "shell/commands/outbound_lines.h"
#include "shell/commands/page_commands.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tovlin::shell {
namespace {


// Both members are bare pointers that own nothing, so the text behind them must outlive the vector
// rows() returns. String literals do so by themselves; texts put together at run time need static
// storage.
struct Row {
    // The inside of a JSON object, without braces or a leading comma, since the test adds them.
    // The retry row is sent as {"t":"command","do":"retry"}.
    const char* fields;  // the line's fields after "t" and "do"
    // Compared in full, so the wording counts. The name before the colon need not repeat the word
    // sent as do: matchFilter with the key queue is refused as matchQueue, and recordFolder with
    // the value open as recordFolderOpen. The test looks at the pointer and not at the characters,
    // so an empty text would still mean a refusal, not a command carried out.
    const char* answer;  // nullptr: carried out; else the refusal text
};

// Thirty-two times the letter a, shared by the rows that name a video, clip, recording or file.
// Such a row has to decode first and be refused only by the dispatch, so the id must keep a form
// that acceptLine lets through.
const std::string id(32, 'a');

std::vector<Row> rows() {
    // Static because the row keeps only clip.c_str(): with a plain local the pointer would dangle
    // once rows() returns. The raw literal stops just after the opening quote of the value, then
    // come the 32 letters, and the single quote character at the end closes the JSON string. The
    // strings below are built the same way.
    static const std::string clip = R"("do":"play","clip":")" + id + '"';
    // Sent with the same do as the clip and the game rows; the field beside it decides the
    // command. That is why the three are refused under different names: play, playClip and
    // playRecording.
    static const std::string recording = R"("do":"play","recording":")" + id + '"';
    static const std::string clipSave = R"("do":"clipSave","at":1,"video":")" + id + '"';
    static const std::string clipHere = R"("do":"clipHere","at":1,"video":")" + id + '"';
    static const std::string reveal = R"("do":"reveal","file":")" + id + '"';
    static const std::string trash = R"("do":"recordTrash","recording":")" + id + '"';
    static const std::string move = R"("do":"recordMove","recording":")" + id + '"';
    // The order of the rows carries no meaning, as each one runs on its own model. One do may need
    // several rows where its key or value changes the result: setting is carried out for autoApply
    // but refused for recordScale.
    return {
        {R"("do":"navigate","page":"settings")", nullptr},
        {R"("do":"step","step":"lobby")", "step: not offered now"},
        {R"("do":"metaLane","lane":"top")", nullptr},
        {R"("do":"view","champion":103,"lane":"mid")", "view: not on the lane's list"},
        {R"("do":"choose","choice":"meta")", "choose: not offered now"},
        {R"("do":"click","champion":103)", "click: not your turn"},
        {R"("do":"draftSearch","value":"ah")", "draftSearch: not offered now"},
        {R"("do":"draftReturn")", "draftReturn: nothing to select"},
        {R"("do":"swap","key":"position-swaps","swap":1,"value":"request")", "swap: not offered now"},
        {R"("do":"setting","key":"autoApply","on":true)", nullptr},
        {R"("do":"setting","key":"inGameMode","value":"hold")", nullptr},
        {R"("do":"setting","key":"coach","value":"claude")", nullptr},
        {R"("do":"setting","key":"skin","value":"b")", nullptr},
        {R"("do":"flashKey","key":"F")", nullptr},
        {R"("do":"lang","lang":"hu")", nullptr},
        {R"("do":"matchFilter","key":"queue","value":"aram")", "matchQueue: not offered now"},
        {R"("do":"matchFilter","key":"position","value":"all")", "matchPosition: not offered now"},
        {R"("do":"matchFilter","key":"losses","on":true)", "matchLosses: not offered now"},
        {R"("do":"matchFilter","key":"champion","champion":103)", "matchChampion: not offered now"},
        {R"("do":"openMatch","game":1)", "openMatch: not offered now"},
        {R"("do":"profileTab","value":"season")", "profileTab: not offered now"},
        {R"("do":"progressLane","lane":"mid")", "progressLane: not offered now"},
        {R"("do":"replay","value":"watch")", "replay: not offered now"},
        {R"("do":"detailTab","value":"damage")", "detailTab: not offered now"},
        {R"("do":"lpWindow","value":"week")", "lpWindow: not offered now"},
        {R"("do":"note","key":"champion","value":"ward")", "note: not offered now"},
        {R"("do":"champion","champion":103)", "champion: not offered now"},
        {R"("do":"championTab","value":"build")", "championTab: not offered now"},
        {R"("do":"championMode","value":"aram")", "championMode: not offered now"},
        {R"("do":"championRole","lane":"mid")", "championRole: not offered now"},
        {R"("do":"championOpponent","champion":7)", "championOpponent: not offered now"},
        {R"("do":"matchupSort","value":"games")", "matchupSort: not offered now"},
        {R"("do":"championPartner","lane":"support")", "championPartner: not offered now"},
        {R"("do":"championSkin","index":1)", "championSkin: not offered now"},
        {R"("do":"championSkinFavourite","index":1)", "championSkinFavourite: not offered now"},
        {R"("do":"patchNotes","value":"items")", "patchNotes: not offered now"},
        {R"("do":"browse","key":"clear")", "browse: not offered now"},
        {R"("do":"list","key":"add","champion":103,"lane":"mid")", "list: not offered now"},
        {R"("do":"benchSwap","champion":103)", "benchSwap: not offered now"},
        {R"("do":"pickOffered","champion":103)", "pickOffered: not offered now"},
        {R"("do":"runes","key":"reset")", "runes: not offered now"},
        {R"("do":"comboVideo","row":0)", "comboVideo: not offered now"},
        {R"("do":"honor","index":0)", "honor: not offered now"},
        {R"("do":"homeMatch","game":1)", "homeMatch: not offered now"},
        {R"("do":"play","game":1)", "play: not offered now"},
        {clip.c_str(), "playClip: not offered now"},
        {recording.c_str(), "playRecording: not offered now"},
        {clipSave.c_str(), "clipSave: not offered now"},
        {clipHere.c_str(), "clipHere: not offered now"},
        {reveal.c_str(), "reveal: not offered now"},
        {trash.c_str(), "recordTrash: not offered now"},
        {move.c_str(), "recordMove: not offered now"},
        {R"("do":"chooseFolder","value":"record")", "chooseFolder: not offered now"},
        {R"("do":"setting","key":"recordScale","value":"1")", "setting: recordScale not here"},
        {R"("do":"setting","key":"recordLimitGB","value":"20")", "setting: recordLimitGB not here"},
        {R"("do":"setting","key":"loginLaunch","on":true)", "setting: loginLaunch not here"},
        {R"("do":"lookUp","value":"Faker#KR1","region":"KR")", "lookUp: not offered now"},
        {R"("do":"lookupTyped","value":"Faker")", nullptr},
        {R"("do":"stayHere","on":true)", "stayHere: not offered now"},
        {R"("do":"coachPosition","lane":"mid")", "coachPosition: not offered now"},
        {R"("do":"coachPattern","key":"deaths")", "coachPattern: not offered now"},
        {R"("do":"coachGame","game":1)", "coachGame: not offered now"},
        {R"("do":"ask","value":"why?")", "ask: not offered now"},
        {R"("do":"askChip","index":0)", "askChip: not offered now"},
        {R"("do":"askRetry","index":1)", "askRetry: not offered now"},
        {R"("do":"retry")", "retry: not offered now"},
        {R"("do":"apply")", "apply: not offered now"},
        {R"("do":"applySwiftplay")", "applySwiftplay: not offered now"},
        {R"("do":"overwrite")", "overwrite: not offered now"},
        {R"("do":"cancelPagesFull")", "cancelPagesFull: not offered now"},
        {R"("do":"accept")", "accept: no ready check to accept"},
        {R"("do":"cardLayout")", nullptr},
        {R"("do":"eraseAll")", "eraseAll: not offered now"},
        {R"("do":"challengeStart")", "challengeStart: not offered now"},
        {R"("do":"challengeStop")", "challengeStop: not offered now"},
        {R"("do":"analyse")", "analyse: not offered now"},
        {R"("do":"championSkinBack")", "championSkinBack: not offered now"},
        {R"("do":"backToLobby")", "backToLobby: not offered now"},
        {R"("do":"reconnect")", "reconnect: not offered now"},
        {R"("do":"playClose")", "playClose: not offered now"},
        {R"("do":"recordFolder","value":"default")", "recordFolderDefault: not offered now"},
        {R"("do":"recordFolder","value":"open")", "recordFolderOpen: not offered now"},
        {R"("do":"recordBackup","value":"off")", "recordBackupOff: not offered now"},
        {R"("do":"openRecordings")", "openRecordings: not offered now"},
        {R"("do":"summaryDetails")", "summaryDetails: not offered now"},
        {R"("do":"breakHide")", "breakHide: not offered now"},
        {R"("do":"lookupBack")", "lookupBack: not offered now"},
        {R"("do":"notices")", "notices: not offered now"},
        {R"("do":"coachFetch")", "coachFetch: not offered now"},
        {R"("do":"coachFetchStop")", "coachFetchStop: not offered now"},
        {R"("do":"coachMatches")", "coachMatches: not offered now"},
        {R"("do":"openCoachNew")", "openCoachNew: not offered now"},
        {R"("do":"matchFilter","key":"coach")", "matchCoachClear: not offered now"},
        {R"("do":"writeOverview")", "writeOverview: not offered now"},
        {R"("do":"stopOverview")", "stopOverview: not offered now"},
        {R"("do":"askStop")", "askStop: not offered now"},
    };
}

TEST(VocabularyDispatch, EveryCommandIsAnsweredOnAFreshModel) {
    // Holds the variant index of each decoded command. Being a set, it counts rows that decode to
    // the same alternative once, so extra rows for one command can't make up for another that has
    // none.
    std::set<std::size_t> seen;
    for (const Row& row : rows()) {
        const std::string line = std::string(R"({"t":"command",)") + row.fields + "}";
        // Failures inside the loop all point at the same few source lines; the trace adds the JSON
        // line that was being tried.
        SCOPED_TRACE(line);
        const auto inbound = acceptLine(line);
        // A fatal check, because the next statement opens both the optional and the variant: an
        // empty optional must not be dereferenced, and std::get throws on another alternative. A
        // row that fails to decode therefore ends the whole test, leaving the later rows and the
        // final count unchecked.
        ASSERT_TRUE(inbound && std::holds_alternative<Command>(*inbound));
        const Command& command = std::get<Command>(*inbound);
        // Noted before the dispatch, so a refused command covers its case just as well as one
        // carried out.
        seen.insert(command.index());

        // Built anew for each row, so that a command that is carried out, such as the change of
        // language or page, can't alter the answer to the next one. With one shared rig the
        // expected texts would depend on the order of the table.
        model::test::ModelRig rig{model::test::ModelRigOptions{.withStore = false, .withClient = false}};
        model::TovlinModel& m = rig.model();
        const DispatchOutcome outcome = Dispatch::run(command, m);

        if (row.answer) {
            // The refusal is optional, and an empty optional never equals a text, so a command
            // that is carried out against expectation fails here too.
            EXPECT_EQ(outcome.refusal, QString::fromUtf8(row.answer));
        } else {
            EXPECT_EQ(outcome.refusal, std::nullopt);
        }
        if (outcome.refusal) {
            // Exactly one line is allowed, the error line made from the refusal itself. This
            // branch follows the actual outcome and not the row, so the pairing of refusal and
            // line is still checked when the expectation above has failed.
            EXPECT_EQ(outcome.lines, std::vector<std::string>{errorLine(*outcome.refusal)});
        } else {
            EXPECT_TRUE(outcome.lines.empty()) << "no follow-up line for this command";
        }
    }
    // Ties the table to the type: a new alternative in Command raises the variant's size, and this
    // fails until a row decodes to it.
    EXPECT_EQ(seen.size(), std::variant_size_v<Command>) << "every case of the vocabulary has a row";
}

}  // namespace
}  // namespace tovlin::shell
