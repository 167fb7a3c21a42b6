#include "ui/Subclass.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace tovimo::ui {
namespace {

struct Link {
  SubclassProcedure procedure;
  UINT_PTR id;
  DWORD_PTR data;
  bool removed;
};

// Links stay in place while a message runs through them (a removed one is only marked), so the position of
// the message being passed on stays valid; they are compacted once no message is inside the chain.
struct Chain {
  WNDPROC original = nullptr;
  std::vector<Link> links;  // oldest first; a message runs from the back
  std::size_t next = 0;     // links below this one are still to run for the message being passed on
  int depth = 0;            // messages inside the chain
  bool windowGone = false;  // WM_NCDESTROY has come, maybe inside another message of the window
};

std::mutex chainsMutex;
std::unordered_map<HWND, Chain*> chains;

Chain* Find(HWND hwnd) {
  std::lock_guard lock(chainsMutex);
  auto found = chains.find(hwnd);
  return found == chains.end() ? nullptr : found->second;
}

LRESULT CALLBACK ChainProcedure(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// Restores the window's own procedure and forgets the chain once nothing runs in it and no link is left, or the
// window is gone: a handle left in the map could name a later window.
void Settle(HWND hwnd, Chain* chain) {
  if (chain->depth > 0) return;
  std::erase_if(chain->links, [](const Link& link) { return link.removed; });
  const bool gone = chain->windowGone;
  if (!chain->links.empty() && !gone) return;
  // A procedure put on the window after ours stays, and keeps calling ours, which then only passes on.
  if (!gone && reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd, GWLP_WNDPROC)) != ChainProcedure) return;
  if (!gone) SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(chain->original));
  {
    std::lock_guard lock(chainsMutex);
    chains.erase(hwnd);
  }
  delete chain;
}

LRESULT CALLBACK ChainProcedure(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Chain* chain = Find(hwnd);
  if (!chain) return DefWindowProcW(hwnd, msg, wParam, lParam);
  if (msg == WM_NCDESTROY) chain->windowGone = true;
  const std::size_t saved = chain->next;
  chain->next = chain->links.size();
  ++chain->depth;
  const LRESULT result = CallNextProcedure(hwnd, msg, wParam, lParam);
  --chain->depth;
  chain->next = saved;
  Settle(hwnd, chain);
  return result;
}

}  // namespace

bool Subclass(HWND hwnd, SubclassProcedure procedure, UINT_PTR id, DWORD_PTR data) {
  if (!hwnd || !procedure || !IsWindow(hwnd)) return false;
  Chain* chain = Find(hwnd);
  if (!chain) {
    chain = new Chain;
    {
      std::lock_guard lock(chainsMutex);
      chains[hwnd] = chain;
    }
    chain->original = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ChainProcedure)));
    if (!chain->original) {
      std::lock_guard lock(chainsMutex);
      chains.erase(hwnd);
      delete chain;
      return false;
    }
  }
  for (Link& link : chain->links) {
    if (link.procedure == procedure && link.id == id && !link.removed) {
      link.data = data;
      return true;
    }
  }
  chain->links.push_back({procedure, id, data, false});
  return true;
}

bool Unsubclass(HWND hwnd, SubclassProcedure procedure, UINT_PTR id) {
  Chain* chain = Find(hwnd);
  if (!chain) return false;
  auto link = std::find_if(chain->links.begin(), chain->links.end(), [&](const Link& l) {
    return l.procedure == procedure && l.id == id && !l.removed;
  });
  if (link == chain->links.end()) return false;
  link->removed = true;
  Settle(hwnd, chain);
  return true;
}

LRESULT CallNextProcedure(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Chain* chain = Find(hwnd);
  if (!chain) return DefWindowProcW(hwnd, msg, wParam, lParam);
  while (chain->next > 0) {
    const Link link = chain->links[--chain->next];
    if (!link.removed) return link.procedure(hwnd, msg, wParam, lParam, link.id, link.data);
  }
  return CallWindowProcW(chain->original, hwnd, msg, wParam, lParam);
}

}  // namespace tovimo::ui
