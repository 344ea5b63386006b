#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/include/print/XMLHaruBasePlaceable.h"

namespace norv::ustk71 {

/// The framed box for the tax office's processing note: a title and two lines above, a cell for the note below right.
class UStK71Bearbeitungshinweis final : public print2::DruckZeile {
 public:
  struct Content {
    std::string titel;
    std::string textzeile1;
    std::string textzeile2;
    std::string vermerk;
    std::int32_t breiteVermerk = 0;
  };

  UStK71Bearbeitungshinweis(const print2::DruckPosInfo& position, const Content& content);

 private:
  void addFrame(double x, double y, double width, double height);
  void addText(double x, double y, double width, std::string_view text, double fontSize);
};

/// The template's element for that box. Without "titel" or "breitevermerk" it draws nothing.
class XMLHaruDruckUStK71Bearbeitungshinweis final : public print2::XMLHaruBasePlaceable {
 public:
  XMLHaruDruckUStK71Bearbeitungshinweis();

  void render(const print2::OutputChannelPDF& channel, print2::DruckContainer& output,
              const print2::OutputNode& node) override;

 private:
  UStK71Bearbeitungshinweis::Content content_;
  bool hasTitel_ = false;
  bool hasTextzeile1_ = false;
  bool hasTextzeile2_ = false;
  bool hasVermerk_ = false;
  bool hasBreiteVermerk_ = false;
};

}  // namespace norv::ustk71
