/*
 * Sets up what the print tests share: a block made from pairs of path and value, a PrintDaten over
 * it, and a format state that reaches this PrintDaten through a registered data set service.
 * Helpers write and read the text variables of a scope, and fixed fakes answer the questions about
 * tax numbers and offices. The rule set and the fakes are shared by the tests, while the block,
 * the parameters and the state belong to one Render.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "comp/norvtav2/print/PrintDaten.h"
#include "comp/norvtav2/print/PrintVariables.h"
#include "generated/ERValidator_norv_k71_2024.h"
#include "host/include/print/FormatTemplate.h"
#include "host/include/print/PrintRequest.h"
#include "tests/support/PluginFakes.h"

namespace norv::test {

using namespace print2;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using Texts = std::map<std::string, std::string>;

/// What `textOf` answers for a variable that is not set.
inline constexpr const char* kUnset = "<unset>";

// Starts from the marker and ignores the result of the lookup, so an unset variable can be told
// from an empty one.
inline std::string textOf(const SimplyTypedMap& variables, std::string_view name) {
  std::string text = kUnset;
  variables.getStringVariable(name, text);
  return text;
}

inline void define(SimplyTypedMap& variables, const Texts& texts) {
  for (const auto& [name, text] : texts) variables.setStringVariable(name, text);
}

// Looks at the named variables alone. Expecting kUnset for a name asserts that it is not set.
inline void expectTexts(const SimplyTypedMap& variables, const Texts& expected) {
  for (const auto& [name, text] : expected) EXPECT_EQ(textOf(variables, name), text) << name;
}

inline const rules::IERValidator& k71() {
  static const norv_k71_2024::ERValidator_norv_k71_2024 validator{};
  return validator;
}

/// Knows one tax number, one unit-value file number and one tax office.
struct FakeTaxFunctions final : iface::ITaxFunctions {
  ResultCode formatSteuernummer(std::string_view steuernummer, std::string& display) const override {
    // For an unknown number, display is left as the caller had it.
    if (steuernummer != "9181081508155") return NORV_GLOBAL_UNKNOWN;
    display = "181/815/08155";
    return NORV_OK;
  }
  ResultCode convertToBescheidEWAz(std::string_view aktenzeichen, std::string& display) const override {
    if (aktenzeichen != "4711") return NORV_GLOBAL_UNKNOWN;
    display = "47/11";
    return NORV_OK;
  }
  ResultCode getFinanzamtsdaten(std::string_view nummer, iface::Finanzamtsdaten& daten) const override {
    if (nummer != "9181") return NORV_GLOBAL_UNKNOWN;
    daten = {.name = "Musterstadt", .namenszusatz = "Nord"};
    return NORV_OK;
  }
};

inline const FakeTaxFunctions kTaxFunctions;

/// A render state over one block, as the engine sets it up for the print classes.
struct Render {
  explicit Render(const Werte& werte = {}, const rules::IERValidator* validator = &k71(),
                  const iface::ITaxFunctions* functions = &kTaxFunctions)
      : block(makeBlock(werte)), daten(*block, 0, 1, validator, &parameter, "out.pdf", functions) {
    state.addService(DataSetServiceNoRVDataImpl::getDataSetServiceName(), service);
  }

  // The order of the members matters: daten is built from block and parameter, service from daten,
  // and globals refers into state.
  std::unique_ptr<tav2::TAVEErklDaten> block;
  iface::PrintParameter parameter;
  tav2::PrintDaten daten;
  DataSetService service = makeObject<DataSetServiceNoRVDataImpl>(&daten);
  FormatState state;
  FormatStateVariables& globals = state.createGlobalScope();
};

}  // namespace norv::test
