/*
 * Rebuilds feed HTML from a parsed tree, or reduces it to plain text. Sanitizing wraps the
 * fragment in a document, parses it and walks the nodes below BODY, writing each kept tag,
 * attribute and text anew, so markup reaches the result only through the walk. Each address is
 * resolved against the feed's base first and judged by its scheme afterwards. The element and
 * attribute tables at the top decide what is dropped, what loses only its tags and what gets no
 * end tag.
 */
#include "news/feeds/uFeedHtml.h"

#include <QSet>

#include "foundation/uEntitiesList.h"
#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uTextHelpers.h"
#include "foundation/uURI.h"
#include "html/document/uDocument.h"
#include "html/document/uHtmlToText.h"
#include "html/dom/uAttr.h"
#include "html/dom/uNode.h"

namespace {

// Gives the parser a complete document, so that a bare fragment ends up below a BODY node, where
// SanitizeFeedHTML starts its walk.
QString WrapAsDocument(const QString& aHTML) {
  return QStringLiteral(
             "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
             "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">"
             "<html><head></head><body>") +
         aHTML + QStringLiteral("</body></html>");
}

// Markup needs the engine; other text is only folded, which gives the same.
bool HoldsMarkup(const QString& aText) { return aText.contains(u'<') || aText.contains(u'&'); }

// These go with everything inside them, because AppendChildren does not enter them: the text of a
// script or title must not turn up as visible text. An element whose content should survive
// belongs in IsUnwrapped instead.
const QSet<QString>& DroppedElements() {
  static const QSet<QString> Names{
      QStringLiteral("script"), QStringLiteral("style"), QStringLiteral("iframe"), QStringLiteral("frame"),
      QStringLiteral("frameset"), QStringLiteral("object"), QStringLiteral("embed"), QStringLiteral("applet"),
      QStringLiteral("input"), QStringLiteral("meta"), QStringLiteral("base"), QStringLiteral("link"),
      QStringLiteral("button"), QStringLiteral("select"), QStringLiteral("textarea"), QStringLiteral("title"),
      QStringLiteral("head"), QStringLiteral("noscript")};
  return Names;
}

// Left out as elements; their content stays.
bool IsUnwrapped(const QString& aName) { return aName == u"form" || aName == u"html" || aName == u"body"; }

// Elements written as a start tag alone. AppendChildren neither enters nor closes them, so any
// child the parser gave them is left out.
bool IsVoid(const QString& aName) {
  static const QSet<QString> Names{QStringLiteral("br"),   QStringLiteral("hr"),  QStringLiteral("img"),
                                   QStringLiteral("area"), QStringLiteral("wbr"), QStringLiteral("col"),
                                   QStringLiteral("param"), QStringLiteral("basefont"), QStringLiteral("isindex")};
  return Names.contains(aName);
}

// Attributes that name an address the page would load or follow.
bool IsAddressAttribute(const QString& aName) {
  static const QSet<QString> Names{QStringLiteral("src"),      QStringLiteral("href"),   QStringLiteral("lowsrc"),
                                   QStringLiteral("dynsrc"),   QStringLiteral("background"),
                                   QStringLiteral("action"),   QStringLiteral("formaction"),
                                   QStringLiteral("data"),     QStringLiteral("codebase"), QStringLiteral("srcset"),
                                   QStringLiteral("longdesc"), QStringLiteral("usemap"), QStringLiteral("cite"),
                                   QStringLiteral("poster"),   QStringLiteral("xmlns")};
  return Names.contains(aName);
}

// The parsed tree holds plain characters, so they must be escaped again, or a text such as "<b>"
// would become a tag in the result.
void AppendEscaped(QString& aTarget, const QString& aText, bool aAttribute) {
  for (const QChar C : aText) {
    switch (C.unicode()) {
      case u'&': aTarget += QStringLiteral("&amp;"); break;
      case u'<': aTarget += QStringLiteral("&lt;"); break;
      case u'>': aTarget += QStringLiteral("&gt;"); break;
      case u'"':
        if (aAttribute) {
          aTarget += QStringLiteral("&quot;");
          break;
        }
        // In text a quote ends nothing and is written as it is; only inside an attribute value
        // would it close the value early.
        [[fallthrough]];
      default: aTarget += C;
    }
  }
}

QString SchemeOf(const QString& aAddress) {
  const QString Trimmed = aAddress.trimmed();
  const qsizetype Colon = Trimmed.indexOf(u':');
  if (Colon <= 0) return {};
  const QString Scheme = Trimmed.left(Colon);
  for (const QChar C : Scheme)
    if (!(C.isLetterOrNumber() || C == u'+' || C == u'-' || C == u'.')) return {};
  return Scheme.toLower();
}

void AppendStartTag(QString& aTarget, const TNode& aElement, const QString& aName, const QString& aBase) {
  aTarget += u'<' + aName;
  if (const TNamedNodeMap* Map = aElement.attributes()) {
    for (const TAttr* Attribute = Map->firstNode(); Attribute != nullptr;
         Attribute = TNamedNodeMap::nextNode(Attribute)) {
      const QString Name = Attribute->name().toLower();
      // The prefix test covers event handlers without a list of their names; it drops any other
      // attribute that begins with "on" as well.
      if (Name.isEmpty() || Name.startsWith(u"on")) continue;
      QString Value = Attribute->value();
      // Must come before the check below, which knows only full addresses: a relative "/news/1"
      // has no scheme and would be dropped although its resolved form may be allowed.
      if ((Name == u"href" || Name == u"src") && !aBase.isEmpty()) Value = ResolveFeedAddress(Value, aBase);
      if (IsAddressAttribute(Name)) {
        // Only href, and src on an img, can pass. The other names in IsAddressAttribute, such as
        // srcset or background, are dropped whatever their value.
        const bool Kept = (Name == u"href" && aName != u"base" && IsAllowedFeedLink(Value)) ||
                          (Name == u"src" && aName == u"img" && IsAllowedFeedImage(Value));
        if (!Kept) continue;
      }
      if (Name == u"style" && (Value.contains(QStringLiteral("url("), Qt::CaseInsensitive) ||
                                Value.contains(QStringLiteral("expression"), Qt::CaseInsensitive)))
        continue;
      aTarget += u' ' + Name + QStringLiteral("=\"");
      AppendEscaped(aTarget, Value, true);
      aTarget += u'"';
    }
  }
  aTarget += u'>';
}

// Walks without recursion: the engine keeps the tree shallow, but deep trees come
// from outside all the same.
void AppendChildren(QString& aTarget, const TNode* aRoot, const QString& aBase) {
  const TNode* Node = aRoot->firstChild();
  while (Node != nullptr) {
    // Set only when the node has a child and its content is wanted; otherwise the walk goes on
    // behind the node, which is how dropped elements lose their content.
    bool Enter = false;
    QString Name;
    switch (Node->nodeType()) {
      case TEXT_NODE:
      case CDATA_SECTION_NODE: AppendEscaped(aTarget, Node->nodeValue(), false); break;
      case ENTITY_REFERENCE_NODE: {
        // A reference the parser kept as a node of its own: its character, else its name.
        QChar Character;
        if (!Node->nodeValue().isEmpty())
          AppendEscaped(aTarget, Node->nodeValue(), false);
        else if (GlobalEntitiesList != nullptr && GlobalEntitiesList->GetEntity(Node->nodeName(), Character))
          AppendEscaped(aTarget, QString(Character), false);
        break;
      }
      case ELEMENT_NODE:
        Name = Node->nodeName().toLower();
        if (DroppedElements().contains(Name)) break;
        if (IsUnwrapped(Name)) {
          Enter = Node->firstChild() != nullptr;
          break;
        }
        AppendStartTag(aTarget, *Node, Name, aBase);
        if (IsVoid(Name)) break;
        Enter = Node->firstChild() != nullptr;
        // An element without children is closed at once, since the climbing loop below closes only
        // elements that the walk has entered.
        if (!Enter) aTarget += QStringLiteral("</") + Name + u'>';
        break;
      default: break;  // comments, processing instructions, document types
    }
    if (Enter) {
      Node = Node->firstChild();
      continue;
    }
    // Close the elements that end here, then go on with the next sibling.
    while (Node != nullptr && Node != aRoot && Node->nextSibling() == nullptr) {
      // For "<p>a<b>c</b></p>" the walk stands on "c", which has no next sibling: it climbs to b
      // and writes its end tag, then to p and writes that one, then reaches aRoot and stops. The
      // root's own tags are not written.
      Node = Node->parentNode();
      if (Node == nullptr || Node == aRoot) break;
      const QString Closed = Node->nodeName().toLower();
      // An unwrapped element got no start tag, so it must get no end tag either.
      if (!IsUnwrapped(Closed)) aTarget += QStringLiteral("</") + Closed + u'>';
    }
    if (Node == nullptr || Node == aRoot) break;
    // The loop above ended at a node that has a next sibling, so this is not null.
    Node = Node->nextSibling();
  }
}

}  // namespace

