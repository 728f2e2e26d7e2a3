#include "engine/device/desktop_device.h"

#include "engine/core/failure.h"
#include "engine/scene/input_gate.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QNetworkInformation>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

/// The layer over the scene where Qt opens its own dialogs, once it has made one.
QQuickItem* overlayOf(const QQuickWindow& window) {
    const QList<QQuickItem*> layers = window.contentItem()->childItems();
    const auto overlay = std::ranges::find_if(
        layers, [](const QQuickItem* layer) { return layer->inherits("QQuickOverlay"); });
    return overlay == layers.end() ? nullptr : *overlay;
}

/// Counts each thing that Qt shows there (the picker, and the list that drops from it) as a pop-up that draws
/// no backdrop: while it is shown, keys go to it alone, and a press beside it goes nowhere.
void noteShownAlone(const QQuickItem& overlay) {
    for (QQuickItem* shown : overlay.childItems())
        InputGate::instance().noteShown(*shown, InputGate::PopUpTakes::KeysAlone);
}

} // namespace

#ifndef Q_OS_ANDROID
std::unique_ptr<Device> Device::create(QQuickWindow& window, QQmlEngine& qml) {
    return std::make_unique<DesktopDevice>(window, qml);
}
#endif

DesktopDevice::DesktopDevice(QQuickWindow& window, QQmlEngine& qml) : window_(window), qml_(qml) {
    QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
}

bool DesktopDevice::isNetworkReachable() const {
    const QNetworkInformation* network = QNetworkInformation::instance();
    return !network || network->reachability() != QNetworkInformation::Reachability::Disconnected;
}

QString DesktopDevice::clipboardText() const {
    return QGuiApplication::clipboard()->text();
}

void DesktopDevice::setClipboardText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

void DesktopDevice::launchUrl(const QString& url) {
    QDesktopServices::openUrl(QUrl(url));
}

void DesktopDevice::launchView(const QString& url) {
    // The URL comes from a server, and a desktop would run a local file that a phone refuses to open.
    const QUrl target(url);
    if (target.isRelative() || target.isLocalFile() || !QDesktopServices::openUrl(target))
        throw Failure("ActivityNotFoundException");
}

void DesktopDevice::pickPicture(const QString& title, std::function<void(GalleryPick)> done) {
    if (!dialog_) {
        QQmlComponent file(&qml_, QUrl("qrc:/qt/qml/Parlour/Engine/device/GalleryDialog.qml"));
        dialog_.reset(file.createWithInitialProperties({{"parentWindow", QVariant::fromValue(&window_)}}));
        if (!dialog_) {
            Log::error(file.errorString());
            done({.permitted = false, .path = {}});
            return;
        }
        connect(dialog_.get(), SIGNAL(finished(QUrl)), this, SLOT(finishPick(QUrl)));
    }
    pickDone_ = std::move(done);
    dialog_->setProperty("title", title);
    QMetaObject::invokeMethod(dialog_.get(), "open");
    // With no picker of the platform's, Qt draws its own on the overlay.
    QQuickItem* const overlay = overlayOf(window_);
    if (!overlay || !InputGate::hasInstance())
        return;
    noteShownAlone(*overlay);
    if (!std::exchange(watchingOverlay_, true))
        connect(overlay, &QQuickItem::childrenChanged, this, [overlay] { noteShownAlone(*overlay); });
}

void DesktopDevice::finishPick(const QUrl& file) {
    // Android's picker answers with a content: URL, which QFile opens as it stands.
    if (const auto done = std::exchange(pickDone_, {}))
        guarded([&] { done({.path = file.isLocalFile() ? file.toLocalFile() : file.toString()}); });
}

void DesktopDevice::quit() {
    QCoreApplication::quit();
}
