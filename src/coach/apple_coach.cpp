/*
 * Asks an on-device engine for a review or an overview and decodes its JSON answer into the
 * matching record. Both requests take one path: refuse when the engine is unavailable, pick the
 * language of the instructions, send prompt and schema, decode. The schemas carry wording and
 * count guides along with the shape of the answer. With this platform's engine a request ends in
 * Failure before respond is reached.
 */
#include "coach/apple_coach.h"

#include "coach/answer_schema.h"
#include "coach/coach_failure.h"
#include "coach/overview_text.h"
#include "foundation/l10n.h"

#include <stdexcept>

namespace tovlin::coach::apple {

namespace {

class Unavailable final : public OnDeviceEngine {
public:
    bool isAvailable() const override { return false; }
    bool supportsLocale(const QString&) const override { return false; }
    QCoro::Task<json::Json> respond(QString, QString, json::Json) override {
        throw std::runtime_error("no on-device model on this platform");
        // Never reached, but it makes this function a coroutine, so the exception surfaces when
        // the task is awaited and not at the call.
        co_return json::Json();
    }
};

json::Json guided(const char* type, const char* guide) {
    json::Json o = json::Json::object();
    o["type"] = type;
    o["description"] = guide;
    return o;
}

// A negative bound leaves its keyword out: (-1, -1) allows a list of any length, (3, 3) asks for
// exactly three entries.
json::Json guidedList(json::Json items, const char* guide, int least, int most) {
    json::Json o = guided("array", guide);
    o["items"] = std::move(items);
    if (least >= 0) o["minItems"] = least;
    if (most >= 0) o["maxItems"] = most;
    return o;
}

// Only the instructions fall back to English; the caller's prompt is sent as it is.
Lang instructionLanguage(Lang lang, const OnDeviceEngine& engine) { return speaks(lang, engine) ? lang : Lang::en; }

// Worded in the player's language and not the fallback one, since the player reads it and the
// model does not.
void requireAvailable(const OnDeviceEngine& engine, Lang lang) {
    if (!engine.isAvailable()) throw Failure(L10n::text(L10n::Key::coachAppleUnavailable, lang));
}

}  // namespace

OnDeviceEngine& platformEngine() {
    static Unavailable engine;
    return engine;
}

json::Json reviewSchema() {
    const json::Json string = stringSchema();
    const json::Json moment =
        objectSchema({{"time", guided("string", "The game time, m:ss")},
                      {"what", guided("string", "What happened, at most 18 words")},
                      {"better", guided("string", "What would have been better, at most 18 words")}},
                     OtherFields::allowed);
    return objectSchema({{"verdict", guided("string", "One sentence on what decided the game for the player")},
                         {"moments", guidedList(moment, "The moments that mattered most", 2, 4)},
                         {"missed", guidedList(string, "Habits the player did not watch", 1, 3)},
                         {"next", guidedList(string, "Short imperatives for the next game", 3, 3)}},
                        OtherFields::allowed);
}

json::Json overviewSchema() {
    const json::Json string = stringSchema();
    return objectSchema(
        {{"lead", guided("string", "One sentence, at most 25 words, on what the patterns say most")},
         {"lines", guidedList(string,
                              "One entry for each numbered pattern, in order: at most one sentence from its own "
                              "numbers, or empty",
                              -1, -1)},
         {"focus", guided("string", "One sentence on why the focus is the focus")}},
        OtherFields::allowed);
}

bool speaks(Lang lang, const OnDeviceEngine& engine) {
    return engine.supportsLocale(lang == Lang::hu ? QStringLiteral("hu_HU") : QStringLiteral("en_US"));
}

// The prompt is taken by value because the coroutine can outlive the caller's argument; the engine
// is a reference and must stay alive until the task ends.
QCoro::Task<Review> review(QString prompt, Lang lang, OnDeviceEngine& engine) {
    requireAvailable(engine, lang);
    const QString instructions = reviewSystemPrompt(instructionLanguage(lang, engine));
    const json::Json answer = co_await engine.respond(instructions, prompt, reviewSchema());
    co_return json::decode<Review>(answer);
}

QCoro::Task<Words> overview(QString prompt, Lang lang, OnDeviceEngine& engine) {
    requireAvailable(engine, lang);
    const QString instructions = overviewSystemPrompt(instructionLanguage(lang, engine));
    const json::Json answer = co_await engine.respond(instructions, prompt, overviewSchema());
    co_return json::decode<Words>(answer);
}

}  // namespace tovlin::coach::apple
