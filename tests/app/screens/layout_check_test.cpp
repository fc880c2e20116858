// The layout check's rule for what lies under a card: content run out of its card under the
// next one, cards over each other, and what a sheet over a card or a declared overlay leaves
// alone; and the plain-text rule; on small windows of stand-in cards and texts.
#include "layout_check.h"

#include "support/temp_dir.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace tovlin::app {
namespace {

// A card as the check knows it: an item of the type Card over its look, the type Panel, with
// an opaque ground (none when plain).
constexpr char card[] = R"(import QtQuick
Item {
    property bool plain: false
    default property alias content: body.data
    Panel { anchors.fill: parent; visible: !parent.plain }
    Item { id: body; anchors.fill: parent }
}
)";
constexpr char panel[] = R"(import QtQuick
Item {
    property color ground: "#20242c"
    Rectangle { anchors.fill: parent; color: parent.ground }
}
)";

// Two cards side by side, the first holding a plain card with a text at `textX`; the second at
// `secondX`, with `extra` in it; `after` comes last.
std::string window(int textX, int innerWidth, int secondX, const std::string& extra = {}, const std::string& after = {}) {
    return "import QtQuick\nItem {\n"
           "    Card { objectName: \"first\"; x: 0; width: 180; height: 100\n"
           "        Card { plain: true; objectName: \"inner\"; width: " + std::to_string(innerWidth) + "; height: 100\n"
           "            Text { textFormat: Text.PlainText; objectName: \"shards\"; x: " + std::to_string(textX) + "; y: 20; text: \"Stat shards\" } } }\n"
           "    Card { objectName: \"second\"; x: " + std::to_string(secondX) + "; width: 180; height: 100\n" + extra +
           "        Text { textFormat: Text.PlainText; objectName: \"items\"; x: 60; y: 60; text: \"Items\" } }\n" + after + "}\n";
}

// `qml` made (the types it names looked up beside `url`) and shown alone in a window of
// `size`, settled; the root item `rootSize` where that is given. `root` is null where the QML
// could not be made (the test has failed then).
struct Shown {
    Shown(const std::string& qml, const QUrl& url, QSize size, QSizeF rootSize = {}) {
        QQmlComponent component(&engine);
        component.setData(QByteArray::fromStdString(qml), url);
        if (!component.isReady()) {
            ADD_FAILURE() << component.errorString().toStdString();
            return;
        }
        root.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!root) {
            ADD_FAILURE() << "no item made";
            return;
        }
        root->setParentItem(window.contentItem());
        if (!rootSize.isEmpty()) root->setSize(rootSize);
        window.resize(size);
        window.show();
        layout::settle(window);
    }
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
};

// The faults of `rule` that the check finds in `window`.
std::vector<layout::Fault> faultsOf(layout::Rule rule, QQuickWindow& window) {
    std::vector<layout::Fault> faults = layout::check(window);
    faults.erase(std::remove_if(faults.begin(), faults.end(), [rule](const layout::Fault& f) { return f.rule != rule; }),
                 faults.end());
    return faults;
}

struct Case {
    const char* name;
    std::string qml;
    std::vector<std::string> faults;  // the paths' last steps, in any order
};

