import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Tables

// Three wheels round one hub and under one pointer, the first outermost, with a plate for each below them.
Node {
    id: root
    property Node blackImage
    property alias manager: manager
    property alias pin: pin
    property alias result: result
    readonly property list<Node> highlights: [first, second, third]
    readonly property list<LabelBase> digits: [first.label, second.label, third.label]

    component Ring: Picture {
        id: ring
        property string art
        property int digitRadius
        property int digitSize

        localPosition: "0,0"
        height: width
        angle: 90
        source: "tables/three_wheel/art/" + art + "_wheel.svg"
        resolution: 0.6

        WheelTextRotator { radius: ring.digitRadius; faceCenter: false }
        Repeater {
            model: 10
            Label { text: index; size: ring.digitSize; weight: Font.ExtraBold; color: "white" }
        }
    }

    // Tucked under the rim, so that they stay clear of the chips below while the wheels are zoomed in.
    component Plate: Rectangle {
        property int place
        objectName: "digit plate"
        x: 170 * (place - 1) - width / 2; y: 374
        width: 150; height: 74; radius: 24
        color: Theme.night
        border { color: ["#e8485b", "#3f83f0", "#22c485"][place]; width: 5 }
    }

    component Highlight: Node {
        id: highlight
        property Ring ring
        property int place
        property alias label: digit
        active: false

        Picture { localPosition: Qt.point(0, highlight.ring.digitRadius); width: 260; height: 130; resolution: 0.6; source: "tables/three_wheel/art/" + highlight.ring.art + "_light.svg" }
        Plate {
            place: highlight.place
            color: Qt.darker(border.color, 1.4)
            Label { id: digit; objectName: "drawn digit"; anchors.centerIn: parent; size: 62; weight: Font.ExtraBold; color: "white" }
        }
    }

    uniformScale: 0.5

    NewWheelManager {
        id: manager
        // Digit d is laid out 36 d degrees from the right. Every stop lies well ahead in the direction of the run.
        firstWheelAngles: [-270, -306, -342, -378, -414, -450, -486, -522, -558, -594]
        wheel1: outer
        wheel2: middle
        wheel3: inner
        mainWheel: root
        blackImage: root.blackImage
        centerResultObject: medal
    }

    Picture { localPosition: "0,0"; width: 820; height: 820; resolution: 0.6; source: "tables/three_wheel/art/frame.svg" }
    Ring { id: outer; objectName: "wheel 1"; art: "outer"; width: 744; digitRadius: 327; digitSize: 66 }
    Ring { id: middle; objectName: "wheel 2"; art: "middle"; width: 564; digitRadius: 239; digitSize: 62 }
    Ring { id: inner; objectName: "wheel 3"; art: "inner"; width: 392; digitRadius: 153; digitSize: 58 }
    Repeater { model: 3; Plate { place: index } }
    Highlight { id: first; ring: outer; place: 0 }
    Highlight { id: second; ring: middle; place: 1 }
    Highlight { id: third; ring: inner; place: 2 }
    Picture { localPosition: "0,0"; width: 232; height: 232; resolution: 0.6; source: "tables/three_wheel/art/hub.svg" }
    Picture {
        id: medal
        localPosition: "0,0"
        width: 208; height: 208
        active: false
        resolution: 0.6
        source: "tables/three_wheel/art/medal.svg"
        Label { id: result; objectName: "pana"; anchors { fill: parent; margins: 20 } size: 76; weight: Font.Black; color: "#8a1226"; align: Text.AlignHCenter; shrinks: true }
    }
    Picture { id: pin; objectName: "pointer"; localPosition: "0,398"; width: 88; height: 92; resolution: 0.6 }
}
