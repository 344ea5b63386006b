/*
 * Keeps the variables and services of a formatting run. Scopes form a stack, and each scope's
 * variables also point to the next outer ones, so a lookup runs from the innermost scope to the
 * global one. createGlobalScope has to come before the first openScope, because a scope keeps the
 * outer pointer it was opened with.
 */
#include "host/include/print/FormatState.h"

#include <algorithm>

namespace norv::print2 {

FormatStateVariables::FormatStateVariables(BaseIntrusivePtr<FormatStateVariables> outer, int contextId)
    : outer_(std::move(outer)), contextId_(contextId) {}

const SimplyTypedEntry* FormatStateVariables::findVariable(std::string_view name) const {
  for (const FormatStateVariables* scope = this; scope; scope = scope->outer_.get()) {
    // The qualified call searches this one scope's own map; unqualified, it would start the walk
    // again and never end.
    if (const SimplyTypedEntry* variable = scope->SimplyTypedMap::findVariable(name)) return variable;
  }
  return nullptr;
}

BaseIntrusivePtr<FormatStateVariables> FormatState::getVariables(variable_scope_t scope) const {
  if (scope == variable_scope_t::global) return global_;
  return scopes_.empty() ? nullptr : scopes_.back().variables;
}

BaseIntrusivePtr<FormatStateVariables> FormatState::getBlockVariables(variable_scope_t scope) const {
  if (scope == variable_scope_t::global) return global_;
  // Searched from the innermost scope outwards, passing over open scopes of other kinds.
  const auto block =
      std::find_if(scopes_.rbegin(), scopes_.rend(), [](const Scope& open) { return open.kind == ScopeKind::block; });
  return block == scopes_.rend() ? nullptr : block->variables;
}

BaseIntrusivePtr<BaseObject> FormatState::findService(std::string_view name) const {
  const auto found = services_.find(name);
  return found == services_.end() ? nullptr : found->second;
}

FormatStateVariables& FormatState::createGlobalScope() {
  global_ = makeObject<FormatStateVariables>();
  return *global_;
}

FormatStateVariables& FormatState::openScope(ScopeKind kind) {
  // This may refer into `scopes_`; it is used up in building the new element, before push_back can
  // move the old ones. The counter never goes back, so a closed scope's context id is not given
  // out again.
  const auto& outer = scopes_.empty() ? global_ : scopes_.back().variables;
  scopes_.push_back({makeObject<FormatStateVariables>(outer, ++openedScopes_), kind});
  return *scopes_.back().variables;
}

// Needs a scope that is still open, as pop_back on an empty container is undefined.
void FormatState::closeScope() { scopes_.pop_back(); }

void FormatState::addService(std::string_view name, BaseIntrusivePtr<BaseObject> service) {
  services_.insert_or_assign(std::string(name), std::move(service));
}

}  // namespace norv::print2
