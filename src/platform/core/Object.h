#pragma once
// Base of everything the scene holds (objects and components). An object
// knows when it is gone: a Ref to it reads as empty from then on, so game
// code can ask "does it still exist" instead of keeping a dangling pointer.
#include <cstdint>
#include <memory>
#include <string>

namespace bf {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Positive, unique for the life of the process, never reused.
  std::int32_t InstanceId() const { return instanceId_; }
  const std::shared_ptr<bool>& AliveToken() const { return alive_; }

 private:
  std::int32_t instanceId_;
  std::shared_ptr<bool> alive_;
};

// A handle that reads as empty once its object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  Ref(T* object) : ptr_(object), alive_(object ? object->AliveToken() : nullptr) {}  // NOLINT
  template <class U>
  Ref(const Ref<U>& other) : ptr_(other.Get()), alive_(ptr_ ? ptr_->AliveToken() : nullptr) {}  // NOLINT

  T* Get() const { return (alive_ && *alive_) ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  void Reset() {
    ptr_ = nullptr;
    alive_.reset();
  }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<bool> alive_;
};

}  // namespace bf
