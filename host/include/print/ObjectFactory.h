#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "host/include/print/BaseObject.h"

namespace norv::print2 {

class NORV_API ObjectAllocatorBase {
 public:
  virtual ~ObjectAllocatorBase();
  virtual BaseIntrusivePtr<BaseObject> create() const = 0;
  /// Runs on every object that `create` has made. Does nothing here.
  virtual void initInstance(BaseObject& object) const;
};

template <class T>
class ObjectAllocator final : public ObjectAllocatorBase {
 public:
  BaseIntrusivePtr<BaseObject> create() const override { return makeObject<T>(); }
};

/// Creates the classes that a template names.
class NORV_API ObjectFactory {
 public:
  /// Takes the place of an earlier allocator of that name.
  void registerAllocator(std::string_view className, std::unique_ptr<ObjectAllocatorBase> allocator);
  /// Null for a name that was never registered.
  BaseIntrusivePtr<BaseObject> create(std::string_view className) const;

 private:
  std::map<std::string, std::unique_ptr<ObjectAllocatorBase>, std::less<>> allocators_;
};

template <class T>
void registerClass(ObjectFactory& factory, std::string_view className) {
  factory.registerAllocator(className, std::make_unique<ObjectAllocator<T>>());
}

}  // namespace norv::print2
