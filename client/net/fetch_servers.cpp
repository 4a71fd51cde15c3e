// Filling the server browser: the master list read over HTTP gives each server's
// name and address, then every listed server is asked by a UDP query for its map,
// game mode and players, and the time its answer takes gives the ping. All of it
// blocks the frame in which the browser asks for it.

#include <iostream>

#include "client/net/browser_status.h"
#include "client/net/master_setting.h"
#include "client/net/net_session.h"
#include "client/net/server_list.h"
#include "client/net/wire/client_messages.h"
#include "client/net/wire/server_messages.h"
#include "client/shell/game.h"
#include "client/ui/window.h"
#include "platform/http.h"
#include "platform/text.h"

namespace net {

namespace {

using Row = std::array<std::string, 7>;

constexpr int kQueryInterval = 100;
constexpr int kMaxRepeats = 3;
// The wait between looks at the socket: short against the ping, long enough not to
// spin the processor.
constexpr int kRestMs = 1;
constexpr const char* kUnanswered = "N/A";

std::optional<MasterList> FetchMasterList(Game& game) {
  const std::string address = MasterListAddress(game.net.master);
  std::optional<platform::HttpAnswer> answer = platform::HttpGet(address, game.net.master.timeoutMilliseconds);
  if (!answer) {
    std::cerr << "Master server list: no answer from " << address << "\n";
    return std::nullopt;
  }
  // An error page is not a list; the plain reading showed it as an empty one.
  if (!answer->Succeeded()) {
    std::cerr << "Master server list: " << address << " answered with status " << answer->status << "\n";
    return std::nullopt;
  }
  MasterList list = ReadMasterList(std::move(answer->body));
  if (std::string report = SkippedLinesReport(list); !report.empty()) std::cerr << report << "\n";
  return list;
}

void SendQuery(platform::UdpStream& stream, uint32_t address, int port) {
  wire::Write(stream.Out(), wire::ServerQuery{});
  stream.Send(address, port);
}

// The waiting datagram, when it is a whole query answer from the row's own server.
// Answers are matched to the server asked: in the plain reading a late answer from
// the previous row's server settled this row with that server's figures.
std::optional<wire::QueryAnswer> AnswerFrom(platform::UdpStream& stream, uint32_t address, int port) {
  if (stream.SenderAddress() != address || stream.SenderPort() != port) return std::nullopt;
  platform::ByteReader& in = stream.In();
  wire::Header header;
  wire::QueryAnswer answer;
  if (!wire::ReadHeader(in, header) || header.sendId != wire::kQuerySendId || header.type != wire::kServerQuery ||
      !wire::Read(in, answer))
    return std::nullopt;
  return answer;
}

void FillAnswer(Row& row, const wire::QueryAnswer& answer, int roundTrip) {
  row[2] = platform::Trim(answer.mapName);
  row[3] = platform::Trim(answer.gameMode);
  row[4] = platform::IntText(answer.players);
  row[5] = platform::IntText(answer.maxPlayers);
  row[6] = platform::IntText(roundTrip / 2);
}

void FillSilent(Row& row) {
  row[2] = row[3] = row[4] = row[6] = kUnanswered;
  row[5] = "";
}

// Asks one server, repeating the query every 100 ms at most three times, until it
// answers or the fourth wait is over.
void QueryRow(Game& game, platform::UdpStream& stream, uint32_t address, Row& row) {
  const int port = game.net.serverPort;
  SendQuery(stream, address, port);
  int sentAt = game.Clock();
  int repeats = 0;
  for (;;) {
    while (stream.Receive() != 0) {
      if (std::optional<wire::QueryAnswer> answer = AnswerFrom(stream, address, port)) {
        FillAnswer(row, *answer, game.Clock() - sentAt);
        return;
      }
    }
    const int now = game.Clock();
    if (now >= sentAt + kQueryInterval) {
      if (repeats >= kMaxRepeats) {
        FillSilent(row);
        return;
      }
      SendQuery(stream, address, port);
      sentAt = now;
      repeats += 1;
    }
    game.platform.ticks.Delay(kRestMs);
  }
}

}  // namespace

void FetchServers(Game& game) {
  ui::Window* window = game.ui.windows[ui::kServerBrowserSlot].get();
  if (window == nullptr) return;
  int& status = window->widgetStates[0];
  std::optional<MasterList> list = FetchMasterList(game);
  if (!list) {
    status = kNoMasterList;
    return;
  }
  for (size_t r = 0; r < list->servers.size(); ++r) {
    window->table[r][0] = list->servers[r].name;
    window->table[r][1] = list->servers[r].address;
  }
  window->widgetStates[7] = int(list->servers.size()) - 1;

  // The socket of a join that did not come about is not kept; a connection in
  // play keeps its own.
  if (game.shell.onlineMode == 0) game.net.udpStream.reset();
  std::unique_ptr<platform::UdpStream> stream = platform::UdpStream::Create(0);
  if (!stream) {
    status = kNoUdpStream;
    return;
  }
  for (size_t r = 0; r < list->servers.size(); ++r) QueryRow(game, *stream, list->servers[r].ip, window->table[r]);
  status = kListShown;
}

}  // namespace net
