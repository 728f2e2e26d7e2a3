import QtQuick
import Parlour.Engine
import Parlour.Foundation

Node {
    Persistent { source: "AppServices.qml" }
    LoadingManager { slider: bar }

    Backdrop {}
    Logo { anchors.horizontalCenter: parent.horizontalCenter; y: 44; size: 440 }
    Slider { id: bar; objectName: "splash bar"; anchors.horizontalCenter: parent.horizontalCenter; y: 526; width: 460 }
    Caption { anchors.horizontalCenter: parent.horizontalCenter; y: 560; text: "Setting the tables…" }
}
