// The SELECT's attributes and rules, its rows and selection, its keys and mouse,
// and the pairs it sends with a form.
#include "html/forms/uSELECT_Element.h"

#include <algorithm>
#include <cmath>

#include "foundation/uFormDataSet.h"
#include "html/css/uCSSRule.h"
#include "html/css/uCSSSelectors.h"
#include "html/css/uCSSValueTypes.h"
#include "html/css/uStyleKeywords.h"
#include "html/document/uDocument.h"
#include "html/dom/uHtmlText.h"
#include "html/elements/uElementHelpers.h"
#include "html/forms/uOPTGROUP_Element.h"
#include "html/forms/uOPTION_Element.h"
#include "html/forms/uSelectPopup.h"
#include "html/layout/uScrollBarInfo.h"

namespace {
constexpr quint8 kSelectTag = 78;
// font-size: small.
constexpr quint8 kFontSizeSmall = 103;
constexpr quint16 kEnter = 13;
constexpr quint16 kSpace = 32;
constexpr quint16 kPageUp = 33;
constexpr quint16 kPageDown = 34;
constexpr quint16 kEndKey = 35;
constexpr quint16 kHomeKey = 36;
constexpr quint16 kLeftKey = 37;
constexpr quint16 kUpKey = 38;
constexpr quint16 kRightKey = 39;
constexpr quint16 kDownKey = 40;

// The grey of a disabled control: red 212, green 208, blue 200 as 0x00BBGGRR.
constexpr TColor kDisabledBackground = 0xC8D0D4;
constexpr TColor kDisabledColor = 0x808080;

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
qint32 RoundHalfAway(float aValue) { return static_cast<qint32>(std::lround(aValue)); }

// Border widths and paddings of a native control, px.
void AddControlEdges(TCSSStylePropertiesManager& p, const TControlDataF& aData, bool aBorders) {
  if (aBorders) {
    const auto border = static_cast<float>(aData.Border);
    p.AddBorderTopWidth(border, kValueTypePx, false);
    p.AddBorderRightWidth(border, kValueTypePx, false);
    p.AddBorderBottomWidth(border, kValueTypePx, false);
    p.AddBorderLeftWidth(border, kValueTypePx, false);
  }
  p.AddPaddingLeft(static_cast<float>(aData.Padding.cxLeftWidth), kValueTypePx, false);
  p.AddPaddingRight(static_cast<float>(aData.Padding.cxRightWidth), kValueTypePx, false);
  p.AddPaddingTop(static_cast<float>(aData.Padding.cyTopHeight), kValueTypePx, false);
  p.AddPaddingBottom(static_cast<float>(aData.Padding.cyBottomHeight), kValueTypePx, false);
}

// One condition of a shared rule's chain: the attribute and, for an equality test,
// its value.
struct TSelectCondition {
  const char* Name;
  const char* Value;
};

// A rule with one chain select[...] per entry of aChains, registered for selector
// matching.
std::unique_ptr<TCSSRule> SharedSelectRule(std::initializer_list<std::initializer_list<TSelectCondition>> aChains) {
  // Each inner list becomes one chain with a single selector, and all conditions of that list sit
  // on this selector. Each release() gives up ownership, so the chain then holds the selector and
  // the rule holds the chain.
  auto rule = std::make_unique<TCSSRule>(kMediaInitial);
  for (const auto& conditions : aChains) {
    auto chain = std::make_unique<TCSSSelectorSet>();
    auto selector = std::make_unique<TCSSSelector>();
    selector->FTagNumber = kSelectTag;
    selector->FHasTagInfo = true;
    // A null Value asks only that the attribute is there: {"size", nullptr} stands for
    // select[size], while {"size", "1"} stands for select[size="1"]. QString::fromLatin1 accepts
    // the null pointer and gives a null string.
    for (const TSelectCondition& c : conditions)
      selector->AddAttributeSelector(QString::fromLatin1(c.Name), QString::fromLatin1(c.Value),
                                     c.Value == nullptr ? arExists : arEquals);
    chain->AddSelector(selector.release());
    rule->SelectorSetList.Add(chain.release());
  }
  return rule;
}
}  // namespace

