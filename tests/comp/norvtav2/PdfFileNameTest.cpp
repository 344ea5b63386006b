/*
 * Pins how a ticket is worked into the path of a PDF, and how toFileNamePart turns text from a
 * payload into a single path component.
 */
#include <gmock/gmock.h>

#include "comp/norvtav2/print/PdfFileName.h"

namespace norv::tav2 {
namespace {

// With several blocks, %t is replaced throughout the path, or else "_ticket" goes before the
// extension; the dot in "v1.0/usta" belongs to a folder and starts none. A transfer protocol is
// named by its ticket alone.
TEST(PdfFileName, CarriesTheTicketOnlyWhereBlocksMustBeToldApart) {
  const struct {
    const char *fileName, *ticket;
    bool transferProtocol, severalBlocks;
    const char* expected;
  } cases[] = {
      {"/out/%t.pdf", "T1", false, false, "/out/%t.pdf"},
      {"/out/usta.pdf", "T1", false, true, "/out/usta_T1.pdf"},
      {"/usta.pdf", "T1", false, true, "/usta_T1.pdf"},
      {"v1.0/usta", "Tü", false, true, "v1.0/usta_Tü"},
      {"out/ust-12:30.pdf", "T1", false, true, "out/ust-12:30_T1.pdf"},
      {"%t/%t.pdf", "T1", false, true, "T1/T1.pdf"},
      {"usta.pdf", "T1", true, true, "T1"},
      {"usta.pdf", "", true, false, "Uebertragungsprotokoll"},
      // No ticket leads out of the folder.
      {"out/usta.pdf", "/../../x", false, true, "out/usta__.._.._x.pdf"},
      {"out/%t/usta.pdf", "..", false, true, "out/_/usta.pdf"},
      {"usta.pdf", "../x", true, false, ".._x"},
      {"usta.pdf", ".", true, false, "_"},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(PrintUtils::getPdfFileName(row.fileName, row.ticket, row.transferProtocol, row.severalBlocks),
              row.expected);
  }
}

TEST(PdfFileName, TakesNoForbiddenOrControlCharacterFromThePayload) {
  using namespace std::string_view_literals;
  EXPECT_EQ(toFileNamePart("<>?\":|\\/*"), "_________");
  // The sv suffix keeps the text going past the null character. U+0085 takes two bytes in UTF-8
  // but yields one underscore, so replacement goes by character.
  EXPECT_EQ(toFileNamePart("a\0b\n\x1F\x7F\u0085c"sv), "a_b____c");
  EXPECT_EQ(toFileNamePart("Größe 1.2 – €"), "Größe 1.2 – €");
}

}  // namespace
}  // namespace norv::tav2
