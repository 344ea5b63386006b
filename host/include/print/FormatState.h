#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/include/print/SimplyTypedMap.h"

namespace norv::print2 {

/// The variables of one scope. Reads fall back to the scopes around it and at last to the global one; writes stay here.
class NORV_API FormatStateVariables final : public SimplyTypedMap {
 public:
  explicit FormatStateVariables(BaseIntrusivePtr<FormatStateVariables> outer = {}, int contextId = 0);

  const SimplyTypedEntry* findVariable(std::string_view name) const override;
  /// Tells the scopes of one render state apart.
  int getContextId() const { return contextId_; }

 private:
  BaseIntrusivePtr<FormatStateVariables> outer_;
  int contextId_;
};

/// The context of a template element is the scope that was opened for it.
using FormatContext = FormatStateVariables;

enum class variable_scope_t { global = 1, local = 2 };

enum class PrintMode { unknown = 0, preview = 1, live = 2, debug = 3 };

/// All that the print classes share while one payload block is rendered. A new state has no store and no service.
class NORV_API FormatState {
 public:
  /// The global store or the innermost scope; null when there is none.
  BaseIntrusivePtr<FormatStateVariables> getVariables(variable_scope_t scope) const;
  /// As getVariables, but the local store is the innermost block's. A field has a scope of its own, so what it writes
  /// for the fields after it must go here.
  BaseIntrusivePtr<FormatStateVariables> getBlockVariables(variable_scope_t scope) const;
  /// Null when there is none of that name.
  BaseIntrusivePtr<BaseObject> findService(std::string_view name) const;

  // For the engine.
  enum class ScopeKind { block, element };
  FormatStateVariables& createGlobalScope();
  FormatStateVariables& openScope(ScopeKind kind = ScopeKind::block);
  void closeScope();
  void addService(std::string_view name, BaseIntrusivePtr<BaseObject> service);

 private:
  struct Scope {
    BaseIntrusivePtr<FormatStateVariables> variables;
    ScopeKind kind;
  };

  BaseIntrusivePtr<FormatStateVariables> global_;
  std::vector<Scope> scopes_;
  int openedScopes_ = 0;
  std::map<std::string, BaseIntrusivePtr<BaseObject>, std::less<>> services_;
};

/// Global, set by the engine: a PrintMode.
constexpr std::string_view getNORVPRINT2_CONTEXT_PRINT_MODE() { return "norv.print.modus"; }
/// Global: the Sachbereich of the last field printed.
constexpr std::string_view getContext_KEY_LETZTER_SB() { return "kontext.letzterSachbereich"; }
/// Global: how many fields with a Kennzahl there have been.
constexpr std::string_view getContext_KEY_FELDMITKZ_NUMMER() { return "kontext.feldMitKennzahl.nummer"; }

// Local: what an attendant prepares of a field for the template to print.
constexpr std::string_view getPrintOutput_VAR_FIELD_VALUE() { return "druck.wert"; }
constexpr std::string_view getPrintOutput_VAR_FIELD_KZ() { return "druck.kennzahl"; }
constexpr std::string_view getPrintOutput_VAR_FIELD_KZVALUE() { return "druck.kennzahl.wert"; }
constexpr std::string_view getPrintOutput_VAR_FIELD_SB() { return "druck.sachbereich"; }
constexpr std::string_view getPrintOutput_VAR_FIELD_SBKEY() { return "druck.sachbereich.schluessel"; }
constexpr std::string_view getPrintOutput_VAR_FIELD_KIVOMARKIERUNG() { return "druck.kivomarkierung"; }

}  // namespace norv::print2
