// The parser of style-sheet text into the rule search tree: @media blocks, leading
// at-statements (@import), rules with their selector groups, and the downloaded
// sheets of LINK and @import sources.
#include "foundation/uEntitiesList.h"
#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uTextHelpers.h"
#include "foundation/uURI.h"
#include "html/css/uAttributeKeywords.h"
#include "html/css/uCSSEscapes.h"
#include "html/css/uRuleSearchManager.h"
#include "html/css/uRuleSearchNodes.h"
#include "html/css/uStyleResourceElement.h"
#include "html/document/uDocument.h"
#include "html/dom/uHtmlText.h"
#include "resources/elements/uDocumentResourceRequests.h"
#include "resources/elements/uResourceOwners.h"

namespace {

// @media blocks nest at most this deep; a deeper block is dropped. The parse of a
// block recurses, so hostile nesting must not reach the stack's end.
constexpr int kMaxMediaNesting = 32;
// The download priority of style sheets.
constexpr quint8 kStylePriority = 4;

// The 0-based index of the first "@media" (ASCII case ignored) outside escapes at or
// after aFrom, or -1.
qsizetype FindMediaKeyword(QStringView aText, qsizetype aFrom) {
  // The loop condition leaves room for the six characters of the keyword, so mid() below compares
  // a full-length piece. An escape is stepped over whole, which keeps an escaped "@" from starting
  // a match.
  static constexpr QStringView kKeyword = u"@media";
  for (qsizetype pos = aFrom; pos + kKeyword.size() <= aText.size();) {
    if (aText[pos] == u'\\') {
      pos = SkipCSSEscape(aText, pos);
      continue;
    }
    if (aText.mid(pos, kKeyword.size()).compare(kKeyword, Qt::CaseInsensitive) == 0) return pos;
    ++pos;
  }
  return -1;
}

// The 0-based index of the first aChar outside escapes at or after aFrom, or -1.
qsizetype FindUnescaped(QStringView aText, QChar aChar, qsizetype aFrom) {
  for (qsizetype pos = aFrom; pos < aText.size();) {
    if (aText[pos] == u'\\') {
      pos = SkipCSSEscape(aText, pos);
      continue;
    }
    if (aText[pos] == aChar) return pos;
    ++pos;
  }
  return -1;
}

// The 0-based index of the brace that closes the block opened at aOpen, or -1.
qsizetype FindClosingBrace(QStringView aText, qsizetype aOpen) {
  // The brace at aOpen counts as level one, so nested rules raise and lower the depth before the
  // outer brace brings it to 0. For "{a{b}c}" and aOpen 0 the depth goes 2, 1, 0 and the result is
  // 6.
  int depth = 1;
  for (qsizetype pos = aOpen + 1; pos < aText.size();) {
    const QChar c = aText[pos];
    if (c == u'\\') {
      pos = SkipCSSEscape(aText, pos);
      continue;
    }
    if (c == u'{') ++depth;
    if (c == u'}' && --depth == 0) return pos;
    ++pos;
  }
  return -1;
}

QString TrimLeft(const QString& aText) {
  qsizetype pos = 0;
  while (pos < aText.size() && aText[pos].unicode() <= 0x20) ++pos;
  return aText.mid(pos);
}

// One reference body (between "&" and ";") as its character; false when it gives
// none.
bool AppendReference(QStringView aBody, QString& aResult) {
  // A numeric body: "#65" is read from index 1 in base 10, "#x41" from index 2 in base 16, and
  // both give "A".
  if (aBody.startsWith(u'#')) {
    int base = 10;
    qsizetype pos = 1;
    if (aBody.size() > 1 && (aBody[1] == u'x' || aBody[1] == u'X')) {
      base = 16;
      pos = 2;
    }
    bool hasDigits = false;
    const char32_t code = ReadReferenceNumber(aBody, pos, base, hasDigits);
    // ReadReferenceNumber moves pos past the digits; a body with no digits or with something after
    // them, such as "#65z", is refused before aResult is touched.
    if (!hasDigits || pos != aBody.size()) return false;
    AppendCodePoint(aResult, code);
    return true;
  }
  QChar character;
  if (aBody.isEmpty() || GlobalEntitiesList == nullptr || !GlobalEntitiesList->GetEntity(aBody, character))
    return false;
  aResult += character;
  return true;
}

}  // namespace

