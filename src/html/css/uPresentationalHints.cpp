#include "html/css/uPresentationalHints.h"

#include "html/css/uCSSStylePropertiesManager.h"
#include "html/css/uCSSValueTypes.h"
#include "html/css/uStyleKeywords.h"

namespace {
// The frame a table's border attribute asks for: light top and left, dark bottom
// and right, aWidth pixels on every side.
void AddTableBorder(qint32 aWidth, TCSSStylePropertiesManager& p) {
  p.AddBorderColorTop(0xC0C0C0, false);
  p.AddBorderColorLeft(0xC0C0C0, false);
  p.AddBorderColorBottom(0x8D8D8D, false);
  p.AddBorderColorRight(0x8D8D8D, false);
  p.AddBorderStyleTop(kBorderStyleSolid, false);
  p.AddBorderStyleRight(kBorderStyleSolid, false);
  p.AddBorderStyleBottom(kBorderStyleSolid, false);
  p.AddBorderStyleLeft(kBorderStyleSolid, false);
  const float n = static_cast<float>(aWidth);
  p.AddBorderTopWidth(n, kValueTypePx, false);
  p.AddBorderRightWidth(n, kValueTypePx, false);
  p.AddBorderBottomWidth(n, kValueTypePx, false);
  p.AddBorderLeftWidth(n, kValueTypePx, false);
}
}  // namespace

const char* HintAttributeName(THintKind aKind) {
  switch (aKind) {
    case THintKind::BgColor: return "bgcolor";
    case THintKind::VAlign: return "valign";
    case THintKind::Width: return "width";
    case THintKind::Height: return "height";
    case THintKind::FontSize: return "size";
    case THintKind::FontColor: return "color";
    case THintKind::FontFace: return "face";
    case THintKind::TableBorder: return "border";
    case THintKind::CellSpacing: return "cellspacing";
  }
  return "";
}

void AddHintDeclarations(const TPresentationalHint& aHint, TCSSStylePropertiesManager& aDeclarations) {
  const auto type = static_cast<quint8>(aHint.Second);
  switch (aHint.Kind) {
    case THintKind::BgColor: aDeclarations.AddBackgroundColor(static_cast<TColor>(aHint.First), false); break;
    case THintKind::VAlign: aDeclarations.AddVerticalAlign(0.0f, static_cast<quint8>(aHint.First), false); break;
    case THintKind::Width: aDeclarations.AddWidth(HintNumber(aHint.First), type, false); break;
    case THintKind::Height: aDeclarations.AddHeight(HintNumber(aHint.First), type, false); break;
    case THintKind::FontSize: aDeclarations.AddFontSize(0, static_cast<quint8>(aHint.First), false); break;
    case THintKind::FontColor: aDeclarations.AddColor(static_cast<TColor>(aHint.First), false); break;
    case THintKind::FontFace: aDeclarations.AddFontFamily(aHint.First + 1, false); break;
    case THintKind::TableBorder: AddTableBorder(aHint.First, aDeclarations); break;
    case THintKind::CellSpacing: {
      const float number = HintNumber(aHint.First);
      aDeclarations.AddBorderSpacing(number, number, type, type, false);
      break;
    }
  }
}
