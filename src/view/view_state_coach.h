// The coach page (its status row travels with the shell): the overview block
// with its download, its needs, the written words, the pattern rows with the games of the
// open one and the look back at the previous overview; the focus with its challenge, the
// questions to the coach and the memory of earlier overviews.
#pragma once

#include "view/view_state_challenge_card.h"
#include "view/view_state_common.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tovlin::view {

// Holds the whole coach page as one nested value, with texts already worded and optionals deciding
// which blocks, lines and buttons exist. The optional blocks at the top level can come and go
// independently of one another. Nested types come before the members that use them, and Change
// stands early because both the look back and the memory hold it. Comparison goes down through the
// vectors, so a single altered dot in one pattern makes two pages unequal.
struct CoachPage {
    struct Fetching {
        std::string title;
        std::string count;
        std::int64_t done = 0;
        // Starts at 1 so that a fresh value gives the progress 0 / 1 = 0 instead of dividing by
        // zero. Code that fills it from a real count has to keep it above 0.
        std::int64_t total = 1;
        std::string readOnly;
        std::string stop;
        TOVLIN_RECORD(title, count, done, total, readOnly, stop)
        bool operator==(const Fetching&) const = default;
    };
    struct FetchEnd {
        // Text and button are independent, so the end of a download can leave a message, a button
        // or both. `alert` belongs to the message and says nothing when the text is absent.
        std::optional<std::string> text;
        bool alert = false;
        std::optional<std::string> button;
        TOVLIN_RECORD(text, alert, button)
        bool operator==(const FetchEnd&) const = default;
    };
    struct Needs {
        std::string text;
        std::int64_t kept = 0;
        // Starts at 0, unlike the total of Fetching, so a share worked out from `kept` and `of`
        // needs a check for zero first.
        std::int64_t of = 0;
        std::string left;
        TOVLIN_RECORD(text, kept, of, left)
        bool operator==(const Needs&) const = default;
    };
    struct Change {
        std::string title;
        std::string then;
        std::string now;
        TOVLIN_RECORD(title, then, now)
        bool operator==(const Change&) const = default;
    };
    struct LookBack {
        std::string title;
        std::optional<std::string> focus;
        std::optional<Change> change;
        TOVLIN_RECORD(title, focus, change)
        bool operator==(const LookBack&) const = default;
    };
    struct Words {
        std::optional<std::string> note;
        bool alert = false;
        std::optional<std::string> retry;
        // A flag of its own, so work in progress is not inferred from the presence of `stop` or
        // the absence of `lead`; earlier words can remain while new ones are written.
        bool working = false;
        std::optional<std::string> stop;
        std::optional<std::string> line;
        std::optional<std::string> write;
        std::optional<std::string> lead;
        // Kept per text, here and again in Pattern and Focus, because one page can mix written
        // passages in English with lines in another language.
        bool english = false;
        std::optional<std::string> dropped;
        std::optional<std::string> droppedHelp;
        std::optional<std::string> sends;
        TOVLIN_RECORD(note, alert, retry, working, stop, line, write, lead, english, dropped, droppedHelp, sends)
        bool operator==(const Words&) const = default;
    };
    struct Game {
        std::int64_t game = 0;
        // The outcome as data, beside `result` as text. Colour or sort by this flag, since the
        // text depends on wording and language.
        bool win = false;
        std::string when;
        Champ champion;
        std::string head;
        std::optional<std::string> event;
        std::string result;
        TOVLIN_RECORD(game, win, when, champion, head, event, result)
        bool operator==(const Game&) const = default;
    };
    struct Pattern {
        // Names the pattern independently of its position. Use it, not the row index, to remember
        // which pattern is open, as the order can change with a new overview.
        std::string key;
        std::string sign;  // "matchup", "strength", "drop" or "alert"
        std::optional<Champ> champion;
        std::string title;
        std::string line;
        std::optional<std::string> sentence;
        bool english = false;
        std::optional<std::string> stat;
        std::optional<std::string> unit;
        std::optional<std::string> few;
        // Packed bits, so `auto& dot : dots` does not compile on a non-const vector; take the
        // elements by value. Unlike the dots of ChallengeCard, these have no third state for a
        // game not played yet.
        std::vector<bool> dots;
        // `opens` says that the row can be unfolded, `open` that it is unfolded now. A closed row
        // is true and false, an open one true and true; `open` without `opens` would leave the
        // reader no way to close it.
        bool opens = false;
        bool open = false;
        std::string spoken;
        std::vector<Game> games;
        std::optional<std::string> link;
        TOVLIN_RECORD(key, sign, champion, title, line, sentence, english, stat, unit, few, dots, opens, open, spoken,
                      games, link)
        bool operator==(const Pattern&) const = default;
    };
    struct Overview {
        std::string title;
        std::string sub;
        // Separate from `fetchEnd`, so a running download and the outcome of a finished one have
        // their own places. Starting a new download should clear the old outcome, or both would be
        // present together.
        std::optional<Fetching> fetching;
        std::optional<std::string> clientOff;
        std::optional<FetchEnd> fetchEnd;
        std::optional<Words> words;
        std::vector<Pattern> patterns;
        std::optional<std::string> source;
        std::optional<std::string> usage;
        std::optional<std::string> rewrite;
        bool writes = false;
        std::optional<LookBack> lookBack;
        std::optional<std::string> riftOnly;
        std::optional<std::string> riftOnlyEmpty;
        std::optional<std::string> needsClient;
        std::optional<std::string> readOnly;
        std::optional<std::string> paused;
        std::optional<Needs> needs;
        TOVLIN_RECORD(title, sub, fetching, clientOff, fetchEnd, words, patterns, source, usage, rewrite, writes,
                      lookBack, riftOnly, riftOnlyEmpty, needsClient, readOnly, paused, needs)
        bool operator==(const Overview&) const = default;
    };

