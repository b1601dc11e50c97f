// Reading RTF text into the document's tree.
#include <algorithm>

#include "editors/rtf/uRTFControlSymbols.h"
#include "editors/rtf/uRTFControlWordList.h"
#include "editors/rtf/uRTFControlWordListTable.h"
#include "editors/rtf/uRTFDocument.h"
#include "editors/rtf/uRTFText.h"
#include "editors/rtf/uRTFTextWords.h"
#include "editors/rtf/uRTFWordFactory.h"

namespace {
bool IsAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool EndsText(QChar c) { return c == u'\\' || c == u'{' || c == u'}'; }

int HexDigit(QChar c) {
  if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
  if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
  return -1;
}

// The tag of a word, looked up by its lower-cased letters without allocating.
qint32 TagOf(const TRTFControlWordList& aList, QStringView aName) {
  char16_t lower[20];
  if (aName.size() > 19) return TRTFControlWordList::kUnknownTag;
  for (qsizetype i = 0; i < aName.size(); ++i) {
    const char16_t c = aName[i].unicode();
    lower[i] = (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
  }
  return aList.GetTagByName(QStringView(lower, aName.size()));
}
}  // namespace

class TRTFDocument::TReader {
 public:
  TReader(TRTFDocument& aDocument, const QString& aText)
      : FDocument(aDocument), FText(aText.constData()), FLength(aText.size()) {}

  bool Read() {
    while (FPos < FLength && (FText[FPos] == u' ' || FText[FPos] == u'\t' || FText[FPos] == u'\r' ||
                              FText[FPos] == u'\n')) {
      ++FPos;
    }
    while (FPos < FLength) {
      // A "}" closed the document level: what follows has no group to go into.
      if (!FCurrent) return false;
      const QChar c = FText[FPos];
      if (c == u'\\') {
        ++FPos;
        if (FPos >= FLength) return false;
        if (IsAsciiLetter(FText[FPos])) {
          ReadControlWord();
        } else {
          ReadControlSymbol();
        }
      } else if (c == u'{') {
        OpenGroup();
      } else if (c == u'}') {
        ++FPos;
        FCurrent = FCurrent->parentNode();
        --FDepth;
      } else {
        ReadText();
      }
    }
    return true;
  }

 private:
  template <typename Node>
  Node* Append(std::unique_ptr<Node> aNode) {
    Node* node = aNode.get();
    node->SetInternalID(FDocument.NodeID++);
    FCurrent->appendChild(std::move(aNode));
    return node;
  }

  void OpenGroup() {
    if (FDepth >= kMaxGroupDepth) {
      ReadOverDeepGroup();
      return;
    }
    ++FPos;
    FCurrent = Append(std::make_unique<TRTFGroup>(&FDocument));
    ++FDepth;
  }

  // A group past the depth limit, up to its closing brace, becomes one text node.
  void ReadOverDeepGroup() {
    const qsizetype start = FPos;
    int level = 0;
    while (FPos < FLength) {
      const QChar c = FText[FPos];
      if (c == u'\\') {
        FPos = std::min(FLength, FPos + 2);
        continue;
      }
      ++FPos;
      if (c == u'{') ++level;
      if (c == u'}' && --level == 0) break;
    }
    Append(std::make_unique<TRTFText>(&FDocument, QString(FText + start, FPos - start)));
  }

  void ReadText() {
    const qsizetype start = FPos;
    while (FPos < FLength && !EndsText(FText[FPos])) ++FPos;
    Append(std::make_unique<TRTFText>(&FDocument, QString(FText + start, FPos - start)));
  }

  void ReadControlWord() {
    const qsizetype nameStart = FPos;
    while (FPos < FLength && IsAsciiLetter(FText[FPos])) ++FPos;
    const QStringView name(FText + nameStart, FPos - nameStart);
    // The number is an optional sign and digits: a sign after the digits is text (a
    // writer may put "-" as the fallback of \u8211), not part of a bad number.
    const qsizetype parameterStart = FPos;
    if (FPos < FLength && (FText[FPos] == u'-' || FText[FPos] == u'+')) ++FPos;
    while (FPos < FLength && IsDigit(FText[FPos])) ++FPos;
    const QStringView parameter(FText + parameterStart, FPos - parameterStart);

    const qint32 tag = TagOf(FDocument.FControlWordList, name);
    if (tag == RTFTag::plain) FCurrent->SetUnicodeCount(1);
    TRTFContolWord* word = Append(CreateControlWord(&FDocument, tag, name));
    if (!parameter.isEmpty()) {
      bool ok = false;
      const int value = parameter.toInt(&ok);
      word->SetParameter(ok ? value : 0);
    }
    if (FPos < FLength && FText[FPos] == u' ') {
      word->SetSpaceDel(true);
      ++FPos;
    }
    if (tag == RTFTag::u) static_cast<TRTFUControlWord*>(word)->SetExtra(SkipFallback());
  }

  // The characters that stand in for a \u character: as many as the group's count,
  // a hexadecimal symbol counting as one, stopping at any other backslash or brace.
  QString SkipFallback() {
    const qsizetype start = FPos;
    for (qint32 count = FCurrent->UnicodeCount(); count > 0 && FPos < FLength; --count) {
      const QChar c = FText[FPos];
      if (c == u'{' || c == u'}') break;
      if (c == u'\\') {
        if (FPos + 1 >= FLength || FText[FPos + 1] != u'\'') break;
        FPos = std::min(FLength, FPos + 4);
        continue;
      }
      ++FPos;
    }
    return QString(FText + start, FPos - start);
  }

  void ReadControlSymbol() {
    const QChar name = FText[FPos++];
    std::unique_ptr<TRTFContolSymbol> symbol;
    switch (name.unicode()) {
      case u'\'': {
        auto hex = std::make_unique<TRTFHexControlSymbol>(&FDocument);
        const int high = FPos < FLength ? HexDigit(FText[FPos]) : -1;
        const int low = FPos + 1 < FLength ? HexDigit(FText[FPos + 1]) : -1;
        hex->SetValue(high >= 0 && low >= 0 ? high * 16 + low : 0);
        FPos = std::min(FLength, FPos + 2);
        symbol = std::move(hex);
        break;
      }
      case u'-':
      case u'_': symbol = std::make_unique<TRTFHyphenControlSymbol>(&FDocument); break;
      case u'\\':
      case u'{':
      case u'}': symbol = std::make_unique<TRTFDelimeterControlSymbol>(&FDocument); break;
      case u'~': symbol = std::make_unique<TRTFTildeControlSymbol>(&FDocument); break;
      default: symbol = std::make_unique<TRTFContolSymbol>(&FDocument); break;
    }
    symbol->SetName(name);
    Append(std::move(symbol));
  }

  TRTFDocument& FDocument;
  const QChar* FText;
  qsizetype FLength;
  qsizetype FPos = 0;
  // The group new nodes go into; null after a "}" that closed the document level.
  TRTFGroup* FCurrent = &FDocument;
  int FDepth = 0;
};

bool TRTFDocument::ParseString(const QString& aRTFString) { return TReader(*this, aRTFString).Read(); }
