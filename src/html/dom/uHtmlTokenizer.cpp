// The tokenizer of TDocumentProcessor: one pass over the text, turning text runs,
// character references, raw text, comments, CDATA sections, processing
// instructions and DOCTYPE declarations into nodes of the current parent, and
// handing start and end tags to the tree builder.
#include "foundation/uEntitiesList.h"
#include "foundation/uGlobalVarInitialization.h"
#include "html/dom/uCDATASection.h"
#include "html/dom/uComment.h"
#include "html/dom/uDocumentProcessor.h"
#include "html/dom/uEntityReference.h"
#include "html/dom/uHtmlCharClasses.h"
#include "html/dom/uHtmlText.h"
#include "html/dom/uProcessingInstruction.h"
#include "html/dom/uTextNode.h"

namespace {
constexpr char32_t kNoBreakSpace = 160;
constexpr char32_t kAmpersand = 38;
constexpr char32_t kLessThan = 60;

// The first "<" at or after aFrom that starts aClosingTag ("</script", lower case),
// in any ASCII letter case; the end of the text when there is none.
qsizetype FindClosingTag(QStringView aText, qsizetype aFrom, QStringView aClosingTag) {
  for (qsizetype at = aText.indexOf(u'<', aFrom); at >= 0; at = aText.indexOf(u'<', at + 1)) {
    if (HasWordAt(aText, at, aClosingTag)) return at;
  }
  return aText.size();
}
}  // namespace

// A character reference as read: its name ("amp", "#65", "#x41"), and the code point
// it stands for when the number or the name is known. A numeric reference without a
// digit keeps "#" or "#x" as written for its name, so that no character is lost.
struct TDocumentProcessor::TReference {
  QString Name;
  bool Known = false;
  char32_t Code = 0;
};

// Each round reads one piece from FHTMLStringPos on. The raw-text flags are tested first because
// "<" and "&" are plain characters in such content. The result is false only when ReadMarkup
// returns false; running out of text or a cleared FContinueParsing gives true.
bool TDocumentProcessor::ParseTokens() {
  while (FHTMLStringPos < FHTMLStringLen && FContinueParsing) {
    if (ParentIsTEXTAREA) {
      ReadRawText(u"</textarea");
      // ReadRawText stops in front of the closing tag, so with the flag still set the next round
      // would find the same tag at once and loop for ever on empty text nodes.
      ParentIsTEXTAREA = false;
      continue;
    }
    if (ParentIsSCRIPT) {
      ReadRawText(u"</script");
      ParentIsSCRIPT = false;
      continue;
    }
    if (ParentIsPLAINTEXT) {
      AppendNode(std::make_unique<TTextNode>(this, FText.mid(FHTMLStringPos).toString()));
      FHTMLStringPos = FHTMLStringLen;
      ParentIsPLAINTEXT = false;
      continue;
    }
    const char16_t c = FText[FHTMLStringPos].unicode();
    if (c == u'<') {
      if (!ReadMarkup()) return false;
    } else if (c == u'&') {
      ReadReferenceInText();
    } else if (ParentIsSTYLE) {
      ReadStyleText();
    } else {
      ReadTextRun();
    }
  }
  return true;
}

TNode* TDocumentProcessor::AppendNode(std::unique_ptr<TNode> aNode) {
  return FNewParentNode->appendChild(std::move(aNode));
}

// Takes at least one character, as ParseTokens has already ruled out "<" and "&" here. For
// "a&amp;b" it runs twice, giving "a" and "b" around the reference node.
void TDocumentProcessor::ReadTextRun() {
  const qsizetype start = FHTMLStringPos;
  const QChar* const text = FText.data();
  qsizetype pos = start;
  while (pos < FHTMLStringLen) {
    const char16_t c = text[pos].unicode();
    if (c == u'<' || c == u'&') break;
    ++pos;
  }
  FHTMLStringPos = pos;
  AppendNode(std::make_unique<TTextNode>(this, SharedShortText(FText.mid(start, pos - start))));
}

