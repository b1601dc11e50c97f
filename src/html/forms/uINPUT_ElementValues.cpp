// The INPUT element's initial value, checked state and intrinsic size, taken in
// the document's minimum-width stage.
#include <algorithm>

#include "html/css/uCSSValueTypes.h"
#include "html/css/uStyleKeywords.h"
#include "html/document/uDocument.h"
#include "html/document/uImageResourceElement.h"
#include "html/elements/uReplacedPictures.h"
#include "html/forms/uINPUT_Element.h"
#include "html/layout/uTextInfo.h"
#include "i18n/uTranslations.h"

namespace {
// The translation slots of the default captions of submit and reset buttons.
constexpr int kSlotSubmit = 184;
constexpr int kSlotReset = 185;
// The room a caption keeps around it inside a push button, and a field's text
// inside its box, reference units.
constexpr float kButtonTextFrameWidth = 6.0f;
constexpr float kButtonTextFrameHeight = 2.0f;
constexpr float kFieldTextFrame = 2.0f;
constexpr float kFileFieldFrame = 4.0f;
}  // namespace

void TINPUT_Element::TransformInitValue() {
  FInitValue = FAttrValue;
  ApplyTextTransform(FInitValue);
  if (Style->Computed.font_variant == kFontVariantSmallCaps) FInitValue = FInitValue.toUpper();
}

QString TINPUT_Element::InitialValue() const {
  switch (FInputType) {
    // The page never chooses the file: only the user's pick becomes the value.
    case kInputFile: return {};
    case kInputSubmit:
    case kInputReset:
      if (!FHasValue)
        return GlobalTranslations().GetItem(FInputType == kInputSubmit ? kSlotSubmit : kSlotReset);
      break;
    default: break;
  }
  return FAttrValue;
}

void TINPUT_Element::ReadExtraAttributesSubtree() {
  // The state the page gives is taken once per load: a later stage (a style sheet
  // that came late, a picture that resized a box, a new window size) keeps what
  // the user typed and checked.
  const bool first = !FInitialStateTaken;
  FInitialStateTaken = true;
  if (first && FInitChecked) SetChecked(true);
  if (!Style->FSp_Ignore && Style->Has(TStyle::IsListItem)) CalculateListItemMarker();
  const TDocument* const document = OwnerDoc();
  switch (FInputType) {
    case kInputText:
    case kInputPassword:
      FIsExtendedWidth = document != nullptr && document->IsDocModeLoose();
      TransformInitValue();
      if (first) FEditor.ResetValue(FInitValue);
      break;
    case kInputSubmit:
    case kInputReset:
    case kInputButton:
      FIsExtendedWidth = true;
      if (FHasValue) {
        TransformInitValue();
      } else {
        FInitValue = InitialValue();
      }
      // A caption is no user state: it follows the styles of every stage.
      FEditor.ResetValue(FInitValue);
      break;
    case kInputFile:
      FIsExtendedWidth = true;
      FInitValue = InitialValue();
      if (first) FEditor.ResetValue(FInitValue);
      break;
    case kInputCheckbox:
    case kInputRadio:
      FIsExtendedWidth = true;
      if (first) FEditor.ResetValue(FInitValue);
      break;
    case kInputHidden: FEditor.ResetValue(FInitValue); break;
    case kInputImage:
      FIsExtendedWidth = false;
      FEditor.ResetValue(FInitValue);
      if (Style->FSp_Ignore) break;
      if (GetHasImage()) {
        SetImageAspectRatio();
      } else if (!FAlt.isEmpty()) {
        CalculateImageSize(FAlt);
      }
      break;
    default: break;
  }
  if (!Style->FSp_Ignore) SetIntrinsicSize();
}

void TINPUT_Element::SetIntrinsicSize() {
  const bool field = FInputType == kInputText || FInputType == kInputPassword;
  if (!field && FInputType != kInputFile && !FIsInputButton) return;
  TStyle& style = *Style;
  const float c = TextInfo != nullptr ? std::max(TextInfo->AvgCharWidth, TextInfo->xWidth) : 0.0f;
  const float lineHeight = GetTextLineHeight();
  const float horizontal = style.Used.padding_left.Value + style.Used.padding_right.Value +
                           style.Computed.border_left_width.Value + style.Computed.border_right_width.Value;
  const float vertical = style.Used.padding_top.Value + style.Used.padding_bottom.Value +
                         style.Computed.border_top_width.Value + style.Computed.border_bottom_width.Value;
  float width = 0.0f;
  float height = 0.0f;
  if (field) {
    width = static_cast<float>(FSize) * c + kFieldTextFrame + (FIsExtendedWidth ? horizontal : 0.0f);
    height = lineHeight + (FIsExtendedWidth ? vertical : 0.0f);
  } else if (FInputType == kInputFile) {
    const TDocument* const document = OwnerDoc();
    const float bar = document != nullptr ? static_cast<float>(document->ScrollBarControlData_refr.Size.width()) : 0.0f;
    width = static_cast<float>(FSize) * c + bar + kFileFieldFrame + horizontal;
    height = lineHeight + vertical;
  } else {
    width = FText_Width + kButtonTextFrameWidth + horizontal;
    height = lineHeight + kButtonTextFrameHeight + vertical;
  }
  if (style.Computed.width.ValueType == kValueTypeAuto) {
    style.Computed.width = {width, kValueTypePx};
    style.Used.width = {width, kValueTypePx};
  }
  if (style.Computed.height.ValueType == kValueTypeAuto) {
    style.Computed.height = {height, kValueTypePx};
    style.Used.height = {height, kValueTypePx};
  }
}

void TINPUT_Element::SetImageAspectRatio() {
  if (GetHasImage()) SizeFromPicture(*this, *FImageElement);
}

bool TINPUT_Element::GetHasImage() const { return FImageElement != nullptr && FImageElement->HasContents; }

quint32 TINPUT_Element::GetImageWidth() const {
  return FImageElement != nullptr ? static_cast<quint32>(std::max(FImageElement->Width(), 0)) : 0;
}
