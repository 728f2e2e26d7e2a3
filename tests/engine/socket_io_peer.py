"""An independent Socket.IO server for socket_io_peer_test.cpp. It prints its loopback port.

Usage: socket_io_peer.py websocket|polling
"""
import asyncio
import socket
import sys

import socketio
from aiohttp import web

BURST = 200
PING_INTERVAL = 0.2

server = socketio.AsyncServer(async_mode="aiohttp", allow_upgrades=sys.argv[1] == "websocket",
                              async_handlers=False, ping_interval=PING_INTERVAL, ping_timeout=3)


async def count_to(sid):
    """Begins at once, so that it runs across the upgrade."""
    for number in range(BURST):
        await server.emit("news", str(number), to=sid, namespace="/room")
        await asyncio.sleep(0.001)


@server.on("connect", namespace="/room")
async def connect(sid, _environ):
    server.start_background_task(count_to, sid)


@server.on("connect", namespace="/closed")
async def refuse(_sid, _environ):
    return False


async def echo_later(sid, text):
    """Waits so long that a client that answers no ping is gone."""
    await asyncio.sleep(3.5)
    await server.emit("news", text, to=sid, namespace="/room")


@server.on("echo", namespace="/room")
async def echo(sid, text):
    server.start_background_task(echo_later, sid, text)


@server.on("leave", namespace="/room")
async def leave(sid, _text):
    await server.disconnect(sid, namespace="/room")


app = web.Application()
server.attach(app)
listener = socket.create_server(("127.0.0.1", 0))
print(listener.getsockname()[1], flush=True)
web.run_app(app, sock=listener, print=None)
