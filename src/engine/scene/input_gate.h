#pragma once

#include "engine/core/ambient.h"
#include "engine/scene/component.h"
#include "engine/time/seconds.h"

#include <QPointer>
#include <QQuickItem>

#include <atomic>
#include <map>
#include <memory>
#include <vector>

class FrameClock;
class QPointingDevice;
class QTouchEvent;
class QQuickWindow;

/// The one gate that a tap, a key or an input method's text passes on its way to the scenes. The screens tell
/// it what changes and which pop-ups are shown.
///
/// While the screen changes (a pop-up grows, shrinks, fades or pops in, a page or a scene is shown in place
/// of another), no input acts anywhere, the back key included. While one part of the screen moves in place (a
/// board that zooms), only taps on that part are held, and the rest of the screen stays live. Either way
/// input comes back once a frame begun after the change has been shown, and no sooner than `shortestHold`
/// after the change began, so that the keys that caused it meet nothing.
///
/// Each finger is a press of its own, and so is the mouse: it is judged where and when it lands, and goes on
/// as it began until it lifts, whatever other fingers do. A press under way on what changes is cancelled as
/// the change begins: the control that holds it is told that it lost it, through Qt's own grab calls, so that
/// it is drawn released and neither a tap nor a long press follows, and the rest of that press goes nowhere.
/// A press that lands on what is held goes nowhere, its release included.
///
/// A burst is the taps near one spot, each within the platform's double-tap interval of the last. The rest of
/// a burst reaches the control that its first tap reached, or nothing: nothing once a change has begun since
/// that tap, of the whole screen or of what a part shows (a tab's list that is filled anew holds only the
/// list, and still ends the burst on its tab), and nothing where another control now lies under it. A part
/// that only moves ends no burst: what moves under the finger is another control there. So a burst acts on
/// what the player meant however long it lasts, and whether or not the screen that changed told the gate.
///
/// While pop-ups are shown, keys and an input method's text reach only the top one that takes them, and Tab
/// moves among its controls alone.
class InputGate : public QObject, public Ambient<InputGate> {
public:
    /// As long as a pop-up takes to grow.
    static constexpr Seconds shortestHold = 0.3s;

    InputGate(QQuickWindow& window, const FrameClock& clock);
    ~InputGate() override;

    /// A change of screen, or of a part of it, under way for as long as it is kept. `end` (or dropping it)
    /// says that it is over.
    class Change {
    public:
        Change() = default;
        Change(Change&& other) noexcept
            : gate_(std::exchange(other.gate_, {})), part_(other.part_), began_(other.began_) {}
        Change& operator=(Change&& other) noexcept;
        Change(const Change&) = delete;
        Change& operator=(const Change&) = delete;
        ~Change() { end(); }

        void end();
        bool isUnderWay() const { return gate_ != nullptr; }

    private:
        friend class InputGate;
        Change(InputGate& gate, const QQuickItem* part, Seconds began)
            : gate_(&gate), part_(part), began_(began) {}

        QPointer<InputGate> gate_;
        /// None for the whole screen.
        const QQuickItem* part_ = nullptr;
        Seconds began_{};
    };

    /// Begins a change of the whole screen. Where `leaving` is given, the keyboard leaves it, so that no key
    /// reaches a field or a button on what is going away.
    [[nodiscard]] Change begin(const QQuickItem* leaving = nullptr);
    /// The same, for the handlers of a tween to share: it ends with the last of them, or with `end`.
    [[nodiscard]] std::shared_ptr<Change> beginShared(const QQuickItem* leaving = nullptr) {
        return std::make_shared<Change>(begin(leaving));
    }
    /// A change that is over as it begins: something shown or hidden at once, another app started.
    void changeAtOnce(const QQuickItem* leaving = nullptr) { begin(leaving).end(); }
    /// Begins a change of `part` alone, which moves in place while the rest of the screen stays: only taps on
    /// it are held, and only a press on it is cancelled.
    [[nodiscard]] Change beginMoving(const QQuickItem& part);
    /// The same, for a part that changes in place at once, such as a list that is filled anew.
    /// Unlike a motion, it ends the bursts under way, as a change of the whole screen does: the rest of a
    /// burst on the tab that filled it asks for it no more.
    void changeInPlaceAtOnce(const QQuickItem& part);

    /// Whether the screen as a whole takes input: nothing that covers it is changing.
    bool takesInput() const;
    /// Whether a tap at a point of the window now would reach what is drawn there.
    bool takesTapAt(QPointF windowPoint) const;

