// Paths appended to the service roots: the quick form against parsing the whole text.
#include "gamedata/service_roots.h"

#include <gtest/gtest.h>

namespace tovlin::gamedata {

TEST(ServiceRoots, AppendedPathIsTheParsedWholeText) {
    const char* roots[] = {
        "https://ddragon.leagueoflegends.com/", "http://127.0.0.1:8123/", "http://127.0.0.1:1/sub/dir/",
        "http://user:secret@host.example/a%20b/", "https://HOST.example/", "http://host/x?query=1", "http://host/x/?query=1",
        "http://host/x/#frag", "http://host", "http://host/no-slash", "file:///tmp/cache/", "",
        "http://[::1]:9/", "https://xn--bcher-kva.example/p/",
    };
    const char* relatives[] = {
        "cdn/15.12.1/img/item/1001.png", "cdn/img/perk-images/Styles/Domination/Electrocute/Electrocute.png",
        "", "a", "/abs", "a//b", "../up", "./here", "~tilde_-.", "with space.png", "per%20cent", "bad%zz",
        "q?x=1", "f#frag", "colon:here", "semi;colon", "\u00e9t\u00e9.png", "back\\slash", "a@b", "[x]",
    };
    for (const char* r : roots) {
        const QUrl root(QString::fromUtf8(r));
        for (const char* rel : relatives) {
            const QString relative = QString::fromUtf8(rel);
            const QUrl parsed(root.toString(QUrl::FullyEncoded) + relative, QUrl::TolerantMode);
            const QUrl appended = appendPath(root, relative);
            EXPECT_EQ(appended, parsed) << r << " + " << rel;
            EXPECT_EQ(appended.toString(QUrl::FullyEncoded), parsed.toString(QUrl::FullyEncoded)) << r << " + " << rel;
            EXPECT_EQ(appended.isValid(), parsed.isValid()) << r << " + " << rel;
            EXPECT_EQ(appended.path(), parsed.path()) << r << " + " << rel;
        }
    }
}

}  // namespace tovlin::gamedata
