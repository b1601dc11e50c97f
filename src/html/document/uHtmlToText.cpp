#include "html/document/uHtmlToText.h"

#include "html/document/uDocument.h"
#include "html/layout/uElement.h"
#include "html/dom/uNode.h"

namespace {

// In document order, without recursion: deep trees come from outside.
void AppendText(const TNode* aRoot, QString& aText) {
  const TNode* Node = aRoot->firstChild();
  while (Node != nullptr) {
    if (Node->nodeType() == TEXT_NODE) aText += Node->nodeValue();
    if (Node->firstChild() != nullptr) {
      Node = Node->firstChild();
      continue;
    }
    while (Node != nullptr && Node != aRoot && Node->nextSibling() == nullptr) Node = Node->parentNode();
    if (Node == nullptr || Node == aRoot) break;
    Node = Node->nextSibling();
  }
}

}  // namespace

QString HtmlToPlainText(const QString& aHTML) {
  if (aHTML.isEmpty()) return {};
  TDocument Document;
  // A parse that stops for a character set named late still leaves its tree.
  static_cast<void>(Document.ParseString(aHTML));
  QString Text;
  if (const TNode* Body = Document.BODYNode()) AppendText(Body, Text);
  QString Result;
  Result.reserve(Text.size());
  bool LastSpace = false;
  for (qsizetype I = 0; I < Text.size(); ++I) {
    QChar C = Text.at(I);
    // A CR LF pair is one line break.
    if (C == QLatin1Char('\r') && I + 1 < Text.size() && Text.at(I + 1) == QLatin1Char('\n')) ++I;
    if (C == QLatin1Char('\t') || C == QLatin1Char('\n') || C == QLatin1Char('\f') || C == QLatin1Char('\r'))
      C = QLatin1Char(' ');
    const bool Space = C == QLatin1Char(' ');
    if (Space && LastSpace) continue;
    Result += C;
    LastSpace = Space;
  }
  return Result;
}
