// The TEXTAREA's attributes and rules, its initial text, the editor's hooks into
// the document (measuring, redraws, the caret timer, the clipboard) and the value
// it sends with a form.
#include "html/forms/uTEXTAREA_Element.h"

#include <algorithm>

#include "foundation/uFormDataSet.h"
#include "foundation/uNumberHelpers.h"
#include "html/css/uCSSRule.h"
#include "html/css/uCSSSelectors.h"
#include "html/css/uCSSValueTypes.h"
#include "html/css/uStyleKeywords.h"
#include "html/document/uDocument.h"
#include "html/dom/uHtmlText.h"
#include "html/elements/uElementHelpers.h"
#include "platform/win/ClipboardService.h"
#include "platform/win/Messages.h"

namespace {
// The grey of a disabled control: red 212, green 208, blue 200 as 0x00BBGGRR.
constexpr TColor kDisabledBackground = 0xC8D0D4;
constexpr TColor kDisabledColor = 0x808080;
constexpr quint8 kFontSizeSmall = 103;
constexpr qint32 kDefaultRows = 2;
constexpr qint32 kDefaultCols = 20;
}  // namespace

// The two lists are matched by place, so a new name needs its value at the same position in the
// second one. Value is shown as stored, soft breaks included.
void TTEXTAREA_Element::GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const {
  TControlElement::GetAllPropertiesAsText(NamesSL, PropertiesSL);
  NamesSL << QStringLiteral("Rows") << QStringLiteral("Cols") << QStringLiteral("Disabled") << QStringLiteral("Value")
          << QStringLiteral("Wrap");
  PropertiesSL << QString::number(FRows) << QString::number(FCols) << BooleanToStr(FDisabled) << QuotedStr(FValue)
               << WrapModeToStr(FWrap);
}

QString TTEXTAREA_Element::GetAttrib_DATASRC() const { return TrimmedAttribute(*this, kAttrDATASRC); }

QString TTEXTAREA_Element::GetAttrib_DATAFLD() const { return TrimmedAttribute(*this, kAttrDATAFLD); }

QString TTEXTAREA_Element::GetAttrib_ACCESSKEY() const { return TrimmedAttribute(*this, kAttrACCESSKEY); }

// "plaintext" gives 1 and "html" 2 in any letter case; other values give 0.
quint8 TTEXTAREA_Element::GetAttrib_DATAFORMATAS() const {
  const QString value = TrimmedAttribute(*this, kAttrDATAFORMATAS, QStringLiteral("plaintext")).toLower();
  if (value == u"plaintext") return 1;
  return value == u"html" ? 2 : 0;
}

