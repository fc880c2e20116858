// The on-device coach. This platform has no on-device language model, so the engine it gets by
// default reports itself unavailable; tests and other platforms put an engine behind the same
// interface: it takes instructions, a prompt and the answer's schema with its field guides.
#pragma once

#include "coach/overview.h"
#include "coach/review.h"
#include "foundation/json_record.h"
#include "foundation/lang.h"

#include <QCoroTask>
#include <QString>

namespace tovlin::coach {

class OnDeviceEngine {
public:
    virtual ~OnDeviceEngine() = default;
    [[nodiscard]] virtual bool isAvailable() const = 0;
    [[nodiscard]] virtual bool supportsLocale(const QString& identifier) const = 0;
    // One request in a new session; gives the answer as JSON of the schema.
    virtual QCoro::Task<json::Json> respond(QString instructions, QString prompt, json::Json schema) = 0;
};

namespace apple {

// The engine of this platform: never available.
[[nodiscard]] OnDeviceEngine& platformEngine();

// The structured answers described to the model: field guides and count guides.
[[nodiscard]] json::Json reviewSchema();
[[nodiscard]] json::Json overviewSchema();

// Whether the engine handles the language's locale ("en_US", "hu_HU").
[[nodiscard]] bool speaks(Lang lang, const OnDeviceEngine& engine);

// Fail with Failure(coachAppleUnavailable) when the engine is not available; otherwise one
// request with the prompt of the language the engine speaks (English when it does not).
QCoro::Task<Review> review(QString prompt, Lang lang, OnDeviceEngine& engine);
QCoro::Task<Words> overview(QString prompt, Lang lang, OnDeviceEngine& engine);

}  // namespace apple
}  // namespace tovlin::coach
