#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "ui/Handler.h"

namespace tovimo::ui {

// Controls of one kind that share their handlers: each shared handler receives the index of the control that
// raised the event. Handlers call each other with an index directly, as a user's click would.
//
//   ControlArray<Button> buttons;
//   buttons.Share(&Button::onClick, [this](int index) { ButtonClick(index); });
//   buttons.Add({.parent = panel, .bounds = ..., .text = ...});
template <class T>
class ControlArray {
 public:
  using Event = std::function<void()> T::*;

  // Creates the next control; its index is Count() before the call. Shared handlers are wired to it.
  T& Add(const typename T::CreateArgs& args) {
    int index = Count();
    controls_.push_back(std::make_unique<T>());
    T& control = *controls_.back();
    control.Create(args);
    for (auto& [event, handler] : shared_) Wire(control, index, event, handler);
    return control;
  }

  // Every control's event (present and added later) runs handler with the control's index.
  void Share(Event event, std::function<void(int index)> handler) {
    auto shared = std::make_shared<std::function<void(int)>>(std::move(handler));
    shared_.emplace_back(event, shared);
    for (int i = 0; i < Count(); ++i) Wire(*controls_[i], i, event, shared);
  }

  int Count() const { return static_cast<int>(controls_.size()); }
  T& operator[](int index) { return *controls_.at(static_cast<size_t>(index)); }
  const T& operator[](int index) const { return *controls_.at(static_cast<size_t>(index)); }

  // The index of the control whose window is hwnd, or -1.
  int IndexOf(HWND hwnd) const {
    for (int i = 0; i < Count(); ++i)
      if (controls_[i]->hwnd() == hwnd) return i;
    return -1;
  }

 private:
  using Shared = std::shared_ptr<std::function<void(int)>>;
  static void Wire(T& control, int index, Event event, const Shared& handler) {
    control.*event = [handler, index, &control] {
      RunHandler({"control array element", control.hwnd(), index}, *handler, index);
    };
  }

  std::vector<std::unique_ptr<T>> controls_;
  std::vector<std::pair<Event, Shared>> shared_;
};

}  // namespace tovimo::ui
