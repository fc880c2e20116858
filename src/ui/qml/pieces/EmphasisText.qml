pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// One text that wraps as a whole: `before`, then `strong` in bold (in `strongColor`), then
// `after`. The pieces are escaped: only the bold piece's look is markup. `gap` puts two spaces
// between the bold piece and a non-empty `after`.
MarkupText {
    property string before
    property string strong
    property string after
    property color strongColor: color
    property bool gap: false
    readonly property string joint: gap && strong.length > 0 && after.length > 0 ? "  " : ""

    textFormat: Text.StyledText
    font: Theme.captionFont
    color: Theme.textSecondary
    wrapMode: Text.Wrap
    // A space and a no-break space: the two spaces stay two, and the line may break after them.
    text: Markup.escaped(before)
          + (strong.length > 0 ? "<b><font color=\"" + strongColor + "\">" + Markup.escaped(strong) + "</font></b>" : "")
          + (joint.length > 0 ? "\u00a0 " : "") + Markup.escaped(after)
    Accessible.role: Accessible.StaticText
    Accessible.name: before + strong + joint + after
}
