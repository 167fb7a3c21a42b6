#pragma once
// The stand-in of the chat client for a bench under Wine, with the bench's room open in it.
#include <windows.h>

#include <cstdio>
#include <string>

#include "channel/FakeClientProcess.h"

// Opens "Bench <process id> Voice Room" and returns its title; empty (said on stderr) when the stand-in did
// not start.
inline std::wstring OpenBenchRoom(fakeclient::FakeClientProcess& client) {
  if (!client.running()) {
    std::fprintf(stderr, "the stand-in did not start\n");
    return L"";
  }
  const std::wstring title = L"Bench " + std::to_wstring(GetCurrentProcessId()) + L" Voice Room";
  client.OpenRoom(title);
  return title;
}
