#pragma once
// The form data set of a form submission, as the form controls of the HTML engine hand
// it to the address object to be turned into a query. Declared here because the
// address object sits below the engine; the engine fills it.
#include <QString>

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

  bool HasSubmit = false;
};
