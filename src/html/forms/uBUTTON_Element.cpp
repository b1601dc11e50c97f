/*
 * Styles, lays out, paints and operates a push button. Attribute reading sets the type, value and
 * disabled state that drawing, input and form submission later consult. The pressed state lives in
 * the control base: a press sets it and the mouse release tests it before the button acts on its
 * form. During submission IsSuccessful decides whether the button takes part, and GetFormDataSet
 * then adds its pair.
 */
#include "html/forms/uBUTTON_Element.h"

#include <QStringList>

#include "foundation/uFormDataSet.h"
#include "html/css/uCSSRule.h"
#include "html/css/uCSSSelectors.h"
#include "html/css/uCSSValueTypes.h"
#include "html/css/uLayoutNumbers.h"
#include "html/css/uStyleKeywords.h"
#include "html/document/uDocument.h"
#include "html/elements/uElementHelpers.h"
#include "html/elements/uReplacedElementRules.h"
#include "html/forms/uControlThemePainting.h"
#include "html/forms/uFORM_Element.h"
#include "html/layout/uBlockMetrics.h"
#include "html/layout/uCoordOrigInfo.h"
#include "html/layout/uFinalRects.h"
#include "ui/uDrawFaces.h"
#include "ui/uDrawFills.h"

namespace {
constexpr qint32 kButtonRuleType = 26;
constexpr qint32 kDisabledButtonRuleType = 27;
constexpr TColor kButtonFaceColor = 0xC8D0D4;  // #D4D0C8
constexpr TColor kDisabledTextColor = 0x808080;
// Compared with the used background colour to leave out the fill when there is none.
constexpr TColor kNoBackground = 0x1FFFFFFF;
constexpr quint8 kFontSizeSmall = 103;
constexpr quint16 kKeyEnter = 13;
constexpr quint16 kKeySpace = 32;
// Stands in for the id of the activated control once a submission that no control
// started has met its first submit control.
constexpr qint32 kNoMoreSubmit = static_cast<qint32>(0x80000000u);

// Matches without regard to case. Any other text gives 0, a type that neither submits nor resets.
quint8 ParseButtonTypeAttribute(const QString& aText) {
  const QString type = aText.toLower();
  if (type == u"submit") return kButtonTypeSubmit;
  if (type == u"reset") return kButtonTypeReset;
  if (type == u"button") return kButtonTypeButton;
  return 0;
}

QString ButtonTypeText(quint8 aType) {
  switch (aType) {
    case kButtonTypeSubmit: return QStringLiteral("submit");
    case kButtonTypeReset: return QStringLiteral("reset");
    case kButtonTypeButton: return QStringLiteral("button");
    default: return {};
  }
}

// The push button's frame in px: the document's measured one, or the classic frame
// for a document that never measured its controls (one made without a panel).
TControlDataF ButtonFrame(const TDocument& aDocument) {
  // A copy, so the fallback below never alters the document's own measurements.
  TControlDataF data = aDocument.ButtonControlData_refr;
  const TControlPadding& p = data.Padding;
  // All five values must be 0 for the fallback; a measured frame with a border of 0 but some
  // padding is kept as it is.
  if (data.Border == 0 && p.cxLeftWidth == 0 && p.cxRightWidth == 0 && p.cyTopHeight == 0 && p.cyBottomHeight == 0) {
    data.Border = 2;
    data.Padding = TControlPadding{6, 6, 1, 1};
  }
  return data;
}
}  // namespace

