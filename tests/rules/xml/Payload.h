/*
 * Gathers in one object what EXMLReader delivers, so that a test can read a text and then look at
 * each result. Payload owns the receivers and hands their addresses to the reader, which fills
 * them. Faults in the XML are collected in fehler, so a test should look there before it relies on
 * the values. FakeKivoDaten also serves as input for the writer.
 */
#pragma once

#include "rules/IKivoDaten.h"
#include "rules/ISteuerungsInformation.h"
#include "rules/xml/EXMLReader.h"
#include "tests/support/RuntimeFakes.h"

namespace sivrelrules_54_0::test {

// The reference IDs sit in a FakeDaten, so tests give and compare them by path like the values of
// the payload. The iterator covers them alone, not the two other IDs.
struct FakeKivoDaten : IKivoDaten {
  FakeDaten referenzIds;
  std::string kivoId;
  std::string verifikationsId;

  std::string getWert(const IIdentifier* identifier) const override { return referenzIds.getWert(identifier); }
  void addWert(const IIdentifier* identifier, std::string wert) override { referenzIds.addWert(identifier, wert); }
  std::string getKivoId() const override { return kivoId; }
  void setKivoId(std::string id) override { kivoId = id; }
  std::string getVerifikationsId() const override { return verifikationsId; }
  void setVerifikationsId(std::string id) override { verifikationsId = id; }
  std::unique_ptr<IKivoDatenIterator> getIterator() const override { return referenzIds.getIterator(); }
};

struct FakeSteuerung : ISteuerungsInformation {
  std::string art;
  // Differs from the empty text, so a version set to empty can be told from one that was never
  // set.
  std::string version = "unset";
  std::string anhaengeVersion;

  std::string getArt() const override { return art; }
  std::string getVersion() const override { return version; }
  std::string getAnhaengeVersion() const override { return anhaengeVersion; }
  void setArt(std::string text) override { art = text; }
  void setVersion(std::string text) override { version = text; }
  void setAnhaengeVersion(std::string text) override { anhaengeVersion = text; }
};

/// Everything that a read delivers.
struct Payload {
  FakeSteuerung steuerung;
  FakeDaten daten;
  FakeDaten aliases;
  FakeKivoDaten kivo;
  XMLFehlerListe fehler;
  FakeLogger logger;

  Payload() { logger.enabled = false; }

  void read(std::string_view xml, const EXMLReader& reader = EXMLReader(false)) {
    // Nothing is cleared beforehand, so a second read into the same Payload meets the results of
    // the first.
    reader.read(xml, {&steuerung, &daten, nullptr, &aliases, &kivo}, &logger, fehler);
  }
};

inline Payload readPayload(std::string_view xml, const EXMLReader& reader = EXMLReader(false)) {
  Payload payload;
  payload.read(xml, reader);
  return payload;
}

}  // namespace sivrelrules_54_0::test
