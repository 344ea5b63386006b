/*
 * Creates a component's parameter map on first request, so that later calls share the same one.
 */
#include "host/include/print/IteratorAttendant.h"

namespace norv::print2 {

BaseIntrusivePtr<SimplyTypedMap> XMLConfigComponent::getParameters() {
  if (!parameters_) parameters_ = makeObject<SimplyTypedMap>();
  return parameters_;
}

IteratorAttendant::~IteratorAttendant() = default;

}  // namespace norv::print2
