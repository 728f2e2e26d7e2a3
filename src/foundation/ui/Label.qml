import QtQuick
import Parlour.Engine
import Parlour.Foundation

// One line that elides, unless it `wraps` or `shrinks`. Amounts should shrink: a cut-off figure is not true.
LabelBase {
    id: root
    property int size: Theme.body
    property int weight: Font.Normal
    property int align: Text.AlignLeft
    property bool wraps: false
    property bool shrinks: false
    property bool outlined: false
    property alias maxLines: glyphs.maximumLineCount
    property real spacing: 0

    color: Theme.ivory
    implicitWidth: glyphs.implicitWidth
    implicitHeight: glyphs.implicitHeight

    Text {
        id: glyphs
        width: root.width
        anchors.verticalCenter: parent.verticalCenter
        text: !root.seen ? "" : root.rich ? root.styled(root.text) : root.text
        textFormat: root.rich ? Text.StyledText : Text.PlainText
        color: root.color
        font { family: Theme.font; pixelSize: root.size; weight: root.weight; letterSpacing: root.spacing }
        horizontalAlignment: root.align
        wrapMode: root.wraps ? Text.Wrap : Text.NoWrap
        elide: Text.ElideRight
        fontSizeMode: root.shrinks ? Text.HorizontalFit : Text.FixedSize
        minimumPixelSize: 9
        style: root.outlined ? Text.Outline : Text.Normal
        styleColor: Theme.shade
    }
}