// Equal short texts can share one string's data instead of each holding a copy. The hash picks one
// slot of FShortTexts; on a collision the newcomer replaces the slot's text, and strings handed
// out earlier keep their data through Qt's implicit sharing.
QString TDocumentProcessor::SharedShortText(QStringView aPiece) {
  constexpr qsizetype kLongestShared = 16;
  if (aPiece.isEmpty() || aPiece.size() > kLongestShared) return aPiece.toString();
  QString& known = FShortTexts[qHash(aPiece) % FShortTexts.size()];
  if (known != aPiece) known = aPiece.toString();
  return known;
}

// The node is appended even when it is empty, as for "<script></script>". The closing tag itself
// is left for ReadEndTag; without one, the text runs to the end of the page.
void TDocumentProcessor::ReadRawText(QStringView aClosingTag) {
  const qsizetype stop = FindClosingTag(FText, FHTMLStringPos, aClosingTag);
  AppendNode(std::make_unique<TTextNode>(this, FText.mid(FHTMLStringPos, stop - FHTMLStringPos).toString()));
  FHTMLStringPos = stop;
}

void TDocumentProcessor::ReadStyleText() {
  // A "<" or "&" inside a CSS string or comment stays text; outside them "<" ends the
  // run (normally at "</style>") and "&" starts a reference.
  const qsizetype start = FHTMLStringPos;
  qsizetype pos = start;
  bool inDoubleQuotes = false;
  bool inSingleQuotes = false;
  bool inComment = false;
  // Reads past the end as 0, which matches none of the characters tested, so the look-ahead at pos
  // + 1 needs no bounds check.
  const auto at = [this](qsizetype aPos) { return aPos < FHTMLStringLen ? FText[aPos].unicode() : char16_t(0); };
  while (pos < FHTMLStringLen) {
    const char16_t c = at(pos);
    const bool inString = inDoubleQuotes || inSingleQuotes;
    // An escape is stepped over whole so that an escaped quote does not open or close a string: a
    // backslash with up to six hexadecimal digits and one space after them, or with one other
    // character. In "\22 b" the backslash, both digits and the space go in one step. Inside a
    // comment a backslash has no special meaning.
    if (!inComment && c == u'\\') {
      ++pos;
      int digits = 0;
      while (digits < 6 && pos < FHTMLStringLen && IsHexDigitChar(at(pos))) {
        ++pos;
        ++digits;
      }
      if (digits > 0) {
        if (at(pos) == u' ') ++pos;
      } else if (pos < FHTMLStringLen) {
        ++pos;
      }
      continue;
    }
    if (!inSingleQuotes && !inComment && c == u'"') {
      inDoubleQuotes = !inDoubleQuotes;
    } else if (!inDoubleQuotes && !inComment && c == u'\'') {
      inSingleQuotes = !inSingleQuotes;
    } else if (!inString && !inComment && c == u'/' && at(pos + 1) == u'*') {
      inComment = true;
      // Skips the star as well, so that the star of the opening mark cannot also serve as the star
      // of a closing one when a slash follows it.
      ++pos;
    } else if (inComment && c == u'*' && at(pos + 1) == u'/') {
      inComment = false;
      ++pos;
    } else if (!inString && !inComment && (c == u'&' || c == u'<')) {
      break;
    }
    ++pos;
  }
  FHTMLStringPos = pos;
  AppendNode(std::make_unique<TTextNode>(this, FText.mid(start, pos - start).toString()));
}

bool TDocumentProcessor::ReadMarkup() {
  ++FHTMLStringPos;  // past "<"
  if (FHTMLStringPos >= FHTMLStringLen) {
    // A "<" that ends the text is the text's last character.
    AppendEntityReference(StaticText(u"lt"), kLessThan);
    return true;
  }
  const char16_t c = FText[FHTMLStringPos].unicode();
  if (c == u'!') {
    ++FHTMLStringPos;
    if (FHTMLStringPos < FHTMLStringLen) ReadDeclaration();
    return true;
  }
  if (c == u'?') {
    ReadProcessingInstruction();
    return true;
  }
  if (c == u'/') return ReadEndTag();
  if (!IsAsciiLetter(c)) {
    // Only a letter starts a tag ("a <3 b"): a lone "<" is text, the reference node
    // holds it, and what follows is read as ordinary text.
    AppendEntityReference(StaticText(u"lt"), kLessThan);
    return true;
  }
  // The view may point into the buffer of name, so name has to stay alive until HandleStartTag
  // returns. The position is then right after the tag name, with the attributes still unread.
  const TLowerCaseName name(ReadName(IsTagNameStop));
  return HandleStartTag(name.view());
}

