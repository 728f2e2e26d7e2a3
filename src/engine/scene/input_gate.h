#pragma once

#include "engine/core/ambient.h"
#include "engine/scene/component.h"
#include "engine/time/seconds.h"

#include <QPointer>
#include <QQuickItem>

class FrameClock;
class QQuickWindow;

/// The one gate that a tap, a key or an input method's text passes on its way to the scenes. The screens tell
/// it what changes and which pop-ups are shown.
///
/// While the screen changes (a pop-up grows, shrinks, fades or pops in, a page or a scene is shown in place
/// of another), no input acts anywhere, the back key included. Input comes back once a frame has been drawn
/// with the change over, and no sooner than `shortestHold` after the change began, so that the rest of the
/// burst of taps or keys that caused it meets nothing. A press under way as a change begins is cancelled: its
/// control is released without a tap, and the rest of that press goes nowhere.
///
/// While pop-ups are shown, keys and an input method's text reach only the top one, and Tab moves among its
/// controls alone.
class InputGate : public QObject, public Ambient<InputGate> {
public:
    /// As long as a pop-up takes to grow.
    static constexpr Seconds shortestHold = 0.3s;

    InputGate(QQuickWindow& window, const FrameClock& clock);
    ~InputGate() override;

    /// A change of screen, under way for as long as it is kept. `end` (or dropping it) says that it is over.
    class Change {
    public:
        Change() = default;
        Change(Change&& other) noexcept : gate_(std::exchange(other.gate_, {})), began_(other.began_) {}
        Change& operator=(Change&& other) noexcept;
        Change(const Change&) = delete;
        Change& operator=(const Change&) = delete;
        ~Change() { end(); }

        void end();
        bool isUnderWay() const { return gate_ != nullptr; }

    private:
        friend class InputGate;
        Change(InputGate& gate, Seconds began) : gate_(&gate), began_(began) {}

        QPointer<InputGate> gate_;
        Seconds began_{};
    };

    /// Begins a change of screen. Where `leaving` is given, the keyboard leaves it, so that no key reaches a
    /// field or a button on what is going away.
    [[nodiscard]] Change begin(const QQuickItem* leaving = nullptr);
    /// A change that is over as it begins: something shown or hidden at once, another app started.
    void changeAtOnce(const QQuickItem* leaving = nullptr) { begin(leaving).end(); }

    bool takesInput() const;

    /// Counts `popUp` as shown for as long as it is visible.
    void noteShown(QQuickItem& popUp);
    bool isAnyPopUpShown() const { return topPopUp() != nullptr; }
    /// The shown pop-up that is drawn over the others.
    QQuickItem* topPopUp() const;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool filterPointer(QEvent& event);
    bool filterKey(QObject& watched, QEvent& event);
    void cancelPresses();
    void ended(Seconds began);
    void moveFocus(QQuickItem& popUp, bool forward);

    QQuickWindow& window_;
    const FrameClock& clock_;
    int changesUnderWay_ = 0;
    Seconds heldUntil_{};
    bool awaitingFrame_ = false;
    /// A button or a finger is down on the window.
    bool pressing_ = false;
    /// The press under way was cancelled, or began while input was held: the rest of it goes nowhere.
    bool pressSpent_ = false;
    mutable QList<QPointer<QQuickItem>> popUps_;
};

/// Whether an event is a key, or text from an input method.
bool isKeyInput(const QEvent& event);

/// Marks a page, a panel or a pop-up that is shown or hidden at once: each time is a change of screen. A
/// pop-up also counts as shown while it is.
class ScreenChange : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(bool, popUp, false)

private:
    void onEnable() override;
    void onDisable() override;
};
