// The INPUT element's attributes and user-agent rules: the base rule of every
// input, the disabled rule, one fixed rule per type and the custom rules of size
// and of an image input's presentational attributes.
#include <memory>

#include "foundation/uNumberConversions.h"
#include "foundation/uNumberHelpers.h"
#include "html/css/uAttributeKeywords.h"
#include "html/css/uCSSNumberParsers.h"
#include "html/css/uCSSRule.h"
#include "html/css/uCSSSelectors.h"
#include "html/css/uCSSValueTypes.h"
#include "html/css/uColorList.h"
#include "html/css/uRuleSearchManager.h"
#include "html/css/uSelectedRule.h"
#include "html/css/uStyleKeywords.h"
#include "html/css/uStyleValues.h"
#include "html/css/uValueReaders.h"
#include "html/css/uValueTexts.h"
#include "html/document/uDocument.h"
#include "html/dom/uHtmlText.h"
#include "html/elements/uElementHelpers.h"
#include "html/elements/uReplacedPictures.h"
#include "html/elements/uTableElementRules.h"
#include "html/forms/uINPUT_Element.h"

namespace {

constexpr qint32 kRuleTypeInput = 58;
constexpr qint32 kRuleTypeDisabled = 59;
constexpr qint32 kRuleTypeImage = 60;
constexpr qint32 kRuleTypeFile = 61;
constexpr qint32 kRuleTypeHidden = 62;
constexpr qint32 kRuleTypeCheckbox = 63;
constexpr qint32 kRuleTypeRadio = 64;
constexpr qint32 kRuleTypeSubmit = 65;
constexpr qint32 kRuleTypeReset = 66;
constexpr qint32 kRuleTypeButton = 67;
constexpr TColor kWhite = 0xFFFFFF;
// The face of native buttons and of disabled fields, and the grey of their text.
constexpr TColor kButtonFace = 0xC8D0D4;
constexpr TColor kGrayText = 0x808080;
// The font-size keyword small, between xx-small (101) and medium (104).
constexpr quint8 kFontSizeSmall = kFontSizeXXSmall + 2;

void AddBorderStyles(TCSSStylePropertiesManager& p, quint8 aStyle, bool aImportant) {
  p.AddBorderStyleBottom(aStyle, aImportant);
  p.AddBorderStyleLeft(aStyle, aImportant);
  p.AddBorderStyleRight(aStyle, aImportant);
  p.AddBorderStyleTop(aStyle, aImportant);
}

void AddBorderWidths(TCSSStylePropertiesManager& p, float aWidth, bool aImportant) {
  p.AddBorderBottomWidth(aWidth, kValueTypePx, aImportant);
  p.AddBorderLeftWidth(aWidth, kValueTypePx, aImportant);
  p.AddBorderRightWidth(aWidth, kValueTypePx, aImportant);
  p.AddBorderTopWidth(aWidth, kValueTypePx, aImportant);
}

void AddPaddings(TCSSStylePropertiesManager& p, const TControlPadding& aPadding) {
  p.AddPaddingBottom(static_cast<float>(aPadding.cyBottomHeight), kValueTypePx, false);
  p.AddPaddingLeft(static_cast<float>(aPadding.cxLeftWidth), kValueTypePx, false);
  p.AddPaddingRight(static_cast<float>(aPadding.cxRightWidth), kValueTypePx, false);
  p.AddPaddingTop(static_cast<float>(aPadding.cyTopHeight), kValueTypePx, false);
}

void AddZeroPaddings(TCSSStylePropertiesManager& p, bool aImportant) {
  p.AddPaddingBottom(0.0f, kValueTypePx, aImportant);
  p.AddPaddingLeft(0.0f, kValueTypePx, aImportant);
  p.AddPaddingRight(0.0f, kValueTypePx, aImportant);
  p.AddPaddingTop(0.0f, kValueTypePx, aImportant);
}

// The font-family declaration of a font the document's font list knows; nothing
// for one it does not.
void AddKnownFontFamily(TCSSStylePropertiesManager& p, const TDocument* aDocument, const QString& aFont) {
  qint32 index = -1;
  if (aDocument != nullptr && aDocument->StrToFontName(aFont, index)) p.AddFontFamily(index + 1, false);
}

// The declarations of rule 58.
void BuildInputRule(TCSSRule& aRule, const TDocument* aDocument) {
  TCSSStylePropertiesManager& p = aRule.Properties;
  const TControlDataF edit = aDocument != nullptr ? aDocument->EditBoxControlData_refr : TControlDataF{};
  p.AddBackgroundColor(kWhite, false);
  AddBorderWidths(p, static_cast<float>(edit.Border), false);
  AddPaddings(p, edit.Padding);
  AddBorderStyles(p, kBorderStyleInput, false);
  p.AddColor(aDocument != nullptr ? aDocument->FDefaultInputColor : 0, false);
  p.AddDisplay(kDisplayInlineBlock, false);
  if (aDocument != nullptr) AddKnownFontFamily(p, aDocument, aDocument->ShelldlgFont);
  p.AddFontSize(0.0f, kFontSizeSmall, false);
  p.AddFontStyle(kFontStyleNormal, false);
  p.AddFontWeight(kFontWeightNormal, false);
  p.AddLetterSpacing(0.0f, kSpacingNormal, false);
  p.AddLineHeight(0.0f, kSpacingNormal, true);
  p.AddTextAlign(kTextAlignInternalStart, false);
  p.AddTextIndent(0.0f, kValueTypePx, false);
  p.AddTextTransform(kTextTransformNone, false);
  p.AddWordSpacing(0.0f, kSpacingNormal, false);
}

// Rules 63 and 64: the glyph box of 13 by 13 pixels.
void BuildCheckRule(TCSSRule& aRule, bool aRadio) {
  TCSSStylePropertiesManager& p = aRule.Properties;
  AddBorderStyles(p, kBorderStyleInput, true);
  AddBorderWidths(p, 2.0f, true);
  p.AddHeight(13.0f, kValueTypePx, false);
  p.AddMarginBottom(aRadio ? 0.0f : 3.0f, kValueTypePx, false);
  p.AddMarginLeft(0.5f, kValueTypeEx, false);
  p.AddMarginRight(0.5f, kValueTypeEx, false);
  p.AddMarginTop(3.0f, kValueTypePx, false);
  AddZeroPaddings(p, true);
  p.AddWidth(13.0f, kValueTypePx, false);
}

// Rules 65 to 67: a native push button.
void BuildButtonRule(TCSSRule& aRule, const TDocument* aDocument) {
  TCSSStylePropertiesManager& p = aRule.Properties;
  const TControlDataF button = aDocument != nullptr ? aDocument->ButtonControlData_refr : TControlDataF{};
  p.AddBackgroundColor(kButtonFace, false);
  AddBorderStyles(p, kBorderStyleButton, false);
  AddBorderWidths(p, static_cast<float>(button.Border), false);
  AddPaddings(p, button.Padding);
  p.AddTextAlign(kTextAlignCenter, false);
  p.AddWhiteSpace(kWhiteSpacePre, false);
}

// align of an image input: a float, or a vertical-align where middle, center and
// absmiddle all give middle; 0 for any other word.
quint8 ParseInputImageAlign(const QString& aText) {
  const QString word = aText.toLower();
  static const QList<QPair<QString, quint8>> kWords = {
      {QStringLiteral("left"), kFloatLeft},
      {QStringLiteral("right"), kFloatRight},
      {QStringLiteral("top"), kVerticalAlignTop},
      {QStringLiteral("middle"), kVerticalAlignMiddle},
      {QStringLiteral("center"), kVerticalAlignMiddle},
      {QStringLiteral("absmiddle"), kVerticalAlignMiddle},
      {QStringLiteral("bottom"), kVerticalAlignBaseline},
      {QStringLiteral("baseline"), kVerticalAlignBaseline},
      {QStringLiteral("absbottom"), kVerticalAlignBottom},
      {QStringLiteral("texttop"), kVerticalAlignTextTop}};
  for (const auto& [name, code] : kWords)
    if (word == name) return code;
  return 0;
}

// A length attribute of an image input (height, width, border) that is not
// negative; false for anything else.
bool ReadImageLength(const QString& aText, bool aPercentToo, float& aNumber, quint8& aType) {
  ParseCSSLength(aText, aType, aNumber);
  const bool unit = aType == kValueTypePx || aType == kValueTypeNumber || (aPercentToo && aType == kValueTypePercent);
  if (aType == kValueTypeNumber) aType = kValueTypePx;
  return unit && AtLeast(aNumber, 0.0f);
}

}  // namespace

