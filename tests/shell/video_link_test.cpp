#include "shell/builders/video_link.h"

#include <gtest/gtest.h>

namespace tovlin::shell {
namespace {

TEST(VideoLink, OnlyPlainHttpsLinksOfTheVideoSitePass) {
    struct Case {
        const char* url;
        bool passes;
    };
    const std::vector<Case> cases{
        {"https://www.youtube.com/watch?v=abc123", true},
        {"https://www.youtube.com/embed/abc123?start=12", true},
        {"http://www.youtube.com/watch?v=abc123", false},
        {"https://youtube.com/watch?v=abc123", false},
        {"https://www.youtube.com.evil.test/watch", false},
        {"https://WWW.YOUTUBE.COM/watch", true},  // host names are case-insensitive: QUrl lowers them
        {"https://user@www.youtube.com/watch", false},
        {"https://user:secret@www.youtube.com/watch", false},
        {"https://www.youtube.com:443/watch", false},
        {"https://www.youtube.com:8443/watch", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    for (const Case& c : cases) {
        const QUrl url(QString::fromUtf8(c.url));
        EXPECT_EQ(checkedVideoURL(url).has_value(), c.passes) << c.url;
        if (c.passes) {
            EXPECT_EQ(checkedVideoURL(url), url) << "passed on unchanged: " << c.url;
        }
    }
    EXPECT_EQ(checkedVideoURL(std::nullopt), std::nullopt);
}

}  // namespace
}  // namespace tovlin::shell
