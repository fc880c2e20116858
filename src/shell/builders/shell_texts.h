// Small conversions every builder of the snapshot shares: texts into wire strings, the
// language of the settings, absolute URL text, and whole seconds of outside doubles.
#pragma once

#include "foundation/l10n.h"
#include "foundation/lang.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstdint>
#include <optional>
#include <string>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// The language of the settings.
[[nodiscard]] Lang langOf(const model::TovlinModel& model);

[[nodiscard]] inline std::string wire(const QString& text) { return text.toStdString(); }
[[nodiscard]] inline std::string wire(L10n::Key key, Lang lang) { return L10n::text(key, lang).toStdString(); }
[[nodiscard]] inline std::string wire(L10n::Key key, Lang lang, std::initializer_list<L10n::Arg> args) {
    return L10n::text(key, lang, args).toStdString();
}
[[nodiscard]] std::optional<std::string> wire(const std::optional<QString>& text);

// The URL as absolute text; nothing for an empty or relative URL.
[[nodiscard]] std::optional<std::string> urlText(const std::optional<QUrl>& url);

// Seconds rounded to the nearest whole second, halves away from zero; nothing when the value
// is not finite or does not fit 64 bits.
[[nodiscard]] std::optional<std::int64_t> wholeSeconds(double seconds);

// The parts joined with " · ", empty parts left out; each part isolated (bidi_isolation.h).
[[nodiscard]] QString dotJoined(const QStringList& parts);

// A Riot ID ("name#tag") as the views show it: the name and the tag each isolated, so a mark in
// the name cannot reorder the tag.
[[nodiscard]] QString riotIdShown(const QString& riotId);

// A position picker's label of the lane: "Jgl" and "Sup" for jungle and support, else its name.
[[nodiscard]] QString shortLaneName(const QString& lane, Lang lang);

}  // namespace tovlin::shell
