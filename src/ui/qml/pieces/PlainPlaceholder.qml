pragma ComponentBehavior: Bound
import QtQuick

// Declared in a text field or area of the style: makes the style's placeholder text, which
// takes Qt's automatic format, plain.
Item {
    id: holder
    visible: false
    Component.onCompleted: {
        const field = holder.parent
        if (!field) return
        for (let i = 0; i < field.children.length; ++i) {
            const child = field.children[i]
            if (child instanceof Text) (child as Text).textFormat = Text.PlainText
        }
    }
}
