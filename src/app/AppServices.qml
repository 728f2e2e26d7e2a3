import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Slots

// What lives for the whole run. When the splash is shown again, the second copy discards itself.
Node {
    anchors.fill: parent

    LoaderUtil {}
    APIManager {}
    ImageUtil {}
    AudioManager {}
    ProfileManager {}
    LoadingScreen { id: loadingScreen }
    SceneLoader { loadGroupPrefab: loadingScreen }
    LoomMainThreadDispatcher {}
    InternetMonitor {}
    SpriteManager { avatar_name: Array.from({ length: 48 }, (_, index) => "Avatar " + (index + 1)) }

    ToastView {}
}
