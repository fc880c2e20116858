/*
 * Finds the folder of the preview's fixture files, reads named texts from it under a size cap, and
 * offers JSON helpers that turn bad input into an empty value instead of an error. A read passes
 * the name check first, then the capped file read, then the UTF-8 decoding.
 */
#include "app/preview_fixtures.h"

#include "foundation/regular_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifndef TOVLIN_PREVIEW_SOURCE_DIR
#define TOVLIN_PREVIEW_SOURCE_DIR ""
#endif

namespace tovlin::app::preview {

namespace {

constexpr qint64 maxFixtureBytes = 16 * 1024 * 1024;

// Splitting on "/" keeps empty parts, so "a//b" and "a/" fail just as "../a" does, while
// "clips/a.txt" passes.
bool safeName(const QString& name) {
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QChar(0)))
        return false;
    const QStringList parts = name.split(QLatin1Char('/'));
    for (const QString& part : parts)
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..")) return false;
    return true;
}

}  // namespace

QString findFixturesFolder(const QString& programFolder) {
    const QString override = qEnvironmentVariable("TOVLIN_PREVIEW_DIR");
    // Taken without a look at the disk: a wrong path here does not fall through to the later
    // choices.
    if (!override.isEmpty()) return QDir::cleanPath(override);
    const QString beside = QDir::cleanPath(programFolder + QStringLiteral("/preview"));
    if (QFileInfo(beside).isDir()) return beside;
    const QString source = QString::fromUtf8(TOVLIN_PREVIEW_SOURCE_DIR);
    if (!source.isEmpty() && QFileInfo(source).isDir()) return QDir::cleanPath(source);
    // Neither folder exists, yet a path is still returned, so a caller has to test it.
    return beside;
}

const QString& fixturesFolder() {
    static const QString folder = findFixturesFolder(QCoreApplication::applicationDirPath());
    return folder;
}

QString fixtureText(const QString& name, const QString& folder) {
    if (!safeName(name)) return {};
    files::ReadOptions options;
    options.maxBytes = maxFixtureBytes;
    const files::ReadResult read = files::readRegularFile(folder + QLatin1Char('/') + name, options);
    // A failed read and an empty file look the same to the caller.
    return read.bytes ? QString::fromUtf8(*read.bytes) : QString();
}

json::Json jsonObject(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // The view points into `utf8`, which therefore has to stay a named variable until the parse is
    // done.
    auto parsed = json::parse(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    if (parsed && parsed->is_object()) return std::move(*parsed);
    return json::Json::object();
}

QString jsonText(const std::optional<json::Json>& value) {
    if (!value) return QStringLiteral("null");
    return QString::fromStdString(json::dump(*value));
}

std::optional<json::Json> member(const json::Json& object, const char* key) {
    if (!object.is_object()) return std::nullopt;
    const auto it = object.find(key);
    if (it == object.end()) return std::nullopt;
    return *it;
}

}  // namespace tovlin::app::preview
