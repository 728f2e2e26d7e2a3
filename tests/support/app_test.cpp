#include "tests/support/app_test.h"

#include <zbar.h>

QString scanQrCode(const QImage& picture) {
    // A width that is a multiple of four leaves no padding between the lines.
    const QImage grey = picture.copy(0, 0, picture.width() / 4 * 4, picture.height())
                            .convertToFormat(QImage::Format_Grayscale8);
    zbar::Image image(grey.width(), grey.height(), "Y800", grey.constBits(), grey.sizeInBytes());
    zbar::ImageScanner scanner;
    scanner.set_config(zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    scanner.set_config(zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
    return scanner.scan(image) > 0 ? QString::fromStdString(image.symbol_begin()->get_data()) : QString();
}
