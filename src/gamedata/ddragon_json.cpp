#include "gamedata/ddragon_json.h"

#include <QRegularExpression>

namespace tovlin::gamedata::ddragon {

std::optional<std::vector<QString>> versionList(const QByteArray& bytes) {
    auto list = json::parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!list) return std::nullopt;
    auto versions = json::tryDecode<std::vector<QString>>(*list);
    if (!versions || versions->empty()) return std::nullopt;
    return versions;
}

std::optional<QString> firstVersion(const QByteArray& bytes) {
    auto versions = versionList(bytes);
    if (!versions) return std::nullopt;
    return versions->front();
}

std::optional<int> decimalId(const QString& text) {
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("[+-]?[0-9]+")));
    if (!pattern.match(text).hasMatch()) return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok) return std::nullopt;
    return value;
}

bool safeVersion(const QString& version) {
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+(\\.[0-9]+)*")));
    return pattern.match(version).hasMatch();
}

bool safeAlias(const QString& alias) {
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_]+")));
    return pattern.match(alias).hasMatch();
}

}  // namespace tovlin::gamedata::ddragon
