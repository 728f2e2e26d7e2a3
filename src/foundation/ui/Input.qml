import QtQuick
import Parlour.Engine
import Parlour.Foundation

// A text field. `trailing` is the room kept free at its right end, for a button laid over it.
InputBase {
    id: root
    property string icon
    property int trailing: 0
    property bool secret: false
    property bool wraps: false
    property alias hints: field.inputMethodHints
    property alias maxLength: field.maximumLength

    implicitWidth: 400
    implicitHeight: 60
    masked: secret
    textColor: Theme.ivory
    placeholderColor: "#8493b8"
    opacity: interactable ? 1 : 0.6
    // A field that is not being typed in shows the beginning of its text.
    onTextChanged: if (field.text !== text) { field.text = text; if (!field.activeFocus) field.cursorPosition = 0 }
    onVisibleChanged: if (!visible) field.focus = false

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.well
        border { color: field.activeFocus ? Theme.gold : Theme.line; width: field.activeFocus ? 2 : 1 }
    }
    Icon { x: 16; y: 17; size: 26; name: root.icon; color: field.activeFocus ? Theme.gold : Theme.muted }
    MouseArea { anchors.fill: parent; enabled: root.interactable; onPressed: field.forceActiveFocus() }
    onTouched: field.forceActiveFocus()
    Label {
        x: field.x
        width: field.width
        height: root.wraps ? 60 : root.height
        active: field.displayText === ""
        text: root.placeholder
        color: root.placeholderColor
    }
    TextInput {
        id: field
        anchors { fill: parent; leftMargin: root.icon ? 56 : 18; rightMargin: 16 + root.trailing }
        topPadding: root.wraps ? 17 : 0
        verticalAlignment: root.wraps ? TextInput.AlignTop : TextInput.AlignVCenter
        wrapMode: root.wraps ? TextInput.Wrap : TextInput.NoWrap
        clip: true
        enabled: root.interactable
        activeFocusOnTab: true
        selectByMouse: true
        color: root.textColor
        selectionColor: Theme.goldDark
        font { family: Theme.font; pixelSize: Theme.body }
        echoMode: root.masked ? TextInput.Password : TextInput.Normal
        inputMethodHints: root.numeric ? (root.decimal ? Qt.ImhFormattedNumbersOnly : Qt.ImhDigitsOnly)
                        : root.secret ? Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                        : Qt.ImhNone
        onTextEdited: {
            if (root.numeric) {
                const kept = root.kept(text)
                if (kept !== text) {
                    const cursor = root.keptCursor(text, cursorPosition)
                    text = kept
                    cursorPosition = cursor
                }
                if (text === root.text)
                    return
            }
            root.text = text
            root.edited()
        }
        onAccepted: root.accepted()
        onActiveFocusChanged: if (!activeFocus) cursorPosition = 0
    }
}
