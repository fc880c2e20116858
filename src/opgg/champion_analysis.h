// OP.GG's champion analysis ("lol_get_champion_analysis"): what is asked, and how the
// compact reply text becomes a Build (one pattern per record kind over the whole text).
#pragma once

#include "foundation/json_record.h"
#include "league/build.h"
#include "opgg/champion_key.h"

#include <QString>

#include <optional>

namespace tovlin::opgg {

inline const QString analysisTool = QStringLiteral("lol_get_champion_analysis");

// True for the modes whose builds are not lane builds: "aram", "urf", "nexus_blitz".
[[nodiscard]] bool isModeBuild(const QString& mode);

// The position sent: "none" for urf and nexus_blitz, "mid" for aram and for "all", else the
// requested position.
[[nodiscard]] QString positionArgument(const QString& mode, const QString& position);

[[nodiscard]] json::Json analysisArguments(const QString& champion, const QString& position, const QString& mode,
                                           const std::optional<QString>& tier);

// Throws OPGGError::parse("runes") for a reply without a runes record; every other missing
// record leaves its fields empty.
[[nodiscard]] league::Build parseAnalysis(const QString& text, const QString& champion, const QString& position);

// The normalised name of the reply's first position record.
[[nodiscard]] std::optional<QString> mainPosition(const QString& text);

}  // namespace tovlin::opgg
