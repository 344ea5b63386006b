#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace sivrelrules_54_0 {

/// A caller's description, as keys and values, of the form in which it gives and wants values.
class DarstellungsInformation {
 public:
  static constexpr std::string_view kDezimalTrenner = "DezimalTrenner";  ///< "." or ",".
  static constexpr std::string_view kWertWahr = "WertWahr";
  static constexpr std::string_view kWertFalsch = "WertFalsch";
  static constexpr std::string_view kKonvertiereSteuernummer = "KonvertiereSteuernummer";    ///< kJa or anything else.
  static constexpr std::string_view kKonvertiereEnumerationen = "KonvertiereEnumerationen";  ///< kJa or anything else.
  static constexpr std::string_view kDatumTrenner = "DatumTrenner";
  static constexpr std::string_view kDatumBereichTrenner = "DatumBereichTrenner";
  static constexpr std::string_view kDatumReihenfolge = "DatumReihenfolge";        ///< T, M and J in any order.
  static constexpr std::string_view kDatumNullenOptional = "DatumNullenOptional";  ///< kJa or kNein.

  static constexpr std::string_view kJa = "j";
  static constexpr std::string_view kNein = "n";
  /// What a key reads as while it is not set.
  static constexpr std::string_view kNull = "null";

  /// Replaces an earlier value. Throws std::runtime_error for an empty key.
  void setWert(std::string_view key, std::string_view qualifier, std::string_view wert);
  void setWert(std::string_view key, std::string_view wert) { setWert(key, {}, wert); }

  /// kNull when the key is not set. The view lasts until the key is set again.
  std::string_view getWert(std::string_view key, std::string_view qualifier = {}) const;

  bool hasWert(std::string_view key) const { return werte_.contains(KeyView{key, {}}); }
  bool isEmpty() const { return werte_.empty(); }

 private:
  using KeyView = std::pair<std::string_view, std::string_view>;
  struct KeyOrder {
    using is_transparent = void;
    bool operator()(const KeyView& a, const KeyView& b) const { return a < b; }
  };

  std::map<std::pair<std::string, std::string>, std::string, KeyOrder> werte_;
};

inline std::string_view getDarstellungsWert(const DarstellungsInformation& darstellung, std::string_view key) {
  return darstellung.getWert(key);
}

}  // namespace sivrelrules_54_0
