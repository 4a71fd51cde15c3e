#pragma once
// Sockets bound to a local address: the game's UDP stream, the master server's
// listeners and the tests' loopback peers all take theirs here.

#include <netinet/in.h>

#include <cstdint>

namespace platform {

enum class Blocking { No, Yes };

// A new socket of `type` (SOCK_DGRAM or SOCK_STREAM) bound to `address` (host byte
// order) and `port`, where port 0 takes any free one. A stream socket may take a port
// still closing from an earlier run. -1 when the socket cannot be made or bound.
int BindSocket(int type, uint32_t address, int port, Blocking blocking = Blocking::No);
// The IPv4 socket address of `address` (host byte order) and `port`.
sockaddr_in SocketAddress(uint32_t address, int port);
// The port a bound socket holds; 0 when it holds none.
int LocalPort(int fd);

}  // namespace platform