void TSELECT_Element::GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const {
  TControlElement::GetAllPropertiesAsText(NamesSL, PropertiesSL);
  NamesSL << QStringLiteral("Size") << QStringLiteral("Multiple") << QStringLiteral("Disabled")
          << QStringLiteral("RowCount") << QStringLiteral("Text_Width") << QStringLiteral("y_offset_top_abs")
          << QStringLiteral("x_offset_left_abs") << QStringLiteral("y_offset_top") << QStringLiteral("x_offset_left");
  PropertiesSL << QString::number(FSize) << BooleanToStr(FMultiple) << BooleanToStr(FDisabled)
               << QString::number(FRowCount) << QString::number(FText_Width) << QString::number(y_offset_top_abs)
               << QString::number(x_offset_left_abs) << QString::number(y_offset_top)
               << QString::number(x_offset_left);
}

bool TSELECT_Element::GetAttrib_MULTIPLE() const { return HasAttribute(*this, kAttrMULTIPLE); }

QString TSELECT_Element::GetAttrib_NAME() const { return DecodeCharacterReferences(RawAttribute(*this, kAttrNAME)); }

QString TSELECT_Element::GetAttrib_DATASRC() const { return TrimmedAttribute(*this, kAttrDATASRC); }

QString TSELECT_Element::GetAttrib_DATAFLD() const { return TrimmedAttribute(*this, kAttrDATAFLD); }

// The word is compared in lower case, so "HTML" gives 2. Without the attribute the default applies
// and gives 1; an unknown word gives 0.
quint8 TSELECT_Element::GetAttrib_DATAFORMATAS() const {
  const QString value = TrimmedAttribute(*this, kAttrDATAFORMATAS, QStringLiteral("plaintext")).toLower();
  if (value == u"plaintext") return 1;
  return value == u"html" ? 2 : 0;
}

