#pragma once

#include "engine/scene/single_instance.h"

/// Applies the screen settings, and switches scenes with nothing shown in between.
class LoaderUtil : public Component, private SingleInstance<LoaderUtil> {
    Q_OBJECT
    QML_ELEMENT
    friend class SingleInstance<LoaderUtil>;

public:
    static LoaderUtil& instance() { return Instance(); }

    void LoadScene(const QString& name);
    void ShowToast(const QString& text);

private:
    void onCreate() override;
    void onDestroy() override;
};
