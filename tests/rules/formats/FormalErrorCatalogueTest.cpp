/*
 * Pins down how message texts are looked up: by number, by key plus number, and through
 * UtilFehlerLookup, which shortens some of them. Unknown ids throw, while 0 means no error and
 * gives an empty text.
 */
#include <gmock/gmock.h>

#include "rules/formats/FormalErrorCatalogue.h"

namespace sivrelrules_54_0 {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(FormalErrorCatalogue, HasATextInTheRuntimesSpellingForEveryId) {
  // The ids run from 1 to 97 without a gap; the checks below fix both ends, with 0 giving "" and
  // 98 throwing.
  for (int id = 1; id <= 97; ++id) {
    EXPECT_NE(formalErrorTextById(id), "") << id;
    // Placeholders begin with a small letter, as in <fieldName>; one with a capital would be in
    // the wrong spelling.
    EXPECT_THAT(formalErrorTextById(id), Not(ContainsRegex("<[A-Z]"))) << id;
  }
  EXPECT_EQ(formalErrorTextById(47), "Das Feld '$<fieldName>$' darf maximal <maxLength> Zeichen enthalten.");
  EXPECT_THAT(formalErrorTextById(96), HasSubstr("Angaben für '$<fieldName>.Value$' machen"));
  EXPECT_EQ(formalErrorTextById(97), "Das Feld '$Feld$' enthält einen ungültigen Wert.");
  EXPECT_EQ(formalErrorTextById(0), "");
  EXPECT_THAT([] { formalErrorTextById(98); }, ThrowsMessage<std::runtime_error>(StrEq("Unbekannte fehlerId '98'\n")));
}

TEST(FormalErrorCatalogue, FindsAVerifiersTextByKeyAndId) {
  // For an IBAN the id picks the text and an unlisted one such as 605 throws, whereas a tax number
  // has a text even for 4711.
  EXPECT_THAT(formalErrorTextByKey("ungueltigeIBAN", 602), HasSubstr("Ländercode ist ungültig"));
  EXPECT_THAT(formalErrorTextByKey("ungueltigeSteuernummer", 4711), HasSubstr("ungültige Steuernummer"));
  EXPECT_EQ(formalErrorTextByKey("unbekannt", 0), "");
  EXPECT_THROW(formalErrorTextByKey("unbekannt", 1), std::runtime_error);
  EXPECT_THAT([] { formalErrorTextByKey("ungueltigeIBAN", 605); },
              ThrowsMessage<std::runtime_error>(
                  StrEq("Unbekannte Kombination aus errorKey 'ungueltigeIBAN' und fehlerId '605'\n")));
}

TEST(UtilFehlerLookup, DropsALeadingFieldName) {
  const UtilFehlerLookup lookup;
  // Text 701 loses its leading field name, but 705 keeps it.
  EXPECT_EQ(lookup.getFehlertext("ungueltigeIDNummer", 701), "Ungültige Identifikationsnummer.");
  EXPECT_THAT(lookup.getFehlertext("testIDNummer", 705), StartsWith("Feld '"));
  EXPECT_THAT(lookup.getFehlertext("ungueltigesDatumMMJJ", 401), StartsWith("Das Datum"));
}

}  // namespace
}  // namespace sivrelrules_54_0
