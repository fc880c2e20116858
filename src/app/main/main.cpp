#include "app/preview_scene.h"
#include "foundation/log.h"
#include "foundation/process.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tovlin"));
    tovlin::ignoreSigpipe();
    const QStringList arguments = QCoreApplication::arguments();
    tovlin::logging::setFileLogging(
        tovlin::logging::fileLoggingWanted(arguments, tovlin::preview::scene(arguments).has_value()));

    if (arguments.size() >= 2 && arguments.at(1) == QLatin1String("--preview")) {
        const QString fixtures = QCoreApplication::applicationDirPath() + QStringLiteral("/fixtures");
        if (const auto usage = tovlin::preview::check(arguments, fixtures)) {
            std::fprintf(stderr, "%s\n", qPrintable(*usage));
            return 64;
        }
    }
    std::fprintf(stderr, "tovlin: this build has no interface yet\n");
    return 0;
}
