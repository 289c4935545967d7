// A process-wide slot for a swappable service (the launcher, the registry, the clipboard, the HTTP
// client ...). The service in use is the one installed, else the slot's default; installing is atomic
// and answers the service it replaces. Whoever installs a service keeps ownership of it and keeps it
// alive while it is installed.
//
//   // launch.cpp: the slot stays private; the header offers the accessor and the setter
//   namespace { rt::ServiceSlot<Launcher> gLauncher(systemLauncher); }
//   Launcher& launcher() { return *gLauncher.get(); }
//   Launcher* setLauncher(Launcher* l) { return gLauncher.set(l); }
//
//   // launch.h: a test's replacement for the length of a scope
//   using ScopedLauncher = rt::ScopedService<Launcher, setLauncher>;
#pragma once

#include <atomic>
#include <mutex>
#include <utility>

namespace rt {

template <class T>
class ServiceSlot {
 public:
  constexpr ServiceSlot() noexcept = default;   // no default: get() is nullptr until one is installed
  constexpr explicit ServiceSlot(T& (*fallback)()) noexcept : fallback_(fallback) {}
  ServiceSlot(const ServiceSlot&) = delete;
  ServiceSlot& operator=(const ServiceSlot&) = delete;

  // The installed service, else the default (nullptr when the slot has none).
  T* get() const {
    T* s = installed_.load(std::memory_order_acquire);
    return s || !fallback_ ? s : &fallback_();
  }
  // Installs s (nullptr: the default again); answers the one installed before (nullptr: the default).
  T* set(T* s) noexcept { return installed_.exchange(s, std::memory_order_acq_rel); }
  T* reset() noexcept { return set(nullptr); }

 private:
  std::atomic<T*> installed_{nullptr};
  T& (*fallback_)() = nullptr;
};

// A process-wide hook: a callable (a std::function) that a host or a test installs. set() answers the
// one it replaces; get() answers a copy, to be called outside the lock. An empty one means none.
template <class Fn>
class HookSlot {
 public:
  Fn get() const {
    std::lock_guard lock(mutex_);
    return fn_;
  }
  Fn set(Fn fn) {
    std::lock_guard lock(mutex_);
    std::swap(fn_, fn);
    return fn;
  }

 private:
  mutable std::mutex mutex_;
  Fn fn_;
};

// Installs a service through its setter for the lifetime of this object, then puts back the one it
// replaced (tests).
template <class T, T* (*Set)(T*)>
class ScopedService {
 public:
  explicit ScopedService(T& s) : previous_(Set(&s)) {}
  ~ScopedService() { Set(previous_); }
  ScopedService(const ScopedService&) = delete;
  ScopedService& operator=(const ScopedService&) = delete;

 private:
  T* previous_;
};

}  // namespace rt