void TSELECT_Element::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  TControlElement::ReadAttributes(SelectedRulesList);
  const TDocument* const document = OwnerDoc();
  // The rules below take metrics, a colour and a font from the document. Without one the method
  // stops here, before FMultiple, FSize and FDisabled are set.
  if (document == nullptr) return;
  (void)SelectFixedUARule(SelectedRulesList, 97, [document](TCSSRule& aRule) {
    TCSSStylePropertiesManager& p = aRule.Properties;
    p.AddBackgroundColor(0xFFFFFF, false);
    p.AddBorderStyleTop(kBorderStyleInput, false);
    p.AddBorderStyleRight(kBorderStyleInput, false);
    p.AddBorderStyleBottom(kBorderStyleInput, false);
    p.AddBorderStyleLeft(kBorderStyleInput, false);
    AddControlEdges(p, document->ComboBoxControlData_refr, true);
    p.AddColor(document->FDefaultComboBoxColor, false);
    p.AddDisplay(kDisplayInlineBlock, false);
    qint32 font = -1;
    if (document->StrToFontName(document->ShelldlgFont, font)) p.AddFontFamily(font + 1, false);
    p.AddFontSize(0.0f, kFontSizeSmall, false);
    p.AddFontStyle(kFontStyleNormal, false);
    p.AddFontWeight(kFontWeightNormal, false);
    p.AddLineHeight(0.0f, kSpacingNormal, true);
    p.AddMargin(0.0f, kValueTypePx, false);
    p.AddTextAlign(kTextAlignInternalStart, false);
    p.AddTextDecoration(kTextDecorationNone, false);
    p.AddTextIndent(0.0f, kValueTypePx, false);
    p.AddTextTransform(kTextTransformNone, false);
    p.AddWhiteSpace(kWhiteSpaceNormal, true);
  });
  FMultiple = GetAttrib_MULTIPLE();
  // Rule 98 carries edges only, taken from the list box metrics where rule 97 uses those of a
  // combo box. Its selector also asks for the multiple attribute.
  if (FMultiple) {
    (void)SelectFixedUARule(
        SelectedRulesList, 98,
        [document](TCSSRule& aRule) { AddControlEdges(aRule.Properties, document->ListBoxControlData_refr, true); },
        [](TCSSSelector& aSelector) { aSelector.AddAttributeSelector(QStringLiteral("multiple"), QString(), arExists); });
  }
  // The text is kept beside the number because the rule below compares the attribute with it. "4"
  // gives 4, "-3" is raised to 0, and "abc" or a number too large for an int gives 0.
  const QString size = TrimmedAttribute(*this, kAttrSIZE, QStringLiteral("0"));
  bool number = false;
  FSize = std::max(size.toInt(&number), 0);
  if (!number) FSize = 0;
  // The selector holds this element's own size text, so the rule cannot be one fixed rule like 97
  // to 99 and is built anew for each such element.
  if (FSize > 1) {
    std::unique_ptr<TCSSRule> rule = NewUARule(
        [&](TCSSSelector& aSelector) { aSelector.AddAttributeSelector(QStringLiteral("size"), size, arEquals); });
    AddControlEdges(rule->Properties, document->ListBoxControlData_refr, true);
    (void)SelectCustomUARule(SelectedRulesList, std::move(rule));
  }
  FDisabled = HasAttribute(*this, kAttrDISABLED);
  if (FDisabled) {
    (void)SelectFixedUARule(
        SelectedRulesList, 99,
        [](TCSSRule& aRule) {
          aRule.Properties.AddBackgroundColor(kDisabledBackground, false);
          aRule.Properties.AddColor(kDisabledColor, false);
        },
        [](TCSSSelector& aSelector) { aSelector.AddAttributeSelector(QStringLiteral("disabled"), QString(), arExists); });
  }
  // Through selector matching: list boxes sit on the text bottom, drop-downs on
  // the baseline.
  std::unique_ptr<TCSSRule> lists =
      SharedSelectRule({{{"size", nullptr}}, {{"multiple", nullptr}}, {{"size", nullptr}, {"multiple", nullptr}}});
  lists->Properties.AddPaddingTop(1.0f, kValueTypePx, false);
  lists->Properties.AddPaddingBottom(1.0f, kValueTypePx, false);
  lists->Properties.AddVerticalAlign(0.0f, kVerticalAlignTextBottom, false);
  (void)RegisterCustomUARule(std::move(lists));
  // A select with size "1" also matches select[size] of the rule before. Both selectors weigh the
  // same in CSS, so the order of the two registrations matters. With multiple as well,
  // select[size][multiple] weighs more and the list box values stay.
  std::unique_ptr<TCSSRule> dropDowns = SharedSelectRule({{{"size", "0"}}, {{"size", "1"}}});
  dropDowns->Properties.AddPaddingTop(0.0f, kValueTypePx, false);
  dropDowns->Properties.AddPaddingBottom(0.0f, kValueTypePx, false);
  dropDowns->Properties.AddVerticalAlign(0.0f, kVerticalAlignBaseline, false);
  (void)RegisterCustomUARule(std::move(dropDowns));
}

// The index in this list is the row number used by the methods below. A group with two options
// followed by a single option gives the group row 0, its options rows 1 and 2, and the last option
// row 3. The list is built anew at each call, so a loop should take it once.
QList<TSelectChildElement*> TSELECT_Element::Rows() const {
  QList<TSelectChildElement*> rows;
  // The lambda gets itself as an argument because it cannot name itself while its type is still
  // being deduced. An ignored group is skipped together with its options, as the walk never enters
  // it.
  const auto walk = [&rows](const TNode* aParent, const auto& aSelf) -> void {
    for (TNode* node = aParent->firstChild(); node != nullptr; node = node->nextSibling()) {
      auto* const child = dynamic_cast<TSelectChildElement*>(node);
      if (child == nullptr || child->Style->FSp_Ignore) continue;
      rows << child;
      if (dynamic_cast<TOPTGROUP_Element*>(child) != nullptr) aSelf(child, aSelf);
    }
  };
  walk(this, walk);
  return rows;
}

