#pragma once

namespace radever {

/// The base of a plain class T with one instance, made at its first use and kept for the rest of the run.
template <class T>
class Singleton {
 public:
  static T& I() {
    static T instance;
    return instance;
  }

  static void Init() { I(); }

 protected:
  ~Singleton() = default;

 private:
  Singleton() = default;
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;
  friend T;
};

}  // namespace radever
