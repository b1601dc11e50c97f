#pragma once
// One call a web tab's worker thread made into its panel's setters, as the
// recording panels of the worker tests keep them.
#include <QString>
#include <QStringList>
#include <ostream>

struct TPanelCall {
  QString Member;
  QStringList Values;  // the address, or the titles then the addresses
  quint32 DocID;
  bool operator==(const TPanelCall&) const = default;
};

inline void PrintTo(const TPanelCall& aCall, std::ostream* aOut) {
  *aOut << aCall.Member.toStdString() << "(" << aCall.Values.join(u", ").toStdString() << "; " << aCall.DocID << ")";
}