void TINPUT_Element::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  TControlElement::ReadAttributes(SelectedRulesList);
  FInitChecked = HasAttribute(*this, kAttrCHECKED);
  FHasValue = HasAttribute(*this, kAttrVALUE);
  FAttrValue = DecodeCharacterReferences(RawAttribute(*this, kAttrVALUE));
  SelectBaseRules(SelectedRulesList);
  if (HasAttribute(*this, kAttrTYPE)) FInputType = static_cast<quint8>(ParseInputType(TrimmedAttribute(*this, kAttrTYPE)));
  ReadTypeAttributes(SelectedRulesList);
  // The value stands from the start: a field below a box that is not displayed is
  // never reached by the minimum-width stage, and its form still sends it.
  FInitValue = InitialValue();
  FEditor.FValue = FEditor.FPrevValue = FEditor.FNextValue = FInitValue;
}

void TINPUT_Element::SelectBaseRules(TFastList<TSelectedRule>& SelectedRulesList) {
  const TDocument* const document = OwnerDoc();
  (void)SelectFixedUARule(SelectedRulesList, kRuleTypeInput,
                          [document](TCSSRule& aRule) { BuildInputRule(aRule, document); });
  FDisabled = HasAttribute(*this, kAttrDISABLED);
  if (!FDisabled) return;
  (void)SelectFixedUARule(
      SelectedRulesList, kRuleTypeDisabled,
      [](TCSSRule& aRule) {
        aRule.Properties.AddBackgroundColor(kButtonFace, false);
        aRule.Properties.AddColor(kGrayText, false);
      },
      [](TCSSSelector& aSelector) { aSelector.AddAttributeSelector(QStringLiteral("disabled"), QString(), arExists); });
}

