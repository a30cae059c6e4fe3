#pragma once
// Reference-counted framework objects and the RAII handle that holds them.
//
// Every object the framework hands out is counted: a Ref<T> is one reference,
// taken when the handle is made or copied and given up when it goes away, so
// "give up every reference on every way out" holds by construction.
#include <cstdint>
#include <memory>
#include <utility>

class ClassRecord;
struct EventHandlerList;

class Object {
public:
  static constexpr const char* ClassName = "Object";
  // The root of every class chain.
  static const ClassRecord& Lookup_();

  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // The class record this object was made from; set by RuntimeNewObject.
  const ClassRecord& Class() const { return *class_; }

  void Retain() const noexcept { ++references_; }
  void Release() const noexcept {
    if (--references_ == 0) {
      // The object is being freed from here on: weak references already read
      // nil, and a reference that teardown code takes and gives back in
      // passing (raising an event on itself, say) cannot free it again.
      references_ = 1;
      if (weakCell_) *weakCell_ = nullptr;
      delete this;
    }
  }
  std::int32_t ReferenceCount() const noexcept { return references_; }

  // The cell that weak references watch: it reads nil once this object is gone.
  std::shared_ptr<Object*> WeakCell() const;

protected:
  Object();
  // Only for freeing memory; framework calls never dispatch through C++ virtuals.
  virtual ~Object();

private:
  friend Object* AttachClass(Object*, const ClassRecord&) noexcept;
  friend EventHandlerList& HandlersOf(Object&);
  friend const EventHandlerList* FindHandlersOf(const Object&);
  const ClassRecord* class_ = nullptr;
  // Delegates added with RuntimeAddEventHandler; most objects have none.
  std::unique_ptr<EventHandlerList> handlers_;
  mutable std::int32_t references_ = 1;
  mutable std::shared_ptr<Object*> weakCell_;
};

// One counted reference to an object of class T, or nil.
template <class T>
class Ref {
public:
  Ref() noexcept = default;
  Ref(std::nullptr_t) noexcept {}
  // Takes a new reference to `object`.
  explicit Ref(T* object) noexcept : object_(object) {
    if (object_) object_->Retain();
  }
  // Takes over a reference the caller already owns (a fresh object's first one).
  static Ref Adopt(T* object) noexcept {
    Ref ref;
    ref.object_ = object;
    return ref;
  }
  Ref(const Ref& other) noexcept : Ref(other.object_) {}
  Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) noexcept : Ref(other.Get()) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(Ref<U>&& other) noexcept : object_(other.Detach()) {}
  ~Ref() { Reset(); }

  Ref& operator=(Ref other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  void Reset() noexcept {
    if (auto* object = std::exchange(object_, nullptr)) object->Release();
  }
  // Hands the reference to the caller, who must give it up later.
  T* Detach() noexcept { return std::exchange(object_, nullptr); }

  T* Get() const noexcept { return object_; }
  T* operator->() const noexcept { return object_; }
  T& operator*() const noexcept { return *object_; }
  explicit operator bool() const noexcept { return object_ != nullptr; }
  friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.object_ == b.object_; }
  friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return a.object_ == nullptr; }

private:
  T* object_ = nullptr;
};
