#pragma once

#include "engine/scene/component.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "foundation/net/one_at_a_time.h"

/// The crypto gateway: an amount is typed and ordered, and the pay address is shown as text and as a QR code.
class Crypto : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Input, amounttext)
    SCENE_REF(Picture, qrCodeImage)
    SCENE_REF(Node, loading)
    SCENE_REF(Node, copy)
    SCENE_REF(Label, addresstext)
    /// The typed amount's dollar value, and after an order the instruction to pay.
    SCENE_REF(Label, paynowtext)
    /// The art that stands in for the code until there is one.
    SCENE_VALUE(QString, defaultss, {})

public:
    Q_INVOKABLE void OnRedeem();
    Q_INVOKABLE void copytext();

private:
    void onCreate() override;
    void onEnable() override { reset(); }

    void reset();
    void HandleInputValueChanged(const QString& value);
    Task PostRedeem(QString dollars, QString coin);
    void GenerateAndDisplayQRCode(const QString& text);

    OneAtATime order_;
    /// The turn of the order whose address is shown, held until the amount is edited or the pop-up shown
    /// again.
    OneAtATime::Turn accepted_;
};
