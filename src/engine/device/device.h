#pragma once

#include "engine/core/ambient.h"

#include <QString>

#include <functional>
#include <memory>

class QQmlEngine;
class QQuickWindow;

/// What the app asks of the phone or desktop that it runs on.
class Device : public Ambient<Device> {
public:
    struct GalleryPick {
        bool permitted = true;
        /// Empty when the player picked nothing.
        QString path;
    };

    /// The device that this program was built for.
    static std::unique_ptr<Device> create(QQuickWindow& window, QQmlEngine& qml);
    virtual ~Device() = default;

    virtual bool isHandheld() const = 0;
    virtual bool isNetworkReachable() const = 0;
    virtual bool isPackageInstalled(const QString& package) const = 0;

    /// False gives the sleep time-out back to the system.
    virtual void keepScreenAwake(bool awake) = 0;
    virtual void lockLandscapeLeft() = 0;
    /// Makes the hardware volume keys change the volume of the music.
    virtual void routeVolumeKeysToMusic() = 0;

    virtual QString clipboardText() const = 0;
    virtual void setClipboardText(const QString& text) = 0;

    /// Opens the browser, or the app that owns the URL's scheme.
    void openUrl(const QString& url);
    /// Starts a view intent. Fails with the system's message when that cannot be done.
    void viewUrl(const QString& url);

    /// `done` may be called on any thread.
    virtual void pickPicture(const QString& title, std::function<void(GalleryPick)> done) = 0;

    virtual void quit() = 0;

protected:
    virtual void launchUrl(const QString& url) = 0;
    virtual void launchView(const QString& url) = 0;
};
