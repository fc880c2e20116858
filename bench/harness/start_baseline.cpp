// The start-up floor of `tovlin --probe`: a program that links the same Qt libraries as `tovlin`
// sets up its application object as `tovlin` does in its headless modes, and exits.
#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Baseline"));
    return 0;
}
