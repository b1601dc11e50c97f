/*
 * Works out what a node's style specifies and turns position, float and display into flags and a
 * display code for the node. The specified data, shared with other nodes or owned by this style,
 * is weighed against the element's inline style, and an inherited value is read from the parent's
 * computed record, so the parent has to be computed first. ResolveByte does this for the
 * single-value getters, while the two Has queries look at both sources without comparing scores.
 * The setters build on each other's flags and must run in the order position, float, display.
 */
#include "html/css/uStyle.h"

#include "html/css/uCSSPorpertiesList.h"
#include "html/css/uInlineStyle.h"
#include "html/css/uSpecifiedStyleData.h"
#include "html/layout/uElement.h"

namespace {

constexpr qint32 kNoScore = -2147483648;

// One specified property as the readers weigh it.
struct TCandidate {
  // The defaults stand for nothing declared: the lowest score gives way to any higher one.
  quint8 Value = 0;
  bool Inherit = false;
  qint32 Score = kNoScore;
};

// The properties listed here must match those of ComputedByte; one missing there would inherit as
// 0.
quint8 SpecifiedByte(const TSpecifiedStyleData& aData, quint8 aProperty) {
  switch (aProperty) {
    case kPropDisplay: return aData.display;
    case kPropPosition: return aData.position;
    case kPropFloat: return aData.css_float;
    case kPropTextTransform: return aData.text_transform;
    case kPropFontVariant: return aData.font_variant;
    case kPropWhiteSpace: return aData.white_space;
    case kPropTableLayout: return aData.table_layout;
    // For the width the byte is its value type, not its size.
    case kPropWidth: return aData.width.ValueType;
    default: return 0;
  }
}

quint8 ComputedByte(const TComputedStyleRecord& aComputed, quint8 aProperty) {
  switch (aProperty) {
    case kPropDisplay: return aComputed.display;
    case kPropPosition: return aComputed.position;
    case kPropFloat: return aComputed.css_float;
    case kPropTextTransform: return aComputed.text_transform;
    case kPropFontVariant: return aComputed.font_variant;
    case kPropWhiteSpace: return aComputed.white_space;
    case kPropTableLayout: return aComputed.table_layout;
    case kPropWidth: return aComputed.width.ValueType;
    default: return 0;
  }
}

// Gives nullptr both for a node that is no TElement and for an element without an inline style.
const TInlineStyle* InlineStyleOf(const TNodeExt& aOwner) {
  const auto* element = NodeAs<const TElement>(&aOwner);
  return element != nullptr ? element->InlineStyle.get() : nullptr;
}

const TNodeExt* ParentOf(const TNodeExt& aOwner) { return NodeAs<const TNodeExt>(aOwner.parentNode()); }

}  // namespace

// Works in place and leaves other codes alone. The range test relies on the numeric order of the
// display constants, so renumbering them changes which displays become block.
void Co_BlockifyDisplay(quint8& aDisplay) {
  if (aDisplay == kDisplayInline || (aDisplay >= kDisplayTableRowGroup && aDisplay <= kDisplayRunIn)) {
    aDisplay = kDisplayBlock;
  } else if (aDisplay == kDisplayInlineTable) {
    aDisplay = kDisplayTable;
  }
}

// The members start as Initialize leaves them but for the background colour: a
// style is made for every node a parse makes, and writing all of it twice showed.
TStyle::TStyle() { Used.background_color.Value = 0x1FFFFFFF; }

TStyle::~TStyle() {
  // The reference goes before the record it names.
  FSpecified = nullptr;
  FOwnSpecified.reset();
}

