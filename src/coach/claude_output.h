// Reading the tool's collected output: the last result line gives the answer and the tokens.
#pragma once

#include "coach/claude_runner.h"
#include "coach/coach_failure.h"
#include "coach/review.h"
#include "foundation/l10n.h"

#include <QByteArray>
#include <QList>

#include <optional>
#include <utility>

namespace tovlin::coach {

template <class Answer>
[[nodiscard]] Usage usageOf(const ClaudeResult<Answer>& line) {
    if (!line.usage) return {};
    const auto& t = *line.usage;
    return Usage{t.input.value_or(0) + t.written.value_or(0) + t.read.value_or(0), t.output.value_or(0)};
}

// The answer and its usage, or Failure with the text for the player.
template <class Answer>
[[nodiscard]] std::pair<Answer, Usage> parseClaudeOutput(const QByteArray& output, Lang lang) {
    std::optional<ClaudeResult<Answer>> last;
    for (const QByteArray& piece : output.split('\n')) {
        if (piece.isEmpty()) continue;
        const auto parsed = json::parse(std::string_view(piece.constData(), static_cast<std::size_t>(piece.size())));
        if (!parsed) continue;
        auto line = json::tryDecode<ClaudeResult<Answer>>(*parsed);
        if (line && line->type == QLatin1String("result")) last = std::move(line);
    }
    if (!last) throw Failure(L10n::text(L10n::Key::coachNoAnswer, lang));
    if (last->isError != true && last->review) return {*last->review, usageOf(*last)};
    if (last->result) throw Failure(QStringLiteral("Claude Code: ") + firstLine(*last->result));
    throw Failure(L10n::text(L10n::Key::coachNoReview, lang));
}

}  // namespace tovlin::coach