void TBUTTON_Element::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  TControlElement::ReadAttributes(SelectedRulesList);
  const TDocument* const document = OwnerDoc();
  (void)SelectFixedUARule(SelectedRulesList, kButtonRuleType, [document](TCSSRule& aRule) {
    TCSSStylePropertiesManager& p = aRule.Properties;
    // Without a document the rule still gets built, with a frame of zeros and text colour 0.
    const TControlDataF frame = document != nullptr ? ButtonFrame(*document) : TControlDataF{};
    const auto border = static_cast<float>(frame.Border);
    p.AddBackgroundColor(kButtonFaceColor, false);
    p.AddBorderStyleBottom(kBorderStyleButton, false);
    p.AddBorderStyleLeft(kBorderStyleButton, false);
    p.AddBorderStyleRight(kBorderStyleButton, false);
    p.AddBorderStyleTop(kBorderStyleButton, false);
    p.AddBorderBottomWidth(border, kValueTypePx, false);
    p.AddBorderLeftWidth(border, kValueTypePx, false);
    p.AddBorderRightWidth(border, kValueTypePx, false);
    p.AddBorderTopWidth(border, kValueTypePx, false);
    p.AddColor(document != nullptr ? document->FDefaultButtonColor : 0, false);
    p.AddDisplay(kDisplayInlineBlock, false);
    // The family is added only when the document can turn the dialog font's name into a number;
    // otherwise the rule leaves the font family alone.
    qint32 font = -1;
    if (document != nullptr && document->StrToFontName(document->ShelldlgFont, font)) p.AddFontFamily(font, false);
    p.AddFontSize(0.0f, kFontSizeSmall, false);
    p.AddFontStyle(kFontStyleNormal, false);
    p.AddFontWeight(kFontWeightNormal, false);
    p.AddLineHeight(0.0f, kSpacingNormal, true);
    p.AddPaddingBottom(static_cast<float>(frame.Padding.cyBottomHeight), kValueTypePx, false);
    p.AddPaddingLeft(static_cast<float>(frame.Padding.cxLeftWidth), kValueTypePx, false);
    p.AddPaddingRight(static_cast<float>(frame.Padding.cxRightWidth), kValueTypePx, false);
    p.AddPaddingTop(static_cast<float>(frame.Padding.cyTopHeight), kValueTypePx, false);
    p.AddTextAlign(kTextAlignCenter, false);
    p.AddTextDecoration(kTextDecorationNone, false);
    p.AddTextTransform(kTextTransformNone, false);
    p.AddWhiteSpace(kWhiteSpaceNormal, false);
  });
  // Presence alone counts, so disabled="false" disables the button too. The selector of the rule
  // below tests the same thing.
  FDisabled = HasAttribute(*this, kAttrDISABLED);
  if (FDisabled)
    (void)SelectFixedUARule(
        SelectedRulesList, kDisabledButtonRuleType,
        [](TCSSRule& aRule) { aRule.Properties.AddColor(kDisabledTextColor, false); },
        [](TCSSSelector& aSelector) { aSelector.AddAttributeSelector(QStringLiteral("disabled"), QString(), arExists); });
  FButtonType = ParseButtonTypeAttribute(TrimmedAttribute(*this, kAttrTYPE, QStringLiteral("submit")));
  FValue = DecodeCharacterReferences(RawAttribute(*this, kAttrVALUE));
}

void TBUTTON_Element::GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const {
  TControlElement::GetAllPropertiesAsText(NamesSL, PropertiesSL);
  // Single quotes are doubled inside the quoted text, so it's is listed as 'it''s'.
  QString quoted = FValue;
  quoted.replace(u'\'', QStringLiteral("''"));
  NamesSL << QStringLiteral("ButtonType") << QStringLiteral("Value") << QStringLiteral("Disabled");
  PropertiesSL << ButtonTypeText(FButtonType) << (u'\'' + quoted + u'\'')
               << (FDisabled ? QStringLiteral("True") : QStringLiteral("False"));
}

void TBUTTON_Element::SetClippingRect(TElement& aDest) const {
  // The destination may have no coordinate record yet, and the clip needs one to be stored in.
  if (!aDest.CoordOrigInfo) aDest.CoordOrigInfo = std::make_unique<TCoordOrigInfo>();
  aDest.CoordOrigInfo->ClipRect = GetChildClipRect();
}

void TBUTTON_Element::SetSpecifiedDisplayProperties(quint8 aDisplay) { SetReplacedSpecifiedDisplay(*this, aDisplay); }

