// Data Dragon description mark-up (tags, line-break tags, character entities) to plain text.
#pragma once

#include <QString>
#include <QStringView>

#include <string_view>

namespace tovlin::gamedata {

[[nodiscard]] QString cleanDescription(const QString& text);
// The same for a UTF-8 text.
[[nodiscard]] QString cleanDescription(std::string_view utf8);

// The replacement of one entity ("&#65;", "&#x41;", "&amp;"); the entity itself when it
// names no character.
[[nodiscard]] QString decodeEntity(QStringView entity);

}  // namespace tovlin::gamedata