bool IsAllowedFeedLink(const QString& aAddress) {
  const QString Scheme = SchemeOf(aAddress);
  return Scheme == u"http" || Scheme == u"https" || Scheme == u"mailto";
}

bool IsAllowedFeedImage(const QString& aAddress) {
  const QString Scheme = SchemeOf(aAddress);
  if (Scheme == u"http" || Scheme == u"https") return true;
  // "data:" takes five characters, so the six from index 5 are the start of the media type:
  // "data:image/png" passes and "data:text/html" does not. The address is trimmed here as in
  // SchemeOf, so that the index fits.
  return Scheme == u"data" && aAddress.trimmed().mid(5, 6).compare(u"image/", Qt::CaseInsensitive) == 0;
}

// aText is cleared first, so a false result leaves it empty and not with its old content.
bool HTMLToPlainText(const QString& aHTML, QString& aText) {
  aText.clear();
  if (aHTML.isEmpty()) return false;
  if (!HoldsMarkup(aHTML)) {
    QString Text = aHTML;
    // Comes before the collapsing, so that a line break next to a space also ends up as one space.
    WhitespaceToSpaces(Text);
    aText = CollapseSpaces(Text);
  } else {
    aText = HtmlToPlainText(WrapAsDocument(aHTML));
  }
  return !aText.isEmpty();
}

