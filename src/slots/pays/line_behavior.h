#pragma once

#include "engine/ui/label.h"
#include "slots/machine/ray_caster.h"
#include "slots/pays/win_data.h"
#include "slots/show/slot_line_renderer.h"
#include "slots/touch/touch_target.h"

/// The button of one pay line.
class LineButtonBehavior : public TouchPadMessageTarget {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Picture, spriteRenderer)
    SCENE_VALUE(QString, normalSprite, {})
    SCENE_VALUE(QString, pressedSprite, {})
    OBSERVABLE(bool, interactable, setInteractable, true)

public:
    void Refresh(bool selected) {
        if (spriteRenderer)
            spriteRenderer->setSource(selected ? pressedSprite : normalSprite);
    }
    void SetSprites(const QString& normal, const QString& pressed) {
        std::tie(normalSprite, pressedSprite) = std::tie(normal, pressed);
    }
};

/// How the lines of a machine are drawn.
struct LineStyle {
    Ref<QQmlComponent> rendererPrefab;
    /// None when no win text is shown.
    Ref<QQmlComponent> winTextPrefab;
    double burnDelay = 0;
};

/// One pay line: a window position on every reel, its win, and its drawing.
class LineBehavior : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    /// From 1.
    SCENE_VALUE(int, number, 1)
    /// The row that it crosses on each reel, counted from the top.
    SCENE_VALUE(QList<int>, rows, {})
    SCENE_VALUE(QColor, lineInfoColor, Qt::yellow)
    SCENE_VALUE(QColor, lineInfoBGColor, Qt::darkBlue)

    using Node::Node;

    /// `window` holds the positions of each reel.
    void prepare(const std::vector<RefList<RayCaster>>& window, const LineStyle& style);

    bool IsSelected() const { return selected_; }
    void Select(bool burn);
    void DeSelect();

    void FindWin(const std::vector<PayLine>& payTable);
    std::optional<WinData> GetPayLineWin(const PayLine& entry) const;
    void ResetLineWinning() { win.reset(); }
    bool IsWinningLine() const { return win.has_value(); }
    int WonCoins() const { return win ? win->pay : 0; }
    int WonSpins() const { return win ? win->freeSpins : 0; }

    void LineFlashing(bool flashing);
    void LineBurn(bool burn, Callback complete = {});
    void SetLineVisible(bool visible);
    void ShowWinSymbolsParticles(bool show, QQmlComponent* prefab);
    /// Shows the winning tiles as a group, and restores them before it reports.
    void LineWinPlay(const QString& tag, double showTime, Callback complete);
    void LineWinCancel();

    std::optional<WinData> win;
    bool IsWinTweenComplete = true;
    Ref<LineButtonBehavior> LineButton;
    Event<bool> ChangeSelectionEvent;

private:
    std::vector<int> symbolIds() const;
    /// Made when it is first needed, because a machine may have hundreds of lines.
    Ref<SlotLineRenderer> renderer(bool needed);
    void showWinText(bool show);

    RefList<RayCaster> rayCasters;
    LineStyle style_;
    bool selected_ = false;
    Ref<SlotLineRenderer> sLR;
    Ref<Node> winText;
};
