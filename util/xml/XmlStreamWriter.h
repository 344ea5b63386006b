#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace norv::util::xml {

class XmlStreamWriterException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Appends XML to a string of the caller, which must outlive the writer. Texts are UTF-8 and copied as bytes; names
/// are not checked.
///
/// Throws XmlStreamWriterException for an attribute outside a start tag, an end tag without an open element, and a
/// namespace URI that is neither the default namespace nor has a prefix.
class XmlStreamWriter {
 public:
  /// `encoding` only goes into the XML declaration. With `indent`, tags stand on lines of their own (CR LF, TAB).
  XmlStreamWriter(std::string& output, std::string_view encoding, bool indent)
      : encoding_(encoding), output_(output), indent_(indent) {}

  /// The namespace that needs no prefix. It is declared on the first element, unless marked as declared already.
  void setDefaultNamespace(std::string_view uri) { defaultNamespace_ = uri; }
  void setDefaultNamespaceDeclared(bool declared) { defaultNamespaceDeclared_ = declared; }
  void setPrefix(std::string_view prefix, std::string_view uri);
  /// Empty when the URI has no prefix.
  std::string_view getPrefix(std::string_view uri) const;

  void writeStartDocument(std::string_view version = "1.0");
  void writeDTD(std::string_view text);
  /// Ends every open element.
  void writeEndDocument();

  void writeStartElement(std::string_view name);
  void writeStartElement(std::string_view uri, std::string_view localName);
  void writeStartElement(std::string_view prefix, std::string_view localName, std::string_view uri);
  void writeEndElement();

  void writeEmptyElement(std::string_view name);
  void writeEmptyElement(std::string_view uri, std::string_view localName);
  void writeEmptyElement(std::string_view prefix, std::string_view uri, std::string_view localName);

  /// An element with this text; an empty-element tag for the empty text.
  void writeTextElement(std::string_view name, std::string_view text);
  void writeTextElement(std::string_view uri, std::string_view localName, std::string_view text);
  void writeTextElementIfNotEmpty(std::string_view name, std::string_view text);
  void writeTextElementIfNotEmpty(std::string_view uri, std::string_view localName, std::string_view text);

  void writeAttribute(std::string_view name, std::string_view value);
  void writeAttribute(std::string_view uri, std::string_view localName, std::string_view value);
  void writeAttribute(std::string_view prefix, std::string_view uri, std::string_view localName,
                      std::string_view value);
  void writeNamespace(std::string_view prefix, std::string_view uri);
  void writeDefaultNamespace(std::string_view uri);

  void writeCharacters(std::string_view text);
  void writeCharacters(const char* text, std::size_t length) { writeCharacters({text, length}); }
  void writeCData(std::string_view text);
  void writeComment(std::string_view text);
  void writeProcessingInstruction(std::string_view target);
  void writeProcessingInstruction(std::string_view target, std::string_view data);
  /// Appends the bytes unchanged.
  void writeRaw(std::string_view text);
  void writeRaw(const char* text, std::size_t length) { writeRaw({text, length}); }

 private:
  enum class PendingTag { none, emptyElement, startElement };

  template <typename... Texts>
  void append(const Texts&... texts);
  void appendName(std::string_view prefix, std::string_view localName);
  void appendEscaped(std::string_view text, bool inAttribute);
  void openTag(std::string_view prefix, std::string_view localName, PendingTag kind);
  void closeStartTag();
  void requireStartTag() const;
  void startLine();
  void writeNewline();
  void writeIndent();
  void declareDefaultNamespace();
  std::string_view elementPrefix(std::string_view uri) const;

  std::string encoding_;
  std::string& output_;
  std::vector<std::string> openElements_;
  std::map<std::string, std::string, std::less<>> prefixes_;  ///< By URI.
  std::string defaultNamespace_;
  bool defaultNamespaceDeclared_ = false;
  PendingTag pending_ = PendingTag::none;
  bool indent_;
  bool written_ = false;
  bool lastWasClosing_ = false;
};

}  // namespace norv::util::xml
