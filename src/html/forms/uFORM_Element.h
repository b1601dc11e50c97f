#pragma once
// The FORM element: a plain block that knows its submission attributes and carries
// a submission out. It gathers the form data set of its descendants and hands the
// request to the top document as a link action; the panel navigates. It keeps no
// state between submissions.
#include "html/layout/uElement.h"

class TFormDataSetList;

// The method codes of a form.
constexpr quint8 kFormMethodNone = 0;
constexpr quint8 kFormMethodGet = 1;
constexpr quint8 kFormMethodPost = 2;

class TFORM_Element : public TElement {
 public:
  explicit TFORM_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 33; }

  QString GetnodeName() const override { return StaticText(u"form"); }
  bool Is_FORM_TAG() const override { return true; }
  bool IsGenericBlockElement() const override { return true; }
  // The direction rule, the rule that hides a form standing directly in a table or
  // one of its parts, display block, and a 1em bottom margin in a loose document.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;
  // The target attribute; when it is empty, the BASE element's target.
  QString GetTargetName() const override;

  // "get" (also when absent) 1, "post" 2 in any letter case, anything else 0.
  quint8 GetAttrib_METHOD() const;
  QString GetAttrib_ACTION() const;
  // Lower-cased and trimmed; "application/x-www-form-urlencoded" when absent.
  QString GetAttrib_ENCTYPE() const;
  QString GetAttrib_TARGET() const;
  // With its character references decoded, not trimmed.
  QString GetAttrib_NAME() const;

  // Submits the form for the submit control with internal id aButtonID, or -1 when
  // none started it (the first named submit control then counts): the pairs of its
  // successful controls go with link action 5 (GET, in the query) or 6 (POST) to
  // the top document. Another method, or a form without children, submits nothing.
  void SubmitValues(qint32 aButtonID);

 protected:
  // Found by its id or its name; never while it is not rendered.
  TNode* SearchAnchorNodeSubtree(const QString& aAnchor) override;

 private:
  void SubmitGet(const TFormDataSetList& aFormDataSetList, const QString& aAction);
  void SubmitPost(const TFormDataSetList& aFormDataSetList, const QString& aAction, const QString& aEncType);
};
