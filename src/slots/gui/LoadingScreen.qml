import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Slots

// The scene loader's pop-up.
GuiLoadingPopup {
    framePrefab: GuiFrame {}
    windowPrefab: GuiWindow {
        objectName: "loading"
        shade.color: "#f0050a19"
        panel { width: 460; height: 440 }

        PopUpsController {}
        SimpleSlider { id: bar; fillImage: fill }

        Logo { anchors.horizontalCenter: parent.horizontalCenter; size: 320 }
        Well {
            y: 372; width: parent.width; height: 24; radius: 12
            border.color: Theme.goldDark
            Picture { id: fill; objectName: "loading bar"; anchors { fill: parent; margins: 3 } fit: Picture.Stretch; fillAmount: 0; source: "slots/gui/art/bar.svg" }
        }
        Caption { y: 410; width: parent.width; align: Text.AlignHCenter; text: "Loading… " + Math.round(bar.fillAmount * 100) + "%" }
    }
}
