/*
 * Turns a preview scene into its command-line name and back, and checks a "--preview" command
 * line. One name table, indexed by the enum's value, serves both directions.
 */
#include "app/preview_scene.h"

#include <QFileInfo>

namespace tovlin::app::preview {

const std::array<QString, sceneCount>& sceneNames() {
    // The order has to follow the enum: "draft-ban" is index 10, as Scene::draftBan is. A swapped
    // pair would compile and open the wrong scene, and too few names would leave empty ones at the
    // end.
    static const std::array<QString, sceneCount> names = {
        QStringLiteral("lobby"),      QStringLiteral("draft"),      QStringLiteral("build"),
        QStringLiteral("aram"),       QStringLiteral("game"),       QStringLiteral("home"),
        QStringLiteral("aftergame"),  QStringLiteral("coach"),      QStringLiteral("mayhem"),
        QStringLiteral("swiftplay"),  QStringLiteral("draft-ban"),  QStringLiteral("draft-mine"),
        QStringLiteral("draft-full"), QStringLiteral("lobby-full"), QStringLiteral("draft-all"),
        QStringLiteral("draft-error"), QStringLiteral("ready-check"),
    };
    return names;
}

QString sceneName(Scene scene) { return sceneNames().at(static_cast<std::size_t>(scene)); }

std::optional<Scene> named(const QString& name) {
    const auto& names = sceneNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<Scene>(i);
    return std::nullopt;
}

std::optional<Scene> scene(const QStringList& arguments) {
    if (arguments.size() < 3 || arguments.at(1) != QLatin1String("--preview")) return std::nullopt;
    return named(arguments.at(2));
}

std::optional<QString> check(const QStringList& arguments, const QString& fixturesFolder) {
    if (arguments.size() < 2 || arguments.at(1) != QLatin1String("--preview")) return std::nullopt;
    // Tested before the folder, so a misspelled or absent scene name gets the list of scenes even
    // when the fixtures are missing too.
    if (!scene(arguments)) {
        QStringList names(sceneNames().begin(), sceneNames().end());
        return QStringLiteral("usage: --preview <scene>; scenes: ") + names.join(QStringLiteral(", "));
    }
    if (!QFileInfo::exists(fixturesFolder)) return QStringLiteral("--preview: no fixtures at ") + fixturesFolder;
    return std::nullopt;
}

}  // namespace tovlin::app::preview
