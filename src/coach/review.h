// The coach's review of one game, the record of a review run, and the review's schema and prompt.
#pragma once

#include "coach/answer_schema.h"
#include "foundation/json_record.h"
#include "foundation/lang.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tovlin::coach {

struct Review {
    struct Moment {
        QString time;  // "m:ss"
        QString what;
        QString better;
        TOVLIN_RECORD(time, what, better)
        bool operator==(const Moment&) const = default;
    };
    QString verdict;
    std::vector<Moment> moments;
    std::vector<QString> missed;
    std::vector<QString> next;
    TOVLIN_RECORD(verdict, moments, missed, next)
    bool operator==(const Review&) const = default;
};

struct Usage {
    std::int64_t input = 0;  // fresh input, cache creation and cache reads
    std::int64_t output = 0;
    TOVLIN_RECORD(input, output)
    bool operator==(const Usage&) const = default;
};

struct Analysis {
    Review review;
    std::optional<Usage> usage;
    std::optional<bool> framed;
    std::optional<std::vector<double>> frameTimes;
    TOVLIN_RECORD(review, usage, framed, frameTimes)
    bool operator==(const Analysis&) const = default;
};

// The screen frames of one death: 6 s before it, then at it.
struct Frame {
    double gameTime = 0;
    std::vector<QByteArray> jpegs;
    bool operator==(const Frame&) const = default;
};

// One line of the tool's streamed output; Answer is the structured answer's record.
template <class Answer>
struct ClaudeResult {
    struct Tokens {
        std::optional<std::int64_t> input, output, written, read;
        template <class Self, class V>
        static void visitFields(Self& s, V&& v) {
            v("input_tokens", s.input);
            v("output_tokens", s.output);
            v("cache_creation_input_tokens", s.written);
            v("cache_read_input_tokens", s.read);
        }
    };
    QString type;
    std::optional<bool> isError;
    std::optional<QString> result;
    std::optional<Answer> review;
    std::optional<Tokens> usage;
    template <class Self, class V>
    static void visitFields(Self& s, V&& v) {
        v("type", s.type);
        v("is_error", s.isError);
        v("result", s.result);
        v("structured_output", s.review);
        v("usage", s.usage);
    }
};

[[nodiscard]] json::Json reviewSchema();
[[nodiscard]] QString reviewSystemPrompt(Lang lang);
// The language phrase the prompts share.
[[nodiscard]] QString languageWords(Lang lang);

}  // namespace tovlin::coach
