#include "comp/norvtav2/print/UStK71Bearbeitungshinweis.h"

#include <utility>

#include "comp/norvtav2/print/PrintVariables.h"

namespace norv::ustk71 {
namespace {

using namespace print2;

// In millimetres.
constexpr double kWidth = 176;
constexpr double kHeight = 40;
constexpr double kMiddle = kHeight / 2;
constexpr double kOffset = 1;
constexpr double kPadding = 2;
constexpr double kLineWidth = 0.3;
constexpr double kSpaceAbove = 10;
constexpr double kSpaceBelow = 2;

// In points.
constexpr double kTitleSize = 8;
constexpr double kTextSize = 6;

DruckPosInfo inBox(double x, double y) { return {{x + kOffset}, {y + kOffset}, PositionMode::relative}; }

}  // namespace

UStK71Bearbeitungshinweis::UStK71Bearbeitungshinweis(const DruckPosInfo& position, const Content& content)
    : DruckZeile(position) {
  setPlatzDavor({kSpaceAbove});
  setPlatzDanach({kSpaceBelow});

  const double noteWidth = content.breiteVermerk;
  addFrame(0, 0, kWidth, kHeight);
  addFrame(0, kMiddle, kWidth, kMiddle);
  addFrame(kWidth - noteWidth, kMiddle, noteWidth, kMiddle);

  addText(0, 1, kWidth, content.titel, kTitleSize);
  addText(0, 8, kWidth, content.textzeile1, kTextSize);
  addText(0, 14, kWidth, content.textzeile2, kTextSize);
  addText(kWidth - noteWidth, kMiddle + 1, noteWidth, content.vermerk, kTextSize);
}

void UStK71Bearbeitungshinweis::addFrame(double x, double y, double width, double height) {
  for (const double edge : {y, y + height}) {
    add(makeObject<DruckLinieWaagrecht>(inBox(x, edge), DruckPosition{width}, kLineWidth));
  }
  for (const double edge : {x, x + width}) {
    add(makeObject<DruckLinieSenkrecht>(inBox(edge, y), DruckPosition{height}, kLineWidth));
  }
}

void UStK71Bearbeitungshinweis::addText(double x, double y, double width, std::string_view text, double fontSize) {
  auto atom = makeObject<DruckText>(inBox(x + kPadding, y), text, fontSize);
  atom->setBreite({width - 2 * kPadding});
  add(std::move(atom));
}

XMLHaruDruckUStK71Bearbeitungshinweis::XMLHaruDruckUStK71Bearbeitungshinweis()
    : XMLHaruBasePlaceable("XMLHaruDruckUStK71Bearbeitungshinweis") {
  addAttributeParameter("titel", content_.titel, hasTitel_);
  addAttributeParameter("textzeile1", content_.textzeile1, hasTextzeile1_);
  addAttributeParameter("textzeile2", content_.textzeile2, hasTextzeile2_);
  addAttributeParameter("vermerk", content_.vermerk, hasVermerk_);
  addAttributeParameter("breitevermerk", content_.breiteVermerk, hasBreiteVermerk_);
}

void XMLHaruDruckUStK71Bearbeitungshinweis::render(const OutputChannelPDF& channel, DruckContainer& output,
                                                   const OutputNode& node) {
  const tav2::FunctionTrace trace(LogLevel::progress, "norv::ustk71::XMLHaruDruckUStK71Bearbeitungshinweis::render");
  DruckPosInfo coordinates;
  getPrintCoordinates(channel, node, coordinates);

  if (!hasTitel_) {
    logLine(LogLevel::error, "Angaben zum Titel fuer die USt-K71-Bearbeitungsbox fehlt - Ausgabe wird ignoriert!");
  } else if (!hasBreiteVermerk_) {
    logLine(LogLevel::error,
            "Breite fuer die Box des Datenverfassungsmerks des Bearbeitungshinweises ist nicht gesetzt. Ausgabe wird "
            "ignoriert");
  } else {
    if (!hasTextzeile1_) content_.textzeile1.clear();
    if (!hasTextzeile2_) content_.textzeile2.clear();
    // The box always follows the running data, so of its coordinates only x counts.
    output.add(makeObject<UStK71Bearbeitungshinweis>(DruckPosInfo{.x = coordinates.x}, content_));
  }
}

}  // namespace norv::ustk71
