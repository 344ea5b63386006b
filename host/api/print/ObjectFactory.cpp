/*
 * Creates objects by class name: the registered allocator makes the object and then gets it once
 * more in initInstance, which does nothing unless overridden.
 */
#include "host/include/print/ObjectFactory.h"

namespace norv::print2 {

ObjectAllocatorBase::~ObjectAllocatorBase() = default;

void ObjectAllocatorBase::initInstance(BaseObject&) const {}

void ObjectFactory::registerAllocator(std::string_view className, std::unique_ptr<ObjectAllocatorBase> allocator) {
  // Registering a name again replaces its earlier allocator.
  allocators_.insert_or_assign(std::string(className), std::move(allocator));
}

BaseIntrusivePtr<BaseObject> ObjectFactory::create(std::string_view className) const {
  const auto found = allocators_.find(className);
  // An unknown class name gives null, not an exception.
  if (found == allocators_.end()) return nullptr;
  BaseIntrusivePtr<BaseObject> object = found->second->create();
  found->second->initInstance(*object);
  return object;
}

}  // namespace norv::print2
