#pragma once

#include <QImage>

#include <vector>

/// Rows of modules, the top row first; true is dark.
using QRCodeData = std::vector<std::vector<bool>>;

class QRCodeHelper {
public:
    QRCodeHelper() = delete;

    /// The code for a text, with the light border that a scanner needs. Fails when the text is too long.
    static QRCodeData encode(const QString& text);

    /// Paints the modules upright, black on white.
    static QImage GetQRCodeAsTexture2D(const QRCodeData& qrCodeData, int pixelsPerModule);
};
