#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

/// An automaton over UTF-8 bytes for the wide Latin character set: every character of the property table that is no
/// combining mark, and certain letters followed by certain marks.
namespace norv::util {

/// The state that follows each byte. State 0 is the start; a text may end wherever a blank leads to state 0.
using DfaRow = std::array<std::uint8_t, 256>;
inline constexpr std::uint8_t kDfaErrorState = 255;

/// One row per state. Built on first use, from any thread.
std::span<const DfaRow> dfaTable();

/// 0 for an accepted text. Otherwise the position, counted from 1, of the first impossible byte, or the length of a
/// text that ends inside a character. One trailing zero byte is ignored.
std::size_t scanCharacterSequences(std::string_view text);

}  // namespace norv::util
