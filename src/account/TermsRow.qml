import QtQuick
import Parlour.Foundation

// The agreement to the terms, with links to both pages.
Row {
    id: root
    property alias toggle: agree
    signal termsTapped
    signal privacyTapped

    spacing: 6

    CheckBox { id: agree; objectName: "agree"; text: "I agree to the" }
    Link { text: "Terms"; onTapped: root.termsTapped() }
    Label { text: "and"; size: Theme.small; anchors.verticalCenter: parent.verticalCenter }
    Link { text: "Privacy Policy"; onTapped: root.privacyTapped() }
}
