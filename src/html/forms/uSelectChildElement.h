#pragma once
// The base of OPTION and OPTGROUP: the text a SELECT shows for the element and
// whether it is disabled, the row it draws in a list box, and the measuring of its
// text into the SELECT's intrinsic width. Inside a SELECT these elements are never
// laid out as boxes of their own.
#include <QString>

#include "html/layout/uElement.h"

class TSELECT_Element;

class TSelectChildElement : public TElement {
 public:
  explicit TSelectChildElement(TNode* aOwnerDocument) : TElement(aOwnerDocument) {}

  const QString& TextString() const { return FTextString; }
  void SetTextString(const QString& aValue) { FTextString = aValue; }
  bool GetDisabled() const override { return FDisabled; }
  void SetDisabled(bool aValue) { FDisabled = aValue; }

  // The direction rule, and disabled.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;
  // Draws the element as the list-box row aItemRect (device pixels, bottom edge
  // inclusive) inside aContentsRect, and moves aItemRect one row down. False when
  // nothing was drawn. The base draws nothing.
  virtual bool DrawItem(const TRect& aContentsRect, const TRect& aClipRect, TRect& aItemRect, bool IsClipped);

  // The nearest SELECT ancestor; nullptr outside one.
  TSELECT_Element* ParentSelect() const;
  // The element sits directly in an OPTGROUP: its text is indented.
  bool InOptGroup() const;

  QString FTextString;
  bool FDisabled = false;

 protected:
  // The SELECT around the element counts one more row.
  void CountSelectRow();
  // The width of the text (plus aIndent) raises the SELECT's widest text.
  void MeasureIntoSelect(float aIndent);
  // The text as shown: text-transform applied, upper-cased in small capitals.
  QString TransformedText(const QString& aText) const;
  // The row's text in the element's font, aIndented starting 20 scaled pixels
  // further right; the row moves down in every case.
  bool DrawItemText(const TRect& aContentsRect, const TRect& aClipRect, TRect& aItemRect, bool IsClipped,
                    bool aIndented, bool aSelected);
};
