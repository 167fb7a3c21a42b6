#pragma once
// A one-file HTTP server on 127.0.0.1 for the update check: answers every request with the given status and body,
// after the given wait (a slow server), optionally a byte at a time (a server that never finishes in time). Its
// waits end when it goes, so a test never waits for it longer than it asked.
#include <windows.h>

#include <atomic>
#include <string>
#include <thread>

class LoopbackHttpServer {
 public:
  LoopbackHttpServer(int status, std::string body, int delayMs = 0, int byteGapMs = 0);
  ~LoopbackHttpServer();
  std::wstring Address() const;  // http://127.0.0.1:<port>/v2.txt
  // Whether an answer has gone out whole.
  bool Answered() const { return answered_; }

 private:
  void Serve();
  // Sends the answer; false when the client went or the server is going.
  bool SendAnswer(unsigned long long client);
  int status_;
  std::string body_;
  int delayMs_;
  int byteGapMs_;
  unsigned long long socket_ = ~0ull;
  int port_ = 0;
  HANDLE stopping_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  std::atomic<bool> answered_{false};
  std::thread thread_;
};
