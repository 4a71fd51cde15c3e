/*
 * Opens an IPv4 socket of the given type bound to an address and port given in host byte order,
 * non-blocking on request and closed on exec, and returns its descriptor or -1. LocalPort reads
 * the bound port back, for example the one the system chose when port 0 was asked for.
 */
#include "platform/bound_socket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

int BindSocket(int type, uint32_t address, int port, Blocking blocking) {
  const int fd = ::socket(AF_INET, type | (blocking == Blocking::No ? SOCK_NONBLOCK : 0) | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (type == SOCK_STREAM) {
    const int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  }
  const sockaddr_in local = SocketAddress(address, port);
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

sockaddr_in SocketAddress(uint32_t address, int port) {
  sockaddr_in socketAddress{};
  socketAddress.sin_family = AF_INET;
  socketAddress.sin_addr.s_addr = htonl(address);
  socketAddress.sin_port = htons(uint16_t(port));
  return socketAddress;
}

int LocalPort(int fd) {
  sockaddr_in local{};
  socklen_t size = sizeof local;
  // Gives 0 both for a negative descriptor and when getsockname fails.
  if (fd < 0 || ::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &size) != 0) return 0;
  return ntohs(local.sin_port);
}

}  // namespace platform
