#pragma once

#include "engine/device/device.h"

#include <QObject>
#include <QPointer>

class QQuickItem;

/// The device as plain Qt sees it: the gallery is the file dialog, and a view intent opens the URL.
class DesktopDevice : public QObject, public Device {
    Q_OBJECT

public:
    DesktopDevice(QQuickWindow& window, QQmlEngine& qml);

    bool isHandheld() const override { return false; }
    bool isNetworkReachable() const override;
    bool isPackageInstalled(const QString&) const override { return false; }

    void keepScreenAwake(bool) override {}
    void lockLandscapeLeft() override {}
    void routeVolumeKeysToMusic() override {}

    QString clipboardText() const override;
    void setClipboardText(const QString& text) override;

    void pickPicture(const QString& title, std::function<void(GalleryPick)> done) override;
    void quit() override;

protected:
    void launchUrl(const QString& url) override;
    void launchView(const QString& url) override;

private:
    Q_SLOT void finishPick(const QUrl& file);

    QQuickWindow& window_;
    QQmlEngine& qml_;
    std::unique_ptr<QObject> dialog_;
    std::function<void(GalleryPick)> pickDone_;
    /// What Qt draws the picker with.
    QPointer<QQuickItem> picker_;
    bool watchingOverlay_ = false;
};
