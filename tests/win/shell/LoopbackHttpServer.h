#pragma once
// A one-file HTTP server on 127.0.0.1 for the update check: answers every request with the given status and body,
// after the given wait (a slow server).
#include <atomic>
#include <string>
#include <thread>

class LoopbackHttpServer {
 public:
  LoopbackHttpServer(int status, std::string body, int delayMs = 0);
  ~LoopbackHttpServer();
  std::wstring Address() const;  // http://127.0.0.1:<port>/v2.txt

 private:
  void Serve();
  int status_;
  std::string body_;
  int delayMs_;
  unsigned long long socket_ = ~0ull;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};