// Sets the editor's fields from the attributes first, then fills the fixed style rules, which need
// the document for their metrics, colour and font.
void TTEXTAREA_Element::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  TControlElement::ReadAttributes(SelectedRulesList);
  FRows = DigitsToIntMin(TrimmedAttribute(*this, kAttrROWS), kDefaultRows, 0);
  FCols = DigitsToIntMin(TrimmedAttribute(*this, kAttrCOLS), kDefaultCols, 0);
  // The two zero cases differ: no columns become 1, while no rows fall back to the default of 2.
  // Neither count stays 0, so the automatic size worked out from them does not collapse.
  if (FCols == 0) FCols = 1;
  if (FRows == 0) FRows = kDefaultRows;
  FReadOnly = HasAttribute(*this, kAttrREADONLY);
  FWrap = ParseWrapAttribute(TrimmedAttribute(*this, kAttrWRAP, QStringLiteral("soft")));
  const TDocument* const document = OwnerDoc();
  if (document == nullptr) return;
  (void)SelectFixedUARule(SelectedRulesList, 111, [document](TCSSRule& aRule) {
    TCSSStylePropertiesManager& p = aRule.Properties;
    const TControlDataF& edit = document->EditBoxControlData_refr;
    // One border width serves all four sides. It comes with the paddings from the document's edit
    // box data, so the box takes the measures of an edit control.
    const auto border = static_cast<float>(edit.Border);
    p.AddBackgroundColor(0xFFFFFF, false);
    p.AddBorderTopWidth(border, kValueTypePx, false);
    p.AddBorderRightWidth(border, kValueTypePx, false);
    p.AddBorderBottomWidth(border, kValueTypePx, false);
    p.AddBorderLeftWidth(border, kValueTypePx, false);
    p.AddBorderStyleTop(kBorderStyleInput, false);
    p.AddBorderStyleRight(kBorderStyleInput, false);
    p.AddBorderStyleBottom(kBorderStyleInput, false);
    p.AddBorderStyleLeft(kBorderStyleInput, false);
    p.AddPaddingLeft(static_cast<float>(edit.Padding.cxLeftWidth), kValueTypePx, false);
    p.AddPaddingRight(static_cast<float>(edit.Padding.cxRightWidth), kValueTypePx, false);
    p.AddPaddingTop(static_cast<float>(edit.Padding.cyTopHeight), kValueTypePx, false);
    p.AddPaddingBottom(static_cast<float>(edit.Padding.cyBottomHeight), kValueTypePx, false);
    p.AddColor(document->FDefaultMemoColor, false);
    p.AddDisplay(kDisplayInlineBlock, false);
    // The family is added only when the document can resolve the name; otherwise the rule goes
    // without one. The value handed on is one more than the number found.
    qint32 font = -1;
    if (document->StrToFontName(document->MonospaceFamilyFont, font)) p.AddFontFamily(font + 1, false);
    p.AddFontSize(0.0f, kFontSizeSmall, false);
    p.AddFontStyle(kFontStyleNormal, false);
    p.AddFontVariant(kFontVariantNormal, false);
    p.AddFontWeight(kFontWeightNormal, false);
    p.AddLetterSpacing(0.0f, kSpacingNormal, false);
    p.AddWordSpacing(0.0f, kSpacingNormal, false);
    p.AddLineHeight(0.0f, kSpacingNormal, false);
    p.AddMarginTop(1.0f, kValueTypePx, false);
    p.AddMarginBottom(1.0f, kValueTypePx, false);
    p.AddTextAlign(kTextAlignInternalStart, false);
    p.AddTextIndent(0.0f, kValueTypePx, false);
    p.AddTextTransform(kTextTransformNone, false);
    p.AddVerticalAlign(0.0f, kVerticalAlignTextBottom, false);
  });
  FDisabled = HasAttribute(*this, kAttrDISABLED);
  // The second rule sets just the background and text colours, so the borders, paddings and font
  // stay those of the first. Its selector ties it to the presence of the disabled attribute,
  // whatever its value.
  if (FDisabled) {
    (void)SelectFixedUARule(
        SelectedRulesList, 112,
        [](TCSSRule& aRule) {
          aRule.Properties.AddBackgroundColor(kDisabledBackground, false);
          aRule.Properties.AddColor(kDisabledColor, false);
        },
        [](TCSSSelector& aSelector) { aSelector.AddAttributeSelector(QStringLiteral("disabled"), QString(), arExists); });
  }
}

// Takes the text from the children once, then turns an automatic size into pixels. An ignored
// element is left before either step, so its text is still unread if it is laid out later.
void TTEXTAREA_Element::ReadExtraAttributesSubtree() {
  if (Style->FSp_Ignore) return;
  if (Style->Has(TStyle::IsListItem)) CalculateListItemMarker();
  // The text of a new load; what the user typed survives later layouts.
  if (!FInitialValueRead) {
    FInitialValueRead = true;
    QString content = GetTextFromChildren();
    // The transform is applied before the text is stored, so a form reset brings back the
    // transformed text too.
    ApplyTextTransform(content);
    TakeInitialValue(content);
  }
  TComputedStyleRecord& computed = Style->Computed;
  TUsedStyleRecord& used = Style->Used;
  // A width given by the style wins over the column count. Otherwise 20 columns with an xWidth of
  // 7 make 140 pixels, written to both the computed and the used style so that the two agree.
  // Without TextInfo there is no character width and the value stays automatic.
  if (computed.width.ValueType == kValueTypeAuto && TextInfo != nullptr) {
    const float width = static_cast<float>(FCols) * TextInfo->xWidth;
    computed.width = {width, kValueTypePx};
    used.width = {width, kValueTypePx};
  }
  // Worked out in the same way from the rows: 2 rows with a line height of 16 make 32 pixels.
  if (computed.height.ValueType == kValueTypeAuto) {
    const float height = static_cast<float>(FRows) * GetTextLineHeight();
    computed.height = {height, kValueTypePx};
    used.height = {height, kValueTypePx};
  }
}

