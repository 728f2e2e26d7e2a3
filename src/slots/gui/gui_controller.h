#pragma once

#include "engine/scene/single_instance.h"
#include "slots/gui/pop_ups_controller.h"

#include <QQmlComponent>

/// A window template that can be asked for by its description.
class PopUpPrefab : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "prefab")

public:
    SCENE_VALUE(QString, description, {})
    SCENE_REF(QQmlComponent, prefab)
};

/// Makes a scene's pop-up windows from templates, and knows which are open. A missing template gives no
/// window.
class GuiController : public Component, public SingleInstance<GuiController> {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(PopUpPrefab, popUpPrefabs)
    SCENE_REF_AS(QQmlComponent, MessageWindowPrefab, messageWindowPrefab)

public:
    using Window = Ref<PopUpsController>;
    using Message = Ref<WarningMessController>;

    Window ShowPopUp(QQmlComponent* prefab, Callback closeCallBack = {}) {
        return ShowPopUp(prefab, {}, std::move(closeCallBack));
    }
    /// With no `parent`, the window lies on the controller's own node.
    Window ShowPopUp(QQmlComponent* prefab, Callback openCallBack, Callback closeCallBack,
                     Node* parent = nullptr);
    Q_INVOKABLE void ShowPopUpByDescription(const QString& description);

    QQmlComponent* GetPopUpPrefabByDescription(const QString& description) const;
    Window GetPopUpWindowByDescription(const QString& description) const;
    /// The windows that are fully open, in the order in which they came to be.
    const RefList<PopUpsController>& GetAllPopUps() const { return PopupsList; }
    bool HasNoPopUp() const { return PopupsList.empty(); }

    /// Each answer has a button only when its callback is given, and runs it when the window has closed.
    Message CreateMessage(QQmlComponent* prefab, const QString& caption, const QString& message, Callback yes,
                          Callback cancel, Callback no);
    Message ShowMessageWithCloseButton(const QString& caption, const QString& message, Callback cancel) {
        return CreateMessage(MessageWindowPrefab, caption, message, {}, cancel, {});
    }
    Message ShowMessageWithYesCloseButton(const QString& caption, const QString& message, Callback yes,
                                          Callback cancel) {
        return CreateMessage(MessageWindowPrefab, caption, message, yes, cancel, {});
    }
    Message ShowMessageWithYesNoButton(const QString& caption, const QString& message, Callback yes,
                                       Callback no) {
        return CreateMessage(MessageWindowPrefab, caption, message, yes, {}, no);
    }
    /// With no `prefab`, it is the standard message window.
    Message ShowMessageWithYesNoCloseButton(const QString& caption, const QString& message, Callback yes,
                                            Callback cancel, Callback no, QQmlComponent* prefab = nullptr) {
        return CreateMessage(prefab ? prefab : MessageWindowPrefab.get(), caption, message, yes, cancel, no);
    }

    // A message with no answers, which closes itself.
    Q_INVOKABLE void ShowMessage(const QString& caption, const QString& message, double showTime);
    Message ShowMessage(QQmlComponent* prefab, const QString& caption, const QString& message,
                        double showTime, Callback completeCallBack = {});

    void SetControlActivity(bool activity);
    bool IsActive = true;

private:
    void onCreate() override { claimInstance(); }

    Window CreateWindow(QQmlComponent* prefab, Node* parent);

    RefList<PopUpsController> PopupsList;
};
