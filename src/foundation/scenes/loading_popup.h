#pragma once

#include "engine/scene/component.h"

/// An open loading pop-up, as the scene loader sees it. Every call is safe after its window has gone.
class LoadingPopup {
public:
    virtual ~LoadingPopup() = default;

    /// False once it is fully open, and also once it is gone.
    virtual bool isOpening() const = 0;
    virtual void SetFillAmount(double amount) = 0;
    virtual void CloseWindow() = 0;
};

/// Opens loading pop-ups. The app gives the scene loader one.
class LoadingPopupSource : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// May give none.
    virtual std::unique_ptr<LoadingPopup> ShowPopUp() = 0;
};