// Falls back to the first option when none is selected, and gives nullptr only when no row is an
// option. The key handlers start from this answer, so Down in a list without a selection goes to
// the second option. Use HasSelectedOptions to learn whether anything is really selected.
TOPTION_Element* TSELECT_Element::SelectedOption() const {
  TOPTION_Element* first = nullptr;
  for (TSelectChildElement* row : Rows()) {
    auto* const option = dynamic_cast<TOPTION_Element*>(row);
    if (option == nullptr) continue;
    if (option->Selected()) return option;
    if (first == nullptr) first = option;
  }
  return first;
}

bool TSELECT_Element::HasSelectedOptions() const {
  for (TSelectChildElement* row : Rows())
    if (auto* const option = dynamic_cast<TOPTION_Element*>(row); option != nullptr && option->Selected()) return true;
  return false;
}

// With 5 rows, 9 gives 4 and -2 gives 0. With no rows the result is -1 for each input, so -1 means
// that there is no row.
qint32 TSELECT_Element::ClampRow(qint32 aValue) const {
  if (aValue >= FRowCount) aValue = FRowCount - 1;
  return aValue < 0 && FRowCount > 0 ? 0 : std::max(aValue, FRowCount > 0 ? 0 : -1);
}

// Scales the line height by the document's ratio for comparison with mouse points: 16 at a ratio
// of 1.5 gives 24. ScrollRowIntoView works with the unscaled height, so the two must not be mixed.
float TSELECT_Element::RowHeight_orig() const {
  const TDocument* const document = OwnerDoc();
  return GetTextLineHeight() * (document != nullptr ? document->FPPIRatio : 1.0f);
}

// Counts the whole rows that fit. The bottom edge belongs to the contents, hence the + 1: Top 0,
// Bottom 99 and a line of 16 give 100 / 16, so 6. The result is at least 1, so that a page key
// still moves, and a zero line height leaves before the division.
qint32 TSELECT_Element::ItemsPerPage() const {
  const float line = GetTextLineHeight();
  if (line == 0.0f) return 1;
  const TLayoutRectF contents = GetUsedContentsRect();
  const auto items = static_cast<qint32>((contents.Bottom - contents.Top + 1.0f) / line);
  return std::max(items, 1);
}

qint32 TSELECT_Element::FindOptionRow(qint32 aInternalID) const {
  const QList<TSelectChildElement*> rows = Rows();
  for (qsizetype i = 0; i < rows.size(); ++i)
    if (rows[i]->InternalID == aInternalID && dynamic_cast<TOPTION_Element*>(rows[i]) != nullptr)
      return static_cast<qint32>(i);
  return -1;
}

// nullptr means either a row outside the list or the heading row of a group.
TOPTION_Element* TSELECT_Element::FindOptionAtRow(qint32 aRow) const {
  const QList<TSelectChildElement*> rows = Rows();
  return aRow >= 0 && aRow < rows.size() ? dynamic_cast<TOPTION_Element*>(rows[aRow]) : nullptr;
}

// The search starts one row further on and not below 0, so -1 finds the first option. aRow is a
// copy, so a caller may pass the same variable for both arguments, as the key handlers do.
// aFoundRow keeps its value when nothing is found.
TOPTION_Element* TSELECT_Element::FindNextOptionAfter(qint32 aRow, qint32& aFoundRow) const {
  const QList<TSelectChildElement*> rows = Rows();
  for (qint32 i = std::max(aRow + 1, 0); i < rows.size(); ++i) {
    if (auto* const option = dynamic_cast<TOPTION_Element*>(rows[i])) {
      aFoundRow = i;
      return option;
    }
  }
  return nullptr;
}

