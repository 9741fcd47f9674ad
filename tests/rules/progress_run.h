#pragma once
// Lets a deletion process's "Progress..." window run to its end in a
// headless test: one timer tick after another until the window closes.
#include "runtime/ui/test_driver.h"

// The number of ticks it took; the process handles a batch per tick.
inline int finishProgress(rt::ui::TestDriver& driver) {
  driver.settle();
  int ticks = 0;
  while (driver.hasWindow("Progress...") && ticks < 10000) {
    driver.tick(driver.window("Progress..."));
    ++ticks;
  }
  driver.settle();
  return ticks;
}