void TBUTTON_Element::SetComputedDisplayProperties(quint8 aDisplay) { SetReplacedComputedDisplay(*this, aDisplay); }

void TBUTTON_Element::HandleNodeStep(TPrevNodeSet& PrevNodeSet) {
  TControlElement::HandleNodeStep(PrevNodeSet);
  // Centring comes after the base step because it needs the button's final height and the placed
  // children.
  if (!Style->FSp_Ignore) CenterContentVertically();
}

void TBUTTON_Element::CenterContentVertically() {
  const TUsedStyleRecord& u = Style->Used;
  const TComputedStyleRecord& c = Style->Computed;
  // With an automatic height, no real minimum and no maximum, the content sets the height and
  // there is no spare room to share out.
  if (u.height.ValueType == kValueTypeAuto && !(u.min_height.Value > kLayoutEpsilon) &&
      u.max_height.ValueType == kValueTypeNone)
    return;
  TNodeExt* const first = NodeAs<TNodeExt>(firstChild());
  if (first == nullptr) return;
  TBlockMetricsParams params;
  first->GetBlockMetrics(params);
  // Children that report no extent count as content of height 0: top 0 and bottom -1 give 0 in the
  // inclusive formula below.
  const float top = IsUnsetLength(params.TempRect.Top) ? 0.0f : params.TempRect.Top;
  const float bottom = IsUnsetLength(params.TempRect.Bottom) ? top - 1.0f : params.TempRect.Bottom;
  const float aboveContent = u.margin_top.Value + c.border_top_width.Value + u.padding_top.Value;
  // The height includes margins, borders and padding, so both sides are taken off to leave the
  // content box.
  const float available =
      height - aboveContent - u.margin_bottom.Value - c.border_bottom_width.Value - u.padding_bottom.Value;
  // Edges are inclusive: a top of 10 and a bottom of 29 make 20 rows.
  const float content = bottom - top + 1.0f;
  // Content as tall as the box or taller stays where it is, so its beginning is not pushed out
  // above the clip.
  if (!(available - content > kLayoutEpsilon)) return;
  // Brings the content's top to a distance from the content box. When the button is the origin of
  // its children's coordinates, it already is one. Otherwise the button's own position goes too:
  // child top 103, button top 100 and 3 px above the content give 0.
  const float contentTop = Style->FCo_IsCoordSystemOrigin ? top : top - this->top - aboveContent;
  // Measured from the present position, so centring twice moves nothing the second time. With 60
  // available and 20 of content, a content top of 0 gives an offset of 20, and a content top of 20
  // gives 0.
  const float offset = (available - content) / 2.0f - contentTop;
  if (offset > kLayoutEpsilon || offset < -kLayoutEpsilon) first->UpdateTopLeft(0.0f, offset);
}

void TBUTTON_Element::Draw() {
  if (!ReplacedElementShows(*this)) return;
  const TComputedStyleRecord& c = Style->Computed;
  // One side with another border style is enough to give up the native face and draw the CSS box.
  if (c.border_style_top == kBorderStyleButton && c.border_style_right == kBorderStyleButton &&
      c.border_style_bottom == kBorderStyleButton && c.border_style_left == kBorderStyleButton)
    DrawButtonFace();
  else
    DrawBorderBox();
  if (Style->Has(TStyle::IsListItem)) DrawListItemMarker();
  if (c.text_decoration != kTextDecorationNone && c.text_decoration != 0) DrawTextDecoration();
}

