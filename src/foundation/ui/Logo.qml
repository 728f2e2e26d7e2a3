import QtQuick
import Parlour.Engine
import Parlour.Foundation

// The crest over the product's name.
Column {
    id: root
    property int size: 360

    width: size

    Picture { width: root.size; height: root.size * 0.8; source: "foundation/ui/art/crest.svg" }
    Heading {
        width: root.size
        align: Text.AlignHCenter
        text: Qt.application.displayName.toUpperCase()
        size: root.size * 0.145
        spacing: root.size * 0.018
        weight: Font.Black
        shrinks: true
    }
    Picture { width: root.size; height: root.size * 0.07; source: "foundation/ui/art/flourish.svg" }
}
