#pragma once

#include "engine/scene/component.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/row_list.h"

/// Lists the player's support tickets, and creates new ones.
class TicketManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(RowList, content)
    SCENE_REF(Node, noData)
    SCENE_REF(Node, generateTicketPanel)
    SCENE_REF(Input, descriptionField)
    /// Shows the name of the chosen category.
    SCENE_REF(Label, categoryLabel)
    SCENE_REF(Picture, ticketImage)
    /// The hint that shows until a screenshot is picked.
    SCENE_REF(Node, ticketlogoImage)
    SCENE_VALUE(QString, defaultImage, {})

public:
    Q_INVOKABLE void GenerateTicket();
    Q_INVOKABLE void OnUpdateTicketImageButtonClick(const QString& target);
    Q_INVOKABLE void ResetTicketImage();

private:
    void onEnable() override;

    Task DisplayTicketsAsync();
    Task createTicket(QString categoryNumber);
};
