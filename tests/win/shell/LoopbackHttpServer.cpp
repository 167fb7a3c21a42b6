#include "LoopbackHttpServer.h"

#include <winsock2.h>
#include <ws2tcpip.h>

namespace {

// A test asks a handful of times; the server ends after this many requests.
constexpr int kMostRequests = 16;
// How long the server waits on a socket between looks at whether it is going, and at most for a client's read or
// write: no wait of its own outlasts the test that made it, whatever the sockets of the platform do on a close.
constexpr long kLookMs = 50;
constexpr DWORD kClientPatienceMs = 5000;

// Whether a connection waits on the listening socket; false after kLookMs.
bool ConnectionWaiting(SOCKET s) {
  fd_set ready;
  FD_ZERO(&ready);
  FD_SET(s, &ready);
  timeval look{0, kLookMs * 1000};
  return select(0, &ready, nullptr, nullptr, &look) == 1;
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(int status, std::string body, int delayMs, int byteGapMs)
    : status_(status), body_(std::move(body)), delayMs_(delayMs), byteGapMs_(byteGapMs) {
  WSADATA wsa;
  WSAStartup(MAKEWORD(2, 2), &wsa);
  SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
  int length = sizeof(addr);
  getsockname(s, reinterpret_cast<sockaddr*>(&addr), &length);
  port_ = ntohs(addr.sin_port);
  listen(s, 4);
  socket_ = s;
  thread_ = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  SetEvent(stopping_);
  thread_.join();
  closesocket(static_cast<SOCKET>(socket_));
  CloseHandle(stopping_);
  WSACleanup();
}

std::wstring LoopbackHttpServer::Address() const {
  return L"http://127.0.0.1:" + std::to_wstring(port_) + L"/v2.txt";
}

void LoopbackHttpServer::Serve() {
  for (int served = 0; served < kMostRequests; ++served) {
    while (!ConnectionWaiting(static_cast<SOCKET>(socket_)))
      if (WaitForSingleObject(stopping_, 0) == WAIT_OBJECT_0) return;
    SOCKET client = accept(static_cast<SOCKET>(socket_), nullptr, nullptr);
    if (client == INVALID_SOCKET) return;
    for (int option : {SO_RCVTIMEO, SO_SNDTIMEO})
      setsockopt(client, SOL_SOCKET, option, reinterpret_cast<const char*>(&kClientPatienceMs),
                 sizeof(kClientPatienceMs));
    char buffer[2048];
    std::string request;
    while (request.find("\r\n\r\n") == std::string::npos) {
      int got = recv(client, buffer, sizeof(buffer), 0);
      if (got <= 0) break;
      request.append(buffer, got);
    }
    if (WaitForSingleObject(stopping_, static_cast<DWORD>(delayMs_)) != WAIT_OBJECT_0 && SendAnswer(client))
      answered_ = true;
    shutdown(client, SD_BOTH);
    closesocket(client);
  }
}

bool LoopbackHttpServer::SendAnswer(unsigned long long client) {
  const SOCKET to = static_cast<SOCKET>(client);
  std::string head = "HTTP/1.0 " + std::to_string(status_) + (status_ == 200 ? " OK" : " Not Found") +
                     "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body_.size()) +
                     "\r\nConnection: close\r\n\r\n";
  if (byteGapMs_ == 0) {
    head += body_;
    return send(to, head.data(), static_cast<int>(head.size()), 0) == static_cast<int>(head.size());
  }
  if (send(to, head.data(), static_cast<int>(head.size()), 0) != static_cast<int>(head.size())) return false;
  for (char byte : body_) {
    if (WaitForSingleObject(stopping_, static_cast<DWORD>(byteGapMs_)) == WAIT_OBJECT_0) return false;
    if (send(to, &byte, 1, 0) != 1) return false;
  }
  return true;
}
