/*
 * Writes XML piece by piece to the caller's string and keeps a stack of open element names for the
 * end tags. A start tag is left without its closing bracket so that attributes and namespaces can
 * still be added; the next write of content or another tag completes it through closeStartTag.
 * After the last element, writeEndDocument has to be called, or a pending empty-element tag stays
 * unfinished. Names in a namespace get their prefix from the URI, which must be registered with
 * setPrefix or be the default namespace.
 */
#include "util/xml/XmlStreamWriter.h"

#include "util/Concat.h"
#include "util/Strings.h"

namespace norv::util::xml {

template <typename... Texts>
void XmlStreamWriter::append(const Texts&... texts) {
  // Comparing sizes means that empty texts do not count as written. Text that the caller's string
  // held beforehand does not count either, so the first tag gets no line break.
  const std::size_t before = output_.size();
  ((output_ += texts), ...);
  written_ = written_ || output_.size() != before;
}

// The map is keyed by URI, so a second prefix for the same URI replaces the first. Nothing is
// written; the declaration itself takes a call to writeNamespace.
void XmlStreamWriter::setPrefix(std::string_view prefix, std::string_view uri) { prefixes_[std::string(uri)] = prefix; }

std::string_view XmlStreamWriter::getPrefix(std::string_view uri) const {
  const auto found = prefixes_.find(uri);
  return found == prefixes_.end() ? std::string_view() : found->second;
}

void XmlStreamWriter::writeStartDocument(std::string_view version) {
  writeProcessingInstruction("xml", concat("version=\"", version, "\" encoding=\"", encoding_, "\""));
}

void XmlStreamWriter::writeDTD(std::string_view text) {
  closeStartTag();
  append("<!DOCTYPE ", text, '>');
}

void XmlStreamWriter::writeEndDocument() {
  // Needed apart from the loop: a pending empty element is not on the stack, so with no open
  // elements nothing else would complete it.
  closeStartTag();
  while (!openElements_.empty()) writeEndElement();
}

void XmlStreamWriter::writeStartElement(std::string_view name) { openTag({}, name, PendingTag::startElement); }

void XmlStreamWriter::writeStartElement(std::string_view uri, std::string_view localName) {
  openTag(elementPrefix(uri), localName, PendingTag::startElement);
}

// The URI is ignored: it is neither looked up nor declared.
void XmlStreamWriter::writeStartElement(std::string_view prefix, std::string_view localName, std::string_view) {
  openTag(prefix, localName, PendingTag::startElement);
}

void XmlStreamWriter::writeEndElement() {
  closeStartTag();
  if (openElements_.empty()) {
    throw XmlStreamWriterException("Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element.");
  }
  const std::string name = std::move(openElements_.back());
  // Popped before startLine so that the end tag is indented like its start tag.
  openElements_.pop_back();
  // Only an end tag that follows another closing tag gets its own line. With indent, a holding b
  // with the text x gives <a>, then a tab and <b>x</b> on the next line, then </a> on a third; no
  // white space gets into the text of b.
  if (lastWasClosing_) startLine();
  append("</", name, '>');
  lastWasClosing_ = true;
}

void XmlStreamWriter::writeEmptyElement(std::string_view name) { openTag({}, name, PendingTag::emptyElement); }

void XmlStreamWriter::writeEmptyElement(std::string_view uri, std::string_view localName) {
  closeStartTag();
  openTag(elementPrefix(uri), localName, PendingTag::emptyElement);
}

void XmlStreamWriter::writeEmptyElement(std::string_view prefix, std::string_view, std::string_view localName) {
  openTag(prefix, localName, PendingTag::emptyElement);
}

void XmlStreamWriter::writeTextElement(std::string_view name, std::string_view text) {
  if (text.empty()) return writeEmptyElement(name);
  writeStartElement(name);
  writeCharacters(text);
  writeEndElement();
}

void XmlStreamWriter::writeTextElement(std::string_view uri, std::string_view localName, std::string_view text) {
  if (text.empty()) return writeEmptyElement(uri, localName);
  writeStartElement(uri, localName);
  writeCharacters(text);
  writeEndElement();
}

void XmlStreamWriter::writeTextElementIfNotEmpty(std::string_view name, std::string_view text) {
  if (!text.empty()) writeTextElement(name, text);
}

void XmlStreamWriter::writeTextElementIfNotEmpty(std::string_view uri, std::string_view localName,
                                                 std::string_view text) {
  if (!text.empty()) writeTextElement(uri, localName, text);
}

void XmlStreamWriter::writeAttribute(std::string_view name, std::string_view value) {
  writeAttribute({}, {}, name, value);
}

void XmlStreamWriter::writeAttribute(std::string_view uri, std::string_view localName, std::string_view value) {
  // Checked before the prefix lookup, so that a missing start tag is reported ahead of an unknown
  // URI.
  requireStartTag();
  writeAttribute(elementPrefix(uri), uri, localName, value);
}

void XmlStreamWriter::writeAttribute(std::string_view prefix, std::string_view, std::string_view localName,
                                     std::string_view value) {
  requireStartTag();
  append(' ');
  appendName(prefix, localName);
  append("=\"");
  appendEscaped(value, true);
  append('"');
}

void XmlStreamWriter::writeNamespace(std::string_view prefix, std::string_view uri) {
  if (prefix.empty()) return writeDefaultNamespace(uri);
  // Gives xmlns:prefix="uri". The prefix is not registered for later lookups; setPrefix does that.
  writeAttribute("xmlns", {}, prefix, uri);
}

void XmlStreamWriter::writeDefaultNamespace(std::string_view uri) { writeAttribute("xmlns", uri); }

void XmlStreamWriter::writeCharacters(std::string_view text) {
  closeStartTag();
  appendEscaped(text, false);
}

void XmlStreamWriter::writeCData(std::string_view text) {
  closeStartTag();
  // The end mark cannot be escaped inside a section, so it is split over two: a]]>b becomes
  // <![CDATA[a]]]]><![CDATA[>b]]>, which reads back as the same text.
  append("<![CDATA[", replaceAll(text, "]]>", "]]]]><![CDATA[>"), "]]>");
}

void XmlStreamWriter::writeComment(std::string_view text) {
  closeStartTag();
  const std::string escaped = replaceAll(text, "-->", "--&gt;");
  append("<!--");
  // A comment may neither hold "--" nor end in '-'.
  for (std::size_t i = 0; i < escaped.size(); ++i) {
    append(escaped[i]);
    // For example, a--b becomes a- -b, and a trailing hyphen gets a space before the end mark.
    if (escaped[i] == '-' && (i + 1 == escaped.size() || escaped[i + 1] == '-')) append(' ');
  }
  append("-->");
}

void XmlStreamWriter::writeProcessingInstruction(std::string_view target) {
  closeStartTag();
  startLine();
  append("<?", target, "?>");
}

void XmlStreamWriter::writeProcessingInstruction(std::string_view target, std::string_view data) {
  // An unescaped ?> in the data would end the instruction early.
  writeProcessingInstruction(concat(target, " ", replaceAll(data, "?>", "?&gt;")));
}

void XmlStreamWriter::writeRaw(std::string_view text) {
  closeStartTag();
  append(text);
}

void XmlStreamWriter::appendName(std::string_view prefix, std::string_view localName) {
  if (!prefix.empty()) append(prefix, ':');
  append(localName);
}

void XmlStreamWriter::appendEscaped(std::string_view text, bool inAttribute) {
  for (const char character : text) {
    switch (character) {
      case '&': append("&amp;"); break;
      case '<': append("&lt;"); break;
      case '>': append("&gt;"); break;
      case '"': append(inAttribute ? "&quot;" : "\""); break;
      default: append(character);
    }
  }
}

void XmlStreamWriter::openTag(std::string_view prefix, std::string_view localName, PendingTag kind) {
  closeStartTag();
  startLine();
  append('<');
  const std::size_t nameStart = output_.size();
  appendName(prefix, localName);
  // Copies the name from the output with its prefix, for the end tag. This must come before
  // declareDefaultNamespace, which appends an attribute behind the name.
  if (kind == PendingTag::startElement) openElements_.push_back(output_.substr(nameStart));
  // Set before the namespace is declared, because writeAttribute throws when no tag is pending.
  pending_ = kind;
  lastWasClosing_ = kind == PendingTag::emptyElement;
  declareDefaultNamespace();
}

void XmlStreamWriter::closeStartTag() {
  if (pending_ != PendingTag::none) append(pending_ == PendingTag::emptyElement ? "/>" : ">");
  pending_ = PendingTag::none;
}

void XmlStreamWriter::requireStartTag() const {
  if (pending_ == PendingTag::none) {
    throw XmlStreamWriterException("Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist");
  }
}

void XmlStreamWriter::startLine() {
  // Nothing has been written before the first tag, so the output does not start with an empty
  // line.
  if (!indent_ || !written_) return;
  writeNewline();
  writeIndent();
}

void XmlStreamWriter::writeNewline() { output_ += kCrLf; }

void XmlStreamWriter::writeIndent() { output_.append(openElements_.size(), '\t'); }

void XmlStreamWriter::declareDefaultNamespace() {
  if (!defaultNamespaceDeclared_ && !defaultNamespace_.empty()) writeDefaultNamespace(defaultNamespace_);
  // Set after the first tag even if there was no default namespace, so one that is set later is
  // not declared automatically.
  defaultNamespaceDeclared_ = true;
}

std::string_view XmlStreamWriter::elementPrefix(std::string_view uri) const {
  // Also covers an empty URI while no default namespace is set: the name is then written without a
  // prefix.
  if (uri == defaultNamespace_) return {};
  const std::string_view prefix = getPrefix(uri);
  if (prefix.empty()) throw XmlStreamWriterException("Namensraum nicht gefunden");
  return prefix;
}

}  // namespace norv::util::xml