namespace {

// The type's own rule ranks as the type rule it is even when the element writes its
// type otherwise ("SUBMIT", "Checkbox "), which the rule's condition does not match:
// below the base rule it would lose the background and borders of its type.
void RankAsMatched(TElement& aElement, TFastList<TSelectedRule>& SelectedRulesList, qint32 aPosition,
                   qint32 aRuleIndex) {
  TDocument* const document = aElement.OwnerDoc();
  if (document == nullptr || aPosition < 0 || aRuleIndex < 0) return;
  const TCSSRule* const rule = document->RuleSearchManager()->GetUARule(aRuleIndex);
  if (rule == nullptr || rule->SelectorSetList.Count() == 0) return;
  const TCSSSelectorSet& chain = *rule->SelectorSetList[0];
  if (!chain.Matches(aElement, document->IsDocModeLoose()))
    SelectedRulesList[aPosition]->Score = kUserAgentScore + chain.FScore;
}

// The condition [type="keyword"].
TElement::TUARuleConditions TypeCondition(quint8 aType) {
  return [aType](TCSSSelector& aSelector) {
    aSelector.AddAttributeSelector(QStringLiteral("type"), InputTypeToStr(aType), arEquals);
  };
}

qint32 SelectTypeRule(TElement& aElement, TFastList<TSelectedRule>& SelectedRulesList, qint32 aRuleType,
                      quint8 aInputType, const std::function<void(TCSSRule&)>& aBuild) {
  const qint32 index = aElement.RegisterFixedUARule(aRuleType, aBuild, TypeCondition(aInputType));
  if (index < 0) return index;
  RankAsMatched(aElement, SelectedRulesList, aElement.AddSelectedUARule(SelectedRulesList, index), index);
  return index;
}

// A custom rule INPUT[type="keyword"][name="value as written"], ranked as matched.
std::unique_ptr<TCSSRule> TypedAttributeRule(const TElement& aElement, quint8 aInputType, const char* aName,
                                             qint32 aNumber) {
  const QString written = RawAttribute(aElement, aNumber);
  return aElement.NewUARule([&](TCSSSelector& aSelector) {
    TypeCondition(aInputType)(aSelector);
    aSelector.AddAttributeSelector(QString::fromLatin1(aName), written, arEquals);
  });
}

void SelectTypedCustomRule(TElement& aElement, TFastList<TSelectedRule>& SelectedRulesList,
                           std::unique_ptr<TCSSRule> aRule) {
  const qint32 index = aElement.RegisterCustomUARule(std::move(aRule));
  if (index < 0) return;
  RankAsMatched(aElement, SelectedRulesList, aElement.AddSelectedUARule(SelectedRulesList, index), index);
}

}  // namespace

