#include "foundation/pictures/qr_code_helper.h"

#include <qrcodegen/qrcodegen.hpp>

namespace {
constexpr int quietZone = 4;
}

QRCodeData QRCodeHelper::encode(const QString& text) {
    // At level Q exactly: the generator would otherwise raise the level whenever the text leaves room.
    const auto code = qrcodegen::QrCode::encodeSegments(
        qrcodegen::QrSegment::makeSegments(text.toUtf8().constData()), qrcodegen::QrCode::Ecc::QUARTILE,
        qrcodegen::QrCode::MIN_VERSION, qrcodegen::QrCode::MAX_VERSION, -1, false);
    const int side = code.getSize() + 2 * quietZone;
    QRCodeData modules(side, std::vector<bool>(side));
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            modules[y][x] = code.getModule(x - quietZone, y - quietZone);
    }
    return modules;
}

QImage QRCodeHelper::GetQRCodeAsTexture2D(const QRCodeData& qrCodeData, int pixelsPerModule) {
    const int side = static_cast<int>(qrCodeData.size());
    QImage modules(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            modules.setPixelColor(x, y, qrCodeData[y].at(x) ? Qt::black : Qt::white);
    }
    return modules.scaled(modules.size() * pixelsPerModule);
}