// Cuts one selector at spaces, "+" and ">" outside quotes. "ul > li+a" gives "ul", "", ">", "li",
// "+", "a": the space has already emptied the current token when ">" pushes it, and ParseRuleText
// skips such empty tokens. A text that begins with a combinator gives no tokens.
QStringList SplitSelectorText(const QString& aText) {
  QStringList tokens;
  if (aText.startsWith(u'+') || aText.startsWith(u'>')) return tokens;
  QString current;
  bool inDouble = false;
  bool inSingle = false;
  for (qsizetype pos = 0; pos < aText.size();) {
    const QChar c = aText[pos];
    if (c == u'\\') {
      const qsizetype end = SkipCSSEscape(aText, pos);
      current += aText.mid(pos, end - pos);
      pos = end;
      continue;
    }
    if (c == u'"' && !inSingle) inDouble = !inDouble;
    if (c == u'\'' && !inDouble) inSingle = !inSingle;
    if (!inDouble && !inSingle) {
      if (c == u' ') {
        if (!current.isEmpty()) tokens << std::exchange(current, QString());
        ++pos;
        continue;
      }
      if (c == u'+' || c == u'>') {
        tokens << std::exchange(current, QString()) << QString(c);
        ++pos;
        continue;
      }
    }
    current += c;
    ++pos;
  }
  if (!current.isEmpty()) tokens << current;
  return tokens;
}

// Walks the sheet once and leaves escapes as written. In "a&#62;b" the body is "#62" and the
// result "a>b". AppendReference adds nothing when it fails, so the fallback can copy the text from
// "&" to ";" without leaving half a result behind.
QString DecodeSheetCharacterReferences(const QString& aText) {
  QString result;
  result.reserve(aText.size());
  qsizetype pos = 0;
  while (pos < aText.size()) {
    const QChar c = aText[pos];
    if (c == u'\\') {
      const qsizetype end = SkipCSSEscape(aText, pos);
      result += QStringView(aText).mid(pos, end - pos);
      pos = end;
      continue;
    }
    if (c != u'&') {
      result += c;
      ++pos;
      continue;
    }
    const qsizetype semicolon = FindUnescaped(aText, u';', pos + 1);
    // With no semicolon ahead no later "&" can end either, so the tail is copied as it stands.
    if (semicolon < 0) break;
    const QStringView body = QStringView(aText).mid(pos + 1, semicolon - pos - 1);
    // Only the reference that gives no character stays as written.
    if (!AppendReference(body, result)) result += QStringView(aText).mid(pos, semicolon - pos + 1);
    pos = semicolon + 1;
  }
  result += QStringView(aText).mid(pos);
  return result;
}

bool TParentRuleSearchNode::ParseStyleText(TDocument& aDocument, const QString& aText, quint32 aMediaType,
                                           bool aLoadInstantly) {
  return ParseStyleTextAt(aDocument, aText, aMediaType, aLoadInstantly, 0);
}

// Handles the at-rules first, which cuts them out of text, then turns the "}" outside quotes into
// CR and splits there. "a{b:c}d{e:f}" gives "a{b:c", "d{e:f" and a blank piece that is skipped.
// The result true tells that the text was not blank, not that a rule was accepted.
bool TParentRuleSearchNode::ParseStyleTextAt(TDocument& aDocument, const QString& aText, quint32 aMediaType,
                                             bool aLoadInstantly, int aDepth) {
  QString text = TrimText(aText);
  if (text.isEmpty()) return false;
  const TURI* const baseURI = GetURI();
  ParseAtRules(aDocument, text, aMediaType, aLoadInstantly, aDepth);
  ReplaceCharOutsideQuotes(text, u'}', QChar(13));
  for (const QString& line : text.split(QChar(13))) {
    if (!TrimText(line).isEmpty()) ParseRuleText(aDocument, line, baseURI, aMediaType);
  }
  return true;
}

void TParentRuleSearchNode::ParseAtRules(TDocument& aDocument, QString& aText, quint32 aMediaType,
                                         bool aLoadInstantly, int aDepth) {
  // @media blocks, anywhere in the text, left to right. Each block is parsed at once
  // and cut out; its closing brace stays. A keyword without "{", or a block that
  // never closes, ends this step: the rest is read as ordinary rules.
  QString rest;
  qsizetype pos = 0;
  for (;;) {
    const qsizetype at = FindMediaKeyword(aText, pos);
    if (at < 0) break;
    const qsizetype open = FindUnescaped(aText, u'{', at + 6);
    const qsizetype close = open < 0 ? -1 : FindClosingBrace(aText, open);
    if (close < 0) break;
    // The block's own list is combined with the media of the surrounding text, so nested blocks
    // carry the outer condition inward.
    const quint32 media = CombineMediaTypes(aMediaType, ParseMediaList(aText.mid(at + 6, open - at - 6)));
    // The recursion runs for depths 0 to 31. At depth 32 the block is still cut out below, so its
    // text does not turn up among the ordinary rules.
    if (aDepth < kMaxMediaNesting)
      ParseStyleTextAt(aDocument, aText.mid(open + 1, close - open - 1), media, aLoadInstantly, aDepth + 1);
    rest += QStringView(aText).mid(pos, at - pos);
    // The kept brace ends a piece of its own in ParseStyleTextAt: "a{x:y}@media print{b{z:w}}"
    // becomes "a{x:y}}", whose extra "}" yields a blank piece.
    pos = close;
  }
  if (pos > 0) aText = rest + aText.mid(pos);

  // Leading at-statements; only @import does anything.
  while (aText.startsWith(u'@')) {
    // UnescapedCharPos counts from 1 and gives 0 for none, so left(end - 1) leaves the semicolon
    // out and mid(end) starts behind it. Without a semicolon the whole text is the statement and
    // nothing remains.
    const int end = UnescapedCharPos(u';', aText);
    const QString statement = end > 0 ? aText.left(end - 1) : aText;
    if (statement.startsWith(u"@import", Qt::CaseInsensitive))
      ParseImportStatement(aDocument, statement, aMediaType, aLoadInstantly);
    aText = end > 0 ? TrimLeft(aText.mid(end)) : QString();
  }
}

