#include "shell/commands/outbound_lines.h"

#include "foundation/json_record.h"

namespace tovlin::shell {
namespace {

// The encoder cannot fail on these values today; the fixed text stands in if it ever does.
std::string encodedOrFailure(const json::Json& value) {
    try {
        return json::dump(value);
    } catch (const std::exception&) {
        return std::string(encodeFailureLine);
    }
}

std::string withEscapedSlashes(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 16);
    for (const char c : text) {
        if (c == '/') out += '\\';
        out += c;
    }
    return out;
}

}  // namespace

std::string errorLine(const QString& reason) {
    json::Json line = json::Json::object();
    line["message"] = reason.toStdString();
    line["t"] = "error";
    return encodedOrFailure(line);
}

std::string loginLine(bool on) {
    json::Json line = json::Json::object();
    line["on"] = on;
    line["t"] = "login";
    return encodedOrFailure(line);
}

std::string folderRequestLine(const QString& role, const std::optional<QString>& start) {
    json::Json line = json::Json::object();
    line["role"] = role.toStdString();
    if (start) line["start"] = start->toStdString();
    line["t"] = "choose";
    return encodedOrFailure(line);
}

std::string mediaLineText(const MediaLine& media) {
    json::Json folders = json::Json::array();
    for (const QString& f : media.folders) folders.push_back(f.toStdString());
    json::Json files = json::Json::object();
    for (const auto& [id, path] : media.files) files[id.toStdString()] = path.toStdString();
    // In a JSON text a "/" only occurs inside strings, so escaping every one is exact.
    return R"({"t":"media","folders":)" + withEscapedSlashes(json::dump(folders)) +
           R"(,"files":)" + withEscapedSlashes(json::dump(files)) + "}";
}

}  // namespace tovlin::shell
