/*
 * Finds a saved answer by rebuilding the file name its request would have, then parses the text
 * into a build that carries the copy's date. For "all", copiedBuild may call analysisCopy a second
 * time, for the main position named in the first text. A missing copy or an OPGGError from parsing
 * ends as an empty result.
 */
#include "opgg/build_copies.h"

#include "opgg/cache_key.h"
#include "opgg/champion_analysis.h"
#include "opgg/opgg_error.h"
#include "opgg/tool_cache.h"

namespace tovlin::opgg {

std::optional<AnalysisText> analysisCopy(const DiskCache& disk, const QString& champion, const QString& position,
                                         const QString& mode, const std::optional<QString>& tier, const QString& folder) {
    // Checked before the folder becomes part of a path, so a name with a slash can't point into a
    // subfolder.
    if (folder.contains(QLatin1Char('/')) || !DiskCache::validName(folder)) return std::nullopt;
    const QString path = folder + QLatin1Char('/') + cacheKey(analysisTool, analysisArguments(champion, position, mode, tier)) +
                         QStringLiteral(".txt");
    if (!disk.modified(path)) return std::nullopt;
    const auto bytes = disk.read(path);
    if (!bytes) return std::nullopt;
    return AnalysisText{QString::fromUtf8(*bytes), copyDate(disk, path)};
}

std::optional<league::Build> copiedBuild(const DiskCache& disk, const QString& champion, const QString& position,
                                         const QString& mode, const QString& folder) {
    const QString arg = positionArgument(mode, position);
    auto copy = analysisCopy(disk, champion, arg, mode, std::nullopt, folder);
    if (!copy) return std::nullopt;
    QString parsePosition = arg;
    if (isModeBuild(mode)) {
        // A "urf" copy is looked up under "none" but parsed under the mode's name.
        parsePosition = mode;
    } else if (position == QLatin1String("all")) {
        const auto main = mainPosition(copy->text);
        if (main && *main != arg) {
            copy = analysisCopy(disk, champion, *main, mode, std::nullopt, folder);
            // The first copy is not used as a substitute, since it describes a lane other than the
            // main one.
            if (!copy) return std::nullopt;
            parsePosition = *main;
        }
    }
    try {
        league::Build b = parseAnalysis(copy->text, champion, parsePosition);
        b.savedAt = copy->savedAt;
        return b;
    } catch (const OPGGError&) {
        return std::nullopt;
    }
}

}  // namespace tovlin::opgg
