#include "history/game_history.h"

#include "engine/scene/input_gate.h"
#include "foundation/net/api_manager.h"
#include "history/game_kinds.h"

namespace {

constexpr Seconds scrollDelay = 0.2s;
constexpr double selectedScale = 1.05;
constexpr double otherScale = 0.9;
constexpr double otherOpacity = 0.5;

/// A reply of any kind: its list is read by the kind's own keys.
struct HistoryReply : Record {
    FIELD(int, code);
    Json whole = recordSource;
};

} // namespace

void GameHistory::onEnable() {
    // A list that never came must not keep its kind from asking again.
    asking_.clear();
    startStep(after(scrollDelay, [this] { delay(); }));
}

void GameHistory::onStart() {
    const auto first =
        std::ranges::find_if(m_allChild, [](const auto& button) { return button->name() == "Aviator"; });
    if (first != m_allChild.end())
        ClickButton(**first);
    for (const Ref<Button>& button : m_allChild)
        button->onTap(this, [this, button] { ClickButton(*button); });
    startStep(PostGetAviator());
}

void GameHistory::ClickButton(const Button& button) {
    selectedKey_ = button.name();
    GameTitle->setText({});
    ColorPreTime->setActive(selectedKey_ == "color_prediction_vertical");
    myhistoryobjects->clear();
    NodataPenal->setActive(false);
    // The rows leave at once, and the kind's come in their place: where the server answers at once, the rest
    // of the burst of taps would ask for them again.
    InputGate::instance().changeInPlaceAtOnce(*myhistoryobjects);

    for (const Ref<Button>& other : m_allChild) {
        const bool selected = other == &button;
        other->setUniformScale(selected ? selectedScale : otherScale);
        other->childItems().first()->setOpacity(selected ? 1 : otherOpacity);
    }
    // While the kind's list is on its way, its reply will fill the rows: a tap would only ask again.
    if (OneAtATime::Turn turn = asking_[selectedKey_].take())
        startStep(fetch(selectedKey_, std::move(turn)));
    else
        showKind(selectedKey_);
}

const GameKind* GameHistory::showKind(const QString& key) {
    const GameKind* kind = findGameKind(key);
    if (!kind) {
        Log::info("Working Game Name::" + key);
        return nullptr;
    }
    selectedKey_ = key;
    GameTitle->setText(kind->title);
    setBettext(kind->header);
    return kind;
}

Task GameHistory::fetch(QString key, OneAtATime::Turn /*turn*/) {
    const GameKind* kind = showKind(key);
    if (!kind)
        co_return;
    const auto reply = co_await APIManager::Instance().Post<HistoryReply>(
        Configuration::APIUrl() + "User/" + kind->path, signedInForm());
    if (key != selectedKey_)
        co_return;
    myhistoryobjects->setRows(reply.code == ReplyCode::Ok ? kind->record.rowsOf(reply.whole)
                                                          : std::vector<Row>());
    NodataPenal->setActive(myhistoryobjects->rows().empty());
}