// The return value tells whether aRow itself holds an option; whether an earlier one was found
// shows in aOption, which is nullptr if not. The start is held to the last row: with 5 rows, both
// 5 and 9 begin at row 4. aFoundRow changes only on a find.
bool TSELECT_Element::FindLastOptionBefore(qint32 aRow, TOPTION_Element*& aOption, qint32& aFoundRow) const {
  const QList<TSelectChildElement*> rows = Rows();
  aOption = nullptr;
  for (qint32 i = std::min(aRow - 1, static_cast<qint32>(rows.size()) - 1); i >= 0; --i) {
    if (auto* const option = dynamic_cast<TOPTION_Element*>(rows[i])) {
      aOption = option;
      aFoundRow = i;
      break;
    }
  }
  return aRow >= 0 && aRow < rows.size() && dynamic_cast<TOPTION_Element*>(rows[aRow]) != nullptr;
}

// Only the first character counts, in lower case on both sides, so code 65 finds "apple". The
// search begins after aRow and ends at the last row; empty texts are passed over before at(0),
// which needs at least one character.
TOPTION_Element* TSELECT_Element::FindOptionByFirstChar(qint32 aRow, quint16 aKeyCode, qint32& aFoundRow) const {
  const QChar wanted = QChar(aKeyCode).toLower();
  const QList<TSelectChildElement*> rows = Rows();
  for (qint32 i = std::max(aRow + 1, 0); i < rows.size(); ++i) {
    auto* const option = dynamic_cast<TOPTION_Element*>(rows[i]);
    if (option != nullptr && !option->TextString().isEmpty() && option->TextString().at(0).toLower() == wanted) {
      aFoundRow = i;
      return option;
    }
  }
  return nullptr;
}

// Both ends belong to the range, and options outside it are cleared. From 1 to 3, the options in
// rows 1, 2 and 3 end up selected; a heading row among them is passed over.
void TSELECT_Element::SelectRowRange(qint32 aTop, qint32 aBottom) {
  const QList<TSelectChildElement*> rows = Rows();
  for (qint32 i = 0; i < rows.size(); ++i)
    if (auto* const option = dynamic_cast<TOPTION_Element*>(rows[i])) option->SetSelected(i >= aTop && i <= aBottom);
}

// Makes one option the only selected one: the matching id is set and the other options under
// aParentNode are cleared. A child that is not an option is walked as a group. Ignored children
// are skipped as in Rows(), so they keep their state.
void TSELECT_Element::SetSelectedOption(TNode* aParentNode, qint32 aInternalID) {
  for (TNode* node = aParentNode->firstChild(); node != nullptr; node = node->nextSibling()) {
    auto* const child = dynamic_cast<TSelectChildElement*>(node);
    if (child == nullptr || child->Style->FSp_Ignore) continue;
    if (auto* const option = dynamic_cast<TOPTION_Element*>(child)) option->SetSelected(option->InternalID == aInternalID);
    else SetSelectedOption(child, aInternalID);
  }
}

// Moves the bar only as far as needed. With rows 20 high, a view of 100 and position 0, row 7 ends
// at 160, so the position becomes 60. Going back to row 1 from there sets it to 20, the top of
// that row. A row already in full view changes nothing.
void TSELECT_Element::ScrollRowIntoView(qint32 aRow) {
  if (!GetCanScrollVert() || FScrollBarInfo == nullptr) return;
  const float h = GetTextLineHeight();
  const float pos = FScrollBarInfo->ScrollBarVertPos();
  const TLayoutRectF contents = GetUsedContentsRect();
  const float height = contents.Bottom - contents.Top + 1.0f;
  if (pos > static_cast<float>(aRow) * h) FScrollBarInfo->SetScrollBarVertPos(static_cast<float>(aRow) * h);
  else if (static_cast<float>(aRow + 1) * h > pos + height)
    FScrollBarInfo->SetScrollBarVertPos(static_cast<float>(aRow + 1) * h - height);
}

void TSELECT_Element::ShowPopup() {
  auto* const root = NodeAs<TDocument>(RootDocument());
  const TDocument* const own = OwnerDoc();
  // The list is opened on the root document, but the id passed along is that of the document that
  // owns this SELECT, so both are needed.
  if (root == nullptr || own == nullptr) return;
  (void)FillComboboxInfo(*root, *this, own->DocID());
}

