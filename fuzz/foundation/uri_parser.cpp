// The address parser and every operation that reads what it parsed, on any text: the
// parse must never crash, overrun or hang, whatever a page, a server or a user hands it.
// What it shows must name the host it parsed: a decoded authority never holds a
// delimiter that would make another host of it, and no decoded text holds a NUL.
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "../FuzzInput.h"
#include "foundation/uFormDataSet.h"
#include "foundation/uURI.h"

namespace {
// The first byte chooses how the rest becomes text, so that both UTF-8 input and raw
// UTF-16 code units (lone surrogates included) reach the parser.
QString TextOf(const uint8_t* aData, size_t aSize) {
  if (aSize == 0) return {};
  const auto* rest = reinterpret_cast<const char*>(aData + 1);
  const auto length = static_cast<qsizetype>(aSize - 1);
  switch (aData[0] % 3) {
    case 0:
      return QString::fromUtf8(rest, length);
    case 1:
      return QString::fromLatin1(rest, length);
    default:
      return QString(reinterpret_cast<const QChar*>(rest), length / 2);
  }
}

bool HasAny(const QString& aText, const char16_t* aUnits) {
  for (const char16_t* unit = aUnits; *unit != 0; ++unit) {
    if (aText.contains(QChar(*unit))) return true;
  }
  return aText.contains(QChar(0));
}

void CheckShownHost(const TURI& aURI) {
  const QString authority = aURI.DecodedAuthority();
  if (HasAny(authority, u"/?#\\") || authority.count(u'@') > 1) __builtin_trap();
  if (HasAny(aURI.DecodedHost(), u"/?#@\\")) __builtin_trap();
  if (HasAny(aURI.DecodedUsername(), u"") || HasAny(aURI.FileName(), u"") ||
      HasAny(aURI.GetDecodedSegment(0), u"") || HasAny(aURI.FilePath(), u""))
    __builtin_trap();
}

void ReadEverything(const TURI& aURI) {
  CheckShownHost(aURI);
  (void)aURI.URI();
  (void)aURI.PartialURI();
  (void)aURI.CanonicalURI();
  (void)aURI.URI_NoFrag();
  (void)aURI.Origin();
  (void)aURI.DecodedURI();
  (void)aURI.DecodedPath();
  (void)aURI.DecodedFolderPath();
  (void)aURI.FilePath();
  (void)aURI.FileName();
  (void)aURI.IsComplete();
  (void)aURI.IsCompleteMailTo();
  (void)aURI.IsIPv4();
  (void)aURI.RealPort();
  (void)aURI.GetDecodedSegment(0);
  QStringList names;
  QStringList values;
  (void)aURI.GetDecodedQuery(&names, &values);
  QStringList expressions;
  QStringList hashes;
  (void)aURI.HashedExpressions(&expressions, &hashes);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  CreateFuzzLookupLists();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const QString text = TextOf(aData, aSize);

  TURI uri;
  uri.SetURI(text);
  ReadEverything(uri);

  // The text as a reference against a base, and a base for a reference.
  TURI base;
  base.SetURI(QStringLiteral("http://u:p@a.test:8080/b/c/d;p?q#f"));
  TURI reference;
  reference.SetURI(text);
  reference.MergeBaseURI(&base);
  ReadEverything(reference);
  TURI relative;
  relative.SetURI(QStringLiteral("../g/./h?y#s"));
  relative.MergeBaseURI(&uri);
  ReadEverything(relative);

  // What the parse gave, parsed again.
  TURI again;
  again.SetURI(uri.URI());
  ReadEverything(again);
  (void)again.SameConnectionData(&uri);

  // The text through the setters and builders.
  uri.Fix(kSchemeHttp, true);
  uri.SetUsername(text);
  uri.SetHost(text);
  uri.SetPath(text);
  uri.AddSegment(text);
  uri.AddQuery(text, text, 65001);
  uri.AddQuery(text, text, kNoFormCodePage);
  TFormDataSetList form;
  auto item = std::make_unique<TFormDataSetItem>();
  item->Name = text;
  item->Value = text;
  item->ValueType = kFormDataFileValue;
  form.Add(item.release());
  uri.AddQuery(&form, 1252);
  ReadEverything(uri);
  uri.SetFilePath(text);
  ReadEverything(uri);
  return 0;
}
