/*
 * Feeds raw packets to SocketPacket::read and compares the kind, path, event and text it finds.
 * Input that cannot be used must give the same result as a default packet, and no cut of a valid
 * event may pass for a whole one.
 */
#include "engine/net/socket_packet.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace {

using Kind = SocketPacket::Kind;

TEST(SocketIoPacket, ReadsWhatAServerMaySend) {
    // Only the first argument after the event name is kept, and one that is not a string stays as
    // JSON text. The last case holds the byte 0xff, which never occurs in UTF-8.
    const std::pair<const char*, SocketPacket> cases[] = {
        {R"(42["a","b"])", {Kind::Event, "/", "a", "b"}},
        {R"(42/x,["a"])", {Kind::Event, "/x", "a", ""}},
        {R"(42/x,17["a","b,c","d"])", {Kind::Event, "/x", "a", "b,c"}},
        {R"(42/x,["a",15])", {Kind::Event, "/x", "a", "15"}},
        {R"(42/x,["a",{"k":[1]}])", {Kind::Event, "/x", "a", R"({"k":[1]})"}},
        {R"(40/x,{"sid":"s"})", {Kind::Connect, "/x", "", "s"}},
        {"41/x", {Kind::Disconnect, "/x"}},
        {R"(44/x,{"message":"no"})", {Kind::Refusal, "/x"}},
        {"3probe", {Kind::Pong, "", "", "probe"}},
        {R"(0{"sid":"s","pingInterval":1,"pingTimeout":1})", {Kind::Open, "", "", "s"}},
        {R"(0{"sid":"s"})", {}},
        {R"(0{"sid":"","pingInterval":1,"pingTimeout":1})", {}},
        {"42/x,[\"a\",\"\xff\"]", {}},
    };
    for (const auto& [bytes, expected] : cases) {
        const SocketPacket packet = SocketPacket::read(bytes);
        EXPECT_EQ(std::tie(packet.kind, packet.path, packet.event, packet.text),
                  std::tie(expected.kind, expected.path, expected.event, expected.text))
            << bytes;
    }
}

TEST(SocketIoPacket, AnEventCutShortAnywhereIsIgnored) {
    // The rupee sign takes three bytes in UTF-8, so some cuts fall inside a character.
    const QByteArray whole = SocketPacket::emitted("/x", "a", "₹ \"b\"");
    EXPECT_EQ(SocketPacket::read(whole).text, "₹ \"b\"");
    for (qsizetype length = 0; length < whole.size(); ++length)
        EXPECT_EQ(SocketPacket::read(whole.first(length)).kind, Kind::Ignored) << length;
}

} // namespace