// Takes the address from url(...), from quotes or bare; what follows the closing parenthesis or
// the last quote is the media list. "@import url(a.css) print" gives "a.css" and " print".
void TParentRuleSearchNode::ParseImportStatement(TDocument& aDocument, const QString& aStatement, quint32 aMediaType,
                                                 bool aLoadInstantly) {
  QString uri;
  QString mediaList;
  const qsizetype url = aStatement.indexOf(u"url(", 0, Qt::CaseInsensitive);
  if (url >= 0) {
    const qsizetype close = aStatement.indexOf(u')', url);
    const qsizetype end = close < 0 ? aStatement.size() : close;
    uri = RemoveQuotes(TrimText(aStatement.mid(url + 4, end - url - 4)));
    if (close >= 0) mediaList = aStatement.mid(close + 1);
  } else {
    const qsizetype quote = std::max(aStatement.lastIndexOf(u'\''), aStatement.lastIndexOf(u'"'));
    // The statement begins with the 7 characters of "@import", so a quote lies at 7 or later, and
    // -1 means that neither kind occurs.
    if (quote >= 7) {
      uri = RemoveQuotes(TrimText(aStatement.mid(7, quote - 7 + 1)));
      mediaList = aStatement.mid(quote + 1);
    } else {
      uri = RemoveQuotes(TrimText(aStatement.mid(7)));
    }
  }
  if (uri.isEmpty()) return;
  const quint32 media = CombineMediaTypes(aMediaType, ParseMediaList(TrimText(mediaList)));
  TImportRuleSearchNode* const node = AddImport(media);
  if (node != nullptr && node->ImportStyleText(aDocument, uri, aLoadInstantly)) aDocument.SetCanChangeCodePage(false);
}

// Builds one leaf from a piece such as "p, h1{color:red": the brace is at 6, counted from 1, so
// the selectors are "p, h1" and the declarations "color:red". A piece without a brace, or with
// either side blank, adds nothing.
void TParentRuleSearchNode::ParseRuleText(TDocument& aDocument, const QString& aLine, const TURI* aBaseURI,
                                          quint32 aMediaType) {
  const int brace = UnescapedCharPos(u'{', aLine);
  if (brace == 0) return;
  QString selectors = TrimText(aLine.left(brace - 1));
  for (;;) {
    if (!selectors.startsWith(u'@')) break;
    const int semicolon = UnescapedCharPos(u';', selectors);
    if (semicolon == 0) break;
    selectors = TrimText(selectors.mid(semicolon));
  }
  const QString declarations = TrimText(aLine.mid(brace));
  if (selectors.isEmpty() || declarations.isEmpty()) return;
  ReplaceUnescapedChar(selectors, u',', QChar(13));
  // A trailing comma discards the whole rule, while an empty piece between two commas is skipped
  // in the loop below and the other selectors stay.
  if (selectors.endsWith(QChar(13))) return;

  auto leaf = std::make_unique<TLeafRuleSearchNode>(aMediaType);
  TCSSRule& rule = *leaf->Rule();
  // The declarations are read once, and the selectors of the group share them through this rule.
  rule.Properties.ReadProperties(declarations, aBaseURI, 0, &aDocument);
  for (const QString& piece : selectors.split(QChar(13))) {
    if (piece.isEmpty() || piece.startsWith(u'@')) continue;
    auto chain = std::make_unique<TCSSSelectorSet>();
    // A combinator is held in these flags until the next compound takes it: in "ul>li" the
    // compound of "li" gets slChildCombinator. They are cleared then, so a compound that follows
    // after a space is a plain descendant.
    bool child = false;
    bool adjacent = false;
    for (const QString& token : SplitSelectorText(TrimText(piece))) {
      if (token == u">") {
        child = true;
      } else if (token == u"+") {
        adjacent = true;
      } else if (!token.isEmpty()) {
        auto compound = std::make_unique<TCSSSelector>();
        if (child) compound->Status |= TCSSSelector::slChildCombinator;
        if (adjacent) compound->Status |= TCSSSelector::slAdjacentCombinator;
        compound->ParseSelector(token, &aDocument);
        chain->AddSelector(compound.release());
        child = false;
        adjacent = false;
      }
    }
    rule.SelectorSetList.Add(chain.release());
  }
  AddChild(std::move(leaf));
}

