/*
 * Names the window and stores the build settings before any scene loads, then loads scene 0 and
 * steps the engine once with zero time, so construction ends with that scene up.
 */
#include "app/application.h"

#include "app/scene_list.h"
#include "foundation/config/configuration.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>

namespace {

void loadFonts() {
    if (!QFontDatabase::applicationFontFamilies(0).isEmpty())
        return;
    for (QDirIterator fonts(":/fonts"); fonts.hasNext();)
        QFontDatabase::addApplicationFont(fonts.next());
}

} // namespace

Application::Application(BuildSettings settings, const EngineOptions& options)
    : engine_(options, sceneList()) {
    QGuiApplication::setApplicationDisplayName(settings.productName);
    engine_.window().setTitle(settings.productName);
    // The move empties `settings`, so both uses of productName have to come before it.
    Configuration::useBuild(std::move(settings));
    loadFonts();

    SceneManager::instance().load(0);
    engine_.step(Seconds::zero());
}
