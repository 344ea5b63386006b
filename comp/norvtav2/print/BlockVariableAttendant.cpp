/*
 * Fills the references in block texts of a print template with values and indices from the
 * payload. registerContext() queues each context whose own text holds a reference, because the
 * indices are known only once a field begins. beginFeld() then empties the queue, resolves value
 * references first and index references second, and writes the finished text back into the
 * context. Text is handled in pieces meanwhile, so that inserted payload text is never itself
 * searched for references.
 */
#include "comp/norvtav2/print/BlockVariableAttendant.h"

#include <optional>
#include <utility>

#include "comp/norvtav2/data/TAVIdentifier.h"
#include "comp/norvtav2/print/PrintVariables.h"
#include "util/Conversions.h"

namespace norv::print2 {
namespace {

using tav2::TAVIdentifier;
using util::concat;

constexpr std::string_view kBlockText = "block.text";

/// A stretch of a block text: as the template wrote it, or inserted for a reference.
struct Piece {
  std::string text;
  // Set for payload text, which later passes must copy as it is, even if it looks like a
  // reference.
  bool inserted = false;
};
using Pieces = std::vector<Piece>;

/// Replaces each reference in the template's own text by `resolve(name)`. Once that answers nothing, the rest stays.
template <class Resolve>
Pieces replaceReferences(const Pieces& pieces, const util::Regex& reference, Resolve resolve) {
  // "a $b.Wert$ c" becomes three pieces: "a ", the inserted value and " c".
  Pieces result;
  bool stopped = false;
  for (const Piece& piece : pieces) {
    if (piece.inserted) {
      result.push_back(piece);
      continue;
    }
    util::RegexMatcher matcher(reference, piece.text);
    std::size_t done = 0;
    while (!stopped && matcher.findNext()) {
      std::optional<std::string> replacement = resolve(matcher.group(1));
      // Holds for the later pieces as well: they are still copied, but their references stay as
      // written.
      stopped = !replacement;
      if (stopped) break;
      result.push_back({matcher.prefix()});
      // Advances past the text before the match and the match itself, so that the rest can be cut
      // from there at the end.
      done += result.back().text.size() + matcher.group(0).size();
      result.push_back({std::move(*replacement), true});
    }
    result.push_back({piece.text.substr(done)});
  }
  return result;
}

void logMissingValue(std::string_view path) {
  logLine(LogLevel::error, "Kein Wert für Variablenersetzung im Blocktext vorhanden! (", path, ')');
}

/// What the references of one block text stand for.
struct References {
  const iface::IPrintDaten& daten;
  const FormatContext& block;
  /// The scope of the block's first field.
  const FormatStateVariables& field;
  /// To go behind the whole text.
  std::string appendix;

  // Depth counts from 1 but the variables from 0: depth 2 reads the index variable ending in 1.
  // The fallback is 1.
  tav2::Index indexAt(std::size_t depth) const {
    return readInt(field, concat(var::kFeldIndex, static_cast<int>(depth) - 1), 1);
  }

  // A name with a leading slash is already a full path. Others are put below the block's context:
  // "Betrag" in "/A/B" becomes "/A/B/Betrag".
  std::string pathOf(const std::string& name) const {
    if (name.starts_with('/')) return name;
    std::string kontext;
    if (!block.getStringVariable("kontext", kontext)) {
      logLine(LogLevel::error, "Kein Kontext für Variablenersetzung im Blocktext vorhanden! (", name, ')');
    }
    return concat(kontext, '/', name);
  }

  // Without VETRIXDV the answer is always a text, even if empty, so replacing goes on. With it, an
  // empty text answers nothing and thereby ends the replacing.
  std::optional<std::string> value(const std::string& name) {
    if (!daten.isVETRIXDV()) {
      const std::int32_t untersachbereich = util::toLong(readText(block, var::kAktuellerUsb));
      const std::int32_t vordruck = util::toLong(readText(block, var::kVordruckNr));
      return BlockVariableAttendant::getWertFuerVariable(daten, name, vordruck, untersachbereich);
    }

    const std::string path = pathOf(name);
    tav2::IndexVector indices(tav2::countLevels(path), 1);
    // The last level keeps index 1, and the levels above take the field's current indices. With
    // three levels, the first two come from the field.
    for (std::size_t depth = 1; depth < indices.size(); ++depth) indices[depth - 1] = indexAt(depth);
    std::string text = daten.getEnumerationText(path, daten.getWert(TAVIdentifier(path, indices)));
    if (text.empty()) {
      logMissingValue(path);
      return std::nullopt;
    }
    if (name == "Beteiligter") {
      // The text just found serves as the last part of the path to a second value. That one goes
      // behind the whole block text in brackets, and several references add up in the appendix.
      const std::string person = daten.getWert(TAVIdentifier("/_Beteiligter_/" + text, TAVIdentifier::IndexCount::two));
      if (!person.empty()) appendix += concat(" (", person, ')');
    }
    return text;
  }

