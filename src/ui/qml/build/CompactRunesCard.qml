pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The runes of a build record in short: the keystone, the primary tree's name and runes, the
// secondary tree's, and the shards' names.
BuildSection {
    id: card
    objectName: "compactRunes"
    property var build: null
    property var panel: null

    plain: false
    title: Texts.label("build.runes")
    titleColor: Theme.lavender

    DescribedEntry { Layout.fillWidth: true; item: card.build?.keystone ?? null; size: 30; prominent: true; panel: card.panel }
    PlainText { text: card.build?.primaryStyle ?? ""; font: Theme.subheadlineFont; color: Theme.textSecondary }
    Repeater {
        model: card.build?.primaryRunes ?? null
        DescribedEntry { required property var model; Layout.fillWidth: true; item: model; panel: card.panel }
    }
    PlainText { Layout.topMargin: 2; text: card.build?.secondaryStyle ?? ""; font: Theme.subheadlineFont; color: Theme.textSecondary }
    Repeater {
        model: card.build?.secondaryRunes ?? null
        DescribedEntry { required property var model; Layout.fillWidth: true; item: model; panel: card.panel }
    }
    PlainText {
        Layout.fillWidth: true
        text: {
            const names = []
            const shards = card.build?.shards
            for (let i = 0; shards && i < shards.count; ++i) names.push(shards.get(i).name)
            return names.join(" · ")
        }
        font: Theme.subheadlineFont
        color: Theme.textSecondary
        wrapMode: Text.Wrap
    }
}
