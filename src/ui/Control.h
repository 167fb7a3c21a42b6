#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "ui/Geometry.h"

namespace tovimo::ui {

// What a control that needs nothing but its place is created from: its parent, its bounds and styles of its own.
struct PlacedControlArgs {
  HWND parent = nullptr;
  Rect bounds;
  DWORD style = 0;
};

// Base of every control: owns its window and receives the notifications its parent reflects to it, so
// application code sets typed callbacks and never switches on control ids.
class Control {
 public:
  Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  HWND hwnd() const { return hwnd_; }
  bool Created() const { return hwnd_ != nullptr; }

  bool Visible() const;
  void SetVisible(bool visible);
  bool Enabled() const;
  void SetEnabled(bool enabled);
  Rect Bounds() const;
  void SetBounds(const Rect& bounds);
  void Focus();
  void SetFont(HFONT font);
  // The colour of an edit's or a list box's text, on the window colour; the system's own until set.
  void SetForeColor(COLORREF colour);
  std::optional<COLORREF> ForeColor() const { return foreColor_; }

  // While filling (scopes may nest) the control does not redraw; it redraws once when the last scope ends.
  // A list or tree that repaints after every added entry takes milliseconds an entry under Wine.
  class Filling {
   public:
    explicit Filling(Control& control);
    ~Filling();
    Filling(const Filling&) = delete;
    Filling& operator=(const Filling&) = delete;

   private:
    Control& control_;
  };

  // The control's object, for a window created by this layer; nullptr for any other window.
  static Control* FromHwnd(HWND hwnd);

  // Reflected from the parent. Return true when handled; *result is the parent's answer.
  virtual bool OnCommand(WORD code);
  virtual bool OnNotify(NMHDR* header, LRESULT* result);
  virtual bool OnScroll(WORD code);
  virtual HBRUSH OnCtlColor(HDC dc);

 protected:
  struct Window {
    const wchar_t* className;
    DWORD style;
    DWORD exStyle;
    HWND parent;
    Rect bounds;
    const std::wstring& text;
  };
  // Creates the window and ties it to this object. Child controls are visible unless the style says otherwise.
  bool CreateWindowFor(const Window& window);
  // Ties an extra window (a spin box's arrows) to this object so its notifications reach it too.
  void AdoptWindow(HWND hwnd);
  void DestroyWindowNow();
  // Forgets a window that is being destroyed by others (its parent, the user), so it is not destroyed twice.
  void ForgetWindow();

  std::wstring WindowText() const;
  // Writes the window text; notifications it sends are swallowed while the write runs.
  void WriteWindowText(const std::wstring& text);

  // While a value is written from code the native notification for it is swallowed: the writer runs the
  // handler itself, once.
  bool Writing() const { return writing_ > 0; }
  class WriteScope {
   public:
    explicit WriteScope(Control& control) : control_(control) { ++control_.writing_; }
    ~WriteScope() { --control_.writing_; }
    WriteScope(const WriteScope&) = delete;
    WriteScope& operator=(const WriteScope&) = delete;

   private:
    Control& control_;
  };

  HWND hwnd_ = nullptr;

 private:
  static LRESULT CALLBACK WatchDestroy(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR);
  int writing_ = 0;
  int filling_ = 0;
  std::optional<COLORREF> foreColor_;
};

// The font the layer gives every control it creates.
HFONT DefaultFont();

}  // namespace tovimo::ui
