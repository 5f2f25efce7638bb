#pragma once
#include <QDateTime>
#include <functional>

// The current date and time; tests fix it with SetClock.
QDateTime Now();
void SetClock(std::function<QDateTime()> clock);  // empty function: the system clock
