/*
 * Splits an address at its first @ and checks the two sides separately: the local part against a
 * set of characters, the domain label by label, with its last label looked up in an embedded list.
 * The list is read into a set once, at the first look-up, and kept.
 */
#include "rules/formats/verifiers/EMailVerifier.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "embedded/TopLevelDomains.h"
#include "rules/values/Ascii.h"
#include "rules/values/Strings.h"

namespace sivrelrules_54_0 {
namespace {

constexpr std::size_t kMaxLabelLength = 63;

// The list has a version line and then one domain a line.
std::unordered_set<std::string> loadTopLevelDomains(std::string_view list) {
  const auto lines = split(list, '\n');
  std::unordered_set<std::string> domains(lines.size());
  for (std::size_t i = 1; i < lines.size(); ++i) {
    // Upper case both here and in isTopLevelDomain makes the look-up independent of case.
    if (!lines[i].empty()) domains.insert(toUpper(lines[i]));
  }
  return domains;
}

bool isTopLevelDomain(std::string_view label) {
  static const auto topLevelDomains = loadTopLevelDomains(norv::embedded::kTopLevelDomains);
  return topLevelDomains.contains(toUpper(label));
}

bool isLocalPart(std::string_view text) {
  constexpr std::string_view kPunctuation = ".!#$%&'*+/=?^_`{|}~-";
  return !text.empty() && std::all_of(text.begin(), text.end(), [&](char c) {
    return isAsciiAlphanumeric(c) || kPunctuation.find(c) != std::string_view::npos;
  });
}

bool isLabel(std::string_view text) {
  return !text.empty() && text.size() <= kMaxLabelLength && text.front() != '-' && text.back() != '-' &&
         std::all_of(text.begin(), text.end(), [](char c) { return isAsciiAlphanumeric(c) || c == '-'; });
}

bool isDomain(std::string_view text) {
  // Each round checks the label before the next dot. "a..de" fails on its empty middle label, and
  // a dot at the end leaves an empty last label.
  for (std::size_t dot = text.find('.'); dot != std::string_view::npos; dot = text.find('.')) {
    if (!isLabel(text.substr(0, dot))) return false;
    text.remove_prefix(dot + 1);
  }
  return isLabel(text) && isTopLevelDomain(text);
}

}  // namespace

int EMailVerifier::check(std::string_view value, const IDefdatenSteuernummer*) const {
  const std::size_t at = value.find('@');
  // A second @ falls into the domain and fails in isLabel.
  const bool valid = at != std::string_view::npos && isLocalPart(value.substr(0, at)) && isDomain(value.substr(at + 1));
  return valid ? FehlerIds::kValid : FehlerIds::kEMailInvalid;
}

}  // namespace sivrelrules_54_0