void TSELECT_Element::SetItemSelection(const TPoint& aMouseDownPt, TShiftState ShiftState) {
  const TDocument* const document = OwnerDoc();
  if (document == nullptr) return;
  const TRect contents = GetFinalContentsRect();
  // The scroll position is scaled like the row height, so that both fit the mouse point. With Y
  // 50, contents top 10, scroll 40 and rows 20 high, the row is (50 - 10 + 40) / 20 = 4.
  const qint32 scroll = RoundHalfAway(GetScrollVertPos() * document->FPPIRatio);
  const float rowHeight = RowHeight_orig();
  const qint32 row =
      rowHeight == 0.0f ? 0 : static_cast<qint32>(static_cast<float>(aMouseDownPt.Y - contents.Top + scroll) / rowHeight);
  if (row < 0 || row >= FRowCount) return;
  TOPTION_Element* const option = FindOptionAtRow(row);
  // A click on a group's heading row changes nothing.
  if (option == nullptr) return;
  // Without FMultiple the click just moves the one selection. Otherwise Ctrl flips the clicked
  // option and leaves the rest alone, Shift moves only the end of the range so that repeated
  // clicks stretch it from the same start, and a plain click sets both ends and clears the other
  // options.
  if (!FMultiple) {
    SetSelectedOption(this, option->InternalID);
  } else if (ShiftState.testFlag(ssCtrl)) {
    SetSelStart(row);
    SetSelEnd(row);
    option->SetSelected(!option->Selected());
  } else if (ShiftState.testFlag(ssShift)) {
    SetSelEnd(row);
    SelectRowRange(SelTop(), SelBottom());
  } else {
    SetSelStart(row);
    SetSelEnd(row);
    SetSelectedOption(this, option->InternalID);
  }
  RedrawControl();
}

void TSELECT_Element::OnLeftMouseButtonUp(TShiftState ShiftState, const TPoint& aViewportPt) {
  if (FDisabled || !FClicked) return;
  // A drop-down opens on the release. A list box passes the release on only when it falls on its
  // scroll bar.
  if (!IsListBox()) ShowPopup();
  else if (GetCanScrollVert() && InsideScrollBarVertRect(aViewportPt))
    TElement::OnLeftMouseButtonUp(ShiftState, aViewportPt);
}

bool TSELECT_Element::OnHeldBtn(const TPoint& aViewportPt) {
  if (FDisabled || !FClicked || !IsListBox() || !GetCanScrollVert()) return false;
  // Only a button held on the bar outside its thumb goes on to the base class; over the rows or on
  // the thumb the answer is false.
  if (!InsideScrollBarVertRect(aViewportPt) || InsideScrollBarVertThumbRect(aViewportPt)) return false;
  return TElement::OnHeldBtn(aViewportPt);
}

// The range ends are not touched, so the list box keys set them before they call this. Redrawing
// comes last so that it shows both the new selection and the new scroll position.
void TSELECT_Element::SelectOptionAtRow(TOPTION_Element* aOption, qint32 aRow) {
  SetSelectedOption(this, aOption->InternalID);
  ScrollRowIntoView(aRow);
  RedrawControl();
}

// The new end has to be stored first, because SelTop() and SelBottom() are read for the range
// right after it. The start stays, so Shift with a key stretches the selection from where it
// began.
void TSELECT_Element::ExtendToRow(qint32 aRow) {
  SetSelEnd(aRow);
  SelectRowRange(SelTop(), SelBottom());
  RedrawControl();
}

void TSELECT_Element::OnKeyDown(quint16 CharCode, qint32 RepeatCount, TShiftState ShiftState) {
  if (FDisabled) return;
  // A repeat count below 1 is raised to 1. With 0 the stepping loops would not run once, and the
  // key would do nothing.
  if (IsListBox()) ListBoxKeyDown(CharCode, std::max(RepeatCount, 1), ShiftState);
  else ComboBoxKeyDown(CharCode, std::max(RepeatCount, 1));
}