    struct Focus {
        std::string title;
        std::optional<std::string> area;
        std::optional<std::string> from;
        std::optional<std::string> options;
        std::optional<std::string> reason;
        bool english = false;
        // Held by value and optional, so a focus can stand without a challenge. The card covers
        // both the running and the suggested form, so its presence alone does not mean that one is
        // running.
        std::optional<ChallengeCard> challenge;
        std::optional<std::string> looksBack;
        std::optional<std::string> first;
        TOVLIN_RECORD(title, area, from, options, reason, english, challenge, looksBack, first)
        bool operator==(const Focus&) const = default;
    };
    struct Ask {
        struct Exchange {
            // Tells apart exchanges with the same wording, for instance a question asked twice, so
            // stop and retry should refer to this and not to the text.
            std::int64_t id = 0;
            std::string question;
            std::string lang;  // "en" or "hu"
            // An absent answer differs from an empty list: the first is a question not answered
            // yet or failed, the second an answer without paragraphs.
            std::optional<std::vector<std::string>> answer;
            std::optional<std::string> dropped;
            std::optional<std::string> droppedHelp;
            std::optional<std::string> source;
            std::optional<std::string> usage;
            std::optional<std::string> failure;
            std::optional<std::string> retry;
            // A text here, while Words has a bool of the same name, so its presence is what
            // signals that the answer is under way.
            std::optional<std::string> working;
            std::optional<std::string> stop;
            TOVLIN_RECORD(id, question, lang, answer, dropped, droppedHelp, source, usage, failure, retry, working, stop)
            bool operator==(const Exchange&) const = default;
        };

        std::string title;
        std::string tag;
        std::vector<Exchange> exchanges;
        bool open = false;
        std::optional<std::string> placeholder;
        std::optional<std::string> send;
        std::optional<std::string> note;
        std::optional<std::string> quiet;
        std::vector<std::string> chips;
        TOVLIN_RECORD(title, tag, exchanges, open, placeholder, send, note, quiet, chips)
        bool operator==(const Ask&) const = default;
    };
    struct Memory {
        struct Row {
            std::string day;
            std::string focus;
            std::string outcome;
            // Absent when there is no pair of figures to compare; `outcome` is a plain text and
            // can carry the result alone.
            std::optional<Change> change;
            TOVLIN_RECORD(day, focus, outcome, change)
            bool operator==(const Row&) const = default;
        };

        std::string title;
        std::optional<std::string> all;
        std::vector<Row> rows;
        // A separate text rather than something derived from `rows`, so set it when the rows run
        // out and clear it when the first one arrives.
        std::optional<std::string> empty;
        std::string local;
        TOVLIN_RECORD(title, all, rows, empty, local)
        bool operator==(const Memory&) const = default;
    };

    std::optional<std::string> inGame;
    std::optional<Overview> overview;
    std::optional<Focus> focus;
    std::optional<Ask> ask;
    std::optional<Memory> memory;
    TOVLIN_RECORD(inGame, overview, focus, ask, memory)
    bool operator==(const CoachPage&) const = default;
};

}  // namespace tovlin::view
