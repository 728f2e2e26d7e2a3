/*
 * Gives the app random input and damaged server traffic, drawn from one seed. poke acts on what is
 * visible on the stage, while garble hooks into the sandbox's web server and sockets and sends
 * what they deliver through mishandle, which passes it on, drops it, delays it or spoils its JSON.
 * During a hook random_ is swapped for a generator made for that name, so replies that overtake
 * each other don't change each other's draws.
 */
#include "tests/app/mischief.h"

#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"

#include <QJsonDocument>
#include <QScopedValueRollback>

namespace {

// Delays stay below this, so stopGarbling can wait for the last of them by advancing this far.
constexpr Seconds longestDelay = 8s;

template <class T>
RefList<T> shownOnStage() {
    RefList<T> found = Stage::instance().findAll<T>();
    std::erase_if(found, [](const Ref<T>& node) { return !node->isVisible(); });
    return found;
}

} // namespace

Mischief::Mischief(AppDriver& app, unsigned seed) : app_(app), seed_(seed), random_(seed) {
    Random::seed(seed);
    app.server.random.seed(seed);
}

void Mischief::poke() {
    // The slot machines' keys are no buttons, but they have names.
    RefList<Node> buttons = shownOnStage<Node>();
    std::erase_if(buttons, [](Node* node) { return !qobject_cast<Button*>(node) && node->name().isEmpty(); });
    const RefList<Input> inputs = shownOnStage<Input>();
    // Of the 20 values, 0 presses a key, 1 offers a picture and taps anywhere, 2 to 5 fill a field
    // and the rest tap a button or named node. Without a visible field, 2 to 5 tap as well.
    const int choice = below(20);
    if (choice == 0) {
        app_.press(std::array{Qt::Key_Back, Qt::Key_Tab, Qt::Key_Return}[below(3)]);
    } else if (choice == 1) {
        app_.offerPicture();
        app_.tapAt({below(1280), below(720)});
    } else if (choice < 6 && !inputs.empty()) {
        const QStringList texts{"9876543210", "250", "-1", "99999999999999999999", "a@b.c", "<b>", ""};
        inputs[below(std::ssize(inputs))]->setText(texts[below(texts.size())]);
    } else if (!buttons.empty()) {
        // Later buttons lie on top, so leaning towards them reaches into whatever is open.
        const int count = static_cast<int>(buttons.size());
        // With 30 candidates, half the draws range over all of them and half over the last 12,
        // indexes 18 to 29.
        app_.tapAt(AppDriver::centreOf(*buttons[count - 1 - below(below(2) ? count : std::min(count, 12))]));
    }
    app_.advance(below(4) == 0 ? 0.9s : below(3) * 0.15s);
}

void Mischief::garble(int oneIn) {
    oneIn_ = oneIn;
    app_.server.web.tamper = [this](const sandbox::Request& request, const sandbox::Response& response,
                                    const sandbox::Respond& respond) {
        // The socket's own transport is left alone; its events are spoilt below.
        if (request.path.startsWith("/socket.io"))
            return respond(response);
        const QScopedValueRollback ownDraws(random_, drawsFor(request.path));
        const auto deliver = [respond](const QByteArray& body) { respond({.body = body}); };
        // May capture by reference, as mishandle calls drop at once or not at all. deliver can run
        // later, so it holds a copy.
        const auto drop = [&] {
            respond(below(2) ? sandbox::Response::drop() : sandbox::Response::error(500));
        };
        mishandle(response.body, deliver, drop, true);
    };
    app_.server.sockets.tamper = [this](const sandbox::SocketServer::Message& message,
                                        const sandbox::SocketServer::Deliver& deliver) {
        const QScopedValueRollback ownDraws(random_, drawsFor(message.event));
        mishandle(message.text.toUtf8(), [deliver](const QByteArray& text) { deliver(text); }, [] {}, false);
    };
}

void Mischief::stopGarbling() {
    app_.server.sockets.tamper = {};
    // Without a hook no time passes, so the destructor costs nothing after an earlier call.
    if (std::exchange(app_.server.web.tamper, {}))
        app_.advance(longestDelay);
}

std::mt19937 Mischief::drawsFor(const QString& name) {
    // The count per name makes the third reply on a path draw the same numbers, whatever came on
    // other paths meanwhile.
    std::seed_seq parts{seed_, unsigned{qChecksum(name.toUtf8())}, ++turns_[name]};
    return std::mt19937(parts);
}

void Mischief::mishandle(const QByteArray& text, std::function<void(const QByteArray&)> deliver,
                         const std::function<void()>& drop, bool holdsARequest) {
    if (below(oneIn_) != 0)
        return deliver(text);

    // One in six is dropped, one in six delayed, and the other four are spoilt.
    const int way = below(6);
    if (way == 0) {
        drop();
    } else if (way == 1) {
        app_.delayedReplies += holdsARequest;
        // A draw of 50 waits 4 s, and the highest, 99, waits 7.92 s.
        app_.server.clock.after(longestDelay * below(100) / 100, [=, &app = app_] {
            app.delayedReplies -= holdsARequest;
            deliver(text);
        });
    } else {
        deliver(spoil(text));
    }
}

QByteArray Mischief::spoil(const QByteArray& text) {
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (below(8) == 0)
        return text.left(below(text.size() + 1));
    if (!document.isObject())
        return oddValue().toVariant().toString().toUtf8();
    QJsonValue value = document.object();
    for (int times = 1 + below(3); times > 0; --times)
        value = spoil(value);
    // An object that has lost its last key becomes an odd value on the next pass, and toObject
    // turns that into {}.
    return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
}

QJsonValue Mischief::spoil(const QJsonValue& value) {
    if (QJsonObject object = value.toObject(); !object.isEmpty()) {
        const QString key = object.keys()[below(object.size())];
        const int way = below(6);
        // Inserting Undefined removes the key. Four ways in six go a level deeper.
        object.insert(key, way == 0   ? QJsonValue::Undefined
                           : way == 1 ? oddValue()
                                      : spoil(object.value(key)));
        return object;
    }
    if (QJsonArray array = value.toArray(); !array.isEmpty() && below(5) != 0) {
        const int index = below(2) ? 0 : below(array.size());
        if (below(4) == 0)
            array.removeAt(index);
        else
            array.replace(index, spoil(array.at(index)));
        return array;
    }
    // Reached by empty arrays, and by one in five of the others; both end up as [].
    return value.isArray() ? QJsonArray() : oddValue();
}

QJsonValue Mischief::oddValue() {
    const QJsonArray values{QJsonValue::Null,
                            true,
                            0,
                            -1,
                            2.5,
                            2147483647,
                            -2147483648.0,
                            1e308,
                            "",
                            "0",
                            "1",
                            "2",
                            "-7",
                            "37",
                            "2147483647",
                            "99999999999999999999",
                            "1e38",
                            "NaN",
                            "abc",
                            QJsonArray(),
                            QJsonObject(),
                            "<img src='http://127.0.0.1:1/x.png'><color=red>",
                            QString(3000, 'W')};
    return values[below(values.size())];
}
