// OP.GG's compact reply notation: "class Name: field,field" header lines and one body line
// of positional records, lists, quoted texts and bare tokens. Nothing here fails: malformed
// input gives an absent or empty result.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <optional>

namespace tovlin::opgg::compact {

using Classes = std::map<QString, QStringList>;
using Fields = std::map<QString, QString>;  // field name -> raw value text

struct Reply {
    Classes classes;
    QString body;  // the last body line
};

[[nodiscard]] Reply read(const QString& text);
// Pieces separated by commas at depth 0 outside quoted texts; always at least one piece.
[[nodiscard]] QStringList split(QStringView text);
[[nodiscard]] std::optional<Fields> record(const std::optional<QString>& value, const Classes& classes);
[[nodiscard]] QStringList list(const std::optional<QString>& value);
[[nodiscard]] std::optional<QString> string(const std::optional<QString>& value);
[[nodiscard]] std::optional<std::int64_t> integer(const std::optional<QString>& value);

// The raw value of a field, when the record has it.
[[nodiscard]] std::optional<QString> field(const std::optional<Fields>& fields, const QString& name);

}  // namespace tovlin::opgg::compact
