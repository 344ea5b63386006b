#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/include/print/BaseObject.h"

// What a print element puts on the page. Lengths are millimetres, x to the right and y downwards; font sizes are
// points.
namespace norv::print2 {

struct NORV_API DruckPosition {
  double mm = 0;

  /// "12.5"; throws PrintException for a text that is no decimal number.
  static DruckPosition parse(std::string_view text);
};

/// A distance from the neighbouring line.
using DruckPositionRel = DruckPosition;

enum class PositionMode {
  /// From the top left corner of the page.
  absolute = 0,
  /// From the origin of the line that holds the element; for a line of its own, from where the running data go on.
  relative = 1
};

struct DruckPosInfo {
  DruckPosition x;
  DruckPosition y;
  PositionMode mode = PositionMode::relative;
};

class NORV_API DruckElement : public BaseObject {
 public:
  explicit DruckElement(const DruckPosInfo& position) : position_(position) {}
  ~DruckElement() override;

  const DruckPosInfo& getPosition() const { return position_; }

  /// The space above and below, for an element that is added straight to the output.
  DruckPositionRel getPlatzDavor() const { return platzDavor_; }
  void setPlatzDavor(DruckPositionRel space) { platzDavor_ = space; }
  DruckPositionRel getPlatzDanach() const { return platzDanach_; }
  void setPlatzDanach(DruckPositionRel space) { platzDanach_ = space; }

 private:
  DruckPosInfo position_;
  DruckPositionRel platzDavor_;
  DruckPositionRel platzDanach_;
};

class NORV_API DruckContainer {
 public:
  virtual ~DruckContainer();
  virtual void add(BaseIntrusivePtr<DruckElement> element) = 0;
};

/// Elements that stay together on one page. It is as high as they reach.
class NORV_API DruckZeile : public DruckElement, public DruckContainer {
 public:
  using DruckElement::DruckElement;

  void add(BaseIntrusivePtr<DruckElement> element) override;
  const std::vector<BaseIntrusivePtr<DruckElement>>& getElements() const { return elements_; }

 private:
  std::vector<BaseIntrusivePtr<DruckElement>> elements_;
};

/// An element that holds no others.
class NORV_API DruckAtom : public DruckElement {
 public:
  using DruckElement::DruckElement;
};

/// A solid line from its position.
class NORV_API DruckLinie : public DruckAtom {
 public:
  /// `angle` is in degrees, clockwise from the x axis.
  DruckLinie(const DruckPosInfo& position, DruckPosition length, double thickness, double angle)
      : DruckAtom(position), length_(length), thickness_(thickness), angle_(angle) {}
  ~DruckLinie() override;

  DruckPosition getLength() const { return length_; }
  double getThickness() const { return thickness_; }
  double getAngle() const { return angle_; }

 private:
  DruckPosition length_;
  double thickness_;
  double angle_;
};

/// Runs to the right.
class NORV_API DruckLinieWaagrecht final : public DruckLinie {
 public:
  DruckLinieWaagrecht(const DruckPosInfo& position, DruckPosition length, double thickness)
      : DruckLinie(position, length, thickness, 0) {}
};

/// Runs downwards.
class NORV_API DruckLinieSenkrecht final : public DruckLinie {
 public:
  DruckLinieSenkrecht(const DruckPosInfo& position, DruckPosition length, double thickness)
      : DruckLinie(position, length, thickness, 90) {}
};

enum class FontKind { regular = 1, bold = 2 };

/// A UTF-8 text whose top left corner is at its position.
class NORV_API DruckText final : public DruckAtom {
 public:
  DruckText(const DruckPosInfo& position, std::string_view text, double fontSize, FontKind font = FontKind::regular)
      : DruckAtom(position), text_(text), fontSize_(fontSize), font_(font) {}
  ~DruckText() override;

  const std::string& getText() const { return text_; }
  double getFontSize() const { return fontSize_; }
  FontKind getFont() const { return font_; }
  /// The text is wrapped to this width; 0, as at first, leaves it on one line.
  DruckPosition getBreite() const { return breite_; }
  void setBreite(DruckPosition width) { breite_ = width; }

 private:
  std::string text_;
  double fontSize_;
  FontKind font_;
  DruckPosition breite_;
};

}  // namespace norv::print2