// A missing needle counts as found at the end of the text, so an unclosed construct takes all the
// rest. Callers that add the needle's length must clamp the sum to FHTMLStringLen.
qsizetype TDocumentProcessor::FindFrom(QStringView aNeedle) const {
  const qsizetype at = FText.indexOf(aNeedle, FHTMLStringPos);
  return at < 0 ? FHTMLStringLen : at;
}

void TDocumentProcessor::ReadDeclaration() {
  if (FText.mid(FHTMLStringPos).startsWith(u"--")) {
    FHTMLStringPos += 2;
    // "<!-->" and "<!--->" are empty comments that end at once; "--!>" ends a comment
    // as "-->" does. Read otherwise, each hides the rest of the page.
    for (const QStringView empty : {QStringView(u">"), QStringView(u"->")}) {
      if (FText.mid(FHTMLStringPos).startsWith(empty)) {
        AppendNode(std::make_unique<TComment>(this, QString()));
        FHTMLStringPos += empty.size();
        return;
      }
    }
    const qsizetype plain = FindFrom(u"-->");
    const qsizetype bang = FindFrom(u"--!>");
    // The earlier of the two ends wins. In "<!--a--!>b-->" bang is 5 and plain is 10, so the
    // comment is "a" and reading goes on at 9, with "b".
    const qsizetype end = std::min(plain, bang);
    AppendNode(std::make_unique<TComment>(this, FText.mid(FHTMLStringPos, end - FHTMLStringPos).toString()));
    FHTMLStringPos = std::min(end + (bang < plain ? 4 : 3), FHTMLStringLen);
  } else if (HasWordAt(FText, FHTMLStringPos, u"DOCTYPE")) {
    FHTMLStringPos += 7;
    ReadDocType();
  } else if (HasWordAt(FText, FHTMLStringPos, u"[CDATA[")) {
    FHTMLStringPos += 7;
    const qsizetype end = FindFrom(u"]]>");
    AppendNode(std::make_unique<TCDATASection>(this, FText.mid(FHTMLStringPos, end - FHTMLStringPos).toString()));
    FHTMLStringPos = std::min(end + 3, FHTMLStringLen);
  } else {
    // Another declaration, such as "<!ELEMENT a>", is kept as a comment holding "ELEMENT a".
    const qsizetype end = FindFrom(u">");
    AppendNode(std::make_unique<TComment>(this, FText.mid(FHTMLStringPos, end - FHTMLStringPos).toString()));
    FHTMLStringPos = std::min(end + 1, FHTMLStringLen);
  }
}

// Reads the name, the external identifier and an optional internal subset in that order, then
// skips past ">". For "<!DOCTYPE HTML PUBLIC "a" "b">" the node gets the name "html", the keyword
// "PUBLIC" and the identifiers "a" and "b". ReadExternalID passes its results through the FNew
// fields and the two flags, so it must run before the node is built.
void TDocumentProcessor::ReadDocType() {
  SkipWhiteSpace();
  const QString name = TLowerCaseName(ReadName(IsTagNameStop)).toString();
  SkipWhiteSpace();
  ReadExternalID();
  SkipWhiteSpace();
  // No syntax gives a root-element text: the declaration's name is the node's name.
  auto created = std::make_unique<TDocumentType>(this, name, QString(), FNewSubType, FNewPublicID, FNewSystemID,
                                                 FHasPublicID, FHasSystemID);
  TDocumentType* const node = created.get();
  FDocTypeChain->appendChild(std::move(created));
  // FDocType keeps pointing to the first declaration; a later one joins the chain without
  // replacing it.
  if (FDocType == nullptr) FDocType = node;
  if (FHTMLStringPos < FHTMLStringLen && FText[FHTMLStringPos] == u'[') {
    ReadInternalSubset(FDocType);
    FDocType->SetHasDocTypeInternalSubset(true);
    SkipWhiteSpace();
  }
  FHTMLStringPos = std::min(FindFrom(u">") + 1, FHTMLStringLen);
  FDocType->SetDocMode();
  SetDocumentMode();
}

