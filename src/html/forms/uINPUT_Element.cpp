/*
 * Reads single attributes on demand, lists the element's state for the inspector and turns a CSS
 * display value into style flags. The readers go back to the attribute on each call and store
 * nothing in the element. The two display setters write to the same Style record: one notes what
 * was specified, the other what was computed, and each clears its earlier flags before it sets new
 * ones. A display value without a case of its own counts as block in both.
 */
#include "html/forms/uINPUT_Element.h"

#include <QStringList>
#include <algorithm>

#include "foundation/uLocaleFormats.h"
#include "html/css/uStyleKeywords.h"
#include "html/css/uValueTexts.h"
#include "html/dom/uHtmlText.h"
#include "html/elements/uElementHelpers.h"

TINPUT_Element::TINPUT_Element(TNode* aOwnerDocument) : TControlElement(aOwnerDocument) { FTagNumber = 48; }

QString TINPUT_Element::GetAttrib_ACCEPT() const { return TrimmedAttribute(*this, kAttrACCEPT); }

QString TINPUT_Element::GetAttrib_ACCESSKEY() const { return TrimmedAttribute(*this, kAttrACCESSKEY); }

QString TINPUT_Element::GetAttrib_USEMAP() const { return TrimmedAttribute(*this, kAttrUSEMAP); }

QString TINPUT_Element::GetAttrib_SRC() const { return TrimmedAttribute(*this, kAttrSRC); }

bool TINPUT_Element::GetAttrib_ISMAP() const { return HasAttribute(*this, kAttrISMAP); }

QString TINPUT_Element::GetAttrib_NAME() const { return DecodeCharacterReferences(RawAttribute(*this, kAttrNAME)); }

void TINPUT_Element::GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const {
  // The base class appends its rows first. Each row below adds one entry to both lists, so a name
  // and its value share an index; adding to one list alone would shift every later pair.
  TControlElement::GetAllPropertiesAsText(NamesSL, PropertiesSL);
  const auto row = [&](const char* aName, const QString& aValue) {
    NamesSL << QString::fromLatin1(aName);
    PropertiesSL << aValue;
  };
  // FInputType is 0 until a type has been set, and that shows as an empty text.
  row("InputType", FInputType == 0 ? QString() : InputTypeToStr(FInputType));
  // A password shows its mask here too.
  row("FValue", QuotedStr(GetShownValue()));
  row("HasValue", BooleanToStr(FHasValue));
  row("Checked", BooleanToStr(FChecked));
  row("Disabled", BooleanToStr(GetDisabled()));
  row("Size", QString::number(FSize));
  row("alt", QuotedStr(FAlt));
  row("ImageElement", ImageInfoString());
  row("IsTextAligned", BooleanToStr(FIsTextAligned));
  row("IsCheckboxRadio", BooleanToStr(FIsCheckboxRadio));
  row("IsInputButton", BooleanToStr(FIsInputButton));
  row("FText_Width", FloatToLocaleStr(FText_Width));
  row("y_offset_top_abs", QString::number(y_offset_top_abs));
  row("x_offset_left_abs", QString::number(x_offset_left_abs));
  row("y_offset_top", FloatToLocaleStr(y_offset_top));
  row("x_offset_left", FloatToLocaleStr(x_offset_left));
}

void TINPUT_Element::SetSpecifiedDisplayProperties(quint8 aDisplay) {
  TStyle& style = *Style;
  // The cases only add bits, so the old ones must go first. FSp_Ignore is assigned on each call,
  // so a change away from none lifts it again; the form reset passes over an element that has it
  // set.
  style.Status &= ~TStyle::kSpecifiedDisplayBits;
  style.FSp_Ignore = aDisplay == kDisplayNone;
  switch (aDisplay) {
    case kDisplayNone: break;
    case kDisplayInline: style.Status |= TStyle::SpInlineLevel | TStyle::SpAtomicInline; break;
    case kDisplayInlineBlock: style.Status |= TStyle::SpAtomicInline; break;
    default: style.Status |= TStyle::SpBlockLevel; break;
  }
}

void TINPUT_Element::SetComputedDisplayProperties(quint8 aDisplay) {
  TStyle& style = *Style;
  // Every computed display flag goes, the table ones for good.
  TNodeExt::SetComputedDisplayProperties(kDisplayNone);
  // The clearing call has to stay ahead of these cases, or it would wipe the flags they set.
  switch (aDisplay) {
    case kDisplayNone: break;
    // An inline input is laid out as an inline-block.
    case kDisplayInline:
      style.Status |= TStyle::IsInlineNode;
      style.FCo_IsInLineBlock = true;
      break;
    case kDisplayInlineBlock: style.FCo_IsInLineBlock = true; break;
    default: style.FCo_IsBlockNode = true; break;
  }
}
