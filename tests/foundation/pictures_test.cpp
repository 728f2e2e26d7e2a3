/*
 * Checks how pictures enter the app and how a QR code leaves it: a download by URL, a pick from
 * the phone's gallery, sprites handed out from an atlas, and a module grid drawn as an image. The
 * download, gallery and atlas tests run inside the app fixture and judge the outcome by the
 * returned sprite, the scene's objects, the SpriteManager strings and the log. The QR tests need
 * no app: they look at the grid from encode or at the pixels of the finished image.
 */
#include "tests/support/app_test.h"

#include "foundation/pictures/image_util.h"
#include "foundation/pictures/qr_code_helper.h"
#include "foundation/session/sprite_manager.h"

namespace {

// Both parameters are taken by value, so the coroutine keeps its own copy of the URL and a share
// of the result while it is suspended.
Task download(QString url, std::shared_ptr<std::optional<Sprite>> outcome) {
    *outcome = co_await ImageUtil::Instance().GetSpriteFromURLAsync(url);
}

class PictureHandling : public AppTest {
protected:
    /// None when the download failed.
    std::optional<Sprite> fetch(const QString& name) {
        // A fresh optional for each fetch, so a sprite left by an earlier download can't pass for
        // the result of this one.
        const auto outcome = std::make_shared<std::optional<Sprite>>();
        ImageUtil::Instance().startStep(download(Configuration::ProfileImage() + name, outcome));
        settle();
        return *outcome;
    }
};

TEST_F(PictureHandling, OnlyASoundPictureDownloads) {
    launch();
    EXPECT_TRUE(fetch("avatar_1.png").value_or(Sprite()));
    EXPECT_EQ(lastRequest("/data/post/avatar_1.png").header("Token"), "");
    // An empty name still yields a value, a default sprite. An optional without a value would not
    // compare equal to it.
    EXPECT_EQ(fetch(""), Sprite());
    EXPECT_FALSE(fetch("nobody.png"));
    EXPECT_TRUE(logged("Download failed: Not Found"));

    QImage strip(20'000, 1, QImage::Format_RGB32);
    strip.fill(Qt::red);
    // The padding alone is 10 * 1024 * 1024 bytes, so the picture in front of it takes the body
    // past that size.
    const QByteArray overLimit = offerPicture() + QByteArray(10'485'760, '\0');
    for (const QByteArray& body : {QByteArray("<svg/>"), encodePng(strip), overLimit}) {
        reply("/data/post/odd.png", body);
        EXPECT_FALSE(fetch("odd.png")) << body.size();
    }
}

TEST_F(PictureHandling, APickChangesOnlyItsOwnTargetAndOnlyWhenItIsAPicture) {
    openQml(R"(Node { Picture { objectName: "image" } Node { objectName: "hint" } })");
    const auto pick = [this](const QString& target) {
        ImageUtil::Instance().OpenGallery(target, &item<Picture>("image"), &item<Node>("hint"));
        step();
    };
    const SpriteManager& pictures = SpriteManager::Instance();

    // Nothing is checked between these picks. The checks after the "Passbook" pick cover them all,
    // so a change made by any of them would show there.
    for (const auto& answer : {Device::GalleryPick{false, ""}, Device::GalleryPick{true, ""},
                               Device::GalleryPick{true, "/no/such/file"},
                               Device::GalleryPick{true, dataDir.filePath("settings.ini")}}) {
        phone.nextPick = answer;
        pick("qr");
    }
    EXPECT_TRUE(logged("The picked file is not a PNG or JPEG picture."));
    // From here on the phone offers a real picture, so only the unknown target name can keep the
    // next pick from having an effect.
    const QByteArray bytes = offerPicture();
    pick("Passbook");
    EXPECT_TRUE(logged("Unknown image name: Passbook"));
    EXPECT_TRUE(item<Picture>("image").isEmpty());
    EXPECT_EQ(pictures.base64forimgcrypto, "");

    pick("qr");
    EXPECT_EQ(pictures.base64forimgcrypto, bytes.toBase64());
    EXPECT_EQ(pictures.base64forimgpan, "");
    EXPECT_FALSE(shown("hint"));
}

TEST_F(PictureHandling, AtlasPicturesGoToTheObjectsOfTheirNames) {
    openQml(R"(Node {
        Picture { id: bell; objectName: "bell" }
        SpriteAtlasManager { spriteAtlas: SpriteAtlas { id: icons; folder: "foundation/ui/icons" }
                             targetImages: [bell]; sprite: ["bell", "gift", "absent"] }
        Picture { SpriteAnimationLoader { spriteAtlas: icons; spritePrefix: "bell"; endIndex: 1 } } })");
    // Of the three listed sprites, "bell" has a target, "gift" has none and "absent" is not in the
    // atlas. The loader pads its index to five digits, so prefix "bell" and index 1 make
    // "bell00001".
    EXPECT_EQ(item<Picture>("bell").sprite().name(), "bell");
    for (const char* line : {"No matching targets found for sprite name: gift", "Sprite 'absent' not found",
                             "Sprite 'bell00001' not found", "No valid sprites found!"})
        EXPECT_TRUE(logged(line)) << line;
}

TEST(QrPicture, IsUprightAndScans) {
    const QImage corner = QRCodeHelper::GetQRCodeAsTexture2D({{true, false}, {false, false}}, 20);
    EXPECT_EQ(corner.size(), QSize(40, 40));
    // The dark module at row 0, column 0 covers pixels 0 to 19 both ways. An image turned upside
    // down would have its dark square in rows 20 to 39 and fail here and at the next check.
    EXPECT_EQ(corner.pixelColor(19, 19), QColor(Qt::black));
    EXPECT_EQ(corner.pixelColor(19, 20), QColor(Qt::white));
    const QImage code = QRCodeHelper::GetQRCodeAsTexture2D(QRCodeHelper::encode("pay me"), 6);
    EXPECT_EQ(scanQrCode(code), "pay me");

    // A scanner needs a quiet zone of four light modules all round.
    constexpr int border = 4 * 6;
    int darkInBorder = 0;
    for (int y = 0; y < code.height(); ++y) {
        for (int x = 0; x < code.width(); ++x) {
            // Distance to the nearest side, 0 for the outermost pixels. At 6 pixels a module the
            // border is 24 wide, so distances 0 to 23 lie in it.
            const int edge = std::min({x, y, code.width() - 1 - x, code.height() - 1 - y});
            darkInBorder += edge < border && code.pixelColor(x, y) != Qt::white;
        }
    }
    EXPECT_EQ(darkInBorder, 0);
}

TEST(QrPicture, IsEncodedAtLevelQEvenWhenAHigherOneWouldFit) {
    // The level is in the two first format bits, left of the top left finder's lower edge, under a fixed
    // mask.
    constexpr int quietZone = 4;
    for (const QString text : {"pay me", "SANDBOX-PLAY-MONEY-NOT-A-REAL-ADDRESS-1"}) {
        const QRCodeData code = QRCodeHelper::encode(text);
        // The grid includes the quiet zone, so row 8, columns 0 and 1 of the symbol are found at
        // [12][4] and [12][5]. Light then dark reads as 0b01, and 0b01 ^ 0b10 gives 0b11, which is
        // level Q.
        const int level = (code[quietZone + 8][quietZone] << 1 | code[quietZone + 8][quietZone + 1]) ^ 0b10;
        EXPECT_EQ(level, 0b11) << text.toStdString();
    }
}

} // namespace
