/*
 * Carries several sockets, told apart by path, over one transport per manager, and reconnects when
 * that transport fails. SocketClient::poll() polls each manager, which takes packets from its
 * transport and routes them by path to a socket, which raises the events. `wanted_` marks a socket
 * that should be joined and survives a lost connection; a non-null `id_` marks one that the server
 * has confirmed. Handlers run inside these calls and may close or destroy a manager, so state is
 * settled before they are raised.
 */
#include "engine/net/socket_io.h"

#include "engine/core/random.h"
#include "engine/time/frame_clock.h"

#include <cmath>

namespace {

using Kind = SocketPacket::Kind;

constexpr Seconds connectTimeout = 20s;
constexpr Seconds firstRetryDelay = 1s;
constexpr Seconds longestRetryDelay = 5s;
constexpr double retrySpread = 0.5;

// Doubles from one second, spreads by half either way so that clients do not all return together,
// and caps last. No earlier failure gives 0.5 to 1.5 s, two give 2 to 5 s, and from four on it is
// 5 s. The limit on doublings keeps the power from growing without end.
Seconds retryDelay(int failedAttempts) {
    constexpr int mostDoublings = 8;
    const Seconds delay = firstRetryDelay * std::exp2(std::min(failedAttempts, mostDoublings));
    return std::min(delay * Random::between(1 - retrySpread, 1 + retrySpread), longestRetryDelay);
}

} // namespace

void Socket::on(const QString& event, QObject* owner, std::function<void(const QString&)> handler) {
    events_[event].add(owner, std::move(handler));
}

void Socket::emitEvent(const QString& event, const QString& text) {
    // Nothing is queued: an event emitted while not connected is dropped.
    if (isConnected() && manager_.transport_)
        manager_.transport_->send(SocketPacket::emitted(path_, event, text));
}

void Socket::disconnect() {
    // Sent first, because leave() may close the manager and with it the transport.
    if (wanted_ && manager_.transport_)
        manager_.transport_->send(SocketPacket::disconnect(path_));
    leave();
}

void Socket::receive(const SocketPacket& packet) {
    // Packets may still arrive for a socket that has already left.
    if (!wanted_)
        return;
    if (packet.kind == Kind::Connect && !isConnected()) {
        // A null id would read as not connected, so a packet without text gets one that is not
        // null.
        id_ = packet.text.isNull() ? "" : packet.text;
        // Reset only when the server confirms a socket; a transport that merely opens does not
        // shorten the next delay.
        manager_.failedAttempts_ = 0;
        manager_.connectDeadline_.reset();
        connected.raise();
    } else if (packet.kind == Kind::Event) {
        if (const auto handlers = events_.find(packet.event); handlers != events_.end())
            handlers->second.raise(packet.text);
    } else if (packet.kind == Kind::Disconnect || packet.kind == Kind::Refusal) {
        leave();
    }
}

void Socket::leave() {
    wanted_ = false;
    // Cleared before close(), so that dropConnection() does not raise `disconnected` for this
    // socket a second time.
    const bool wasConnected = !std::exchange(id_, {}).isNull();
    if (std::ranges::none_of(manager_.sockets_, [](const auto& entry) { return entry.second.wanted_; }))
        manager_.close();
    if (wasConnected)
        disconnected.raise();
}

SocketManager::SocketManager(QString rootUrl) : rootUrl_(std::move(rootUrl)) {
    SocketClient::instance().managers_.emplace_back(this);
}

Socket& SocketManager::socket(const QString& path) {
    return sockets_.try_emplace(path, *this, path).first->second;
}

void SocketManager::open() {
    if (std::exchange(open_, true))
        return;
    failedAttempts_ = 0;
    connectNow();
}

void SocketManager::close() {
    // Cleared before any handler runs, so a handler that opens the manager again is not undone.
    open_ = false;
    for (const auto& [path, socket] : sockets_) {
        if (socket.isConnected() && transport_)
            transport_->send(SocketPacket::disconnect(path));
    }
    dropConnection();
}

void SocketManager::poll() {
    const Seconds now = FrameClock::instance().now();
    if (open_ && !transport_ && now >= nextAttempt_)
        connectNow();

    // Any handler may have closed or destroyed this manager.
    for (const QPointer self(this); self && transport_;) {
        // Waiting packets are all delivered before the transport is checked, so what came just
        // before its end is not lost.
        if (const std::optional<SocketPacket> packet = transport_->take()) {
            if (const auto socket = sockets_.find(packet->path); socket != sockets_.end())
                socket->second.receive(*packet);
            continue;
        }
        transport_->checkDeadlines();
        // With no deadline this compares now with itself, which is false.
        if (transport_->isOver() || now > connectDeadline_.value_or(now))
            retryLater();
        return;
    }
}

void SocketManager::connectNow() {
    transport_ = std::make_unique<SocketTransport>(rootUrl_);
    connectDeadline_ = FrameClock::instance().now() + connectTimeout;
    // This is also how sockets rejoin after a lost connection, without the caller's doing.
    for (const auto& [path, socket] : sockets_) {
        if (socket.wanted_)
            transport_->send(SocketPacket::connect(path));
    }
}

void SocketManager::retryLater() {
    // The first failure counts as 0 in the delay. The time is set before dropConnection(), whose
    // handlers may destroy this manager.
    nextAttempt_ = FrameClock::instance().now() + retryDelay(failedAttempts_++);
    dropConnection();
}

void SocketManager::dropConnection() {
    transport_.reset();
    // Copies, raised once all is in order: a handler may do anything to this manager.
    std::vector<Event<>> farewells;
    for (auto& [path, socket] : sockets_) {
        if (!std::exchange(socket.id_, {}).isNull())
            farewells.push_back(socket.disconnected);
    }
    for (const Event<>& farewell : farewells)
        farewell.raise();
}

void SocketClient::poll() {
    std::erase(managers_, nullptr);
    // Runs over a copy, since a handler may create a manager and so change the list. One destroyed
    // meanwhile reads as null and is skipped.
    for (const QPointer<SocketManager>& manager : std::vector(managers_)) {
        if (manager)
            manager->poll();
    }
}

bool SocketClient::isProbing() const {
    return std::ranges::any_of(managers_, [](const QPointer<SocketManager>& manager) {
        // Managers destroyed since the last poll() are still listed, as null.
        return manager && manager->transport_ && manager->transport_->isProbing();
    });
}
