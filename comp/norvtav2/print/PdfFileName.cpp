#include "comp/norvtav2/print/PdfFileName.h"

#include "comp/norvtav2/Logging.h"
#include "util/Path.h"
#include "util/Strings.h"
#include "util/Utf8.h"

namespace norv::tav2 {
namespace {

constexpr std::string_view kTicketPlaceholder = "%t";

// U+0000 to U+001F, U+007F, and U+0080 to U+009F, which take two bytes.
bool isControl(std::string_view character) {
  return character < " " || character == "\x7F" || (character >= "\u0080" && character <= "\u009F");
}

}  // namespace

std::string toFileNamePart(std::string_view text) {
  if (text == "." || text == "..") return "_";
  std::string part;
  for (std::size_t position = 0; position < text.size();) {
    const std::string_view character = util::utf8CharAt(text, position);
    part += isControl(character) || util::contains(kForbiddenInFileNames, character) ? "_" : character;
    position += character.size();
  }
  return part;
}

std::string convertToFileApiCodepage(std::string_view text) {
  if (!util::utf8ToUtf16(text)) {
    logLine(LogLevel::warning,
            "Konvertierung von UTF-8 in die aktuelle ANSI-Codepage fehlgeschlagen: Es wird der Originalstring "
            "beibehalten");
  }
  return std::string(text);
}

std::string PrintUtils::getPdfFileName(std::string_view fileName, std::string_view ticket, bool transferProtocol,
                                       bool severalBlocks) {
  if (transferProtocol) return ticket.empty() ? "Uebertragungsprotokoll" : toFileNamePart(ticket);

  const util::Path path(fileName);
  if (!severalBlocks) return path.getPosixString();

  const std::string part = toFileNamePart(convertToFileApiCodepage(ticket));
  if (util::contains(fileName, kTicketPlaceholder)) {
    return util::replaceAll(path.getPosixString(), kTicketPlaceholder, part);
  }
  std::string directory, stem, extension;
  path.split(directory, stem, extension);
  const util::Path name = util::concat(stem, '_', part, extension);
  // To Path a colon ends the directory, also the one in "ust-12:30.pdf"; a separator there would name another folder.
  const bool endsAtColon = path.getString().ends_with(util::concat(':', stem, extension));
  return (endsAtColon ? util::Path(directory) + name : util::Path(directory) / name).getPosixString();
}

}  // namespace norv::tav2
