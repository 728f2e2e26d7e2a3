#include "engine/device/desktop_device.h"

#include "engine/core/failure.h"
#include "engine/scene/input_gate.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMetaEnum>
#include <QNetworkInformation>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

/// The pop-up that Qt draws as `item`, if it is one: a pop-up owns the item it draws itself with.
QObject* popUpDrawnAs(const QQuickItem& item) {
    QObject* const popUp = item.parent();
    return popUp && popUp->metaObject()->indexOfProperty("closePolicy") >= 0 ? popUp : nullptr;
}

/// Makes one of Qt's own pop-ups take every press beside it, as a modal one does, with no shade there, and
/// close as `closePolicy` says.
void takePressesBeside(QObject& popUp, const char* closePolicy) {
    const QMetaObject& type = *popUp.metaObject();
    const QMetaEnum policies = type.property(type.indexOfProperty("closePolicy")).enumerator();
    popUp.setProperty("dim", false);
    popUp.setProperty("modal", true);
    popUp.setProperty("closePolicy", policies.keysToValue(closePolicy));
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
    // With no picker of the platform's, Qt draws its own on the overlay: the picker, and the list that drops
    // from its filter box, which Qt adds there when it first opens.
    auto* const overlay = dialog_->property("overlay").value<QQuickItem*>();
    if (!overlay || !InputGate::hasInstance())
        return;
    for (QQuickItem* shown : overlay->childItems()) {
        if (QObject* popUp = popUpDrawnAs(*shown)) {
            // A press beside the picker goes nowhere, and it closes on Escape alone.
            takePressesBeside(*popUp, "CloseOnEscape");
            InputGate::instance().noteShown(*shown, InputGate::PopUpTakes::KeysAndBack);
            picker_ = shown;
        }
    }
    if (std::exchange(watchingOverlay_, true))
        return;
    // A press beside the list closes it, and does nothing else. Its keys go to the filter box, in the picker.
    connect(overlay, &QQuickItem::childrenChanged, this, [this, overlay] {
        for (QQuickItem* shown : overlay->childItems()) {
            if (QObject* popUp = popUpDrawnAs(*shown); popUp && shown != picker_)
                takePressesBeside(*popUp, "CloseOnEscape|CloseOnPressOutside");
        }
    });
}

void DesktopDevice::finishPick(const QUrl& file) {
    // Android's picker answers with a content: URL, which QFile opens as it stands.
    if (const auto done = std::exchange(pickDone_, {}))
        guarded([&] { done({.path = file.isLocalFile() ? file.toLocalFile() : file.toString()}); });
}

void DesktopDevice::quit() {
    QCoreApplication::quit();
}