void TSELECT_Element::ListBoxKeyDown(quint16 CharCode, qint32 RepeatCount, TShiftState ShiftState) {
  // Shift stretches the selection only where several options may be selected; in a single list the
  // key moves the selection as if Shift were up.
  const bool extend = FMultiple && ShiftState.testFlag(ssShift);
  TOPTION_Element* const current = SelectedOption();
  const qint32 r = current != nullptr ? FindOptionRow(current->InternalID) : -1;
  const qint32 p = ItemsPerPage();
  // A nullptr leaves selection, range and scroll position as they are, so the cases below can pass
  // on a failed search unchecked. Both ends go to the new row, which makes it the start for a
  // later Shift key.
  const auto select = [this](TOPTION_Element* aOption, qint32 aRow) {
    if (aOption == nullptr) return;
    SetSelStart(aRow);
    SetSelEnd(aRow);
    SelectOptionAtRow(aOption, aRow);
  };
  // Steps a candidate aTimes with aStep; nullptr when one step finds nothing.
  const auto repeat = [&](qint32& aRow, const auto& aStep) -> TOPTION_Element* {
    TOPTION_Element* candidate = nullptr;
    for (qint32 n = 0; n < RepeatCount; ++n) {
      candidate = aStep(aRow);
      if (candidate == nullptr) return nullptr;
    }
    return candidate;
  };
  switch (CharCode) {
    case kEnter:
    case kSpace: OnClick(); return;
    case kPageUp: {
      if (extend) return ExtendToRow(FSelEnd - p);
      if (current == nullptr) return;
      // The search looks at rows before t, so it begins at r - p: with r 10 and p 4, t is 7 and
      // row 6 is tried first. The floor of 1 still lets the search reach row 0. Each repeat works
      // out t again from the row just found.
      qint32 t = std::max(1, r - p + 1);
      qint32 row = -1;
      TOPTION_Element* const found = repeat(row, [&](qint32& aRow) {
        TOPTION_Element* option = nullptr;
        (void)FindLastOptionBefore(t, option, aRow);
        if (option != nullptr) t = std::max(1, aRow - p + 1);
        return option;
      });
      return select(found, row);
    }
    case kPageDown: {
      if (extend) return ExtendToRow(FSelEnd + p);
      if (current == nullptr) return;
      // The search begins after t, so the limit of FRowCount - 2 keeps the last row within reach.
      // With 20 rows and p 4, row 10 gives t 13 and a first try at row 14, while row 18 is held to
      // t 18 and tries row 19.
      const qint32 m = FRowCount >= 3 ? FRowCount - 2 : 0;
      qint32 t = std::min(r + p - 1, m);
      qint32 row = -1;
      TOPTION_Element* const found = repeat(row, [&](qint32& aRow) {
        TOPTION_Element* const option = FindNextOptionAfter(t, aRow);
        if (option != nullptr) t = std::min(aRow + p - 1, m);
        return option;
      });
      return select(found, row);
    }
    case kEndKey:
    case kHomeKey: {
      // The row is the outermost one, while the option is the nearest to it. Where a heading is in
      // row 0, Home selects the option in row 1 but scrolls to row 0, so the heading comes into
      // view as well.
      const qint32 row = CharCode == kEndKey ? FRowCount - 1 : 0;
      if (extend) return ExtendToRow(row);
      const QList<TSelectChildElement*> rows = Rows();
      TOPTION_Element* option = nullptr;
      for (qsizetype i = 0; i < rows.size() && option == nullptr; ++i)
        option = dynamic_cast<TOPTION_Element*>(rows[CharCode == kEndKey ? rows.size() - 1 - i : i]);
      if (option == nullptr) return;
      SetSelStart(row);
      SetSelEnd(row);
      SelectOptionAtRow(option, row);
      return;
    }
    case kLeftKey:
    case kUpKey: {
      if (extend) return ExtendToRow(FSelEnd - 1);
      // Starting from r makes the first step leave the current row. Headings are stepped over,
      // because the search stops only at options.
      qint32 row = r;
      TOPTION_Element* const found = repeat(row, [&](qint32& aRow) {
        TOPTION_Element* option = nullptr;
        (void)FindLastOptionBefore(aRow, option, aRow);
        return option;
      });
      return select(found, row);
    }
    case kRightKey:
    case kDownKey: {
      if (extend) return ExtendToRow(FSelEnd + 1);
      qint32 row = r;
      TOPTION_Element* const found = repeat(row, [&](qint32& aRow) { return FindNextOptionAfter(aRow, aRow); });
      return select(found, row);
    }
    default: {
      // Any other key looks for a first letter after the current row, so pressing the same letter
      // again goes on to the next match.
      qint32 row = -1;
      return select(FindOptionByFirstChar(r, CharCode, row), row);
    }
  }
}

