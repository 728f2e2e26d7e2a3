import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs

FileDialog {
    signal finished(url file)
    /// The layer over the window where Qt draws a dialog of its own where the platform has none.
    readonly property Item overlay: parentWindow ? parentWindow.Overlay.overlay : null

    nameFilters: ["Pictures (*.png *.jpg *.jpeg)", "All files (*)"]
    onAccepted: finished(selectedFile)
    onRejected: finished("")
}
