/*
 * Turns a CHARSET name into a code page and bytes into text, with Latin-1 as the last resort
 * because it has a character for every byte.
 */
#include "contacts/uVCardCharSets.h"

#include "foundation/uAsciiCase.h"
#include "foundation/uCharSetList.h"
#include "foundation/uCodePageConverter.h"
#include "foundation/uGlobalVarInitialization.h"

const TCharSetList& VCardCharSetList() {
  if (GlobalCharSetList != nullptr) return *GlobalCharSetList;
  static const TCharSetList ownList;
  return ownList;
}

int VCardCharsetCodePage(const QString& aCharset) {
  const QString name = AsciiLowerCase(aCharset.trimmed());
  if (name.isEmpty()) return kVCardCharsetAbsent;
  const qint32 codePage = VCardCharSetList().GetCodePageByName(name);
  // A name the table knows also falls back to Latin-1 when its page cannot be converted here.
  if (codePage == kNoCodePage || !IsCodePageSupported(codePage, TCodePageOptions{})) return kVCardLatin1CodePage;
  return codePage;
}

QString VCardDecodeBytes(const QByteArray& aBytes, int aCodePage) {
  if (aCodePage == kVCardCharsetAbsent) {
    TCodePageOptions strict;
    // Strict decoding has to fail on malformed input for the fallback to work: a lone byte E9 is
    // not UTF-8 and becomes é.
    strict.Strict = true;
    QString text;
    if (DecodeFromCodePage(aBytes, 65001, strict, text)) return text;
    return QString::fromLatin1(aBytes);
  }
  if (aCodePage == kVCardLatin1CodePage) return QString::fromLatin1(aBytes);
  QString text;
  if (DecodeFromCodePage(aBytes, aCodePage, TCodePageOptions{}, text)) return text;
  return QString::fromLatin1(aBytes);
}