bool TDocumentProcessor::ReadExternalID() {
  // Nothing of an earlier declaration carries over into this one.
  FNewSubType.clear();
  FNewPublicID.clear();
  FNewSystemID.clear();
  // The flags tell an identifier written as an empty string from one that is not there.
  FHasPublicID = false;
  FHasSystemID = false;
  const bool isPublic = HasWordAt(FText, FHTMLStringPos, u"PUBLIC");
  if (!isPublic && !HasWordAt(FText, FHTMLStringPos, u"SYSTEM")) return false;
  FNewSubType = FText.mid(FHTMLStringPos, 6).toString();
  FHTMLStringPos += 6;
  SkipWhiteSpace();
  if (isPublic) {
    FHasPublicID = ReadQuotedString(FNewPublicID);
    SkipWhiteSpace();
  }
  FHasSystemID = ReadQuotedString(FNewSystemID);
  return true;
}

// Returns false, with aTarget and the position untouched, when no quote stands here. The string
// also ends at ">", so an unclosed quote cannot swallow the page; that ">" is left for ReadDocType
// to find, and the result is still true.
bool TDocumentProcessor::ReadQuotedString(QString& aTarget) {
  if (FHTMLStringPos >= FHTMLStringLen) return false;
  const QChar quote = FText[FHTMLStringPos];
  if (quote != u'"' && quote != u'\'') return false;
  const qsizetype start = ++FHTMLStringPos;
  while (FHTMLStringPos < FHTMLStringLen && FText[FHTMLStringPos] != quote && FText[FHTMLStringPos] != u'>')
    ++FHTMLStringPos;
  aTarget = FText.mid(start, FHTMLStringPos - start).toString();
  if (FHTMLStringPos < FHTMLStringLen && FText[FHTMLStringPos] == quote) ++FHTMLStringPos;
  return true;
}

// Target and data are one run of characters each, and the rest up to ">" is skipped: "<?a b c?>"
// gives target "a" and data "b".
void TDocumentProcessor::ReadProcessingInstruction() {
  ++FHTMLStringPos;  // past "?"
  const QString target = ReadName(IsInstructionStop).toString();
  SkipWhiteSpace();
  const QString data = ReadName(IsInstructionStop).toString();
  FHTMLStringPos = std::min(FindFrom(u">") + 1, FHTMLStringLen);
  AppendNode(std::make_unique<TProcessingInstruction>(this, target, data));
}

bool TDocumentProcessor::ReadEndTag() {
  ++FHTMLStringPos;  // past "/"
  const TLowerCaseName name(ReadName(IsTagNameStop));
  // "</br>" is read as a line break, with the attribute syntax of a start tag.
  if (name.view() == u"br") return HandleStartTag(name.view());
  FHTMLStringPos = std::min(FindFrom(u">") + 1, FHTMLStringLen);
  if (!name.view().isEmpty()) CloseElement(name.view());
  return true;
}

// Returns a view into FText, empty when the first character already stops it, and leaves the
// position on the stop character or at the end.
QStringView TDocumentProcessor::ReadName(bool (*aStop)(char16_t)) {
  const qsizetype start = FHTMLStringPos;
  while (FHTMLStringPos < FHTMLStringLen && !aStop(FText[FHTMLStringPos].unicode())) ++FHTMLStringPos;
  return FText.mid(start, FHTMLStringPos - start);
}

