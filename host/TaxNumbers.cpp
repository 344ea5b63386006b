#include "host/TaxNumbers.h"

#include <algorithm>
#include <array>
#include <span>

#include "util/Concat.h"
#include "util/Conversions.h"
#include "util/DecimalText.h"
#include "util/ResultCode.h"

namespace norv::host {
namespace {

// A tax number: four digits of the tax office, of which the first two are the state's key; "0"; seven digits that
// district and distinguishing number share; the check digit.
constexpr std::size_t kTaxNumberLength = 13;
constexpr std::size_t kOfficeLength = 4;
constexpr std::size_t kDistrictPosition = 5;
constexpr std::int32_t kDistrictAndNumberLength = 7;
constexpr std::int32_t kOfficesPerKey = 100;

using Factors = std::array<std::int32_t, kTaxNumberLength - 1>;

struct Method {
  std::string_view name;
  Factors factors;
  std::span<const std::int32_t> secondList;
};

constexpr Factors kSummands{0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1};

constexpr Method kElfer{"11er-Verfahren", {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}};
constexpr Method kElferHanse{"11er-Verfahren", {0, 0, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}};
constexpr Method kElferNiedersachsen{"11er-Verfahren", {0, 0, 2, 9, 0, 8, 7, 6, 5, 4, 3, 2}};
constexpr Method kElferBerlin{"11er-Verfahren", {0, 0, 0, 0, 0, 7, 6, 5, 8, 4, 3, 2}};
constexpr Method kZweier{"2er-Verfahren", {0, 0, 512, 256, 0, 128, 64, 32, 16, 8, 4, 2}, kSummands};
constexpr Method kElferModifiziert{"modifiziertes 11er-Verfahren", {0, 0, 1, 2, 0, 1, 2, 1, 2, 1, 2, 1}};
constexpr Method kElferNrw{"11er-Verfahren-NRW", {0, 3, 2, 1, 0, 7, 6, 5, 4, 3, 2, 1}};

struct State {
  std::int32_t firstKey;
  std::int32_t lastKey;
  std::string_view code;
  std::string_view name;
  const Method& method;
  /// How many of the tax office's last digits the state's own form shows.
  std::int32_t officeDigits;
  std::int32_t districtDigits = 3;
  std::string_view prefix;
};

constexpr State kStates[] = {
    {10, 10, "SL", "Saarland", kElfer, 3},
    {11, 11, "BE", "Berlin", kElferBerlin, 2},
    {21, 21, "SH", "Schleswig-Holstein", kZweier, 2},
    {22, 22, "HH", "Hamburg", kElferHanse, 2},
    {23, 23, "NI", "Niedersachsen", kElferNiedersachsen, 2},
    {24, 24, "HB", "Bremen", kElferHanse, 2},
    {26, 26, "HE", "Hessen", kZweier, 2, 3, "0"},
    {27, 27, "RP", "Rheinland-Pfalz", kElferModifiziert, 2},
    {28, 28, "BW", "Baden-Württemberg", kZweier, 2},
    {30, 30, "BB", "Brandenburg", kElfer, 3},
    {31, 31, "ST", "Sachsen-Anhalt", kElfer, 3},
    {32, 32, "SN", "Sachsen", kElfer, 3},
    {40, 40, "MV", "Mecklenburg-Vorpommern", kElfer, 3},
    {41, 41, "TH", "Thüringen", kElfer, 3},
    {51, 53, "NW", "Nordrhein-Westfalen", kElferNrw, 3, 4},
    {91, 92, "BY", "Bayern", kElfer, 3},
};

const State* findState(std::int32_t key) {
  for (const State& state : kStates) {
    if (state.firstKey <= key && key <= state.lastKey) return &state;
  }
  return nullptr;
}

const State* findStateOfOffice(std::string_view office) {
  const bool wellFormed = office.size() == kOfficeLength && util::allDigits(office);
  return wellFormed ? findState(util::toInt(office) / kOfficesPerKey) : nullptr;
}

}  // namespace

bool TaxNumbers::isTaxOffice(std::int32_t taxOffice) const { return findState(taxOffice / kOfficesPerKey) != nullptr; }

std::string TaxNumbers::getStateCode(std::int32_t state) const {
  const State* found = findState(state);
  return found ? std::string(found->code) : std::string();
}

bool TaxNumbers::isStateCode(std::string_view code) const {
  return std::ranges::find(kStates, code, &State::code) != std::end(kStates);
}

iface::TaxNumberFormat TaxNumbers::getFormat(std::int32_t state) const {
  const State* found = findState(state);
  if (!found) return {};
  return {.length1 = found->districtDigits,
          .length2 = found->officeDigits,
          .length4 = kDistrictAndNumberLength - found->districtDigits,
          .prefix = std::string(found->prefix),
          .separator1 = "/",
          .separator2 = "/"};
}

iface::CheckDigitMethod TaxNumbers::getCheckDigitMethod(std::int32_t state, std::int32_t, std::int32_t) const {
  const State* found = findState(state);
  if (!found) return {};
  const auto& [name, factors, secondList] = found->method;
  return {std::string(name), {factors.begin(), factors.end()}, {secondList.begin(), secondList.end()}};
}

ResultCode TaxNumbers::formatSteuernummer(std::string_view steuernummer, std::string& display) const {
  if (steuernummer.size() != kTaxNumberLength) return NORV_GLOBAL_STEUERNUMMER_FALSCHE_LAENGE;
  if (!util::allDigits(steuernummer)) return NORV_GLOBAL_STEUERNUMMER_NICHT_NUMERISCH;
  if (steuernummer[kOfficeLength] != '0') return NORV_GLOBAL_STEUERNUMMER_UNGUELTIG;
  const std::string_view office = steuernummer.substr(0, kOfficeLength);
  const State* state = findStateOfOffice(office);
  if (!state) return NORV_GLOBAL_BUFANR_UNBEKANNT;

  const std::string_view rest = steuernummer.substr(kDistrictPosition);
  display = util::concat(state->prefix, office.substr(kOfficeLength - state->officeDigits), '/',
                         rest.substr(0, state->districtDigits), '/', rest.substr(state->districtDigits));
  return NORV_OK;
}

ResultCode TaxNumbers::convertToBescheidEWAz(std::string_view, std::string&) const {
  return NORV_GLOBAL_KEINE_DATEN_VORHANDEN;
}

ResultCode TaxNumbers::getFinanzamtsdaten(std::string_view bundesfinanzamtsnummer,
                                          iface::Finanzamtsdaten& daten) const {
  const State* state = findStateOfOffice(bundesfinanzamtsnummer);
  if (!state) return NORV_GLOBAL_BUFANR_UNBEKANNT;
  daten = {.name = std::string(bundesfinanzamtsnummer), .namenszusatz = util::concat('(', state->name, ')')};
  return NORV_OK;
}

}  // namespace norv::host
