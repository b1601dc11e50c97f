// A Safe Browsing answer of any content, read as each of the three answer kinds: the
// readers must never crash, overrun or hang, whatever the service (or whoever answers
// in its place) sends.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

#include "../FuzzInput.h"
#include "resources/elements/uJSONResourceElement.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  static const bool ready = [] {
    CreateFuzzLookupLists();
    return true;
  }();
  (void)ready;
  const QString text = FuzzInputText(aData, aSize);
  const QStringList hashes = {QStringLiteral("F11A141C1022A84537CC06055BA268074028E56C3167DF65395CA6E47992ABC7"),
                              text.left(70)};
  for (const quint8 type : {JSON_TYPE_THREAT_MATCHES, JSON_TYPE_FULL_HASHES, JSON_TYPE_LIST_UPDATES}) {
    TJSONResourceElement element(1);
    element.JSONType = type;
    element.SuspiciousURL = text.left(40);
    element.SetHashes(&hashes);
    (void)element.ParseResponse(text);
    (void)element.POSTData();
  }
  (void)TJSONResourceElement::DurationToMilliseconds(text);
  (void)TJSONResourceElement::HexPrefixToBase64(text);
  return 0;
}
