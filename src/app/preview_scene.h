// The preview scenes: fixed situations served from fixtures instead of the real client.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace tovlin::app::preview {

enum class Scene {
    lobby, draft, build, aram, game, home, aftergame, coach, mayhem, swiftplay,
    draftBan, draftMine, draftFull, lobbyFull, draftAll, draftError, readyCheck,
};

inline constexpr int sceneCount = 17;

// The command-line names, in index order.
[[nodiscard]] const std::array<QString, sceneCount>& sceneNames();
[[nodiscard]] QString sceneName(Scene scene);
[[nodiscard]] std::optional<Scene> named(const QString& name);

// The scene an argument list asks for: index 1 is exactly "--preview" and index 2 names a
// scene; otherwise nothing.
[[nodiscard]] std::optional<Scene> scene(const QStringList& arguments);

// The usage error of a "--preview" command line, or nothing when it is fine or no preview
// was asked for.
[[nodiscard]] std::optional<QString> check(const QStringList& arguments, const QString& fixturesFolder);

}  // namespace tovlin::app::preview
