#pragma once

#include "engine/core/failure.h"
#include "engine/device/device.h"

#include <QStringList>

/// What a test sets on the phone, and what the app has done to it. It outlives a restart of the app.
struct Phone {
    /// Off for a desktop, as `./run` plays on.
    bool handheld = true;
    bool reachable = true;
    QString clipboard;
    QStringList installedPackages;
    Device::GalleryPick nextPick;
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
    explicit FakeDevice(Phone& phone) : phone_(phone) {}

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
    void pickPicture(const QString&, std::function<void(GalleryPick)> done) override {
        done(phone_.nextPick);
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
};
