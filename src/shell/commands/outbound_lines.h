// The lines this program writes to the shell, each without its line feed.
#pragma once

#include <QString>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovlin::shell {

// The folders the shell may serve media from, and media id to file path.
struct MediaLine {
    std::vector<QString> folders;
    std::map<QString, QString> files;
    bool operator==(const MediaLine&) const = default;
};

inline constexpr std::string_view erasedLine = R"({"t":"erased"})";
inline constexpr std::string_view encodeFailureLine = R"({"t":"error","message":"encode"})";

// Sorted keys, "/" written plainly: {"message":…,"t":"error"}.
[[nodiscard]] std::string errorLine(const QString& reason);
// {"on":…,"t":"login"}
[[nodiscard]] std::string loginLine(bool on);
// {"role":…,"start":…,"t":"choose"}; no "start" key without a start folder.
[[nodiscard]] std::string folderRequestLine(const QString& role, const std::optional<QString>& start);
// {"t":"media","folders":[…],"files":{…}} with every "/" in its texts written as "\/".
[[nodiscard]] std::string mediaLineText(const MediaLine& media);

}  // namespace tovlin::shell