QString ResolveFeedAddress(const QString& aAddress, const QString& aBase) {
  const QString Trimmed = aAddress.trimmed();
  // An address with a scheme of its own needs no base, and one such as "mailto:" must not be
  // merged with it.
  if (aBase.isEmpty() || !SchemeOf(Trimmed).isEmpty()) return Trimmed;
  TURI Base;
  Base.SetURI(aBase.trimmed());
  // An incomplete base cannot make the reference absolute, so the caller gets the reference back
  // trimmed and still relative.
  if (!Base.IsComplete()) return Trimmed;
  TURI Reference;
  Reference.SetURI(Trimmed);
  Reference.MergeBaseURI(&Base);
  return Reference.URI();
}

QString SanitizeFeedHTML(const QString& aHTML, const QString& aBaseAddress) {
  // Without a tag the text can make no element or attribute; its references
  // stay as the feed wrote them.
  if (!aHTML.contains(u'<')) return aHTML;
  TDocument Document;
  // A parse that stops for a character set named late still leaves its tree.
  static_cast<void>(Document.ParseString(WrapAsDocument(aHTML)));
  QString Result;
  // Without a BODY node the result stays empty; the unparsed input is not handed back.
  if (const TNode* Body = Document.BODYNode()) AppendChildren(Result, Body, aBaseAddress);
  return Result;
}
