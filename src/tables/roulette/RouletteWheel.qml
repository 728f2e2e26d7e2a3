import QtQuick
import Parlour.Engine
import Parlour.Tables

// The wheel seen at a slant. Its parts have the size that they are shown at when it is zoomed in.
Node {
    id: root
    property Roulette2DManager manager
    property Node blackPanel
    property alias spinner: spinner
    property alias ball: roller

    // Clockwise from the top, as drawn in disc.svg; 37 is the double zero.
    readonly property var pockets: [0, 28, 9, 26, 30, 11, 7, 20, 32, 17, 5, 22, 34, 15, 3, 24, 36, 13, 1,
                                    37, 27, 10, 25, 29, 12, 8, 19, 31, 18, 6, 21, 33, 16, 4, 23, 35, 14, 2]
    readonly property vector3d tilt: Qt.vector3d(-61.330004, 0, 0)
    readonly property real flattening: Math.cos(tilt.x * Math.PI / 180)

    function around(radius, degrees) {
        const angle = degrees * Math.PI / 180
        return Qt.point(-radius * Math.sin(angle), radius * Math.cos(angle) * flattening)
    }

    uniformScale: 8
    localPosition: "0,160"

    RotateRoulette {
        id: spinner
        enabled: false
        targetObject: disc
        ball: roller
        diamondAnim: glints
        blackPanel: root.blackPanel
        // Each with a whole turn to spare, so that the ball never crawls to a pocket close by.
        positions: root.pockets.map((_, number) => 720 - root.pockets.indexOf(number) * 360 / 38)
    }
    StateAnimator { id: glints; enabled: false; state: "glint"; loops: true }

    Node {
        uniformScale: 1 / 15

        Picture { localPosition: "0,0"; width: 950; height: 550; source: "tables/roulette/art/bowl.svg" }
        Node {
            id: disc
            objectName: "disc"
            localPosition: "0,0"
            localRotation: root.tilt
            width: 704
            height: 704
            // The sharp one would shimmer when it is shrunk. Both stay active, so that neither is drawn in mid-spin.
            Picture { anchors.fill: parent; opacity: 1 - sharpDisc.opacity; source: sharpDisc.source; resolution: 0.55 }
            Picture { id: sharpDisc; anchors.fill: parent; opacity: root.uniformScale > 10 ? 1 : 0; source: "tables/roulette/art/disc.svg" }
        }
        Repeater {
            model: 8
            Picture {
                localPosition: root.around(371, 22.5 + 45 * index)
                width: 48
                height: 48
                active: glints.enabled
                opacity: (glints.progress + index / 4) % 1
                source: "tables/roulette/art/glint.svg"
            }
        }
        Node { id: pivot; localRotation: root.tilt }
        Node {
            objectName: "ball"
            localPosition: root.around(246 + 156 * roller.lift, pivot.angle)
            localRotation: root.tilt

            RotateBall { id: roller; enabled: false; targetObject: pivot; manager: root.manager; wheel: spinner }
            // A sphere is round from every side.
            Picture { localPosition: "0,0"; localScale: Qt.vector3d(1, 1 / root.flattening, 1); width: 40; height: 40; source: "tables/roulette/art/ball.svg" }
        }
        Picture { localPosition: "0,36"; width: 90; height: 120; source: "tables/roulette/art/turret.svg" }
    }
}
