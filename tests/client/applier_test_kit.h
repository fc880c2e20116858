// What the Applier tests share: the stand-in with its state, a build, and the journal's writes.
#pragma once

#include "client/applier.h"
#include "support/coro_test.h"
#include "support/fake_client_state.h"
#include "support/fake_league_client.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovlin::test {

// SetUp reads the port and password only after the fake has started. Members are destroyed in
// reverse order, so `state` goes before the fake it was built on.
struct ApplierFixture : ::testing::Test {
    FakeLeagueClient fake;
    std::unique_ptr<FakeClientState> state;
    client::Applier applier;

    void SetUp() override {
        // A failed assertion leaves SetUp at once, and gtest then skips the test body.
        ASSERT_TRUE(fake.start());
        state = std::make_unique<FakeClientState>(fake);
        applier.lcu = client::LCUClient{fake.port(), fake.password(), client::LCUClient::leagueTimeout};
    }

    // "METHOD path body" of every request but the reads, in order.
    [[nodiscard]] std::vector<std::string> writes() const {
        std::vector<std::string> out;
        // The space before the body is added only when there is one, so a POST without a body ends
        // at its path.
        for (const auto& r : fake.requests())
            if (r.method != "GET") out.push_back((r.method + ' ' + r.target + (r.body.isEmpty() ? "" : ' ' + r.body)).toStdString());
        return out;
    }
    // Targets alone, as the method is GET for all of them.
    [[nodiscard]] std::vector<std::string> reads() const {
        std::vector<std::string> out;
        for (const auto& r : fake.requests())
            if (r.method == "GET") out.push_back(r.target.toStdString());
        return out;
    }
};

inline league::Build runesBuild() {
    league::Build b;
    b.primaryStyleId = 8100;
    b.subStyleId = 8300;
    b.perkIds = {8112, 8143, 8138, 8135, 8345, 8347, 5008, 5008, 5001};
    b.spellIds = {4, 14};
    return b;
}

// Unwraps without checking first, so it is meant for literals that are known to parse.
inline json::Json jsonOf(const char* text) { return json::parse(text).value(); }

}  // namespace tovlin::test