// The specified data and its ownership are not touched; only the flags and the records derived
// from it start over.
void TStyle::Initialize() {
  Status = Drawn;
  FSp_Ignore = false;
  FCo_IsTableCell = false;
  FCo_IsCoordSystemOrigin = false;
  FCo_IsTable = false;
  FCo_IsInLineModifier = false;
  FCo_IsBlockNode = false;
  FCo_IsInLineBlock = false;
  Computed = TComputedStyleRecord();
  // The two referers are saved first because replacing the whole record would wipe them.
  const TURI* const backgroundReferer = Used.background_image.Referer;
  const TURI* const listStyleReferer = Used.list_style_image.Referer;
  Used = TUsedStyleRecord();
  // The fresh record also loses the colour the constructor had set, so it is set again.
  Used.background_color.Value = 0x1FFFFFFF;
  Used.background_image.Referer = backgroundReferer;
  Used.list_style_image.Referer = listStyleReferer;
  Actual = TActualStyleInfoRecord();
}

// The style only borrows aSpecified, which must outlive its use here. It must not be the style's
// own record, since the reset would free it. With nullptr, the readers fall back on the inline
// style.
void TStyle::SetSharedSpecified(TSpecifiedStyleData* aSpecified) {
  FSpecified = aSpecified;
  FOwnSpecified.reset();
  FSelfManagedStyle = false;
}

// The pointer is cleared before an earlier own record is replaced, so it does not name a freed
// one. The new record holds initial values only; nothing is carried over from the data used
// before.
void TStyle::Sp_CreateSelfManagedStyle() {
  FSpecified = nullptr;
  FOwnSpecified = std::make_unique<TSpecifiedStyleData>();
  FSpecified = FOwnSpecified.get();
  FSelfManagedStyle = true;
}

// Picks the stronger of two declarations, then decides whether the parent's value replaces it.
// With the specified data at score 100, an inline declaration at 100 loses and one at 101 wins,
// bringing its own inherit mark along.
quint8 TStyle::ResolveByte(const TNodeExt& OwnerNode, quint8 aProperty, TInherit aInherit) const {
  TCandidate candidate;
  if (FSpecified != nullptr) {
    candidate.Value = SpecifiedByte(*FSpecified, aProperty);
    candidate.Inherit = FSpecified->GetInherit(aProperty);
    candidate.Score = FSpecified->GetScore(aProperty);
  }
  if (const TInlineStyle* inlineStyle = InlineStyleOf(OwnerNode)) {
    TCandidate declared;
    bool found = false;
    if (aProperty == kPropWidth) {
      // The number is fetched only because the call returns it; the value type lands in
      // declared.Value.
      float value = 0;
      found = inlineStyle->Properties->GetDoubleProperty(aProperty, value, declared.Value, declared.Inherit,
                                                         declared.Score);
    } else {
      found = inlineStyle->Properties->GetByteProperty(aProperty, declared.Value, declared.Inherit, declared.Score);
    }
    // On equal scores the specified data keeps its value.
    if (found && candidate.Score < declared.Score) candidate = declared;
  }
  const TNodeExt* const parent = ParentOf(OwnerNode);
  // Without an inherit mark, a value of 0 stays 0 under WhenDeclared but takes the parent's value
  // under WhenUnset. A node without a parent keeps its own value even when marked inherit.
  const bool useParent = aInherit == TInherit::WhenDeclared
                             ? candidate.Inherit && parent != nullptr
                             : parent != nullptr && (candidate.Inherit || candidate.Value == 0);
  return useParent ? ComputedByte(parent->Style->Computed, aProperty) : candidate.Value;
}

// Display, position and float do not inherit in CSS unless declared so, hence WhenDeclared.
quint8 TStyle::Sp_GetDisplay(const TNodeExt& OwnerNode) const {
  return ResolveByte(OwnerNode, kPropDisplay, TInherit::WhenDeclared);
}
quint8 TStyle::Sp_GetPosition(const TNodeExt& OwnerNode) const {
  return ResolveByte(OwnerNode, kPropPosition, TInherit::WhenDeclared);
}
quint8 TStyle::Sp_GetFloat(const TNodeExt& OwnerNode) const {
  return ResolveByte(OwnerNode, kPropFloat, TInherit::WhenDeclared);
}
// Text transform, font variant and white space inherit by default in CSS, so an unset 0 also goes
// to the parent.
quint8 TStyle::Sp_GetTextTransform(const TNodeExt& OwnerNode) const {
  return ResolveByte(OwnerNode, kPropTextTransform, TInherit::WhenUnset);
}
quint8 TStyle::Sp_GetFontVariant(const TNodeExt& OwnerNode) const {
  return ResolveByte(OwnerNode, kPropFontVariant, TInherit::WhenUnset);
}
quint8 TStyle::Sp_GetWhiteSpace(const TNodeExt& OwnerNode) const {
  return ResolveByte(OwnerNode, kPropWhiteSpace, TInherit::WhenUnset);
}
quint8 TStyle::Sp_GetTableLayout(const TNodeExt& OwnerNode) const {
  return ResolveByte(OwnerNode, kPropTableLayout, TInherit::WhenDeclared);
}
quint8 TStyle::Sp_GetWidthValueType(const TNodeExt& OwnerNode) const {
  return ResolveByte(OwnerNode, kPropWidth, TInherit::WhenDeclared);
}

