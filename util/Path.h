#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

namespace norv::util {

/// A path as UTF-8 text. The separator is always the backslash: every "/" that comes in becomes one. The functions of
/// FileSystem.h take it as it is; any other way into the file system needs getPosixString.
class Path {
 public:
  enum class Directory { temp = 0, current = 1 };
  enum class Kind {
    extended = 0,       ///< \\?\name or \\.\name
    server = 1,         ///< \\server\share
    driveAbsolute = 2,  ///< C:\name
    other = 3,
  };

  Path() = default;
  Path(std::string text);
  /// Null gives the empty path.
  Path(const char* text) : Path(std::string(text ? text : "")) {}
  explicit Path(std::string_view text) : Path(std::string(text)) {}
  /// Throws NorvException when the system does not know the directory.
  explicit Path(Directory directory);

  Path& assign(std::string_view text) { return *this = Path(text); }

  const std::string& getString() const { return text_; }
  std::string& getNativeString() { return text_; }
  const char* getCString() const { return text_.c_str(); }
  /// With "/" for every backslash.
  std::string getPosixString() const;

  // Byte for byte; a "/" in a plain text is no separator here.
  bool operator==(const Path& other) const = default;
  bool operator==(const std::string& text) const { return text_ == text; }
  bool operator==(const char* text) const { return text_ == (text ? text : ""); }

  // Append without a separator.
  Path& operator+=(const Path& added);
  Path& operator+=(char added) { return *this += std::string(1, added); }
  Path operator+(const Path& added) const { return Path(*this) += added; }
  Path operator+(char added) const { return Path(*this) += added; }
  // Put a separator between, unless one side is empty or has one there.
  Path& operator/=(const Path& added);
  Path operator/(const Path& added) const { return Path(*this) /= added; }

  /// The name starts behind the last backslash or colon, the extension at the name's last dot. The directory keeps its
  /// last backslash only as a root. A path that ends in any other backslash has the stem ".".
  void split(std::string& directory, std::string& stem, std::string& extension) const;
  std::string getFileName() const { return getStem() + getExtension(); }
  std::string getStem() const;
  /// With its dot.
  std::string getExtension() const { return text_.substr(extensionStart()); }

  /// Leaves a root whole.
  Path& removeFileName();
  Path getParent() const { return Path(*this).removeFileName(); }
  /// With or without its dot; the empty text removes the extension.
  Path& replaceExtension(std::string_view extension);

  /// The index of the last character of "C:\", "\\server\share\" or a leading backslash; -1 without such a root.
  int getRootEnd() const;
  Kind getKind() const;
  /// A single leading backslash does not make a path absolute in this sense.
  bool isAbsolute() const { return getKind() != Kind::other; }

  /// From a root, and without "." and "..", by the text alone: links are not followed. Throws NorvException.
  Path canonical() const;
  /// The canonical path in UTF-16, behind the long-path prefix unless it is a server's. Throws NorvException.
  std::u16string toWide() const;

 private:
  std::size_t nameStart() const;
  /// The end of the text when there is no extension.
  std::size_t extensionStart() const;
  std::string_view directory() const;

  std::string text_;
};

std::ostream& operator<<(std::ostream& out, const Path& path);

}  // namespace norv::util
