/*
 * Maps the process arguments to one Mode, trying the options in a fixed order and taking the first
 * that fits. Most values are passed on as plain text; only the events duration is parsed, by
 * eventSeconds(). Nothing here runs a mode, so the caller acts on the result and prints any usage
 * error.
 */
#include "app/command_line.h"

#include <QRegularExpression>

#include <cstdio>

namespace tovlin::app {

// The pattern is checked first because toLongLong() ignores surrounding spaces. "+90" gives 90 and
// "-5" gives -5, while " 90" and "1.5" give 60.
std::int64_t eventSeconds(const QString& text) {
    static const QRegularExpression number(QRegularExpression::anchoredPattern(QStringLiteral("[+-]?[0-9]+")));
    if (!number.match(text).hasMatch()) return 60;
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok, 10);
    return ok ? value : 60;  // too large for an integer: not a number either
}

Mode modeFor(const QStringList& a) {
    // The program's own name is counted, so a size of 1 means no argument at all.
    const qsizetype n = a.size();
    if (n < 2) return WindowedMode{};
    const QString& first = a.at(1);
    // An option short of its required values matches no branch and reaches the dash test below:
    // "--test" alone becomes a usage error.
    if (n >= 3 && first == QLatin1String("--test")) {
        BuildPrintoutArguments t;
        t.champion = a.at(2);
        if (n > 3) t.position = a.at(3);
        if (n > 4) t.mode = a.at(4);
        // The optional values go by position, so "pro" counts only in sixth place after the
        // program name and the language place before it must be filled. A word other than "hu"
        // there leaves the default language.
        if (n > 5 && a.at(5) == QLatin1String("hu")) t.lang = Lang::hu;
        t.pro = n > 6 && a.at(6) == QLatin1String("pro");
        return TestMode{t};
    }
    if (first == QLatin1String("--probe")) return ProbeMode{};
    if (first == QLatin1String("--events")) return EventsMode{n == 2 ? 60 : eventSeconds(a.at(2))};
    if (n >= 4 && first == QLatin1String("--player")) return PlayerMode{PlayerLookupArguments{a.at(2), a.at(3)}};
    if (n >= 4 && first == QLatin1String("--otp")) {
        OneTrickArguments o{a.at(2), a.at(3)};
        if (n > 4) o.region = a.at(4);
        return OtpMode{o};
    }
    if (first == QLatin1String("--coach-check")) return CoachCheckMode{};
    if (first == QLatin1String("--shell-child")) return ShellChildMode{};
    if (first == QLatin1String("--serve")) return ServeMode{};
    if (first == QLatin1String("--preview")) return PreviewMode{};
    if (first.startsWith(QLatin1Char('-'))) return UsageError{};
    return WindowedMode{};
}

QString usageText() {
    return QStringLiteral(
        "usage: tovlin [--test CHAMPION [POSITION [MODE [hu [pro]]]] | --probe | --events [seconds] | "
        "--player NAME#TAG REGION | --otp CHAMPION POSITION [REGION] | --preview <scene>]");
}

void printError(const QString& text) {
    const QByteArray line = (text + QLatin1Char('\n')).toUtf8();
    (void)std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
}

}  // namespace tovlin::app
