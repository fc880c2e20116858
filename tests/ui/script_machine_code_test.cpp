// The window's script engines keep no machine code for the scripts they repeat, unless the
// environment asks for it.
#include "ui/qml_setup.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QJSEngine>
#include <QJSValue>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <utility>

namespace tovlin::ui {
namespace {

// The process's mappings of the script engines' machine code.
int machineCodeMappings() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return -1;
    return static_cast<int>(maps.readAll().count("JITCode"));
}

// The mappings while a new engine has called one script many times.
int mappingsAfterRepeatedCalls() {
    QJSEngine engine;
    QJSValue sum = engine.evaluate(QStringLiteral("(function (n) { let s = 0; for (let i = 0; i < n; ++i) s += i; return s })"));
    for (int i = 0; i < 50; ++i) EXPECT_EQ(sum.call({QJSValue(10)}).toInt(), 45);
    return machineCodeMappings();
}

// Sets or clears one variable for the test's length.
class EnvironmentVariable {
public:
    explicit EnvironmentVariable(const char* name) : m_name(name) {
        if (qEnvironmentVariableIsSet(name)) m_was = qgetenv(name);
        qunsetenv(name);
    }
    ~EnvironmentVariable() {
        if (m_was) qputenv(m_name, *m_was);
        else qunsetenv(m_name);
    }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    const char* m_name;
    std::optional<QByteArray> m_was;
};

// The engine reads how it runs scripts once per process: each case runs in a run of its own.
const char* const childCase = "TOVLIN_SCRIPT_MACHINE_CODE_CASE";

// In a run of this program for one case: the new mappings after an engine called a script many
// times, printed for the run that started it.
TEST(ScriptMachineCode, OneCaseInARunOfItsOwn) {
    const QByteArray which = qgetenv(childCase);
    if (which.isEmpty()) GTEST_SKIP() << "run by TheWindowsEnginesCompileNoScriptToMachineCode";
    const EnvironmentVariable threshold("QV4_JIT_CALL_THRESHOLD");
    const EnvironmentVariable interpreter("QV4_FORCE_INTERPRETER");
    const int before = machineCodeMappings();
    ASSERT_GE(before, 0);
    if (which == "kept") keepScriptsFromMachineCode();
    else qputenv("QV4_JIT_CALL_THRESHOLD", "0");  // compiled at the first call
    std::printf("new machine code mappings: %d\n", mappingsAfterRepeatedCalls() - before);
}

// The new mappings in a run of the case `which`, or nothing when the run failed.
std::optional<int> newMappingsIn(const char* which) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(childCase), QString::fromLatin1(which));
    environment.remove(QStringLiteral("QV4_JIT_CALL_THRESHOLD"));
    environment.remove(QStringLiteral("QV4_FORCE_INTERPRETER"));
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=ScriptMachineCode.OneCaseInARunOfItsOwn")});
    if (!run.waitForStarted(10000) || !run.waitForFinished(60000)) return std::nullopt;
    const QByteArray output = run.readAll();
    const QByteArray mark = "new machine code mappings: ";
    const qsizetype at = output.indexOf(mark);
    EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
    if (at < 0 || run.exitCode() != 0) return std::nullopt;
    const qsizetype end = output.indexOf('\n', at);
    return output.mid(at + mark.size(), end - at - mark.size()).trimmed().toInt();
}

TEST(ScriptMachineCode, TheWindowsEnginesCompileNoScriptToMachineCode) {
    const std::optional<int> compiled = newMappingsIn("compiled");
    ASSERT_TRUE(compiled);
    if (*compiled == 0) GTEST_SKIP() << "this Qt compiles no script to machine code";
    EXPECT_EQ(newMappingsIn("kept").value_or(-1), 0);
}

TEST(ScriptMachineCode, TheEnvironmentsOwnChoiceStands) {
    const EnvironmentVariable threshold("QV4_JIT_CALL_THRESHOLD");
    const EnvironmentVariable interpreter("QV4_FORCE_INTERPRETER");
    const std::pair<const char*, const char*> cases[] = {
        {"QV4_JIT_CALL_THRESHOLD", "0"},
        {"QV4_FORCE_INTERPRETER", "1"},
    };
    for (const auto& [name, value] : cases) {
        qunsetenv("QV4_JIT_CALL_THRESHOLD");
        qunsetenv("QV4_FORCE_INTERPRETER");
        qputenv(name, value);
        keepScriptsFromMachineCode();
        EXPECT_EQ(qgetenv(name), QByteArray(value)) << name;
        if (QByteArray(name) == "QV4_FORCE_INTERPRETER") {
            EXPECT_FALSE(qEnvironmentVariableIsSet("QV4_JIT_CALL_THRESHOLD"));
        }
    }
}

}  // namespace
}  // namespace tovlin::ui
