#pragma once

#include "engine/core/failure.h"
#include "engine/device/desktop_device.h"

#include <QStringList>

/// What a test sets on the phone, and what the app has done to it. It outlives a restart of the app.
struct Phone {
    /// Off for a desktop, as `./run` plays on.
    bool handheld = true;
    bool reachable = true;
    QString clipboard;
    QStringList installedPackages;
    Device::GalleryPick nextPick;
    /// Shows the desktop's own picker in place of answering with `nextPick`.
    bool realPicker = false;
    /// When set, a view intent fails with it.
    QString intentError;

    bool awake = false;
    bool landscape = false;
    bool volumeKeysOnMusic = false;
    bool quit = false;
    QStringList openedUrls;
    QStringList viewedUrls;
};

class FakeDevice : public Device {
public:
    FakeDevice(Phone& phone, QQuickWindow& window, QQmlEngine& qml)
        : phone_(phone), window_(window), qml_(qml) {}

    bool isHandheld() const override { return phone_.handheld; }
    bool isNetworkReachable() const override { return phone_.reachable; }
    bool isPackageInstalled(const QString& name) const override {
        return phone_.installedPackages.contains(name);
    }
    void keepScreenAwake(bool awake) override { phone_.awake = awake; }
    void lockLandscapeLeft() override { phone_.landscape = true; }
    void routeVolumeKeysToMusic() override { phone_.volumeKeysOnMusic = true; }
    QString clipboardText() const override { return phone_.clipboard; }
    void setClipboardText(const QString& text) override { phone_.clipboard = text; }
    void pickPicture(const QString& title, std::function<void(GalleryPick)> done) override {
        if (!phone_.realPicker)
            return done(phone_.nextPick);
        if (!desktop_)
            desktop_ = std::make_unique<DesktopDevice>(window_, qml_);
        desktop_->pickPicture(title, std::move(done));
    }
    void quit() override { phone_.quit = true; }

protected:
    void launchUrl(const QString& url) override { phone_.openedUrls << url; }
    void launchView(const QString& url) override {
        if (!phone_.intentError.isEmpty())
            throw Failure(phone_.intentError);
        phone_.viewedUrls << url;
    }

private:
    Phone& phone_;
    QQuickWindow& window_;
    QQmlEngine& qml_;
    std::unique_ptr<DesktopDevice> desktop_;
};
