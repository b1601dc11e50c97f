#pragma once
// The HEAD element: where the tabs ask for the page's feed links and icon candidates,
// which it collects from its direct LINK and META children.
#include <QStringList>

#include "html/elements/uElementHelpers.h"
#include "html/layout/uElement.h"

class THEAD_Element : public TElement {
 public:
  explicit THEAD_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 42; }

  QString GetnodeName() const override { return StaticText(u"head"); }
  bool Is_HEAD_TAG() const override { return true; }
  bool IgnoreNode() const override { return true; }
  bool HandledChildren() const override { return false; }

  // The direction rule, then the fixed rule 54 (display none).
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;

  // One of the direct LINK children is a feed link.
  bool HasFeedLinks() const;
  // The titles and resolved addresses of the direct children's feed links, in
  // document order, one entry each in both lists.
  void GetFeedInfo(QStringList* aTitles, QStringList* aURIs) const;
  // The icon candidates of the direct children, as written: first every small icon
  // of a LINK, then every large one of a LINK or META, aFirstAppleIdx giving where
  // those begin (-1 for none). False without both lists or without a candidate.
  bool GetFavIconURI(QStringList* aURIs, QStringList* aSizes, qint32& aFirstAppleIdx) const;

  QString GetAttrib_PROFILE() const { return TrimmedAttribute(*this, kAttrPROFILE); }
};
