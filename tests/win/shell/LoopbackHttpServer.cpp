#include "LoopbackHttpServer.h"

#include <winsock2.h>
#include <ws2tcpip.h>

LoopbackHttpServer::LoopbackHttpServer(int status, std::string body, int delayMs)
    : status_(status), body_(std::move(body)), delayMs_(delayMs) {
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
  stop_ = true;
  closesocket(static_cast<SOCKET>(socket_));
  thread_.join();
  WSACleanup();
}

std::wstring LoopbackHttpServer::Address() const {
  return L"http://127.0.0.1:" + std::to_wstring(port_) + L"/v2.txt";
}

void LoopbackHttpServer::Serve() {
  while (!stop_) {
    SOCKET client = accept(static_cast<SOCKET>(socket_), nullptr, nullptr);
    if (client == INVALID_SOCKET) return;
    char buffer[2048];
    std::string request;
    while (request.find("\r\n\r\n") == std::string::npos) {
      int got = recv(client, buffer, sizeof(buffer), 0);
      if (got <= 0) break;
      request.append(buffer, got);
    }
    Sleep(static_cast<DWORD>(delayMs_));
    std::string reply = "HTTP/1.0 " + std::to_string(status_) + (status_ == 200 ? " OK" : " Not Found") +
                        "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body_.size()) +
                        "\r\nConnection: close\r\n\r\n" + body_;
    send(client, reply.data(), static_cast<int>(reply.size()), 0);
    shutdown(client, SD_BOTH);
    closesocket(client);
  }
}