TEST(LayoutCheck, FindsContentUnderTheNextCardAndCardsOverCards) {
    test::TempDir dir;
    (void)dir.write(QStringLiteral("Card.qml"), card);
    (void)dir.write(QStringLiteral("Panel.qml"), panel);
    const std::vector<Case> cases = {
        {"each text inside its card", window(10, 160, 200), {}},
        // Past the first card only through the plain card it is in: the next card hides it.
        {"a text run under the next card", window(220, 400, 200), {"shards"}},
        {"a text half under the next card", window(150, 400, 200), {"shards"}},
        // Run out of the second card, through a plain card, over the first painted before it.
        {"a text run over the card before",
         window(10, 160, 200,
                "        Card { plain: true; x: -150; width: 400; height: 100\n"
                "            Text { textFormat: Text.PlainText; objectName: \"spill\"; x: 10; y: 40; text: \"Spill\" } }\n"),
         {"spill"}},
        {"the next card over the first", window(10, 160, 120), {"second"}},
        {"an overlay over the first", window(10, 160, 120, "        property string layoutOverlay: \"a badge\"\n"), {}},
        // A sheet hides the first card whole, and the second with it.
        {"a sheet over both", window(220, 400, 200, {}, "    Card { objectName: \"sheet\"; width: 400; height: 200 }\n"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shown shown(c.qml, QUrl::fromLocalFile(dir.file(QStringLiteral("Window.qml"))), QSize(400, 200));
        ASSERT_TRUE(shown.root);
        std::vector<std::string> found;
        for (const layout::Fault& fault : layout::check(shown.window)) {
            EXPECT_EQ(fault.rule, layout::Rule::underCard) << layout::describe(fault).toStdString();
            // Both cards named: the one the item or card is in, and the one it meets.
            const QString said = fault.path + QLatin1Char(' ') + fault.detail;
            EXPECT_TRUE(said.contains(QStringLiteral("first")) && said.contains(QStringLiteral("second")))
                << layout::describe(fault).toStdString();
            found.push_back(fault.path.section(QLatin1Char('/'), -1).toStdString());
        }
        std::vector<std::string> wanted = c.faults;
        std::sort(found.begin(), found.end());
        std::sort(wanted.begin(), wanted.end());
        EXPECT_EQ(found, wanted);
    }
}

// Every text the check walks is plain, and so is every tip a piece can raise, unless the text
// says its markup is built from escaped pieces.
TEST(LayoutCheck, FindsTextsAndTipsThatReadMarkup) {
    struct MarkupCase {
        const char* name;
        const char* item;
        bool fault;
    };
    const std::vector<MarkupCase> cases = {
        {"a plain text", "Text { textFormat: Text.PlainText; text: \"<b>B</b>\" }", false},
        {"a text of the automatic format", "Text { text: \"<b>B</b>\" }", true},
        {"a text of the automatic format with no markup in it", "Text { text: \"Ahri\" }", true},
        {"a styled text", "Text { textFormat: Text.StyledText; text: \"<b>B</b>\" }", true},
        {"a styled text of escaped pieces",
         "Text { readonly property bool escapedPieces: true; textFormat: Text.StyledText; text: \"<b>B</b>\" }", false},
        {"a faded rich text", "Text { opacity: 0; textFormat: Text.RichText; text: \"B\" }", true},
        {"a hidden rich text", "Text { visible: false; textFormat: Text.RichText; text: \"B\" }", false},
        {"a rich text edit", "TextEdit { textFormat: TextEdit.RichText; text: \"B\" }", true},
        {"a text field", "TextInput { text: \"<b>B</b>\" }", false},
        {"an attached tip", "Rectangle { width: 20; height: 20; ToolTip.text: \"<b>B</b>\" }", true},
    };
    for (const MarkupCase& c : cases) {
        SCOPED_TRACE(c.name);
        Shown shown(std::string("import QtQuick\nimport QtQuick.Controls\nItem {\n    ") + c.item + "\n}\n", QUrl(),
                    QSize(200, 100));
        ASSERT_TRUE(shown.root);
        EXPECT_EQ(faultsOf(layout::Rule::markup, shown.window).size(), c.fault ? 1U : 0U);
    }
}

// A text cut with "…" is a fault unless cutting is allowed there, or its hover help reads it whole.
TEST(LayoutCheck, AcceptsACutTextOnlyWhereItsHelpReadsItWhole) {
    test::TempDir dir;
    (void)dir.write(QStringLiteral("HelpTip.qml"), "import QtQuick\nItem { property string text; visible: false }\n");
    struct CutCase {
        const char* name;
        const char* inside;
        bool fault;
    };
    const char* const whole = "Pick a keystone. Pick 3 more from the primary tree.";
    const std::vector<CutCase> cases = {
        {"cut with no help", "", true},
        {"cut with its whole text as help", "HelpTip { text: parent.text }", false},
        {"cut with another help", "HelpTip { text: \"Reset\" }", true},
        {"cut where cutting is allowed", "readonly property bool cutAllowed: true", false},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string qml = std::string("import QtQuick\nItem {\n    Text { objectName: \"note\"; textFormat: Text.PlainText; width: 60; "
                                            "elide: Text.ElideRight; text: \"") + whole + "\"\n        " + c.inside + "\n    }\n}\n";
        Shown shown(qml, QUrl::fromLocalFile(dir.file(QStringLiteral("Window.qml"))), QSize(200, 100));
        ASSERT_TRUE(shown.root);
        EXPECT_EQ(faultsOf(layout::Rule::cut, shown.window).size(), c.fault ? 1U : 0U);
    }
}

// Items of a row layout over each other are where the layout left them unarranged: a chip
// shown in the same pass as the card's new width stays over the place number beside it
// (Qt 6.4's nested layouts), while the same change in two passes is arranged.
TEST(LayoutCheck, FindsRowItemsLeftOverEachOther) {
    constexpr char qml[] = R"(import QtQuick
import QtQuick.Layouts
Item {
    Rectangle { objectName: "card"; width: 140; height: 100; color: "#20242c"
        ColumnLayout { anchors.fill: parent; anchors.margins: 12
            RowLayout {
                Rectangle { objectName: "place"; implicitWidth: 20; implicitHeight: 20; color: "#303440" }
                Item { Layout.fillWidth: true }
                Rectangle { objectName: "chip"; visible: false; implicitWidth: 24; implicitHeight: 16; color: "#b9a6ff" }
            }
            Item { Layout.fillHeight: true }
        }
    }
}
)";
    for (const bool onePass : {false, true}) {
        SCOPED_TRACE(onePass ? "the chip and the width in one pass" : "the chip, then the width");
        Shown shown(qml, QUrl(), QSize(300, 200));
        ASSERT_TRUE(shown.root);
        auto* card = shown.root->findChild<QQuickItem*>(QStringLiteral("card"));
        auto* chip = shown.root->findChild<QQuickItem*>(QStringLiteral("chip"));
        ASSERT_TRUE(card && chip);
        chip->setVisible(true);
        if (!onePass) layout::settle(shown.window);
        card->setWidth(178);
        layout::settle(shown.window);
        std::vector<std::string> found;
        for (const layout::Fault& fault : faultsOf(layout::Rule::stacked, shown.window))
            found.push_back(fault.path.section(QLatin1Char('/'), -1).toStdString());
        EXPECT_EQ(found, onePass ? std::vector<std::string>{"chip"} : std::vector<std::string>{});
    }
}

// A menu opened from a button on a scrolling page closes on a second press of the button and
// on Escape, and leaves the wheel over the button to the page once closed; clicked as the
// walk clicks, whatever the clock of the clicks says.
TEST(LayoutCheck, FindsPopupsThatStayOpenOrHoldTheWheel) {
    struct PopupCase {
        const char* name;
        const char* closePolicy;
        const char* onOpened;
        std::vector<std::string> faults;  // a piece of each fault's detail, in order
    };
    const std::vector<PopupCase> cases = {
        {"a menu that closes and lets the wheel go", "Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent", "", {}},
        {"a menu that a second press opens again", "Popup.CloseOnEscape | Popup.CloseOnPressOutside", "",
         {"a second press does not close"}},
        {"a menu Escape leaves open", "Popup.CloseOnPressOutsideParent", "", {"Escape does not close"}},
        // A catcher put over the button for the menu and left there takes the wheel.
        {"a menu that leaves a wheel catcher", "Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent",
         "catcher.visible = true", {"the wheel does not scroll"}},
    };
    for (const PopupCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string qml = std::string(
                                    "import QtQuick\nimport QtQuick.Controls\nItem {\n"
                                    "    Flickable { objectName: \"page\"; anchors.fill: parent; contentHeight: 1000\n"
                                    "        Button { id: opener; objectName: \"opener\"; x: 20; y: 40; text: \"Filter\"\n"
                                    "            onClicked: menu.opened ? menu.close() : menu.open()\n"
                                    "            Menu { id: menu; y: opener.height; closePolicy: ") +
                                c.closePolicy + "\n                onOpened: { " + c.onOpened +
                                " }\n                MenuItem { text: \"Top\" } } }\n"
                                "        MouseArea { id: catcher; visible: false; acceptedButtons: Qt.NoButton; width: 200; height: 120\n"
                                "            onWheel: (wheel) => { wheel.accepted = true } } }\n"
                                "}\n";
        Shown shown(qml, QUrl(), QSize(300, 300), QSizeF(300, 300));
        ASSERT_TRUE(shown.root);
        std::vector<std::string> found;
        for (const layout::Fault& fault : layout::popupsOpenAndClose(shown.window)) {
            EXPECT_EQ(fault.rule, layout::Rule::popup) << layout::describe(fault).toStdString();
            EXPECT_TRUE(fault.path.endsWith(QStringLiteral("opener"))) << layout::describe(fault).toStdString();
            found.push_back(fault.detail.toStdString());
        }
        ASSERT_EQ(found.size(), c.faults.size()) << ::testing::PrintToString(found);
        for (std::size_t i = 0; i < found.size(); ++i) EXPECT_NE(found[i].find(c.faults[i]), std::string::npos) << found[i];
    }
}

}  // namespace
}  // namespace tovlin::app
