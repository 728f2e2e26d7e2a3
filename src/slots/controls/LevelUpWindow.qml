import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Slots

// The caption is the reward and the message the new level.
Celebration {
    id: root
    objectName: "level up"
    title: "LEVEL UP"
    color: Theme.emeraldLight
    shade { enabled: true; color: Theme.shade }
    controller { caption: reward; yesButton: collect }

    Picture { x: 300; y: 228; width: 64; height: 64; source: "slots/show/art/star.svg" }
    Picture { x: 536; y: 228; width: 64; height: 64; source: "slots/show/art/star.svg" }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 346
        spacing: 10
        Picture { width: 44; height: 44; source: "foundation/ui/art/coin.svg" }
        Heading { id: reward; objectName: "level reward"; height: 44; outlined: true }
    }
    Button { id: collect; anchors.horizontalCenter: parent.horizontalCenter; y: 416; width: 240; kind: Button.Emerald; text: "Collect"; onTapped: root.controller.Yes_Click() }
}
