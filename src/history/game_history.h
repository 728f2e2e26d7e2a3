#pragma once

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/row_list.h"
#include "engine/ui/scroll_view.h"
#include "foundation/net/one_at_a_time.h"

#include <map>

struct GameKind;

/// The history screen: the player's past bets, for one kind of game at a time.
class GameHistory : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// One button for each kind, named by its game key.
    SCENE_LIST(Button, m_allChild)
    SCENE_REF(ScrollView, m_Gameselection)
    SCENE_REF_AS(Label, GameTitle, gameTitle)
    /// Shown only for the vertical colour-prediction kind.
    SCENE_REF_AS(Node, ColorPreTime, colorPreTime)
    SCENE_REF(RowList, myhistoryobjects)
    SCENE_REF_AS(Node, NodataPenal, noDataPanel)
    /// The header of the list's second column.
    OBSERVABLE(QString, bettext, setBettext, "Bet")

public:
    void ClickButton(const Button& button);

    // Each kind's fetch by name. What differs between them is in game_kinds.cpp.
    Task PostGetAviator() { return fetch("Aviator"); }
    Task PostGetCP() { return fetch("color_prediction"); }
    Task PostGetCPV() { return fetch("color_prediction_vertical"); }
    Task PostGetPoker() { return fetch("poker"); }
    Task PostGetJhandiMunda() { return fetch("jhandi_munda"); }
    Task PostGetRB() { return fetch("red_vs_black"); }
    Task PostGetJackPotTP() { return fetch("jackpot_teen_patti"); }
    Task PostGetBacarate() { return fetch("bacarate"); }
    Task PostGetPoolRummy() { return fetch("pool_rummy"); }
    Task PostGetDealRummy() { return fetch("deal_rummy"); }
    Task PostGetPointRummy() { return fetch("point_rummy"); }
    Task PostGetCarRoulette() { return fetch("car_roulette"); }
    Task PostGetAnimalRoulette() { return fetch("animal_roulette"); }
    Task PostGetSUP() { return fetch("seven_up_down"); }
    Task PostGetDNT() { return fetch("dragon_tiger"); }
    Task PostGetAB() { return fetch("andar_bahar"); }
    Task PostGetABPlus() { return fetch("andar_bahar_plus"); }
    Task PostGetTP() { return fetch("teen_patti"); }
    Task PostGetRoulette() { return fetch("roulette"); }
    Task PostGetHNT() { return fetch("head_tails"); }

private:
    void onEnable() override;
    void onStart() override;

    /// Shows the kind's title and header, and gives the kind, where the key names one.
    const GameKind* showKind(const QString& key);
    /// Keeps the tap's turn, where a tap gave one, until the reply is in.
    Task fetch(QString key, OneAtATime::Turn turn = {});
    void delay() { m_Gameselection->setVerticalPosition(0); }

    QString selectedKey_;
    /// By game key.
    std::map<QString, OneAtATime> asking_;
};
