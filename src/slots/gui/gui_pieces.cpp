/*
 * Small scene components: buttons that open a pop-up or a link, a two-state toggle and a picture
 * shader. The pop-up openers go through PopUpsController, so without a GuiController they open
 * nothing, and an empty link or list does nothing either.
 */
#include "slots/gui/gui_pieces.h"

#include "engine/core/random.h"
#include "engine/device/device.h"
#include "slots/tween/simple_tween.h"

namespace {

void openIfSet(const QString& url) {
    if (!url.isEmpty())
        Device::instance().openUrl(url);
}

// Works on one channel from 0 to 255: with own 200 and shade 128, Override gives 128, Add is cut
// to 255 and Multiply gives 25600 / 255 = 100.
int blended(UIGradient::Blend blend, int own, int shade) {
    return blend == UIGradient::Override ? shade
           : blend == UIGradient::Add    ? std::min(own + shade, 255)
                                         : own * shade / 255;
}

} // namespace

void ShowGuiPopUp::ShowPopUp(QQmlComponent* prefab) {
    guarded([prefab] { PopUpsController::CreateWindow(prefab); });
}

void ShowRandomGuiPopUp::ShowPopUp() {
    if (!popUps.empty())
        guarded([this] { PopUpsController::CreateWindow(Random::pick(popUps)); });
}

void ToggleButton::onStart() {
    SetOnWithoutNotify(isOn());
    node()->find<Button>()->onTap(this, [this] {
        SetOnWithoutNotify(!isOn());
        // Comes after the switch, so listeners see the new state.
        Q_EMIT clickEvent();
    });
}

void ToggleButton::SetOnWithoutNotify(bool on) {
    setIsOn(on);
    PopUpsController::SetImageSprite(image, Sprite::fromArt(on ? onSprite : offSprite));
    PopUpsController::SetTextString(onOffText, on ? onText : offText);
}

void UIGradient::onStart() {
    Picture& picture = *node()->find<Picture>();
    QImage image = picture.sprite().toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Samples at pixel centres. Image rows run downwards, so a vertical gradient starts at
            // the bottom: in a picture of 4 rows, row 0 gets 1 - 0.5 / 4 = 0.875.
            const double along =
                direction == Horizontal ? (x + 0.5) / image.width() : 1 - (y + 0.5) / image.height();
            const QRgb shade = TweenExt::mixed(fromColor, toColor, along - _offset).rgba();
            const QRgb own = image.pixel(x, y);
            // Alpha is multiplied in every mode, so transparent pixels stay transparent.
            image.setPixel(x, y,
                           qRgba(blended(blend, qRed(own), qRed(shade)),
                                 blended(blend, qGreen(own), qGreen(shade)),
                                 blended(blend, qBlue(own), qBlue(shade)),
                                 blended(Multiply, qAlpha(own), qAlpha(shade))));
        }
    }
    picture.setSprite(Sprite(image));
}

void RateUsButton::Click() {
    openIfSet(ANDROID_RATE_URL);
}

void SupportButton::Click() {
    openIfSet(SUPPORT_URL);
}
