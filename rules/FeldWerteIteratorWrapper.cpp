/*
 * Wraps a data iterator so that the formal check gets a checked current element and a trace of its
 * movements. The trace texts identify the iterator by its address, which lets the lines of several
 * walks be told apart.
 */
#include "rules/FeldWerteIteratorWrapper.h"

#include <charconv>
#include <cstdint>

#include "rules/Exceptions.h"
#include "rules/values/Strings.h"

namespace sivrelrules_54_0 {

namespace {

std::string address(const void* object) {
  // Two hex digits per byte are enough for every pointer, 16 for one of 8 bytes. to_chars writes
  // no terminator, so the string is built from the start and end of the digits.
  char digits[2 * sizeof object];
  return {digits, std::to_chars(digits, std::end(digits), reinterpret_cast<std::uintptr_t>(object), 16).ptr};
}

}  // namespace

FeldWerteIteratorWrapper::FeldWerteIteratorWrapper(const ValidationLogger& logger,
                                                   std::unique_ptr<IDatenIterator> iterator)
    : logger_(logger), iterator_(std::move(iterator)) {
  // Rejects a null iterator at once, as the other methods dereference it unchecked.
  required(iterator_.get(), "iterator");
  if (logger_.isTraceEnabled())
    logger_.trace("Neuer FeldWerteIteratorWrapper fuer iterator @" + address(iterator_.get()));
}

const IIdentifier& FeldWerteIteratorWrapper::getAktuellesElement() const {
  if (!isGueltig()) {
    const std::string text = concat("Es wird versucht das aktuelle Element fuer den FeldWerteIterator @",
                                    address(iterator_.get()), " abzufragen, aber dieser iterator ist nicht gueltig.");
    if (logger_.isErrorEnabled()) logger_.error(text);
    throw std::runtime_error(text);
  }
  const IIdentifier* identifier = iterator_->getIdentifier();
  if (logger_.isTraceEnabled()) {
    logger_.trace(concat("Aktuelles Element des FeldWerteIterators @", address(iterator_.get()), " liefert <",
                         address(identifier), ">."));
  }
  // Checked after the trace, so that a null identifier still shows up there as <0>.
  return required(identifier, "identifier");
}

void FeldWerteIteratorWrapper::weiterschalten() {
  if (logger_.isTraceEnabled())
    logger_.trace(concat("FeldWerteIterator @", address(iterator_.get()), " wird weitergeschaltet."));
  iterator_->next();
}

}  // namespace sivrelrules_54_0
