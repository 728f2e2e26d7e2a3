/*
 * Pairs each scene's name with the address of its QML file; the place in the list is the index, so
 * Splash is 0, the scene that start-up loads.
 */
#include "app/scene_list.h"

std::vector<SceneEntry> sceneList() {
    // Holds the resource folder in one place, so the entries give paths relative to it.
    const auto qml = [](const char* file) { return QUrl(QStringLiteral("qrc:/qt/qml/Parlour/") + file); };
    return {
        {"Splash", qml("App/Splash.qml")},
        {"LoginRegister", qml("Account/LoginRegister.qml")},
        {"HomePage", qml("App/HomePage.qml")},
        {"DragonTiger", qml("Tables/dragon_tiger/DragonTiger.qml")},
        {"AndarBaharPlus", qml("Tables/andar_bahar_plus/AndarBaharPlus.qml")},
        {"Roulette", qml("Tables/roulette/Roulette.qml")},
        {"ThreeWheel", qml("Tables/three_wheel/ThreeWheel.qml")},
        {"SlotFruits", qml("Slots/games/SlotFruits.qml")},
        {"SlotGems", qml("Slots/games/SlotGems.qml")},
        {"SlotTemple", qml("Slots/games/SlotTemple.qml")},
    };
}
