#pragma once
// ST::CriticalSection: the lock object for values that several threads of one
// program share. WAIT and RELEASE take and give back the lock (the holder may
// take it again; each WAIT needs its RELEASE). GET_HID and SET_HID read or
// write one shared variable, holding the lock for exactly that access when the
// lock flag is non-zero and not taking it when the flag is 0. SET_HID converts
// the value to the variable's type: texts are cut to the variable's size,
// decimals rounded to its places, numbers converted as C++ converts them.
#include <cstdint>
#include <type_traits>

#include "runtime/core/lock.h"

namespace ST {

class CriticalSection {
 public:
  CriticalSection() = default;
  CriticalSection(const CriticalSection&) = delete;
  CriticalSection& operator=(const CriticalSection&) = delete;

  void WAIT() { lock_.wait(); }
  void RELEASE() { lock_.release(); }

  template <class T>
  T GET_HID(const T& variable, uint8_t lockFlag) {
    Guard guard(lock_, lockFlag != 0);
    return variable;
  }

  template <class T, class V>
  void SET_HID(T& variable, const V& value, uint8_t lockFlag) {
    Guard guard(lock_, lockFlag != 0);
    if constexpr (std::is_arithmetic_v<T>)
      variable = static_cast<T>(value);
    else
      variable = value;
  }

 private:
  // Holds the lock for the life of one access when asked to.
  class Guard {
   public:
    Guard(rt::Lock& lock, bool take) : lock_(take ? &lock : nullptr) {
      if (lock_) lock_->wait();
    }
    ~Guard() {
      if (lock_) lock_->release();
    }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

   private:
    rt::Lock* lock_;
  };

  rt::Lock lock_;
};

}  // namespace ST
