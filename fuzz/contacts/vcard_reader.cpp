// vCard text comes from files, attachments and stored cards: decoding, line splitting,
// unfolding, the content-line split, parameter parsing, value unescaping and dates must
// never crash, overrun or hang, and a content line the model takes apart and rebuilds
// must come back unchanged.
#include <QBuffer>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "../FuzzInput.h"
#include "contacts/uDetailedDateTime.h"
#include "contacts/uVCardDissector.h"
#include "contacts/uVCardFunctions.h"
#include "contacts/uVCardProperty.h"
#include "contacts/uVCardPropertyOwner.h"
#include "contacts/uVCardTextFile.h"

namespace {
class TFuzzCard : public TVCardDissector, public TVCardPropertyOwner {
 protected:
  bool ProcessContentLine(QStringList& aLines) override {
    if (!UnfoldLines(aLines)) return false;
    for (const QString& line : aLines) {
      QString group, name, params, value;
      if (!SplitContentLine(line, group, name, params, value)) continue;
      auto property = CreateProperty(TVCardPropertyList().GetValueByName(VCardNameUpperCase(name)));
      property->SetGroup(group);
      property->SetName(name);
      property->SetParameters(params);
      property->SetValue(value);
      Check(*property, line, group, name, params, value);
      (void)AddProperty(std::move(property));
    }
    return true;
  }

 private:
  static void Check(const TVCardProperty& aProperty, const QString& aLine, const QString& aGroup,
                    const QString& aName, const QString& aParams, const QString& aValue) {
    QString rebuilt = aGroup.isEmpty() ? aName : aGroup + u'.' + aName;
    if (!aParams.isEmpty()) rebuilt += u';' + aParams;
    rebuilt += u':' + aValue;
    if (rebuilt == aLine && aProperty.AsString() != aLine) std::abort();
    (void)aProperty.UnEscapedValue();
    (void)aProperty.AsHTMLString();
    (void)aProperty.TypeParam();
    (void)aProperty.PreferredParam();
    (void)aProperty.LangDescParam();
    (void)aProperty.GeoParam();
    (void)aProperty.TZOffsetParam();
    TVCardProperty copy(nullptr);
    if (!aProperty.CopyToProperty(&copy) || copy.AsString() != aProperty.AsString()) std::abort();
    TDetailedDateTime date;
    (void)date.ParseDateAndOrTime(aValue);
    (void)date.AsDateTime();
    (void)date.AsDateAndOrTimeString();
    (void)date.ParseTimeStamp(aValue);
  }
};
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  CreateFuzzLookupLists();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const QByteArray bytes(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize));

  // As raw bytes of a file, in whatever encoding they turn out to be.
  QBuffer stream;
  stream.setData(bytes);
  if (!stream.open(QIODevice::ReadOnly)) return 0;
  TFuzzCard fromBytes;
  (void)fromBytes.LoadFromStream(&stream);

  // As a stored text.
  const QString text = QString::fromUtf8(bytes);
  TFuzzCard fromText;
  (void)fromText.LoadFromString(text);

  // Value escapes: escaping lines and unescaping them gives them back.
  QStringList lines = text.split(u'\n');
  if (!lines.last().isEmpty()) {
    QStringList back;
    if (!VCardUnescapeLines(VCardEscapeLines(&lines), &back, false) || back != lines) std::abort();
  }
  QStringList decoded;
  (void)VCardUnescapeLines(text, &decoded, true, VCardCharsetCodePage(text.left(16)));
  return 0;
}
