#include "host/include/print/BaseObject.h"

#include <boost/core/demangle.hpp>

namespace norv::print2 {

BaseObject::~BaseObject() = default;

std::string BaseObject::dump() const { return boost::core::demangle(typeid(*this).name()); }

void intrusive_ptr_release(const BaseObject* object) noexcept {
  if (--object->references_ == 0) delete object;
}

}  // namespace norv::print2