// One source with a colour or an image is enough. Scores and inherit marks play no part, so a
// specified image counts even if a stronger inline declaration has value type 0.
bool TStyle::Sp_HasBackgroundInfo(const TNodeExt& OwnerNode) const {
  if (FSpecified != nullptr &&
      (FSpecified->background_color.Value != 0x1FFFFFFF || FSpecified->background_image.ValueType != 0))
    return true;
  const TInlineStyle* const inlineStyle = InlineStyleOf(OwnerNode);
  if (inlineStyle == nullptr) return false;
  TColor color = 0x1FFFFFFF;
  if (inlineStyle->Properties->GetColorPropertyValue(kPropBackgroundColor, color) && color != 0x1FFFFFFF) return true;
  quint8 valueType = 0;
  return inlineStyle->Properties->GetStringPropertyValueType(kPropBackgroundImage, valueType) && valueType != 0;
}

// Only these four alignments count, and either source suffices, again without weighing scores.
bool TStyle::Sp_HasVerticalAlignInfo(const TNodeExt& OwnerNode) const {
  const auto counts = [](quint8 aType) {
    return aType == kVerticalAlignBottom || aType == kVerticalAlignMiddle || aType == kVerticalAlignTop ||
           aType == kVerticalAlignBaseline;
  };
  if (FSpecified != nullptr && counts(FSpecified->vertical_align.ValueType)) return true;
  const TInlineStyle* const inlineStyle = InlineStyleOf(OwnerNode);
  if (inlineStyle == nullptr) return false;
  quint8 valueType = 0;
  return inlineStyle->Properties->GetDoublePropertyValueType(kPropVerticalAlign, valueType) && counts(valueType);
}

void TStyle::Sp_SetAllProperties(TNodeExt& OwnerNode) {
  Sp_SetPositionProperties(OwnerNode);
  Sp_SetFloatProperties(OwnerNode);
  Sp_SetDisplayProperties(OwnerNode);
}

// Absolute and fixed share one flag, so later steps cannot tell them apart by it.
void TStyle::Sp_SetPositionProperties(TNodeExt& OwnerNode) {
  const quint8 position = Sp_GetPosition(OwnerNode);
  Set(SpAbsolute, position == kPositionAbsolute || position == kPositionFixed);
}

void TStyle::Sp_SetFloatProperties(TNodeExt& OwnerNode) {
  // Absolute positioning overrides float, as in CSS. The flag is cleared explicitly because an
  // earlier pass may have set it.
  if (Has(SpAbsolute)) {
    Set(SpFloated, false);
    return;
  }
  const quint8 floatCode = Sp_GetFloat(OwnerNode);
  Set(SpFloated, floatCode == kFloatLeft || floatCode == kFloatRight);
}

void TStyle::Sp_SetDisplayProperties(TNodeExt& OwnerNode) {
  quint8 display = Sp_GetDisplay(OwnerNode);
  // Only the local copy changes, since the specified data may serve other elements too. A floated
  // inline element is handed on as block, a floated inline table as table.
  if (Has(SpFloated)) Co_BlockifyDisplay(display);
  OwnerNode.SetSpecifiedDisplayProperties(display);
}
