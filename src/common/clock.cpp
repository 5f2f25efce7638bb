/*
 * Gives the current time through one replaceable function, held in a local static that is built on
 * first use.
 */
#include "common/clock.h"

namespace {
std::function<QDateTime()>& clockFunction() {
  static std::function<QDateTime()> clock;
  return clock;
}
}  // namespace

QDateTime Now() {
  const auto& clock = clockFunction();
  return clock ? clock() : QDateTime::currentDateTime();
}

void SetClock(std::function<QDateTime()> clock) { clockFunction() = std::move(clock); }
