#pragma once
// The alarms of one alarm window, one after another: while one is under way (from its window's load to its
// re-arm) the others that came due wait, in the order they came, and each is shown in turn as its own.
#include <deque>
#include <functional>
#include <utility>

namespace prayer {

template <class Alarm>
class AlarmQueue {
 public:
  explicit AlarmQueue(std::function<void(const Alarm&)> show) : show_(std::move(show)) {}

  // Shows the alarm now when none is under way; otherwise it waits its turn.
  void Add(Alarm alarm) {
    waiting_.push_back(std::move(alarm));
    if (!underWay_) ShowNext();
  }
  // The alarm under way has ended (its re-arm has run): the next waiting one is shown.
  void Ended() {
    underWay_ = false;
    ShowNext();
  }

 private:
  void ShowNext() {
    if (waiting_.empty()) return;
    const Alarm alarm = std::move(waiting_.front());
    waiting_.pop_front();
    underWay_ = true;
    show_(alarm);
  }

  std::function<void(const Alarm&)> show_;
  std::deque<Alarm> waiting_;
  bool underWay_ = false;
};

}  // namespace prayer
