#pragma once
// Sets a flag for as long as it lives, whichever way the scope is left: "a tick is running", "a wait is under way".
namespace tovimo::ui {

class HeldFlag {
 public:
  explicit HeldFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~HeldFlag() { flag_ = false; }
  HeldFlag(const HeldFlag&) = delete;
  HeldFlag& operator=(const HeldFlag&) = delete;

 private:
  bool& flag_;
};

}  // namespace tovimo::ui
