// The reader of a DOCTYPE's internal subset: element type, attribute list, entity
// and notation declarations, comments, processing instructions and conditional
// sections become children of the node being read into. Conditional sections nest
// on a list of their own, not on the call stack, so any nesting is read.
#include <vector>

#include "html/dom/uComment.h"
#include "html/dom/uDTDNodes.h"
#include "html/dom/uDocumentProcessor.h"
#include "html/dom/uHtmlCharClasses.h"

void TDocumentProcessor::ReadInternalSubset(TNode* aNode) {
  struct TLevel {
    TNode* SavedParent;
    // A conditional section ends with "]]>", the subset itself with "]".
    bool Conditional;
  };
  std::vector<TLevel> levels;
  const auto enter = [&](TNode* aParent, bool aConditional) {
    levels.push_back({FNewParentNode, aConditional});
    FNewParentNode = aParent;
    ++FHTMLStringPos;  // past "["
  };
  const auto atEnd = [this] { return FHTMLStringPos >= FHTMLStringLen; };
  const auto current = [this] { return FText[FHTMLStringPos].unicode(); };

  enter(aNode, false);
  while (!levels.empty()) {
    if (atEnd()) {
      FNewParentNode = levels.front().SavedParent;
      return;
    }
    if (current() == u']') {
      const TLevel level = levels.back();
      levels.pop_back();
      FNewParentNode = level.SavedParent;
      FHTMLStringPos = std::min(FHTMLStringPos + (level.Conditional ? 3 : 1), FHTMLStringLen);
      continue;
    }
    if (current() != u'<') {
      while (!atEnd() && current() != u'<' && current() != u']') ++FHTMLStringPos;
      continue;
    }
    ++FHTMLStringPos;  // past "<"
    if (atEnd()) continue;
    if (current() == u'?') {
      ReadProcessingInstruction();
      continue;
    }
    if (current() != u'!') continue;
    ++FHTMLStringPos;
    if (atEnd()) continue;

    if (FText.mid(FHTMLStringPos).startsWith(u"--")) {
      FHTMLStringPos += 2;
      const qsizetype end = FindFrom(u"-->");
      AppendNode(std::make_unique<TComment>(this, FText.mid(FHTMLStringPos, end - FHTMLStringPos).toString()));
      FHTMLStringPos = std::min(end + 3, FHTMLStringLen);
    } else if (HasWordAt(FText, FHTMLStringPos, u"ELEMENT") || HasWordAt(FText, FHTMLStringPos, u"ATTLIST")) {
      const bool element = HasWordAt(FText, FHTMLStringPos, u"ELEMENT");
      FHTMLStringPos += 7;
      SkipWhiteSpace();
      const QString name = TLowerCaseName(ReadName(IsTagNameStop)).toString();
      SkipWhiteSpace();
      const qsizetype end = FindFrom(u">");
      const QString definition = FText.mid(FHTMLStringPos, end - FHTMLStringPos).toString();
      FHTMLStringPos = end;  // stays on ">"
      if (element) {
        AppendNode(std::make_unique<TElementType>(this, name, definition));
      } else {
        AppendNode(std::make_unique<TAttList>(this, name, definition));
      }
    } else if (HasWordAt(FText, FHTMLStringPos, u"ENTITY")) {
      FHTMLStringPos += 6;
      SkipWhiteSpace();
      // Parameter entities are kept like general ones.
      if (!atEnd() && current() == u'%') {
        ++FHTMLStringPos;
        SkipWhiteSpace();
      }
      const QString name = TLowerCaseName(ReadName(IsTagNameStop)).toString();
      SkipWhiteSpace();
      if (ReadExternalID()) {
        FHTMLStringPos = FindFrom(u">");  // an NDATA part goes with it
      } else {
        QString value;
        ReadQuotedString(value);  // the value is not kept
      }
      SkipWhiteSpace();
      FHTMLStringPos = std::min(FHTMLStringPos + 1, FHTMLStringLen);
      AppendNode(std::make_unique<TEntity>(this, FNewPublicID, FNewSystemID, QString(), name));
    } else if (HasWordAt(FText, FHTMLStringPos, u"NOTATION")) {
      FHTMLStringPos += 8;
      SkipWhiteSpace();
      const QString name = TLowerCaseName(ReadName(IsTagNameStop)).toString();
      SkipWhiteSpace();
      ReadExternalID();
      SkipWhiteSpace();
      FHTMLStringPos = std::min(FHTMLStringPos + 1, FHTMLStringLen);
      AppendNode(std::make_unique<TNotation>(this, FNewPublicID, FNewSystemID, name));
    } else if (current() == u'[') {
      // A conditional section: its keyword (INCLUDE, IGNORE or a parameter entity) is
      // not kept, and an IGNORE section is read like any other.
      ++FHTMLStringPos;
      if (atEnd()) continue;
      SkipWhiteSpace();
      FHTMLStringPos = FindFrom(u"[");
      TNode* const section = AppendNode(std::make_unique<TConditionalSection>(this));
      if (!atEnd()) {
        enter(section, true);
      } else {
        FHTMLStringPos = std::min(FHTMLStringPos + 2, FHTMLStringLen);
      }
    }
  }
}
