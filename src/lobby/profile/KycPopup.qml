import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Lobby

Popup {
    id: root
    required property Profile profile
    property alias aadhaarNumber: aadhaarNumber
    property alias aadhaarCard: aadhaarCard
    property alias panNumber: panNumber
    property alias panCard: panCard

    title: "Verify your identity"
    icon: "shield"
    width: 920
    height: 550

    Row {
        spacing: 24
        Column {
            spacing: 14
            Input { id: aadhaarNumber; objectName: "Aadhaar number"; width: 416; icon: "id_card"; placeholder: "Aadhaar number"; numeric: true; onAccepted: root.profile.OnUpdate_kyc() }
            PicturePicker { id: aadhaarCard; width: 416; height: 260; text: "Aadhaar card picture"; onTapped: root.profile.OnUpdateAadharImageButtonClick("adhar") }
        }
        Column {
            spacing: 14
            Input { id: panNumber; objectName: "PAN number"; width: 416; icon: "id_card"; placeholder: "PAN number"; onAccepted: root.profile.OnUpdate_kyc() }
            PicturePicker { id: panCard; width: 416; height: 260; text: "PAN card picture"; onTapped: root.profile.OnUpdatePanImageButtonClick("pan") }
        }
    }
    Button { anchors { right: parent.right; bottom: parent.bottom } width: 416; text: "Submit KYC"; onTapped: root.profile.OnUpdate_kyc() }
}
