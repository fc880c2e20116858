// An event from the client whose data is nested far too deeply is dropped, not a crash.
#include "client/lcu_events.h"

#include <gtest/gtest.h>

namespace tovlin::client {
namespace {

QString eventWithData(const std::string& data) {
    return QString::fromStdString(R"([8,"OnJsonApiEvent",{"uri":"/lol-champ-select/v1/session","eventType":"Update","data":)" + data +
                                  "}]");
}

TEST(NestedEvent, DataNestedTooDeeplyGivesNoEvent) {
    // Before the depth limit, re-encoding this data for its decoder overflowed the stack.
    for (const std::string& data : {std::string(100000, '[') + std::string(100000, ']'),
                                    [] {
                                        std::string s;
                                        for (int i = 0; i < 100000; ++i) s += "{\"a\":";
                                        return s + "1" + std::string(100000, '}');
                                    }()})
        EXPECT_FALSE(LCUEvents::parse(eventWithData(data)).has_value());
    // Nested within the limit: an event whose data does not decode.
    const auto shallow = LCUEvents::parse(eventWithData(std::string(100, '[') + std::string(100, ']')));
    ASSERT_TRUE(shallow.has_value());
    EXPECT_FALSE(shallow->ok());
}

}  // namespace
}  // namespace tovlin::client
