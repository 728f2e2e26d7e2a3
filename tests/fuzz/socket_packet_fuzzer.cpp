// A libFuzzer target for the Socket.IO packet reader: see "./run fuzz".

#include "engine/net/socket_packet.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    for (const SocketPacket& packet :
         SocketPacket::readPayload(QByteArray(data, static_cast<qsizetype>(size)))) {
        if (packet.kind != SocketPacket::Kind::Event)
            continue;
        // Whatever could be read can be written, and then reads the same.
        const SocketPacket again =
            SocketPacket::read(SocketPacket::emitted("/table", packet.event, packet.text));
        if (again.kind != packet.kind || again.event != packet.event || again.text != packet.text)
            std::abort();
    }
    return 0;
}
