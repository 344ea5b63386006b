#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/print/Typesetting.h"

namespace norv::print2::engine {

/// Makes one PDF document of A4 pages. Throws RenderError.
class PdfWriter {
 public:
  PdfWriter();
  ~PdfWriter();

  const FontMetrics& getFontMetrics() const;
  /// The bytes of the file. Call it once.
  std::string write(std::string_view title, const std::vector<Page>& pages);

 private:
  class Haru;
  std::unique_ptr<Haru> haru_;
};

}  // namespace norv::print2::engine
