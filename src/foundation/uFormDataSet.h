#pragma once
// The form data set of a form submission, as the form controls of the HTML engine hand
// it to the address object to be turned into a query. Declared here because the
// address object sits below the engine; the engine fills it. A plain value: every
// hand-over between threads is a copy.
#include <QString>
#include <memory>

#include "foundation/uFastList.h"

// The ValueType of a file field, whose value is a local file path.
constexpr quint8 kFormDataFileValue = 1;

struct TFormDataSetItem {
  QString Name;
  QString Value;
  quint8 ValueType = 0;
};

// The entries in submission order. Owns its items.
class TFormDataSetList : public TFastObjectList<TFormDataSetItem> {
 public:
  TFormDataSetList() = default;

  // Appends one pair.
  void AddFormDataSet(const QString& aName, const QString& aValue, quint8 aValueType);
  // Replaces the entries by copies of aFormDataSetList's, in order; nothing when the
  // source is absent. HasSubmit stays as it was: it belongs to the walk that filled
  // a list, not to its contents.
  void CopyFrom(const TFormDataSetList* aFormDataSetList);

  // A submit control's pair was added; later submit controls add nothing.
  bool HasSubmit = false;
};

// A whole copy of aSource, HasSubmit included, for a hand-over; nullptr for none.
std::unique_ptr<TFormDataSetList> CopyFormDataSetList(const TFormDataSetList* aSource);