// Decides whether this node may load a sheet, then requests it or leaves it with the document for
// later. False means that the import is too deep, a sheet is already attached, an ancestor has the
// same address, or the root refused to count it.
bool TParentRuleSearchNode::ImportStyleText(TDocument& aDocument, const QString& aURI, bool aLoadInstantly) {
  TURI uri;
  uri.SetURI(aURI);
  if (FParentRule != nullptr) {
    if (const TURI* base = FParentRule->GetURI()) uri.MergeBaseURI(base);
  }
  if (FLevel > aDocument.FMaxCSSImportLevel || FTextFile != nullptr) return false;
  // If a.css imports b.css and that imports a.css again, the second a.css finds the first by its
  // hash among its ancestors, which ends the cycle.
  for (const TParentRuleSearchNode* ancestor = FParentRule; ancestor != nullptr; ancestor = ancestor->FParentRule) {
    if (ancestor->URI_hash() == uri.Hash()) return false;
  }
  TRuleSearchManager* const root = Root();
  // Asked last, so that imports refused above are not counted.
  if (root == nullptr || !root->CountImportedSheet()) return false;
  if (aLoadInstantly) {
    if (aDocument.DownloadManager != nullptr) RequestSheet(aDocument, uri, false);
  } else {
    aDocument.AddURIStyle(uri.URI(), this);
  }
  return true;
}

void TParentRuleSearchNode::LoadPendingStyle(TDocument& aDocument, const QString& aURI) {
  if (FTextFile != nullptr || aDocument.DownloadManager == nullptr) return;
  TURI uri;
  uri.SetURI(aURI);
  RequestSheet(aDocument, uri, true);
}

// Attaches the sheet to this node and parses it at once when its text is already at hand. A queued
// sheet is left for later processing, unless the root reports that this happened before FTextFile
// was set.
void TParentRuleSearchNode::RequestSheet(TDocument& aDocument, const TURI& aURI, bool aTellOwners) {
  TResourceElement* element = nullptr;
  const TURI* const referer = FParentRule != nullptr ? FParentRule->GetURI() : nullptr;
  // Never under the tree lock: the request takes the service's and the element's
  // locks, which the thread that processes downloads holds before the tree lock.
  const bool queued = aDocument.DownloadManager->LoadStyle(
      &aURI, referer, dynamic_cast<IResourceDocument*>(&aDocument), kStylePriority, element);
  auto* const sheet = dynamic_cast<TStyleResourceElement*>(element);
  bool parseNow = false;
  {
    const TCSGuard guard(FTreeLock);
    FTextFile = sheet;
    // A sheet that was processed before this source knew it would otherwise be lost.
    TRuleSearchManager* const root = Root();
    if (queued && sheet != nullptr && root != nullptr) parseNow = root->TakeUnclaimedSheet(sheet->ID());
  }
  // Parsing waits until the guard is gone: it can reach @import, and with it RequestSheet again,
  // which must not run under the tree lock.
  if (!queued && sheet != nullptr && sheet->Status() == RES_STATUS_OK) {
    ProcessStyleText(aDocument, true);
    if (aTellOwners) sheet->OwnerSetCompleted();
  } else if (parseNow) {
    ProcessStyleText(aDocument, true);
  }
}

void TParentRuleSearchNode::ProcessStyleText(TDocument& aDocument, bool aLoadInstantly) {
  if (FTextFile == nullptr || !CheckStatus()) return;
  QString text = TrimText(FTextFile->TextString());
  TRuleSearchManager* const root = Root();
  // The root is asked about the length before decoding and parsing, so a refused sheet costs no
  // further work.
  if (text.isEmpty() || root == nullptr || !root->CountImportedChars(text.size())) {
    SetStatus(kSourceError);
    return;
  }
  if (text.startsWith(u"<!--")) text.remove(0, 4);
  if (text.endsWith(u"-->")) text.chop(3);
  // References are decoded after NormalizeCSSText, so that function does not see the decoded
  // characters.
  text = DecodeSheetCharacterReferences(NormalizeCSSText(text));
  SetStatus(ParseStyleText(aDocument, text, FMediaType, aLoadInstantly) ? kSourceOK : kSourceError);
}
