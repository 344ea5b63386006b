#include "util/Path.h"

#include <algorithm>
#include <cerrno>
#include <ostream>
#include <utility>

#include "util/Concat.h"
#include "util/FileSystem.h"
#include "util/NorvException.h"
#include "util/Strings.h"
#include "util/Utf8.h"

namespace norv::util {
namespace {

using exception::NorvException;

constexpr std::size_t kNone = std::string::npos;
constexpr char kSeparator = '\\';
constexpr std::string_view kServerPrefix = R"(\\)";
constexpr std::string_view kLongPathPrefix = R"(\\?\)";
constexpr std::size_t kMaxPathSize = 32767;  // with the terminating zero

bool hasDriveRoot(std::string_view text) { return text.size() > 2 && text.substr(1, 2) == ":\\"; }

/// Resolves "." and ".." and drops repeated separators, in a path that has a root.
std::string normalized(const Path& path) {
  const std::string_view text = path.getString();
  // A server's name without a share is all root.
  const std::size_t rootSize = path.getRootEnd() < 0 ? text.size() : path.getRootEnd() + 1;
  std::string out(text.substr(0, rootSize));
  for (const std::string& name : split(text.substr(rootSize), "\\")) {
    if (name == "..") {
      if (out.size() > rootSize) out.resize(out.rfind(kSeparator, out.size() - 2) + 1);
    } else if (!name.empty() && name != ".") {
      out.append(name) += kSeparator;
    }
  }
  if (out.size() > rootSize && !text.ends_with(kSeparator)) out.pop_back();
  return out;
}

NorvException notCanonizable(const Path& path) {
  return {NORV_GLOBAL_DATEIZUGRIFF_VERWEIGERT,
          concat("Der Dateipfad von \"", path.getString(), "\" konnte nicht kanonisiert werden")};
}

Path rooted(const Path& path) {
  if (path.isAbsolute() || path.getString().starts_with(kSeparator)) return path;
  try {
    return FileSystem::getCurrentDirectory() / path;
  } catch (const NorvException&) {
    throw notCanonizable(path);
  }
}

}  // namespace

Path::Path(std::string text) : text_(std::move(text)) { std::ranges::replace(text_, '/', kSeparator); }

Path::Path(Directory directory) {
  if (directory == Directory::temp) *this = FileSystem::getTempDirectory();
  if (directory == Directory::current) *this = FileSystem::getCurrentDirectory();
}

std::string Path::getPosixString() const { return replaceAll(text_, "\\", "/"); }

Path& Path::operator+=(const Path& added) {
  text_ += added.text_;
  return *this;
}

Path& Path::operator/=(const Path& added) {
  const bool separated =
      text_.empty() || added.text_.empty() || text_.back() == kSeparator || added.text_.front() == kSeparator;
  text_ += separated ? added.text_ : kSeparator + added.text_;
  return *this;
}

std::size_t Path::nameStart() const {
  const std::size_t last = text_.find_last_of(":\\");
  return last == kNone ? 0 : last + 1;
}

std::size_t Path::extensionStart() const {
  const std::string_view name = std::string_view(text_).substr(nameStart());
  if (name == "." || name == ".." || !contains(name, ".")) return text_.size();
  return text_.rfind('.');
}

std::string_view Path::directory() const {
  std::string_view directory = std::string_view(text_).substr(0, nameStart());
  if (directory.ends_with(kSeparator)) {
    const bool isRoot = directory.size() == 1 || directory.find(':') == directory.size() - 2;
    if (!isRoot) directory.remove_suffix(1);
  }
  return directory;
}

std::string Path::getStem() const {
  if (text_.ends_with(kSeparator) && !directory().ends_with(kSeparator)) return ".";
  return text_.substr(nameStart(), extensionStart() - nameStart());
}

void Path::split(std::string& directory, std::string& stem, std::string& extension) const {
  directory = this->directory();
  stem = getStem();
  extension = getExtension();
}

Path& Path::removeFileName() {
  if (text_.ends_with(kSeparator)) text_ += '.';
  const std::size_t start = nameStart();
  text_.resize(start == 0 ? 0 : std::max<std::size_t>(start - 1, getRootEnd() + 1));
  return *this;
}

Path& Path::replaceExtension(std::string_view extension) {
  const Path added(extension.empty() ? "" : ensurePrefix(extension, "."));
  text_.resize(extensionStart());
  return *this += added;
}

int Path::getRootEnd() const {
  constexpr std::string_view kShortestShare = R"(\\a\b)";
  if (text_.size() >= kShortestShare.size() && text_.starts_with(kServerPrefix)) {
    const std::size_t serverEnd = text_.find(kSeparator, kServerPrefix.size());
    if (serverEnd == kNone) return -1;
    return static_cast<int>(std::min(text_.find(kSeparator, serverEnd + 1), text_.size() - 1));
  }
  if (hasDriveRoot(text_)) return 2;
  return text_.starts_with(kSeparator) ? 0 : -1;
}

Path::Kind Path::getKind() const {
  if (text_.size() > 2 && text_.starts_with(kServerPrefix)) {
    return text_[2] == '?' || text_[2] == '.' ? Kind::extended : Kind::server;
  }
  return hasDriveRoot(text_) && isAsciiLetter(text_[0]) ? Kind::driveAbsolute : Kind::other;
}

Path Path::canonical() const {
  if (text_.empty()) return FileSystem::getCurrentDirectory();
  std::string text = normalized(rooted(*this));
  if (text.size() >= kMaxPathSize) throw notCanonizable(*this);
  return text;
}

std::u16string Path::toWide() const {
  const std::string text = canonical().text_;
  auto wide = utf8ToUtf16(concat(text.starts_with(kServerPrefix) ? "" : kLongPathPrefix, text));
  if (!wide) {
    throw NorvException(NORV_GLOBAL_UNKNOWN, concat("Fehler bei der Pfadkonvertierung von ", text_,
                                                    " nach UTF-16, Systemfehlercode ", EILSEQ));
  }
  return *std::move(wide);
}

std::ostream& operator<<(std::ostream& out, const Path& path) { return out << path.getString(); }

}  // namespace norv::util