void TINPUT_Element::ReadTypeAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  const TDocument* const document = OwnerDoc();
  const auto digits = [this](qint32 aAttribute, qint32 aDefault) {
    return DigitsToIntMin(TrimmedAttribute(*this, aAttribute), aDefault, aDefault);
  };
  switch (FInputType) {
    case kInputPassword:
    case kInputText:
    default:
      if (FInputType != kInputPassword) FInputType = kInputText;
      FIsTextAligned = true;
      FInitReadOnly = HasAttribute(*this, kAttrREADONLY);
      FEditor.FMaxLength = DigitsToIntMin(TrimmedAttribute(*this, kAttrMAXLENGTH), -1, -1);
      FSize = digits(kAttrSIZE, 0);
      if (FSize == 0) FSize = 20;
      break;
    case kInputCheckbox:
    case kInputRadio:
      FIsCheckboxRadio = true;
      (void)SelectTypeRule(*this, SelectedRulesList,
                           FInputType == kInputCheckbox ? kRuleTypeCheckbox : kRuleTypeRadio, FInputType,
                           [radio = FInputType == kInputRadio](TCSSRule& aRule) { BuildCheckRule(aRule, radio); });
      SelectSizeRule(SelectedRulesList);
      break;
    case kInputSubmit:
    case kInputReset:
    case kInputButton: {
      FIsTextAligned = true;
      FIsInputButton = true;
      const qint32 type = FInputType == kInputSubmit  ? kRuleTypeSubmit
                          : FInputType == kInputReset ? kRuleTypeReset
                                                      : kRuleTypeButton;
      (void)SelectTypeRule(*this, SelectedRulesList, type, FInputType,
                           [document](TCSSRule& aRule) { BuildButtonRule(aRule, document); });
      SelectSizeRule(SelectedRulesList);
      break;
    }
    case kInputImage:
      FSize = digits(kAttrSIZE, 0);
      SelectImageRules(SelectedRulesList);
      FAlt = DecodeCharacterReferences(RawAttribute(*this, kAttrALT));
      RequestImage();
      break;
    case kInputFile:
      FIsTextAligned = true;
      FInitReadOnly = true;
      FSize = digits(kAttrSIZE, 0);
      if (FSize == 0) FSize = 20;
      (void)SelectTypeRule(*this, SelectedRulesList, kRuleTypeFile, FInputType, [](TCSSRule& aRule) {
        aRule.Properties.AddPaddingLeft(1.0f, kValueTypePx, false);
        aRule.Properties.AddPaddingRight(1.0f, kValueTypePx, false);
        aRule.Properties.AddWhiteSpace(kWhiteSpaceNowrap, false);
      });
      break;
    case kInputHidden:
      FSize = digits(kAttrSIZE, 0);
      (void)SelectTypeRule(*this, SelectedRulesList, kRuleTypeHidden, FInputType, [](TCSSRule& aRule) {
        AddBorderWidths(aRule.Properties, 0.0f, false);
        aRule.Properties.AddDisplay(kDisplayNone, true);
        AddZeroPaddings(aRule.Properties, false);
      });
      break;
  }
  FEditor.FReadOnly = FInitReadOnly;
  FEditor.FEditable = IsEditableType();
  FEditor.FMasked = FInputType == kInputPassword;
}

