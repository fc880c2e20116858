/*
 * Builds the fixed texts that shape a review: the JSON schema of the answer and the system prompt.
 * The schema's keys match the fields of Review, so a renamed field has to change in both places.
 * The prompt explains the same keys in words and sets limits the schema calls here don't carry;
 * findIssues later tests two of them, the number of moments and of next steps.
 */
#include "coach/review.h"

#include <QStringList>

namespace tovlin::coach {

json::Json reviewSchema() {
    // A moment's time is a plain string as far as the schema goes, so its "m:ss" form is asked for
    // in the prompt and parsed by clockSeconds.
    const json::Json moment = objectSchema({{"time", stringSchema()}, {"what", stringSchema()}, {"better", stringSchema()}});
    return objectSchema({{"verdict", stringSchema()},
                         {"moments", arraySchema(moment)},
                         {"missed", arraySchema(stringSchema())},
                         {"next", arraySchema(stringSchema())}});
}

// A language other than Hungarian gets the English phrase, so a new Lang value needs a case here.
QString languageWords(Lang lang) {
    return lang == Lang::hu
               ? QStringLiteral("Hungarian (natural gamer Hungarian: lane, build, CS, matchup stay English)")
               : QStringLiteral("English");
}

QString reviewSystemPrompt(Lang lang) {
    // The lines about frames go in whether or not frames are sent, so they are worded as a
    // condition.
    const QStringList lines = {
        QStringLiteral("You are a League of Legends coach reviewing one finished game of the player from the "
                       "client's data below. Write every string in ") +
            languageWords(lang) +
            QStringLiteral(", to the player, concrete and honest. Use only the facts given; refer to game times."),
        QStringLiteral("verdict: one sentence, at most 25 words, on what decided the game for the player."),
        QStringLiteral("moments: the 2-4 moments that mattered most, each with its game time \"m:ss\", what "
                       "happened (at most 18 words) and what would have been better (at most 18 words)."),
        QStringLiteral("missed: 1-3 habits the data shows the player did not watch (at most 15 words each)."),
        QStringLiteral("next: exactly 3 short imperatives for the next game (at most 8 words each)."),
        QStringLiteral("When frames of the player's screen are attached (6 s before a death and at it), read the "
                       "minimap (where enemies were, who was missing, wards), the player's health and position, "
                       "and say what the player could have seen."),
        QStringLiteral("Refer to other players only by their champion, never by a name you read in the frames."),
        QStringLiteral("Say only what these facts (and the frames, when attached) show; \"the data are not "
                       "enough\" is a valid answer."),
        QStringLiteral("Do not turn a correlation into a cause; do not invent intent, mechanics, wave state, "
                       "numbers or patch meta."),
        QStringLiteral("Every piece of advice is a hypothesis to try next game, not a verdict."),
    };
    return lines.join(QLatin1Char('\n'));
}

}  // namespace tovlin::coach
