import QtQuick
import Parlour.Lobby

Lobby {}