void TINPUT_Element::SelectSizeRule(TFastList<TSelectedRule>& SelectedRulesList) {
  qint32 number = 0;
  if (!TryStrToInt32(TrimmedAttribute(*this, kAttrSIZE), number) || number < 0) return;
  FSize = number;
  std::unique_ptr<TCSSRule> rule = TypedAttributeRule(*this, FInputType, "size", kAttrSIZE);
  rule->Properties.AddWidth(static_cast<float>(number), kValueTypePx, false);
  SelectTypedCustomRule(*this, SelectedRulesList, std::move(rule));
}

void TINPUT_Element::SelectImageRules(TFastList<TSelectedRule>& SelectedRulesList) {
  const TDocument* const document = OwnerDoc();
  (void)SelectTypeRule(*this, SelectedRulesList, kRuleTypeImage, kInputImage, [document](TCSSRule& aRule) {
    TCSSStylePropertiesManager& p = aRule.Properties;
    p.AddBackgroundColor(kColorTransparent, false);
    AddBorderStyles(p, kBorderStyleNone, false);
    AddBorderWidths(p, 0.0f, false);
    if (document != nullptr) AddKnownFontFamily(p, document, document->SansserifFamilyFont);
    p.AddFontSize(0.0f, kFontSizeSmall, false);
    p.AddPaddingBottom(0.0f, kValueTypePx, false);
    p.AddPaddingTop(0.0f, kValueTypePx, false);
  });
  for (const qint32 attribute : {kAttrHSPACE, kAttrVSPACE}) {
    qint32 number = 0;
    if (!TryStrToInt32(TrimmedAttribute(*this, attribute), number) || number < 0) continue;
    const bool horizontal = attribute == kAttrHSPACE;
    std::unique_ptr<TCSSRule> rule = TypedAttributeRule(*this, kInputImage, horizontal ? "hspace" : "vspace", attribute);
    const float px = static_cast<float>(number);
    TCSSStylePropertiesManager& p = rule->Properties;
    if (horizontal) {
      p.AddMarginLeft(px, kValueTypePx, false);
      p.AddMarginRight(px, kValueTypePx, false);
    } else {
      p.AddMarginBottom(px, kValueTypePx, false);
      p.AddMarginTop(px, kValueTypePx, false);
    }
    SelectTypedCustomRule(*this, SelectedRulesList, std::move(rule));
  }
  if (const quint8 align = ParseInputImageAlign(TrimmedAttribute(*this, kAttrALIGN)); align != 0) {
    std::unique_ptr<TCSSRule> rule = TypedAttributeRule(*this, kInputImage, "align", kAttrALIGN);
    if (align == kFloatLeft || align == kFloatRight) {
      rule->Properties.AddFloat(align, false);
    } else {
      rule->Properties.AddVerticalAlign(0.0f, align, false);
    }
    SelectTypedCustomRule(*this, SelectedRulesList, std::move(rule));
  }
  for (const qint32 attribute : {kAttrHEIGHT, kAttrWIDTH}) {
    float number = 0.0f;
    quint8 type = kValueTypeInvalid;
    if (!ReadImageLength(TrimmedAttribute(*this, attribute), true, number, type)) continue;
    const bool height = attribute == kAttrHEIGHT;
    std::unique_ptr<TCSSRule> rule = TypedAttributeRule(*this, kInputImage, height ? "height" : "width", attribute);
    height ? rule->Properties.AddHeight(number, type, false) : rule->Properties.AddWidth(number, type, false);
    SelectTypedCustomRule(*this, SelectedRulesList, std::move(rule));
  }
  float border = 0.0f;
  quint8 borderType = kValueTypeInvalid;
  if (ReadImageLength(TrimmedAttribute(*this, kAttrBORDER), false, border, borderType)) {
    std::unique_ptr<TCSSRule> rule = TypedAttributeRule(*this, kInputImage, "border", kAttrBORDER);
    AddBorderStyles(rule->Properties, kBorderStyleSolid, false);
    AddBorderWidths(rule->Properties, border, false);
    SelectTypedCustomRule(*this, SelectedRulesList, std::move(rule));
  }
}

void TINPUT_Element::RequestImage() {
  if (FImageElement == nullptr) FImageElement = RequestPicture(*this, GetAttrib_SRC());
}