void TSELECT_Element::ComboBoxKeyDown(quint16 CharCode, qint32 RepeatCount) {
  TOPTION_Element* const current = SelectedOption();
  const qint32 r = current != nullptr ? FindOptionRow(current->InternalID) : -1;
  // The searches change this row only when they find an option, so once picked is set, the row
  // belongs to it.
  qint32 row = r;
  TOPTION_Element* picked = nullptr;
  switch (CharCode) {
    case kEnter:
    case kSpace: OnClick(); return;
    case kEndKey:
      (void)FindLastOptionBefore(static_cast<qint32>(Rows().size()), picked, row);
      break;
    case kHomeKey: picked = FindNextOptionAfter(-1, row); break;
    case kLeftKey:
    case kUpKey:
      // The result of the last step counts. A repeat that runs past the first option ends with
      // nullptr, and the selection stays where it was.
      for (qint32 n = 0; n < RepeatCount; ++n) {
        TOPTION_Element* option = nullptr;
        (void)FindLastOptionBefore(row, option, row);
        picked = option;
        if (option == nullptr) break;
      }
      break;
    case kRightKey:
    case kDownKey:
      for (qint32 n = 0; n < RepeatCount; ++n) {
        picked = FindNextOptionAfter(row, row);
        if (picked == nullptr) break;
      }
      break;
    default: picked = FindOptionByFirstChar(r, CharCode, row); break;
  }
  if (picked != nullptr) SelectOptionAtRow(picked, row);
}

void TSELECT_Element::OnKeyUp(quint16 CharCode, qint32 RepeatCount, TShiftState ShiftState) {
  Q_UNUSED(RepeatCount);
  Q_UNUSED(ShiftState);
  // The drop-down opens when Enter or Space is released; the press has already called OnClick. A
  // list box has nothing to open.
  if (!FDisabled && !IsListBox() && (CharCode == kEnter || CharCode == kSpace)) ShowPopup();
}

bool TSELECT_Element::IsSuccessful(qint32 aButtonID) const {
  Q_UNUSED(aButtonID);
  // HasSelectedOptions is asked here because SelectedOption would answer with the first option
  // even when none is selected. GetFormDataSet does not repeat these tests, so a caller has to ask
  // this first.
  return !FDisabled && !FName.isEmpty() && HasSelectedOptions();
}

// Adds one pair for each selected option, in row order and all under the same name. Options a, b
// and c with a and c selected give two pairs.
void TSELECT_Element::GetFormDataSet(TFormDataSetList& aFormDataSetList) {
  for (TSelectChildElement* row : Rows())
    if (auto* const option = dynamic_cast<TOPTION_Element*>(row); option != nullptr && option->Selected())
      aFormDataSetList.AddFormDataSet(FName, option->GetAttrib_VALUE(), 0);
}

void TSELECT_Element::UnFocusControlSubtree(qint32 aID) {
  // The control whose id is passed keeps its focus; the call goes on to the children either way.
  if (aID != InternalID) SetFocused(false);
  if (firstChild() != nullptr) firstChild()->UnFocusControl(aID);
}

TNode* TSELECT_Element::SearchSelectNodeSubtree(qint32 aInternalID) {
  if (aInternalID == InternalID) return this;
  return TControlElement::SearchSelectNodeSubtree(aInternalID);
}
