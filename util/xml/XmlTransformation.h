#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace norv::util::xml {

class ITransformationFunction {
 public:
  virtual ~ITransformationFunction() = default;

  /// The raw XML that replaces an element's raw content.
  virtual std::string transform(std::string_view content) = 0;
};

class StaticTransformationFunction final : public ITransformationFunction {
 public:
  explicit StaticTransformationFunction(std::string_view text) : text_(text) {}

  std::string transform(std::string_view) override { return text_; }

 private:
  std::string text_;
};

/// Where a replacement stands in the output.
struct XmlOutputSpan {
  std::size_t offset = 0;
  std::size_t length = 0;

  friend bool operator==(XmlOutputSpan, XmlOutputSpan) = default;
};

/// The elements whose content XmlReader::parse replaces while it copies a document, by their paths from the root.
/// When several name one element, their replacements follow each other, and only the first sees the old content.
class XmlTransformationList {
 public:
  /// Both return the transformation's index. `function` stays the caller's.
  int add(std::string_view path, ITransformationFunction& function);
  int addStatic(std::string_view path, std::string_view text);

  int size() const { return static_cast<int>(transformations_.size()); }
  const std::string& getPath(int index) const { return transformations_.at(index).path; }
  ITransformationFunction& getFunction(int index) const { return *transformations_.at(index).function; }

  void addSpan(int index, XmlOutputSpan span) { transformations_.at(index).spans.push_back(span); }
  /// One span per replacement made; none for an unknown index or path.
  std::vector<XmlOutputSpan> getSpans(int index) const;
  std::vector<XmlOutputSpan> getSpansByPath(std::string_view path) const;

 private:
  struct Transformation {
    std::string path;
    ITransformationFunction* function;
    std::vector<XmlOutputSpan> spans;
  };

  std::vector<Transformation> transformations_;
  std::vector<std::unique_ptr<ITransformationFunction>> ownFunctions_;
};

/// The document with `replacement` as the content of every element at the path, and otherwise byte for byte the
/// same. Throws std::runtime_error when the document cannot be read.
std::string transform(std::string_view document, std::string_view path, std::string_view replacement);

}  // namespace norv::util::xml
