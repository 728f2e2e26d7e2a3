import QtQuick
import QtQuick.Dialogs

FileDialog {
    signal finished(url file)

    nameFilters: ["Pictures (*.png *.jpg *.jpeg)", "All files (*)"]
    onAccepted: finished(selectedFile)
    onRejected: finished("")
}
