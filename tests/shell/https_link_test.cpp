#include "shell/builders/https_link.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::shell {
namespace {

TEST(HttpsLink, OnlyPlainHttpsAddresses) {
    const std::vector<std::pair<const char*, bool>> cases{
        {"https://www.leagueoflegends.com/en-us/news/game-updates/patch-25-24-notes/", true},
        {"https://video.example/champion-abilities/0103/ability_0103_Q1.mp4", true},
        {"http://www.leagueoflegends.com/en-us/news/", false},
        {"file:///etc/passwd", false},
        {"https:///no-host", false},
        {"https://user:secret@www.leagueoflegends.com/", false},
        {"javascript:alert(1)", false},
    };
    for (const auto& [text, kept] : cases) {
        const QUrl url(QString::fromLatin1(text));
        EXPECT_EQ(httpsLink(url).has_value(), kept) << text;
    }
    EXPECT_FALSE(httpsLink(std::nullopt));
}

}  // namespace
}  // namespace tovlin::shell
