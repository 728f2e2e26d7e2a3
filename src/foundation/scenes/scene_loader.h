#pragma once

#include "engine/scene/single_instance.h"
#include "foundation/scenes/loading_popup.h"

/// Switches scenes behind the loading pop-up and its progress bar.
class SceneLoader : public Component, public SingleInstance<SceneLoader> {
    Q_OBJECT
    QML_ELEMENT
    /// Without it, scenes load with no pop-up.
    SCENE_REF_AS(LoadingPopupSource, LoadGroupPrefab, loadGroupPrefab)

public:
    /// Returns at once. A second load is not refused: it runs beside the first.
    void LoadScene(const QString& name);

    // The loads by build index only log, and the reload does nothing.
    void LoadScene(int index);
    void LoadScene(int index, const std::function<void()>& completeCallBack);
    void LoadScene(int index, const std::function<void(float)>& progresUpdate,
                   const std::function<void()>& completeCallBack);
    void ReLoadCurrentScene() {}

    static QString GetCurrentSceneName();
    static int GetCurrentSceneBuildIndex();

    bool loading() const { return runningLoads_ > 0; }

private:
    void onCreate() override { claimInstance(); }

    Task load(QString name);

    int runningLoads_ = 0;
};