// Leaves the position in front of a semicolon, if there is one, so that the callers decide whether
// it belongs to the reference. "&#x41;" gives the name "#x41" and code 65; "&#;" gives the name
// "#" and is not known.
TDocumentProcessor::TReference TDocumentProcessor::ReadReference() {
  ++FHTMLStringPos;  // past "&"
  TReference reference;
  if (FHTMLStringPos < FHTMLStringLen && FText[FHTMLStringPos] == u'#') {
    const qsizetype hash = FHTMLStringPos;
    const bool hexadecimal =
        FHTMLStringPos + 1 < FHTMLStringLen && (FText[FHTMLStringPos + 1] == u'x' || FText[FHTMLStringPos + 1] == u'X');
    FHTMLStringPos += hexadecimal ? 2 : 1;
    const qsizetype digits = FHTMLStringPos;
    bool hasDigits = false;
    const char32_t number = ReadReferenceNumber(FText, FHTMLStringPos, hexadecimal ? 16 : 10, hasDigits);
    if (hasDigits) {
      reference.Known = true;
      reference.Code = ReferencedCodePoint(number);
      reference.Name = (hexadecimal ? QStringLiteral("#x") : QStringLiteral("#")) +
                       FText.mid(digits, FHTMLStringPos - digits).toString();
    } else {
      reference.Name = FText.mid(hash, FHTMLStringPos - hash).toString();
    }
    return reference;
  }
  const qsizetype start = FHTMLStringPos;
  while (FHTMLStringPos < FHTMLStringLen && IsEntityNameChar(FText[FHTMLStringPos].unicode())) ++FHTMLStringPos;
  reference.Name = FText.mid(start, FHTMLStringPos - start).toString();
  const TEntitiesList* const entities = GlobalEntitiesList;
  if (!reference.Name.isEmpty() && entities != nullptr) {
    // The whole run of letters and digits is looked up: in "&ampx" the name is "ampx", not "amp".
    const qint16 code = entities->GetTagByName(reference.Name);
    if (code > 0) {
      reference.Known = true;
      reference.Code = static_cast<char32_t>(code);
    }
  }
  return reference;
}

void TDocumentProcessor::AppendEntityReference(const QString& aName, char32_t aCode) {
  std::unique_ptr<TEntityReference> node;
  // The name plays no part for this code, so "&#160;" and "&#xA0;" give the same kind of node.
  if (aCode == kNoBreakSpace) {
    node = std::make_unique<TNBSP_EntityReference>(this);
  } else {
    node = std::make_unique<TEntityReference>(this, aName);
  }
  node->SetEntRefNumber(static_cast<qint32>(aCode));
  QString character;
  AppendCodePoint(character, aCode);
  node->appendChild(std::make_unique<TTextNode>(this, character));
  AppendNode(std::move(node));
}

void TDocumentProcessor::ReadReferenceInText() {
  const TReference reference = ReadReference();
  const bool semicolon = FHTMLStringPos < FHTMLStringLen && FText[FHTMLStringPos] == u';';
  if (reference.Known) {
    // The semicolon is optional: "&#65 b" and "&#65; b" both give a reference node for "A" and
    // leave " b" to be read.
    AppendEntityReference(reference.Name, reference.Code);
    if (semicolon) ++FHTMLStringPos;
    return;
  }
  // Unknown: the ampersand stands for itself, the name follows as text.
  AppendEntityReference(StaticText(u"amp"), kAmpersand);
  if (reference.Name.isEmpty()) return;
  QString text = reference.Name;
  if (semicolon) {
    text += u';';
    ++FHTMLStringPos;
  }
  // For an unknown "&foo;" the parent gets a reference node for "&" and then the text "foo;".
  AppendNode(std::make_unique<TTextNode>(this, text));
}

// Works like ReadReferenceInText but adds characters to aValue instead of creating nodes: "&#65;"
// adds "A", and an unknown "&foo;" adds back its own five characters.
void TDocumentProcessor::ReadReferenceInValue(QString& aValue) {
  const TReference reference = ReadReference();
  const bool semicolon = FHTMLStringPos < FHTMLStringLen && FText[FHTMLStringPos] == u';';
  if (reference.Known) {
    AppendCodePoint(aValue, reference.Code);
    if (semicolon) ++FHTMLStringPos;
    return;
  }
  aValue += u'&';
  if (reference.Name.isEmpty()) return;
  aValue += reference.Name;
  if (semicolon) {
    aValue += u';';
    ++FHTMLStringPos;
  }
}