  std::optional<std::string> index(const std::string& name) const {
    if (!daten.isVETRIXDV()) {
      logLine(LogLevel::error, "Keine Ersetzung von Indexvariablen bei dieser Datenart!");
      return std::nullopt;
    }
    // The field must lie under the named path, or its indices would belong to some other
    // repetition.
    if (!readText(field, var::kFeldKennung).starts_with(name)) {
      logLine(LogLevel::error, "Indexkontext im Feld passt nicht zum Blockkontext (", name, ')');
      return std::nullopt;
    }
    // A path of two levels yields the field's second index.
    return concat(indexAt(tav2::countLevels(name)));
  }
};

}  // namespace

// The detector only tells whether a text holds either kind of reference; the other two expressions
// capture the name in group 1.
BlockVariableAttendant::BlockVariableAttendant()
    : detector_(R"((?:\$[^{.\$]+.Wert\$|\$#[^{.\$]+\$))", /*utf=*/true),
      valueReference_(R"(\$([^{.\$]+)\.Wert\$)", /*utf=*/true),
      indexReference_(R"(\$#([^{.\$]+)\$)", /*utf=*/true) {}

void BlockVariableAttendant::registerContext(FormatState&, const BaseIntrusivePtr<FormatContext>& context) {
  // Only the context's own text counts: that of a block around it may already hold values of the payload.
  if (!context || !context->hasEntry(kBlockText)) return;
  const std::string text = readText(*context, kBlockText);
  // Queued and not resolved here, as no field and so no index is known yet.
  if (util::RegexMatcher(detector_, text).find()) pending_.push_back(context);
}

void BlockVariableAttendant::beginFeld(FormatState& state, const Instance&, const DataField&) {
  const Variables local = accessLocalVariables(state);
  // Without local variables the contexts stay queued for a later field.
  while (local && !pending_.empty()) {
    const BaseIntrusivePtr<FormatContext> context = std::move(pending_.back());
    // Removed before it is resolved, so each queued context is handled once. The last one
    // registered comes first.
    pending_.pop_back();
    const DataSetService service = DataSetServiceNoRVDataImpl::of(state);
    if (!service || !service->getPrintDaten()) {
      logLine(LogLevel::error, "Es kann kein Steuerfallobjekt im BasicIteratorAttendant ermittelt werden.");
      return;
    }

    References references{.daten = *service->getPrintDaten(), .block = *context, .field = *local};
    Pieces pieces{Piece{readText(*context, kBlockText)}};
    // The second pass skips what this one inserted, so a value that contains "$#...$" is printed
    // as it is.
    pieces = replaceReferences(pieces, valueReference_, [&](const auto& name) { return references.value(name); });
    pieces = replaceReferences(pieces, indexReference_, [&](const auto& name) { return references.index(name); });

    std::string text;
    for (const Piece& piece : pieces) text += piece.text;
    // The appendix is complete only after the value pass and must follow the full text, so it is
    // added last.
    context->setStringVariable(kBlockText, text + references.appendix);
  }
}

std::string BlockVariableAttendant::getWertFuerVariable(const iface::IPrintDaten& daten, std::string_view name,
                                                        std::int32_t vordruck, std::int32_t untersachbereich) {
  std::string path;
  if (!daten.getPfadNameZuFeldname(name, path)) {
    logMissingValue(path);
    return {};
  }
  // The form number serves as the first index and the second is fixed at 1: form 3 reads the entry
  // with indices 3 and 1.
  return daten.getWert(TAVIdentifier(path, {vordruck, 1}, untersachbereich));
}

}  // namespace norv::print2
