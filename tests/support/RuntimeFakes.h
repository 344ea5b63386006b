/*
 * Gives the tests of the rule runtime a short text form for identifiers and, built on it, data,
 * results and a log that can be compared directly. identifierOf turns texts into the identifiers
 * under which FakeDaten stores its values; textOf turns them back when FakeDaten lists its content
 * and when FakeErgebnis records where a finding lies. Findings and log lines pile up in public
 * vectors in the order of the calls, and nothing here clears them.
 */
#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "rules/DatenImpl.h"
#include "rules/IErgebnis.h"
#include "rules/ILogger.h"
#include "rules/values/Strings.h"

namespace sivrelrules_54_0::test {

/// Reads "/A/B[2]/C": an index that is left out is 1, and "7:/A/B" has the root index 7.
inline RtExternalIdentifier identifierOf(std::string_view text) {
  const std::vector<std::string> parts = split(text, '/');
  std::string name;
  IndexVector indices;
  // Part 0 is what stands before the first slash, empty or a root index, so the steps of the path
  // begin at 1. "/A/B[2]/C" gives the name "/A/B/C" with the indices 1, 2, 1.
  for (std::size_t i = 1; i < parts.size(); ++i) {
    // Without a bracket this is npos, and substr then takes the whole part.
    const std::size_t bracket = parts[i].find('[');
    name += '/' + parts[i].substr(0, bracket);
    indices.push_back(bracket == std::string::npos ? 1 : stringToLong(parts[i].substr(bracket + 1)));
  }
  return {name, indices, parts[0].empty() ? kNoRootIndex : stringToLong(parts[0])};
}

/// The reverse of identifierOf.
inline std::string textOf(const IIdentifier& identifier) {
  const std::vector<std::string> parts = split(identifier.getName(), '/');
  const IndexVector& indices = identifier.getIndices();
  std::string text = identifier.getRootIndex() == kNoRootIndex ? parts[0] : concat(identifier.getRootIndex(), ':');
  for (std::size_t i = 1; i < parts.size(); ++i) {
    text += '/' + parts[i];
    // An index of 1 is left out, so "/A[1]/B" comes back as "/A/B". A step for which the
    // identifier has no index is written the same way.
    if (i <= indices.size() && indices[i - 1] != 1) text += concat('[', indices[i - 1], ']');
  }
  return text;
}

/// Values by the text form of their identifiers.
using Werte = std::vector<std::pair<std::string, std::string>>;

/// Data that call an occurrence by its text form.
class FakeDaten : public DatenImpl {
 public:
  FakeDaten() = default;
  explicit FakeDaten(const Werte& werte) {
    for (const auto& [text, wert] : werte) {
      const RtExternalIdentifier identifier = identifierOf(text);
      addWert(&identifier, wert);
    }
  }

  std::string getFeldname(const IIdentifier* identifier) const override { return textOf(*identifier); }

  /// Ordered by path, then indices.
  Werte werte() const {
    Werte all;
    for (const auto entry = getIterator(); entry->hasNext(); entry->next()) {
      all.emplace_back(textOf(*entry->getIdentifier()), entry->getWert());
    }
    return all;
  }
};

struct Finding {
  Severity severity;
  std::string origin;
  std::string key;
  std::string field;  ///< In text form; empty without identifier.
  std::string message;

  bool operator==(const Finding&) const = default;

  // Lets a failed expectation print the finding as text; the severity appears as its number.
  friend std::ostream& operator<<(std::ostream& out, const Finding& finding) {
    return out << static_cast<int>(finding.severity) << ' ' << finding.origin << ' ' << finding.key << ' '
               << finding.field << ": " << finding.message;
  }
};

class FakeErgebnis : public IErgebnis {
 public:
  std::vector<Finding> findings;

  std::vector<std::string> keys() const {
    std::vector<std::string> all;
    for (const Finding& finding : findings) all.push_back(finding.key);
    return all;
  }

  void addInfo(std::string_view origin, std::string_view key, const IIdentifier* at, std::string_view text) override {
    add(Severity::info, origin, key, at, text);
  }
  void addHinweis(std::string_view origin, std::string_view key, const IIdentifier* at,
                  std::string_view text) override {
    add(Severity::hint, origin, key, at, text);
  }
  void addFehler(std::string_view origin, std::string_view key, const IIdentifier* at, std::string_view text) override {
    add(Severity::error, origin, key, at, text);
    ++errors_;
  }
  std::int32_t getFehlerAnzahl() const override { return errors_; }

 private:
  void add(Severity severity, std::string_view origin, std::string_view key, const IIdentifier* at,
           std::string_view text) {
    // Copies the views into strings, since the caller's text may be gone when the test compares.
    findings.push_back({severity, std::string(origin), std::string(key), at ? textOf(*at) : "", std::string(text)});
  }

  // Counts errors only, not infos or hints. It is separate from findings, so clearing that vector
  // leaves the count as it is.
  std::int32_t errors_ = 0;
};

/// Keeps each line as "level: text". All levels are on, or all off.
class FakeLogger : public ILogger {
 public:
  // Answers the level queries only: a line logged while this is false is still kept.
  bool enabled = true;
  std::vector<std::string> lines;

  void debug(std::string_view text) override { lines.push_back(concat("debug: ", text)); }
  void info(std::string_view text) override { lines.push_back(concat("info: ", text)); }
  void trace(std::string_view text) override { lines.push_back(concat("trace: ", text)); }
  void warn(std::string_view text) override { lines.push_back(concat("warn: ", text)); }
  void error(std::string_view text) override { lines.push_back(concat("error: ", text)); }
  void fatal(std::string_view text) override { lines.push_back(concat("fatal: ", text)); }

  bool isDebugEnabled() const override { return enabled; }
  bool isInfoEnabled() const override { return enabled; }
  bool isTraceEnabled() const override { return enabled; }
  bool isWarnEnabled() const override { return enabled; }
  bool isErrorEnabled() const override { return enabled; }
  bool isFatalEnabled() const override { return enabled; }
};

}  // namespace sivrelrules_54_0::test