    /// What a shown pop-up takes while it is the top one.
    enum class PopUpTakes {
        /// The keys and an input method's text.
        Keys,
        /// The same and the back key: one of the platform's own, such as its picture picker, which closes
        /// itself with it.
        KeysAndBack,
        /// Nothing: taps and keys pass through it to what lies beneath, as through a win show. It is shown
        /// all the same to the pop-ups that wait until none is.
        Nothing,
    };
    /// Counts `popUp` as shown for as long as it is visible.
    void noteShown(QQuickItem& popUp, PopUpTakes takes = PopUpTakes::Keys);
    /// The pop-ups that are shown, in the order they were first noted.
    QList<QQuickItem*> shownPopUps() const;
    bool isAnyPopUpShown() const { return !shownPopUps().isEmpty(); }
    /// Whether the back key goes to the top pop-up rather than to the scene.
    bool popUpTakesBackKey() const;

private:
    /// What holds one part of the screen, or the whole of it.
    struct Hold {
        QPointer<const QQuickItem> part;
        int changesUnderWay = 0;
        /// Held no sooner than this.
        Seconds until{};
        /// The count of ended changes that a frame shown must have begun after.
        quint64 frameAfter = 0;
    };
    struct PopUp {
        QPointer<QQuickItem> item;
        PopUpTakes takes = PopUpTakes::Keys;
    };

    /// One finger, or the mouse, from the moment it lands until it lifts.
    struct Press {
        QPointer<const QPointingDevice> device;
        int point = 0;
        QPointF at;
        /// Cancelled, or landed on what was held: the rest of it goes nowhere.
        bool spent = false;
        /// Qt has seen it land, and must see it lift to forget it.
        bool delivered = false;
    };
    /// Taps near one spot, each soon after the last.
    struct Burst {
        QPointF at;
        Seconds lastTap{};
        /// What the first tap reached; none where it reached nothing.
        QPointer<const QQuickItem> control;
        /// The count of changes that end bursts, begun as it began.
        quint64 screenChanges = 0;
    };

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool filterPointer(QPointerEvent& event);
    bool filterTouch(QTouchEvent& event);
    /// Judges a press that lands: whether it goes on.
    bool lands(const QPointingDevice* device, int point, QPointF at);
    bool goesOnAt(QPointF windowPoint, bool byFinger) const;
    /// The burst that a tap there and now is part of, if any.
    Burst* burstAt(QPointF at, bool byFinger) const;
    /// The control that a tap at a point of the window reaches: the topmost item that takes the pointer.
    const QQuickItem* controlAt(QPointF windowPoint) const;
    Press* pressOf(const QPointingDevice* device, int point);
    void cancel(Press& press);
    bool filterKey(QObject& watched, QEvent& event);
    Change beginOn(Hold& hold, const QQuickItem* part);
    void ended(const QQuickItem* part, Seconds began);
    bool isHeld(const Hold& hold) const;
    void cancelPress(const QQuickItem* part);
    void commitComposedText();
    /// Sends an event of the gate's own, past the gate.
    void sendPast(QObject& receiver, QEvent& event);
    /// The top one of the pop-ups that take keys.
    const PopUp* top() const;
    QQuickItem* topPopUp() const;
    void moveFocus(QQuickItem& popUp, bool forward);

    QQuickWindow& window_;
    const FrameClock& clock_;
    Hold screen_;
    std::map<const QQuickItem*, Hold> parts_;

    // A frame is synchronised with the scene on the render thread, while this thread waits, and shown later.
    std::atomic<quint64> changesEnded_ = 0;
    /// The count of ended changes as the frame being drawn began; read on the render thread.
    std::atomic<quint64> countInFrame_ = 0;
    quint64 countInShownFrame_ = 0;

    /// The fingers and the mouse buttons that are down on the window.
    std::vector<Press> presses_;
    mutable std::vector<Burst> bursts_;
    quint64 screenChangesBegun_ = 0;
    bool sendingOwn_ = false;
    mutable QList<PopUp> popUps_;
};

/// Marks a page, a panel or a pop-up that is shown or hidden at once: each time is a change of screen. A
/// pop-up also counts as shown while it is. A node that is moved in by hand (grown from nothing, faded in)
/// starts at scale 0, and its mover tells the gate of the change.
class ScreenChange : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(bool, popUp, false)
    /// Only the node's own place changes, as a tab's list takes the place of another: the rest of the screen
    /// stays live.
    SCENE_VALUE(bool, inPlace, false)

private:
    void onEnable() override;
    void onDisable() override;
    void changed(const QQuickItem* leaving);
};
