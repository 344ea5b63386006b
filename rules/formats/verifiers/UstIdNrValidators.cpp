#include "rules/formats/verifiers/UstIdNrValidators.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <utility>

#include "rules/formats/Ziffern.h"
#include "rules/formats/dates/DatumMitFormat.h"
#include "rules/values/Ascii.h"
#include "rules/values/DateTime.h"
#include "rules/values/Strings.h"

namespace sivrelrules_54_0 {
namespace {

class UstIdNrValidatorBase : public IUstIdNrValidator {
 public:
  std::string_view getLaenderkuerzel() const final { return prefix_; }

 protected:
  explicit UstIdNrValidatorBase(std::string_view prefix) : prefix_(prefix) {}

 private:
  std::string_view prefix_;
};

bool isOneOf(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

// The position of a character in an alphabet; -1 when it is not in it.
int codeOf(char c, std::string_view alphabet) { return isOneOf(c, alphabet) ? static_cast<int>(alphabet.find(c)) : -1; }

// A personal number begins with year, month and day, where the month carries an offset for the century or the sex.
bool isBirthDate(std::string_view id, std::int64_t month) {
  return isBetween(month, 1, 12) &&
         istGueltigesDatum(concat(id.substr(0, 2), month < 10 ? "0" : "", month, id.substr(4, 2)), "yyMMdd");
}

// The remainder by 11 of the first weighted sum, or of the second when the first leaves 10; then 10 counts as 0.
std::int64_t twoStageCheckDigit(Ziffern d, std::initializer_list<int> first, std::initializer_list<int> second) {
  const std::int64_t rest = d.weightedSum(first) % 11;
  return rest != 10 ? rest : d.weightedSum(second) % 11 % 10;
}

// ATU13585627
struct AustriaValidator : UstIdNrValidatorBase {
  AustriaValidator() : UstIdNrValidatorBase("AT") {}
  bool check(std::string_view id) const override {
    if (!id.starts_with('U')) return false;
    const Ziffern d = ziffernListe(id.substr(1));
    return d.size() == 8 && d[7] == complement(d.luhnSum({1, 2, 1, 2, 1, 2, 1}) + 4, 10);
  }
};

// BE0403019261
struct BelgienValidator : UstIdNrValidatorBase {
  BelgienValidator() : UstIdNrValidatorBase("BE") {}
  bool check(std::string_view id) const override {
    const Ziffern d = ziffernListe(id);
    return d.size() == 10 && d[0] <= 1 && d.number(8) == 97 - d.number(0, 8) % 97;
  }
};

// GB980780684, with a branch GB980780684001; government departments GBGD001, health authorities GBHA500
struct BritannienValidator : UstIdNrValidatorBase {
  explicit BritannienValidator(std::string_view prefix) : UstIdNrValidatorBase(prefix) {}
  bool check(std::string_view id) const override {
    return id.size() == 5 ? isAuthority(id) : isTrader(ziffernListe(id));
  }

  static bool isAuthority(std::string_view id) {
    const Ziffern d = ziffernListe(id.substr(2));
    return d.size() == 3 && id.starts_with(d.number() < 500 ? "GD" : "HA");
  }

  static bool isTrader(Ziffern d) {
    const bool hasBranch = d.size() == 12 && d.number(9) != 0;
    if ((d.size() != 9 && !hasBranch) || d.number(0, 9) == 0) return false;
    const std::int64_t sum = d.weightedSum({8, 7, 6, 5, 4, 3, 2, 10, 1});
    const std::int64_t n = d.number(0, 7);
    if (sum % 97 == 0) return !isBetween(n, 100'000, 999'999) && !isBetween(n, 9'490'001, 9'700'000) && n <= 9'990'000;
    return (sum + 55) % 97 == 0 && !isBetween(n, 1, 1'000'000);
  }
};

// BG175074752, a person BG7523169263
struct BulgarienValidator : UstIdNrValidatorBase {
  BulgarienValidator() : UstIdNrValidatorBase("BG") {}
  bool check(std::string_view id) const override {
    const Ziffern d = ziffernListe(id);
    if (d.size() == 9) return d[8] == twoStageCheckDigit(d, {1, 2, 3, 4, 5, 6, 7, 8}, {3, 4, 5, 6, 7, 8, 9, 10});
    return d.size() == 10 && (isForeigner(d) || isOther(d) || isCitizen(id, d));
  }

  static bool isCitizen(std::string_view id, Ziffern d) {
    const std::int64_t month = d.number(2, 2);
    return d[9] == d.weightedSum({2, 4, 8, 5, 10, 9, 7, 3, 6}) % 11 % 10 && month <= 52 && isBirthDate(id, month % 20);
  }
  static bool isForeigner(Ziffern d) { return d[9] == d.weightedSum({21, 19, 17, 13, 11, 9, 7, 3, 1}) % 10; }
  static bool isOther(Ziffern d) { return d[9] == complement(d.weightedSum({4, 3, 2, 7, 6, 5, 4, 3, 2}), 11); }
};

// DK13585628
struct DaenemarkValidator : UstIdNrValidatorBase {
  DaenemarkValidator() : UstIdNrValidatorBase("DK") {}
  bool check(std::string_view id) const override {
    const Ziffern d = ziffernListe(id);
    return d.size() == 8 && d[0] != 0 && d.weightedSum({2, 7, 6, 5, 4, 3, 2, 1}) % 11 == 0;
  }
};

enum class LeadingZero { refused, allowed };

// DE136695976
class DeutschlandValidator : public UstIdNrValidatorBase {
 public:
  explicit DeutschlandValidator(LeadingZero leadingZero) : UstIdNrValidatorBase("DE"), leadingZero_(leadingZero) {}
  bool check(std::string_view id) const override {
    const Ziffern d = ziffernListe(id);
    return d.size() == 9 && (d[0] != 0 || leadingZero_ == LeadingZero::allowed) && d.passesMod11_10();
  }

 private:
  LeadingZero leadingZero_;
};

// EE100931558
struct EstlandValidator : UstIdNrValidatorBase {
  EstlandValidator() : UstIdNrValidatorBase("EE") {}
  bool check(std::string_view id) const override {
    const Ziffern d = ziffernListe(id);
    return d.size() == 9 && id.starts_with("10") && d[8] == complement(d.weightedSum({3, 7, 1, 3, 7, 1, 3, 7}), 10);
  }
};

// FI20774740
struct FinnlandValidator : UstIdNrValidatorBase {
  FinnlandValidator() : UstIdNrValidatorBase("FI") {}
  bool check(std::string_view id) const override {
    const Ziffern d = ziffernListe(id);
    return d.size() == 8 && d[7] == complement(d.weightedSum({7, 9, 10, 5, 8, 4, 2}), 11);
  }
};

// FR40303265045, with a letter in the key FRK7399859412
struct FrankreichValidator : UstIdNrValidatorBase {
  FrankreichValidator() : UstIdNrValidatorBase("FR") {}
  bool check(std::string_view id) const override {
    if (id.size() != 11) return false;
    constexpr std::string_view kKeyAlphabet = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    const int first = codeOf(id[0], kKeyAlphabet);
    const int second = codeOf(id[1], kKeyAlphabet);
    const Ziffern company = ziffernListe(id.substr(2));
    if (first < 0 || second < 0 || company.size() != 9) return false;
    if (first < 10 && second < 10) return first * 10 + second == (company.number() * 100 + 12) % 97;
    const int key = first < 10 ? 24 * first - 10 + second : 34 * first - 100 + second;
    return key % 11 == (company.number() + key / 11 + 1) % 11;
  }
};

// EL094259216
struct GriechenlandValidator : UstIdNrValidatorBase {
  GriechenlandValidator() : UstIdNrValidatorBase("EL") {}
  bool check(std::string_view id) const override {
    const Ziffern d = ziffernListe(id);
    return d.size() == 9 && d[8] == d.weightedSum({256, 128, 64, 32, 16, 8, 4, 2}) % 11 % 10;
  }
};

// IE6433435F, with a second letter IE6433435OA, in the old form IE8D79739I
struct IrlandValidator : UstIdNrValidatorBase {
  IrlandValidator() : UstIdNrValidatorBase("IE") {}
  bool check(std::string_view id) const override {
    if (id.size() == 9) return isOneOf(id[8], "ABCDEFGHI") && hasCheckLetter(id.substr(0, 7), id[7], id[8] - 'A' + 1);
    if (id.size() != 8) return false;
    if (isAsciiUpper(id[1])) return hasCheckLetter(concat("0", id.substr(2, 5), id.substr(0, 1)), id[7], 0);
    return hasCheckLetter(id.substr(0, 7), id[7], 0);
  }

  static bool hasCheckLetter(std::string_view digits, char letter, int secondLetter) {
    constexpr std::string_view kLetters = "WABCDEFGHIJKLMNOPQRSTUV";
    const Ziffern d = ziffernListe(digits);
    return d.size() == 7 && letter == kLetters[(d.weightedSum({8, 7, 6, 5, 4, 3, 2}) + 9 * secondLetter) % 23];
  }
};

// IT00743110157
struct ItalienValidator : UstIdNrValidatorBase {
  ItalienValidator() : UstIdNrValidatorBase("IT") {}
  bool check(std::string_view id) const override {
    const Ziffern d = ziffernListe(id);
    return d.size() == 11 && isOffice(d.number(7, 3)) &&
           d[10] == complement(d.luhnSum({1, 2, 1, 2, 1, 2, 1, 2, 1, 2}), 10);
  }

  static bool isOffice(std::int64_t code) {
    return isBetween(code, 1, 100) || code == 120 || code == 121 || code == 888 || code == 999;
  }
};

// HR33392005961
struct KroatienValidator : UstIdNrValidatorBase {
  KroatienValidator() : UstIdNrValidatorBase("HR") {}
  bool check(std::string_view id) const override {
    const Ziffern d = ziffernListe(id);
    return d.size() == 11 && d.passesMod11_10();
  }
};

// LV40003521600; a person's number begins with the date of birth and has no check digit
struct LettlandValidator : UstIdNrValidatorBase {
  LettlandValidator() : UstIdNrValidatorBase("LV") {}
  bool check(std::string_view id) const override {
    const Ziffern d = ziffernListe(id);
    if (d.size() != 11) return false;
    const std::int64_t rest = d.weightedSum({9, 1, 4, 8, 3, 10, 2, 5, 7, 6}) % 11;
    return d[10] == 3 - rest || d[10] == 14 - rest || istGueltigesDatum(id.substr(0, 6), "ddMMyy");
  }
};

// LT119511515, LT100001919017; either of two check digits will do: LT119511510, LT100001919015
struct LitauenValidator : UstIdNrValidatorBase {
  LitauenValidator() : UstIdNrValidatorBase("LT") {}
  bool check(std::string_view id) const override {
    const Ziffern d = ziffernListe(id);
    const auto eitherCheckDigit = [&d](std::initializer_list<int> first, std::initializer_list<int> second) {
      return d.back() == d.weightedSum(first) % 11 || d.back() == d.weightedSum(second) % 11 % 10;
    };
    if (d.size() == 9) return d[7] == 1 && eitherCheckDigit({1, 2, 3, 4, 5, 6, 7, 8}, {3, 4, 5, 6, 7, 8, 9, 1});
    return d.size() == 12 && d[10] == 1 &&
           eitherCheckDigit({1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2}, {3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4});
  }
};

// LU15027442
struct LuxemburgValidator : UstIdNrValidatorBase {
  LuxemburgValidator() : UstIdNrValidatorBase("LU") {}
  bool check(std::string_view id) const override {
    const Ziffern d = ziffernListe(id);
    return d.size() == 8 && d.number(6) == d.number(0, 6) % 89;
  }
};

// MT11679112
struct MaltaValidator : UstIdNrValidatorBase {
  MaltaValidator() : UstIdNrValidatorBase("MT") {}
  bool check(std::string_view id) const override {
    const Ziffern d = ziffernListe(id);
    return d.size() == 8 && d.number(0, 6) >= 100'001 && d.number(6) == 37 - d.weightedSum({3, 4, 6, 7, 8, 9}) % 37;
  }
};

// NL004495445B01, a sole trader NL002455799B11
struct NiederlandeValidator : UstIdNrValidatorBase {
  NiederlandeValidator() : UstIdNrValidatorBase("NL") {}
  bool check(std::string_view id) const override {
    if (id.size() != 12) return false;
    const Ziffern suffix = ziffernListe(id.substr(10));
    if (suffix.size() != 2 || suffix.number() == 0) return false;
    return isClassic(id) || (isBetween(suffix.number(), 2, 98) && passesMod97(id));
  }

  static bool isClassic(std::string_view id) {
    const Ziffern d = ziffernListe(id.substr(0, 9));
    return d.size() == 9 && id[9] == 'B' && d[8] == d.weightedSum({9, 8, 7, 6, 5, 4, 3, 2}) % 11;
  }

  static bool passesMod97(std::string_view id) {
    int rest = 0;
    for (const char c : concat("NL", id)) {
      const int code = codeOf(c, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ+*");
      if (code < 0) return false;
      rest = restMod97(rest, code);
    }
    return rest == 1;
  }
};

// PL8567346215
struct PolenValidator : UstIdNrValidatorBase {
  PolenValidator() : UstIdNrValidatorBase("PL") {}
  bool check(std::string_view id) const override {
    const Ziffern d = ziffernListe(id);
    return d.size() == 10 && d[9] == d.weightedSum({6, 5, 7, 2, 3, 4, 5, 6, 7}) % 11;
  }
};

// PT501964843
struct PortugalValidator : UstIdNrValidatorBase {
  PortugalValidator() : UstIdNrValidatorBase("PT") {}
  bool check(std::string_view id) const override {
    const Ziffern d = ziffernListe(id);
    return d.size() == 9 && d[8] == complement(d.weightedSum({9, 8, 7, 6, 5, 4, 3, 2}), 11) % 10;
  }
};

// RO18547290; a shorter number counts as filled up with leading zeros
struct RumaenienValidator : UstIdNrValidatorBase {
  RumaenienValidator() : UstIdNrValidatorBase("RO") {}
  bool check(std::string_view id) const override {
    static constexpr std::array kWeights{7, 5, 3, 2, 1, 7, 5, 3, 2};
    const Ziffern d = ziffernListe(id);
    return d.size() >= 5 && d.size() <= 10 &&
           d.back() == d.weightedSum(std::span(kWeights).last(d.size() - 1)) * 10 % 11 % 10;
  }
};

// SE123456789701
struct SchwedenValidator : UstIdNrValidatorBase {
  SchwedenValidator() : UstIdNrValidatorBase("SE") {}
  bool check(std::string_view id) const override {
    const Ziffern d = ziffernListe(id);
    return d.size() == 12 && id.ends_with("01") && d[9] == complement(d.luhnSum({2, 1, 2, 1, 2, 1, 2, 1, 2}), 10);
  }
};

// SK2022749619
struct SlowakeiValidator : UstIdNrValidatorBase {
  SlowakeiValidator() : UstIdNrValidatorBase("SK") {}
  bool check(std::string_view id) const override {
    const Ziffern d = ziffernListe(id);
    return d.size() == 10 && d[0] != 0 && isOneOf(id[2], "234789") && d.number() % 11 == 0;
  }
};

// SI50223054
struct SlowenienValidator : UstIdNrValidatorBase {
  SlowenienValidator() : UstIdNrValidatorBase("SI") {}
  bool check(std::string_view id) const override {
    const Ziffern d = ziffernListe(id);
    if (d.size() != 8 || d[0] == 0) return false;
    const std::int64_t rest = d.weightedSum({8, 7, 6, 5, 4, 3, 2}) % 11;
    return rest != 0 && d[7] == (11 - rest) % 10;
  }
};

// ESA13585625, ESQ2818015F; persons ES54362315K, ESX2482300W
struct SpanienValidator : UstIdNrValidatorBase {
  SpanienValidator() : UstIdNrValidatorBase("ES") {}
  bool check(std::string_view id) const override {
    if (id.size() != 9) return false;
    const Ziffern d = ziffernListe(id.substr(1, 7));
    if (d.size() != 7) return false;
    const char kind = id.front();
    const char last = id.back();
    if (isOneOf(kind, "0123456789KLMXYZ")) return last == personLetter(kind, d.number());
    const int checkDigit = complement(d.luhnSum({2, 1, 2, 1, 2, 1, 2}), 10);
    if (isAsciiDigit(last)) return isOneOf(kind, "ABCDEFGHJUV") && last - '0' == checkDigit;
    constexpr std::string_view kLetters = "JABCDEFGHI";
    return isOneOf(kind, "ABCDEFGHNPQRSW") && last == kLetters[checkDigit];
  }

  static char personLetter(char kind, std::int64_t sevenDigits) {
    constexpr std::string_view kLetters = "TRWAGMYFPDXBNJZSQVHLCKE";
    const int firstDigit = isAsciiDigit(kind) ? kind - '0' : std::max(codeOf(kind, "XYZ"), 0);
    return kLetters[(firstDigit * 10'000'000 + sevenDigits) % 23];
  }
};

// CZ25123891; persons CZ530101123 (born before 1954), CZ7103192745, CZ640903926 (no birth number)
struct TschechienValidator : UstIdNrValidatorBase {
  TschechienValidator() : UstIdNrValidatorBase("CZ") {}
  bool check(std::string_view id) const override {
    const Ziffern d = ziffernListe(id);
    if (d.size() == 8) return d[0] != 9 && d[7] == (11 - d.weightedSum({8, 7, 6, 5, 4, 3, 2}) % 11) % 10;
    if (d.size() == 9) return isSpecial(d) || isShortBirthNumber(id, d);
    return d.size() == 10 && isLongBirthNumber(id, d);
  }

  static constexpr int kFirstYearOfLongNumbers = 54;
  static constexpr int kWomenMonthOffset = 50;

  static bool isSpecial(Ziffern d) {
    return d[0] == 6 && d[8] == (d.weightedSum({0, 8, 7, 6, 5, 4, 3, 2}) % 11 + 8) % 10;
  }

  static bool isShortBirthNumber(std::string_view id, Ziffern d) {
    return d.number(0, 2) < kFirstYearOfLongNumbers && isBirthDate(id, d.number(2, 2) % kWomenMonthOffset);
  }

  static bool isLongBirthNumber(std::string_view id, Ziffern d) {
    const std::int64_t year = d.number(0, 2);
    const std::int64_t month = d.number(2, 2) % kWomenMonthOffset;
    return d.number() % 11 == 0 && month <= 32 && isBirthDate(id, month % 20) &&
           (year >= kFirstYearOfLongNumbers || year <= currentGermanDate().year() % 100);
  }
};

// HU12892312
struct UngarnValidator : UstIdNrValidatorBase {
  UngarnValidator() : UstIdNrValidatorBase("HU") {}
  bool check(std::string_view id) const override {
    const Ziffern d = ziffernListe(id);
    return d.size() == 8 && d[7] == complement(d.weightedSum({9, 7, 3, 1, 9, 7, 3}), 10);
  }
};

// CY10259033P
struct ZypernValidator : UstIdNrValidatorBase {
  ZypernValidator() : UstIdNrValidatorBase("CY") {}
  bool check(std::string_view id) const override {
    const Ziffern d = ziffernListe(id.substr(0, 8));
    if (id.size() != 9 || d.size() != 8 || d[0] == 7 || d[0] == 8 || id.starts_with("12")) return false;
    constexpr std::array kEvenPositionValues{1, 0, 5, 7, 9, 13, 15, 17, 19, 21};
    int sum = 0;
    for (std::size_t i = 0; i < d.size(); i += 2) sum += kEvenPositionValues[d[i]] + d[i + 1];
    return id[8] == 'A' + sum % 26;
  }
};

}  // namespace

const UstIdNrValidatorRegistry& UstIdNrValidatorRegistry::getInstance() {
  static const UstIdNrValidatorRegistry registry;
  return registry;
}

UstIdNrValidatorRegistry::UstIdNrValidatorRegistry()
    : deutschlandMitNull_(std::make_unique<DeutschlandValidator>(LeadingZero::allowed)) {
  fillValidators();
}

template <typename Validator, typename... Arguments>
void UstIdNrValidatorRegistry::add(Arguments... arguments) {
  auto validator = std::make_unique<Validator>(arguments...);
  const std::string_view prefix = validator->getLaenderkuerzel();
  validators_.emplace(prefix, std::move(validator));
}

void UstIdNrValidatorRegistry::fillValidators() {
  add<AustriaValidator>();
  add<BelgienValidator>();
  add<BritannienValidator>("GB");
  add<BulgarienValidator>();
  add<DaenemarkValidator>();
  add<DeutschlandValidator>(LeadingZero::refused);
  add<EstlandValidator>();
  add<FinnlandValidator>();
  add<FrankreichValidator>();
  add<GriechenlandValidator>();
  add<IrlandValidator>();
  add<ItalienValidator>();
  add<KroatienValidator>();
  add<LettlandValidator>();
  add<LitauenValidator>();
  add<LuxemburgValidator>();
  add<MaltaValidator>();
  add<NiederlandeValidator>();
  add<BritannienValidator>("XI");
  add<PolenValidator>();
  add<PortugalValidator>();
  add<RumaenienValidator>();
  add<SchwedenValidator>();
  add<SlowakeiValidator>();
  add<SlowenienValidator>();
  add<SpanienValidator>();
  add<TschechienValidator>();
  add<UngarnValidator>();
  add<ZypernValidator>();
}

const IUstIdNrValidator* UstIdNrValidatorRegistry::getValidator(std::string_view prefix) const {
  const auto found = validators_.find(prefix);
  return found == validators_.end() ? nullptr : found->second.get();
}

}  // namespace sivrelrules_54_0
