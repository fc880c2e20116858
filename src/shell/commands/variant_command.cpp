#include "shell/commands/variant_command.h"

#include "shell/commands/bad_message.h"
#include "shell/commands/command_decoder.h"
#include "shell/commands/raw_line.h"

#include <QMetaType>
#include <QVariant>

#include <cmath>
#include <limits>
#include <optional>

namespace tovlin::shell {
namespace {

// The value as a line's JSON would carry it; nothing for a list or a map, or a value JSON has
// no scalar for.
std::optional<RawValue> rawValueOf(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::UnknownType:
        case QMetaType::Nullptr:
            return RawValue{};
        case QMetaType::Bool:
            return RawValue{value.toBool()};
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::LongLong:
            return RawValue{static_cast<std::int64_t>(value.toLongLong())};
        case QMetaType::ULong:
        case QMetaType::ULongLong: {
            const qulonglong v = value.toULongLong();
            if (v > static_cast<qulonglong>(std::numeric_limits<std::int64_t>::max()))
                return RawValue{static_cast<double>(v)};
            return RawValue{static_cast<std::int64_t>(v)};
        }
        case QMetaType::Float:
        case QMetaType::Double: {
            const double d = value.toDouble();
            if (!std::isfinite(d)) return RawValue{};
            constexpr double exact = 9007199254740992.0;  // 2^53
            if (std::trunc(d) == d && std::fabs(d) <= exact) return RawValue{static_cast<std::int64_t>(d)};
            return RawValue{d};
        }
        case QMetaType::QString:
            return RawValue{value.toString()};
        default:
            return std::nullopt;
    }
}

}  // namespace

Command commandOf(const QString& name, const QVariantMap& fields) {
    RawLine raw;
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it) {
        const std::string key = it.key().toStdString();
        if (key == "t" || key == "do") continue;
        const std::optional<RawValue> value = rawValueOf(it.value());
        if (!value) {
            // A list or map, or a value of no JSON scalar, under a known key is of the wrong
            // type; under an unknown key it breaks the flat object.
            const RawStore probe = storeRawValue(raw, key, RawValue{});
            if (probe == RawStore::unknownKey) {
                const int type = it.value().typeId();
                if (type == QMetaType::QVariantMap || type == QMetaType::QVariantList ||
                    type == QMetaType::QStringList || type == QMetaType::QVariantHash)
                    throw BadMessage(QStringLiteral("not a JSON object"));
                continue;
            }
            throw BadMessage(QStringLiteral("wrong type: ") + it.key());
        }
        if (storeRawValue(raw, key, *value) == RawStore::wrongType)
            throw BadMessage(QStringLiteral("wrong type: ") + it.key());
    }
    raw.t = QStringLiteral("command");
    raw.doWord = name;
    return decodeCommand(raw);
}

}  // namespace tovlin::shell
