#pragma once

#include "engine/ui/button.h"

/// A button whose look is one of two pictures, and which can be kept looking pressed.
class SpriteButton : public Button {
    Q_OBJECT
    QML_ELEMENT
    /// What it shows while no finger is on it.
    OBSERVABLE(QString, sprite, setSprite, {})
    OBSERVABLE(QString, pressedSprite, setPressedSprite, {})

public:
    // Any other kind of button, or none, is left alone.
    static void SetPressed(Button* button) { rest(button, &SourceButtonImages::pressed); }
    static void Release(Button* button) { rest(button, &SourceButtonImages::normal); }

private:
    struct SourceButtonImages {
        QString normal;
        QString pressed;
    };

    static void rest(Button* button, QString SourceButtonImages::* look) {
        auto* self = qobject_cast<SpriteButton*>(button);
        if (!self)
            return;
        if (!self->source_)
            self->source_ = {self->sprite(), self->pressedSprite()};
        self->setSprite(*self->source_.*look);
    }

    std::optional<SourceButtonImages> source_;
};
