#pragma once

#include <string>
#include <utility>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include "host/include/Api.h"

namespace norv::print2 {

/// The root of the print framework's classes. Its reference count is not atomic: a print object, and all that it
/// reaches, belongs to the thread of one print run. An object on the stack must not be given to a BaseIntrusivePtr.
class NORV_API BaseObject {
 public:
  BaseObject() = default;
  BaseObject(const BaseObject&) = delete;
  BaseObject& operator=(const BaseObject&) = delete;
  virtual ~BaseObject();

  /// Describes the object for a log line.
  virtual std::string dump() const;

 private:
  friend void intrusive_ptr_add_ref(const BaseObject* object) noexcept { ++object->references_; }
  friend NORV_API void intrusive_ptr_release(const BaseObject* object) noexcept;

  mutable int references_ = 0;
};

template <class T>
using BaseIntrusivePtr = boost::intrusive_ptr<T>;

template <class T, class... Arguments>
BaseIntrusivePtr<T> makeObject(Arguments&&... arguments) {
  return BaseIntrusivePtr<T>(new T(std::forward<Arguments>(arguments)...));
}

}  // namespace norv::print2
