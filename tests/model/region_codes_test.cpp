/*
 * Pins how typed region text becomes a region code, first with a table of accepted and refused
 * spellings, then by feeding back each code in regionCodes.
 */
#include "model/region_codes.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

TEST(NormalizedRegion, TypedTextToCode) {
    struct Case {
        const char* typed;
        std::optional<const char*> code;
    };
    // Spaces and tabs around the text and digits at its end are dropped, so " euw1 " gives EUW; a
    // newline or a digit further in, as in "e1uw", gives no code.
    const Case cases[] = {
        {" euw1 ", "EUW"}, {"\teune\t", "EUNE"}, {"sg2", "SEA"},   {"oc1", "OCE"},  {"eun1", "EUNE"},
        {"na", "NA"},      {"LAN12", "LAN"},     {"tr1", "TR"},    {"EU", {}},      {"euw-1", {}},
        {"e1uw", {}},      {"euw 1", {}},        {"euw\n", {}},    {"", {}},        {"   ", {}},
        {"sea", "SEA"},    {"europe", {}},
    };
    for (const Case& c : cases) {
        const auto code = normalizedRegion(QString::fromLatin1(c.typed));
        if (c.code) EXPECT_EQ(code, QString::fromLatin1(*c.code)) << c.typed;
        else EXPECT_EQ(code, std::nullopt) << c.typed;
    }
}

TEST(NormalizedRegion, EveryListedCodeReadsAsItself) {
    for (const char* code : regionCodes) {
        EXPECT_EQ(normalizedRegion(QString::fromLatin1(code).toLower() + QLatin1Char('1')), QString::fromLatin1(code));
    }
}

}  // namespace
}  // namespace tovlin::model