void TTEXTAREA_Element::ResetControlsSubtree() {
  if (Style->FSp_Ignore) return;
  // Read-only comes back as the attribute says.
  ResetText(HasAttribute(*this, kAttrREADONLY));
}

// Adds to aRsltSelText instead of replacing it, so text the caller has already gathered stays in
// front. The qualified names pick the editor's own methods.
void TTEXTAREA_Element::GetSelectionSubtree(QString& aRsltSelText) {
  if (TTextAreaEditor::GetHasSelectedText()) aRsltSelText += TTextAreaEditor::GetSelectedText();
}

// Leaving the box drops its selection, which also clears the document's flag through
// SetHasSelectedNodes.
void TTEXTAREA_Element::OnExit() {
  TControlElement::OnExit();
  DropSelection();
}

// The name and the disabled state alone decide; a read-only or empty box is still sent, and the
// button that submitted the form plays no part.
bool TTEXTAREA_Element::IsSuccessful(qint32 aButtonID) const {
  Q_UNUSED(aButtonID);
  return !FDisabled && !FName.isEmpty();
}

// Makes no check of its own: whether the control takes part in the form is answered by
// IsSuccessful.
void TTEXTAREA_Element::GetFormDataSet(TFormDataSetList& aFormDataSetList) {
  aFormDataSetList.AddFormDataSet(FName, GetSubmitValue(), 0);
}

// aOk is cleared first, so each early return reports failure together with a width of 0. An empty
// text counts as not measurable; MoveVertically still gets the right offset, 0, for a caret at the
// start of a line.
qint32 TTEXTAREA_Element::MeasureTextOrig(const QString& aText, TTextBitmap aBitmap, bool& aOk) {
  aOk = false;
  TDocument* const document = OwnerDoc();
  if (aText.isEmpty() || document == nullptr || TextInfo == nullptr) return 0;
  TTempBitmap& bitmap = aBitmap == TTextBitmap::Layout ? document->MeasuringBitmap() : document->MeasuringBitmap2();
  gfx::TDeviceContext* const dc = bitmap.MemDC();
  gfx::SIZE size;
  // The order matters: the font must be set on the bitmap before the extent is taken, or the width
  // would be that of another font.
  if (dc == nullptr || !ChangeCanvasFont(bitmap) || !dc->GetTextExtentPoint32W(aText, size)) return 0;
  aOk = true;
  return size.cx;
}

bool TTEXTAREA_Element::GetCharIndexAtOffset(const QString& aText, qint32 aX, qint32& aIndex) {
  return GetTextPosAtX(aText, aX, aIndex);
}

// Right is the last pixel inside the rectangle, hence the 1: from 10 to 109 the width is 100.
// WrapValue calls this again after each scroll bar update to see whether the width has changed.
qint32 TTEXTAREA_Element::ContentsWidth() const {
  const TRect contents = GetFinalContentsRect();
  return contents.Right - contents.Left + 1;
}

// The flag is shared by the whole document, so setting it to false here does not look at
// selections in other nodes.
void TTEXTAREA_Element::SetHasSelectedNodes(bool aValue) {
  if (TDocument* const document = OwnerDoc()) document->FHasSelectedNodes = aValue;
}

// EditorKeyPress calls this before its disabled and read-only tests, so the timer restarts even
// when the key inserts nothing.
void TTEXTAREA_Element::ResetCaretTimer() {
  TDocument* const document = OwnerDoc();
  if (document != nullptr && document->Input != nullptr) document->Input->StartCaretTimer();
}

void TTEXTAREA_Element::SetClipboardText(const QString& aText) {
  // The system clipboard belongs to the main thread.
  (void)win::RunOnMainThread([aText] {
    // The lambda holds its own copy of the text and does not depend on the caller's string.
    // Without a clipboard service nothing happens.
    if (const std::shared_ptr<IClipboardService> clipboard = ClipboardService()) (void)clipboard->SetText(aText);
  });
}

// The lambda writes to locals by reference, so RunOnMainThread must not return before it has run.
// If it is changed to only queue the work, these variables would be gone when it writes.
bool TTEXTAREA_Element::GetClipboardText(QString& aText) {
  bool found = false;
  QString text;
  (void)win::RunOnMainThread([&] {
    if (const std::shared_ptr<IClipboardService> clipboard = ClipboardService()) found = clipboard->GetText(text);
  });
  // Assigned on failure too, so callers must go by the returned flag and not expect aText to keep
  // its old content.
  aText = text;
  return found;
}