void TBUTTON_Element::DrawButtonFace() {
  TDocument* const document = OwnerDoc();
  gfx::TDeviceContext* const dc = document != nullptr ? document->GetMemDC() : nullptr;
  if (dc == nullptr) return;
  const TRect r = GetFinalBorderRect();
  bool clipped = false;
  TRect clip;
  GetClippingSettings(clipped, clip);
  // The clip rectangle counts only when clipped is set; a button wholly outside it is not painted
  // at all.
  if (clipped && !InclusiveRectsOverlap(r, clip)) return;
  if (Style->Actual.outline_width > 0) DrawOutline(r, clip, clipped);
  // The classic face is drawn transparent over the button's own background, which
  // the face colour of the button's rule (or the page's) gives.
  if (document->GetCanDrawBackground()) {
    // The background must go down before the face, which would otherwise be painted over.
    if (Style->Used.background_color.Value != kNoBackground)
      FillRectClipped(r, clip, document->FViewPortRect, Style->Used.background_color.Value, clipped, dc);
    if (HasBackgroundImage()) DrawBackgroundImage(r, clip, clipped);
  }
  const bool focused = ShowsFocus();
  // Asked for at each draw; a null answer selects the classic face, which gets the same rectangles
  // and states.
  IControlThemePainter* const themed = ThemePainterOf(*document);
  if (themed != nullptr)
    themed->DrawButtonBkg(r, clip, dc, clipped, FDisabled, FClicked, focused, GetHot(), nullptr);
  else
    (void)DrawClassicButton(r, clip, dc, clipped, FDisabled, FClicked, focused, GetHot(), nullptr);
}

// Passing the button's own id lets the submission tell it from the form's other submit buttons. A
// plain button, or one with an unknown type, does nothing here.
void TBUTTON_Element::Activate() {
  auto* const form = dynamic_cast<TFORM_Element*>(ParentFormNode());
  if (form == nullptr) return;
  if (FButtonType == kButtonTypeSubmit)
    form->SubmitValues(InternalID);
  else if (FButtonType == kButtonTypeReset && form->firstChild() != nullptr)
    form->firstChild()->ResetControls();
}

void TBUTTON_Element::OnLeftMouseButtonUp(TShiftState ShiftState, const TPoint& aViewportPt) {
  Q_UNUSED(ShiftState);
  Q_UNUSED(aViewportPt);
  // A release acts only on a button still marked as pressed. Disabled buttons never get the mark
  // from OnClick, and losing the focus removes it.
  if (FClicked) Activate();
}

void TBUTTON_Element::OnKeyDown(quint16 CharCode, qint32 RepeatCount, TShiftState ShiftState) {
  Q_UNUSED(RepeatCount);
  Q_UNUSED(ShiftState);
  // Only shows the button pressed. Key repeats change nothing, as setting the same pressed state
  // again returns at once.
  if (!FDisabled && (CharCode == kKeyEnter || CharCode == kKeySpace)) OnClick();
}

void TBUTTON_Element::OnKeyUp(quint16 CharCode, qint32 RepeatCount, TShiftState ShiftState) {
  Q_UNUSED(RepeatCount);
  Q_UNUSED(ShiftState);
  if (!FDisabled && (CharCode == kKeyEnter || CharCode == kKeySpace)) Activate();
}

bool TBUTTON_Element::IsSuccessful(qint32 aButtonID) const {
  // A submit button without a name can still start a submission, but it adds no pair to the data.
  if (FDisabled || FButtonType != kButtonTypeSubmit || FName.isEmpty()) return false;
  // An id of -1 means no button started the submission. If button 42 did, only the button whose id
  // is 42 passes.
  return aButtonID == -1 || aButtonID == InternalID;
}

void TBUTTON_Element::GetFormDataSet(TFormDataSetList& aFormDataSetList) {
  // The flag belongs to the data set, so the first submit control to set it shuts out later ones,
  // which matters when -1 lets several buttons pass.
  if (aFormDataSetList.HasSubmit) return;
  aFormDataSetList.AddFormDataSet(FName, FValue, 0);
  aFormDataSetList.HasSubmit = true;
}

void TBUTTON_Element::UnFocusControlSubtree(qint32 aID) {
  // The control whose id is aID is the one keeping the focus, so it alone is left untouched.
  if (InternalID != aID) SetFocused(false);
  if (firstChild() != nullptr) firstChild()->UnFocusControl(aID);
}
