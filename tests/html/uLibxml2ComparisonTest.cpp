// On the well-formed HTML 4.01 pages of the documentation packages, the engine's
// tree and libxml2's HTML parser agree on the elements in document order, on their
// attributes, and on the text (entity-reference nodes merged back into it).
#include <gtest/gtest.h>
#include <libxml/HTMLparser.h>

#include <QFile>

#include "DocumentationPages.h"
#include "ParsedDocument.h"
#include "RecordingCSSReaders.h"
#include "html/dom/uAttr.h"

namespace {
// A tree as the comparison sees it: one line per element (name and attributes, in
// document order) and the text of the document in order, its white-space runs made
// one space.
struct TTreeOutline {
  QStringList Elements;
  QString Text;
};

void AppendText(QString& aText, QStringView aPart) {
  for (const QChar c : aPart) {
    const bool space = c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
    if (space) {
      if (!aText.isEmpty() && !aText.endsWith(u' ')) aText += u' ';
    } else {
      aText += c;
    }
  }
}

// Difference 1: the engine reads markup inside STYLE (only CSS strings and comments
// keep a "<"), so a style sheet wrapped in "<!-- -->" is a comment node there and
// text in libxml2; references inside STYLE are nodes. The text of STYLE and SCRIPT
// elements is left out on both sides.
bool IsRawTextElement(QStringView aName) { return aName == u"style" || aName == u"script"; }

QString ElementLine(const TNode& aElement) {
  QString line = aElement.nodeName();
  for (const TAttr* attribute = aElement.attributes()->firstNode(); attribute != nullptr;
       attribute = TNamedNodeMap::nextNode(attribute))
    line += QLatin1Char(' ') + attribute->name() + QLatin1String("=\"") + attribute->value() + QLatin1Char('"');
  return line;
}

TTreeOutline OutlineOf(const TNode& aDocument) {
  TTreeOutline outline;
  const TNode* node = aDocument.firstChild();
  while (node != nullptr) {
    const quint8 type = node->nodeType();
    if (type == ELEMENT_NODE && IsRawTextElement(node->nodeName())) {
      outline.Elements << ElementLine(*node);
      while (node != &aDocument && node->nextSibling() == nullptr) node = node->parentNode();
      node = node == &aDocument ? nullptr : node->nextSibling();
      continue;
    }
    if (type == ELEMENT_NODE) {
      outline.Elements << ElementLine(*node);
    } else if (type == TEXT_NODE || type == CDATA_SECTION_NODE) {
      AppendText(outline.Text, node->nodeValue());
    }
    // Comments and instructions hold no page text.
    if (node->firstChild() != nullptr && type != COMMENT_NODE) {
      node = node->firstChild();
      continue;
    }
    while (node != &aDocument && node->nextSibling() == nullptr) node = node->parentNode();
    node = node == &aDocument ? nullptr : node->nextSibling();
  }
  return outline;
}

void OutlineOf(const xmlNode* aNode, TTreeOutline& aOutline) {
  for (const xmlNode* node = aNode; node != nullptr; node = node->next) {
    if (node->type == XML_ELEMENT_NODE) {
      const QString name = QString::fromUtf8(reinterpret_cast<const char*>(node->name));
      QString line = name;
      for (const xmlAttr* attribute = node->properties; attribute != nullptr; attribute = attribute->next) {
        xmlChar* const value = xmlNodeListGetString(node->doc, attribute->children, 1);
        line += QLatin1Char(' ') + QString::fromUtf8(reinterpret_cast<const char*>(attribute->name)) +
                QLatin1String("=\"") + QString::fromUtf8(reinterpret_cast<const char*>(value)) + QLatin1Char('"');
        xmlFree(value);
      }
      aOutline.Elements << line;
      if (IsRawTextElement(name)) continue;
    } else if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) {
      AppendText(aOutline.Text, QString::fromUtf8(reinterpret_cast<const char*>(node->content)));
    }
    if (node->type == XML_ELEMENT_NODE) OutlineOf(node->children, aOutline);
  }
}

// libxml2's outline of the page; false when libxml2 finds the page not well formed.
bool Libxml2OutlineOf(const QByteArray& aPage, TTreeOutline& aOutline) {
  const htmlParserCtxtPtr context = htmlNewParserCtxt();
  const htmlDocPtr document =
      htmlCtxtReadMemory(context, aPage.constData(), static_cast<int>(aPage.size()), nullptr, "UTF-8",
                         HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET);
  const bool wellFormed = document != nullptr && context->wellFormed != 0;
  if (wellFormed) OutlineOf(xmlDocGetRootElement(document), aOutline);
  xmlFreeDoc(document);
  htmlFreeParserCtxt(context);
  return wellFormed;
}

bool IsHtml401(const QByteArray& aPage) { return aPage.left(400).contains("DTD HTML 4.01"); }

QString FirstDifference(const QStringList& aOurs, const QStringList& aTheirs) {
  for (qsizetype i = 0; i < std::max(aOurs.size(), aTheirs.size()); ++i) {
    if (aOurs.value(i) != aTheirs.value(i))
      return QStringLiteral("element %1: ours '%2', libxml2 '%3'").arg(i).arg(aOurs.value(i), aTheirs.value(i));
  }
  return {};
}

QString FirstDifference(const QString& aOurs, const QString& aTheirs) {
  qsizetype at = 0;
  while (at < aOurs.size() && at < aTheirs.size() && aOurs[at] == aTheirs[at]) ++at;
  if (at == aOurs.size() && at == aTheirs.size()) return {};
  return QStringLiteral("text at %1: ours '%2', libxml2 '%3'")
      .arg(at)
      .arg(aOurs.mid(std::max<qsizetype>(0, at - 40), 80), aTheirs.mid(std::max<qsizetype>(0, at - 40), 80));
}
}  // namespace

TEST(Libxml2Comparison, Html401PagesAgree) {
  TRecordingStyleSheetReader sheetReader;
  int compared = 0;
  for (const QString& package : {QStringLiteral("bash-doc"), QStringLiteral("r-doc-html"), QStringLiteral("gettext-doc")}) {
    for (const QString& page : DocumentationPages(package)) {
      QFile file(page);
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      const QByteArray content = file.readAll();
      TTreeOutline theirs;
      if (!IsHtml401(content) || !Libxml2OutlineOf(content, theirs)) continue;
      ++compared;
      const TParsedDocument parsed = ParseDocument(QString::fromUtf8(content));
      const TTreeOutline ours = OutlineOf(*parsed.Document);
      EXPECT_EQ(FirstDifference(ours.Elements, theirs.Elements).toStdString(), "") << page.toStdString();
      EXPECT_EQ(FirstDifference(ours.Text, theirs.Text).toStdString(), "") << page.toStdString();
    }
  }
  // 69 of the pages are HTML 4.01 that libxml2 finds well formed.
  EXPECT_GE(compared, 60);
}
