/*
 * Fetches pictures from the server and takes in those picked on the device. A pick arrives either
 * through the callback in OpenGallery, which reads the file and queues its bytes for the main
 * thread, or as text through OnImageSelected. Both paths end in usePick, which checks the target
 * and the bytes, stores the base64 text in SpriteManager and updates the nodes of the destination.
 * lastDestination_ links OpenGallery to a later OnImageSelected.
 */
#include "foundation/pictures/image_util.h"

#include "engine/device/device.h"
#include "foundation/net/api_manager.h"
#include "foundation/platform/loom_main_thread_dispatcher.h"
#include "foundation/session/sprite_manager.h"
#include "foundation/ui/common_util.h"

#include <QFile>

namespace {

// 10 x 1024 x 1024 bytes, which is 10 MiB.
constexpr qsizetype maxDownloadBytes = 10'485'760;

// Maps each target name to the SpriteManager member that receives its base64 text. A new kind of
// upload needs an entry here, or usePick refuses it.
const QHash<QString, QString SpriteManager::*> base64Slots{
    {"profile", &SpriteManager::base64forimgrofile},
    {"ticket", &SpriteManager::base64forimgticket},
    {"passbook", &SpriteManager::base64forimgpassbook},
    {"qr", &SpriteManager::base64forimgcrypto},
    {"adhar", &SpriteManager::base64forimgaadhar},
    {"pan", &SpriteManager::base64forimgpan},
    {"manual_ss", &SpriteManager::base64forimgmanualss},
    {"usdt_screenshort", &SpriteManager::base64forimgeforusdt},
};

} // namespace

Async<Sprite> ImageUtil::GetSpriteFromURLAsync(QString url) {
    // The bare folder address means that no file name was appended, so there is nothing to fetch.
    // The caller gets an empty Sprite here, not a Failure, and has to allow for it.
    if (url == Configuration::ProfileImage()) {
        Log::info("URL NOT Found:");
        co_return Sprite();
    }

    const HttpResponse response =
        co_await HttpClient::instance().fetch({.url = url, .maxReplyBytes = maxDownloadBytes});
    // A successful status with an empty body counts as a failure too.
    if (!response.succeeded() || response.body.isEmpty()) {
        const QString error =
            "Download failed: " + (response.reason.isEmpty() ? "Unknown error" : response.reason);
        Log::error(error);
        throw Failure(error);
    }

    Log::info("Image data received. Processing...");
    const Sprite picture = Sprite::decode(response.body);
    if (!picture)
        throw Failure("Failed to load texture from image data.");
    Log::info("Image loaded successfully.");
    co_return picture;
}

void ImageUtil::OpenGallery(const QString& target, Picture* img, Node* logo_img) {
    Log::info("Opening gallery to pick an image...");
    lastDestination_ = {img, logo_img};
    // The callback holds its own copy of the destination, so a second OpenGallery before this pick
    // ends does not redirect it.
    Device::instance().pickPicture("image/*",
                                   [target, destination = lastDestination_](Device::GalleryPick pick) {
                                       if (!pick.permitted)
                                           Log::error("File picker permission denied or not granted.");
                                       else if (pick.path.isEmpty())
                                           CommonUtil::CheckLog("No image selected.");
                                       else
                                           readPickedFile(pick.path, target, destination);
                                   });
}

void ImageUtil::OnImageSelected(const QString& data) {
    // Expects the target, a "|" and the file in base64, as in "pan|" and then the data. The base64
    // alphabet has no "|", so good input gives exactly two pieces. The text names no destination,
    // so that of the last OpenGallery is used.
    const QStringList pieces = data.split('|');
    if (pieces.size() == 2)
        usePick(pieces[0], QByteArray::fromBase64(pieces[1].toLatin1()), lastDestination_);
    else
        Log::error("Invalid data format received.");
}

void ImageUtil::readPickedFile(const QString& path, const QString& target, const Destination& destination) {
    Log::info("Image selected from gallery: " + path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Log::error("File does not exist at path: " + path);
        return;
    }
    // The file is read here, and only the use of its bytes waits for the main thread. The lambda
    // captures copies, because the reference parameters may be gone by the time it runs.
    LoomMainThreadDispatcher::Enqueue([=, bytes = file.readAll()] { usePick(target, bytes, destination); });
}

void ImageUtil::usePick(const QString& target, const QByteArray& bytes, const Destination& destination) {
    // Must come before base64Slots[target]: for a missing key a const QHash gives a null member
    // pointer, and writing through that is undefined.
    if (!base64Slots.contains(target)) {
        Log::error("Unknown image name: " + target);
        return;
    }
    // Decoded before anything is written, so an unreadable file leaves the earlier pick in place.
    const Sprite picture = Sprite::decode(bytes);
    if (!picture) {
        Log::error("The picked file is not a PNG or JPEG picture.");
        return;
    }

    SpriteManager& pictures = SpriteManager::Instance();
    // Encodes the file's own bytes, not the decoded picture, so the stored text keeps the original
    // format.
    pictures.*base64Slots[target] = QString::fromLatin1(bytes.toBase64());
    if (destination.img)
        destination.img->setSprite(picture);
    // A profile pick also replaces the shared profile_image and leaves logo_img alone. For other
    // targets logo_img is hidden, if there is one.
    if (target == "profile")
        pictures.profile_image = picture;
    else if (destination.logo_img)
        destination.logo_img->setActive(false);
}
