// A command from the views' fields decodes to what the same command line gives: the same
// command, or the same refusal.
#include "shell/commands/variant_command.h"

#include "shell/commands/bad_message.h"
#include "shell/protocol/inbound_message.h"

#include "support/qt_print.h"

#include <QVariantList>

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <variant>
#include <vector>

namespace tovlin::shell {
namespace {

using Outcome = std::variant<Command, QString>;

Outcome fromLine(const std::string& line) {
    try {
        return std::get<Command>(*acceptLine(line));
    } catch (const BadMessage& bad) {
        return bad.reason();
    }
}

Outcome fromFields(const QString& name, const QVariantMap& fields) {
    try {
        return commandOf(name, fields);
    } catch (const BadMessage& bad) {
        return bad.reason();
    }
}

QString refusalOf(const Outcome& outcome) {
    const auto* text = std::get_if<QString>(&outcome);
    return text ? *text : QString();
}

TEST(VariantCommand, DecodesAsTheSameCommandLine) {
    struct Case {
        const char* what;
        QString name;
        QVariantMap fields;
        std::string line;
        QString refusal;  // empty: decoded
    };
    const QString s = QStringLiteral("x");
    const std::vector<Case> cases{
        {"unknown command", QStringLiteral("explode"), {}, R"({"t":"command","do":"explode"})",
         QStringLiteral("unknown command")},
        {"missing field", QStringLiteral("navigate"), {}, R"({"t":"command","do":"navigate"})",
         QStringLiteral("navigate: bad or missing page")},
        {"null reads as absent", QStringLiteral("navigate"), {{QStringLiteral("page"), QVariant::fromValue(nullptr)}},
         R"({"t":"command","do":"navigate","page":null})", QStringLiteral("navigate: bad or missing page")},
        {"text for a flag", QStringLiteral("stayHere"), {{QStringLiteral("on"), QStringLiteral("yes")}},
         R"({"t":"command","do":"stayHere","on":"yes"})", QStringLiteral("wrong type: on")},
        {"fraction for an integer", QStringLiteral("openMatch"), {{QStringLiteral("game"), 1.5}},
         R"({"t":"command","do":"openMatch","game":1.5})", QStringLiteral("wrong type: game")},
        {"list under a known key", QStringLiteral("openMatch"), {{QStringLiteral("game"), QVariantList{1}}},
         R"({"t":"command","do":"openMatch","game":[1]})", QStringLiteral("wrong type: game")},
        {"list under an unknown key", QStringLiteral("accept"), {{QStringLiteral("extra"), QVariantList{1}}},
         R"({"t":"command","do":"accept","extra":[1]})", QStringLiteral("not a JSON object")},
        {"out of range", QStringLiteral("openMatch"), {{QStringLiteral("game"), 0}},
         R"({"t":"command","do":"openMatch","game":0})", QStringLiteral("openMatch: bad or missing game")},
        {"a whole number given as a fraction", QStringLiteral("view"),
         {{QStringLiteral("champion"), 103.0}, {QStringLiteral("lane"), QStringLiteral("mid")}},
         R"({"t":"command","do":"view","champion":103,"lane":"mid"})", {}},
        {"an integer for a number", QStringLiteral("clipSave"),
         {{QStringLiteral("video"), QStringLiteral("0123456789abcdef0123456789abcdef")}, {QStringLiteral("at"), 12}},
         R"({"t":"command","do":"clipSave","video":"0123456789abcdef0123456789abcdef","at":12})", {}},
        {"a bare command with unknown scalars", QStringLiteral("accept"), {{QStringLiteral("extra"), s}},
         R"({"t":"command","do":"accept","extra":"x"})", {}},
        {"its own do word wins", QStringLiteral("navigate"),
         {{QStringLiteral("do"), QStringLiteral("accept")}, {QStringLiteral("page"), QStringLiteral("profile")}},
         R"({"t":"command","do":"navigate","page":"profile"})", {}},
        {"a setting with its value", QStringLiteral("setting"),
         {{QStringLiteral("key"), QStringLiteral("recordLimitGB")}, {QStringLiteral("value"), QStringLiteral("25")}},
         R"({"t":"command","do":"setting","key":"recordLimitGB","value":"25"})", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome line = fromLine(c.line);
        ASSERT_EQ(refusalOf(line), c.refusal) << "the line path";
        const Outcome fields = fromFields(c.name, c.fields);
        EXPECT_EQ(refusalOf(fields), c.refusal);
        EXPECT_TRUE(fields == line);
    }
}

TEST(VariantCommand, NumbersJsonCannotCarryExactlyAreNotIntegers) {
    // Past 2^53 a fraction is no exact whole number; past 64 bits an integer is a number.
    EXPECT_EQ(refusalOf(fromFields(QStringLiteral("openMatch"), {{QStringLiteral("game"), 1e300}})),
              QStringLiteral("wrong type: game"));
    EXPECT_EQ(refusalOf(fromFields(QStringLiteral("openMatch"),
                                   {{QStringLiteral("game"), QVariant::fromValue(std::numeric_limits<qulonglong>::max())}})),
              QStringLiteral("wrong type: game"));
    // Not finite: JSON writes null, so the field is absent.
    EXPECT_EQ(refusalOf(fromFields(QStringLiteral("openMatch"),
                                   {{QStringLiteral("game"), std::numeric_limits<double>::infinity()}})),
              QStringLiteral("openMatch: bad or missing game"));
    const Outcome big = fromFields(QStringLiteral("openMatch"), {{QStringLiteral("game"), QVariant::fromValue(qlonglong(1) << 60)}});
    EXPECT_TRUE(big == fromLine(R"({"t":"command","do":"openMatch","game":1152921504606846976})"));
}

}  // namespace
}  // namespace tovlin::shell
