/*
 * Implements the device for Android by calling Java through JNI, and inherits the rest from the
 * desktop one. Changes to the window and the activity are handed to Android's UI thread, while the
 * package look-up and the launch of a view run on the calling thread, because their outcome is
 * needed at once. The factory at the end takes the place of the desktop one, which is not compiled
 * on Android.
 */
#include "engine/core/failure.h"
#include "engine/device/desktop_device.h"

#include <QCoreApplication>
#include <QJniEnvironment>
#include <QJniObject>

namespace {

// These repeat the values of Android's own constants, which saves looking the fields up through
// JNI.
constexpr jint streamMusic = 3;
constexpr jint flagKeepScreenOn = 0x80;
constexpr jint orientationLandscape = 0;

QJniObject activity() {
    return {QNativeInterface::QAndroidApplication::context()};
}

void onUiThread(const std::function<void()>& work) {
    // Does not wait for the work, which is therefore copied into the lambda: it may run after the
    // caller has returned. For the same reason the callers below capture by value or nothing at
    // all.
    QNativeInterface::QAndroidApplication::runOnAndroidMainThread([work] {
        work();
        return QVariant();
    });
}

// QJniObject swallows Java's exceptions, so the calls whose exceptions matter go through JNI itself.
jmethodID methodOf(QJniEnvironment& jni, const QJniObject& object, const char* name, const char* signature) {
    return jni.findMethod(object.objectClass(), name, signature);
}

/// The text of the pending Java exception, which is cleared; "" when there is none.
QString takeException(QJniEnvironment& jni) {
    jthrowable thrown = jni->ExceptionOccurred();
    if (!thrown)
        return {};
    // Must come before `toString`, because JNI does not allow ordinary Java calls while an
    // exception is pending.
    jni->ExceptionClear();
    // Takes over the local reference and releases it.
    return QJniObject::fromLocalRef(thrown).toString();
}

/// Adds what only the Android activity can do; Qt serves the clipboard, the picker and the rest.
class AndroidDevice : public DesktopDevice {
public:
    using DesktopDevice::DesktopDevice;

    bool isHandheld() const override { return true; }

    bool isPackageInstalled(const QString& package) const override {
        QJniEnvironment jni;
        const QJniObject manager =
            activity().callObjectMethod("getPackageManager", "()Landroid/content/pm/PackageManager;");
        const jmethodID getPackageInfo =
            methodOf(jni, manager, "getPackageInfo", "(Ljava/lang/String;I)Landroid/content/pm/PackageInfo;");
        const QJniObject name = QJniObject::fromString(package);
        jobject info =
            jni->CallObjectMethod(manager.object(), getPackageInfo, name.object<jstring>(), jint{0});
        // `getPackageInfo` throws for a package it cannot find, so the absence of an exception is
        // the answer. Taking the exception also clears it, so that it does not disturb later JNI
        // calls.
        const bool found = takeException(jni).isEmpty();
        // This raw reference has no `QJniObject` to release it. It is null after an exception,
        // which JNI accepts here.
        jni->DeleteLocalRef(info);
        return found;
    }

    void keepScreenAwake(bool awake) override {
        // Android lets only the UI thread touch a window's flags. Both Java methods have the same
        // signature, so the name alone decides whether the flag is set or cleared.
        onUiThread([awake] {
            const QJniObject window = activity().callObjectMethod("getWindow", "()Landroid/view/Window;");
            window.callMethod<void>(awake ? "addFlags" : "clearFlags", "(I)V", flagKeepScreenOn);
        });
    }

    void lockLandscapeLeft() override {
        onUiThread(
            [] { activity().callMethod<void>("setRequestedOrientation", "(I)V", orientationLandscape); });
    }

    void routeVolumeKeysToMusic() override {
        onUiThread([] { activity().callMethod<void>("setVolumeControlStream", "(I)V", streamMusic); });
    }

protected:
    void launchView(const QString& url) override {
        const QJniObject action = QJniObject::fromString("android.intent.action.VIEW");
        const QJniObject intent("android/content/Intent", "(Ljava/lang/String;)V", action.object<jstring>());
        const QJniObject uri = QJniObject::callStaticObjectMethod(
            "android/net/Uri", "parse", "(Ljava/lang/String;)Landroid/net/Uri;",
            QJniObject::fromString(url).object<jstring>());
        intent.callObjectMethod("setData", "(Landroid/net/Uri;)Landroid/content/Intent;", uri.object());

        QJniEnvironment jni;
        const QJniObject current = activity();
        // Called through plain JNI so that the exception survives to be read below. Android throws
        // one when no app can open the URL, and its text becomes the reason of the `Failure`.
        jni->CallVoidMethod(current.object(),
                            methodOf(jni, current, "startActivity", "(Landroid/content/Intent;)V"),
                            intent.object());
        if (const QString error = takeException(jni); !error.isEmpty())
            throw Failure(error);
    }
};

} // namespace

std::unique_ptr<Device> Device::create(QQuickWindow& window, QQmlEngine& qml) {
    return std::make_unique<AndroidDevice>(window, qml);
}
