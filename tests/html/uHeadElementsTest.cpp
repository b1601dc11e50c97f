// The head of a page: HEAD with its feed links and icon candidates, LINK and its
// style-sheet requests, META's refresh, content type and code page, BASE, TITLE,
// STYLE, SCRIPT and NOSCRIPT.
#include <gtest/gtest.h>

#include "CSSFixtures.h"
#include "StyledPage.h"
#include "foundation/uURI.h"
#include "html/css/uRuleSearchManager.h"
#include "html/css/uRuleSearchNodes.h"
#include "html/css/uSelectionInfo.h"
#include "html/dom/uHEAD_Element.h"
#include "html/dom/uLINK_Element.h"
#include "html/dom/uMETA_Element.h"
#include "html/elements/uBASE_Element.h"
#include "html/elements/uSCRIPT_Element.h"
#include "html/elements/uSTYLE_Element.h"

using namespace Qt::StringLiterals;

namespace {

// Builds small pages with StylePage and checks what the head's elements make of their attributes.
// A page comes back parsed and styled, with the addresses it requested kept by its server, so the
// tests just look up an element and query it. The lookups go by id, or by tag and position, and
// cast without a check, so the class named must be the one the page built. Some results belong to
// the document and not to one element: the tree of style sources, the base address and the
// requests made.
THEAD_Element& HeadOf(const TStyledPage& aPage) { return *static_cast<THEAD_Element*>(aPage.Document->HEADNode()); }

// T must match the element and aId must occur in the page, since the result is cast and
// dereferenced unchecked.
template <class T>
T& As(const TStyledPage& aPage, const QString& aId) {
  return *static_cast<T*>(aPage.ById(aId));
}

// The head elements without an id attribute, by tag and position.
template <class T>
T& Nth(const TStyledPage& aPage, const QString& aTag, int aIndex = 0) {
  // aIndex counts from 0 over the whole document, so with one SCRIPT in the head and one in the
  // body, index 1 is the body's.
  return *static_cast<T*>(FindElement(*aPage.Document, aTag, aIndex));
}

// The style sources of the document's sheet tree, after the user-agent sheet.
std::vector<const TParentRuleSearchNode*> Sources(const TDocument& aDocument) {
  // The pointers belong to the document's sheet tree and are valid only while the page lives.
  std::vector<const TParentRuleSearchNode*> sources;
  const TRuleSearchManager& manager = *aDocument.RuleSearchManager();
  for (const TRuleSearchNode* child = manager.firstChild(); child != nullptr; child = child->nextSibling()) {
    // The user-agent sheet hangs under the same root; leaving it out lets the tests count just the
    // page's own sources.
    if (child == manager.UANode()) continue;
    sources.push_back(static_cast<const TParentRuleSearchNode*>(child));
  }
  return sources;
}

}  // namespace

TEST(HeadElements, IconCandidates) {
  const TStyledPage page = StylePage(
      u"<head><link rel=\"shortcut icon\" href=\"fav.ico\">"
      u"<link rel=icon sizes=ANY href=any.png><link rel=icon type=image/svg+xml href=logo.svg>"
      u"<link rel=\"icon apple-touch-icon\" sizes=\"32x32\" type=image/png href=\"/both.png\">"
      u"<meta property=og:image content=\" og.png \"><meta name=msapplication-TileImage content=tile.png>"
      u"<link rel=apple-touch-icon-precomposed href=pre.png><meta name=description content=nothing>"
      u"</head><body><link rel=icon href=body.ico></body>"_s);
  QStringList addresses;
  QStringList sizes;
  qint32 firstApple = 0;
  ASSERT_TRUE(HeadOf(page).GetFavIconURI(&addresses, &sizes, firstApple));
  // The candidates keep document order. The link with sizes=ANY, the SVG icon and the link in the
  // body are left out. both.png comes twice because its rel names two icon kinds, and og.png has
  // lost its spaces.
  EXPECT_EQ(addresses, (QStringList{u"fav.ico"_s, u"/both.png"_s, u"/both.png"_s, u"og.png"_s, u"tile.png"_s,
                                    u"pre.png"_s}));
  // This list runs parallel to the addresses. An icon without sizes gets an empty entry, but the
  // tile image gets 144x144 although the page names no size for it.
  EXPECT_EQ(sizes, (QStringList{QString(), u"32x32"_s, u"32x32"_s, QString(), u"144x144"_s, QString()}));
  // An index into the addresses: fav.ico is 0, both.png as a plain icon 1, and both.png as a touch
  // icon 2.
  EXPECT_EQ(firstApple, 2);
  // Without an address list the call fails and resets the index, which still held 2.
  EXPECT_FALSE(HeadOf(page).GetFavIconURI(nullptr, &sizes, firstApple));
  EXPECT_EQ(firstApple, -1);

  const TStyledPage none = StylePage(u"<head><title>t</title></head>"_s);
  addresses.clear();
  sizes.clear();
  EXPECT_FALSE(HeadOf(none).GetFavIconURI(&addresses, &sizes, firstApple));
  EXPECT_EQ(firstApple, -1);
}

TEST(HeadElements, SixteenPixelIcon) {
  const TStyledPage page = StylePage(
      u"<head><link id=a rel=icon href=a.ico><link id=b rel=icon sizes=16x16 href=b.ico>"
      u"<link id=c rel=icon sizes=32x32 href=c.ico></head>"_s);
  QString address;
  // An icon without sizes is accepted like one of 16x16; one that names 32x32 alone is refused.
  EXPECT_TRUE(As<TLINK_Element>(page, u"a"_s).GetFavIconURI(address));
  EXPECT_EQ(address, u"a.ico"_s);
  EXPECT_TRUE(As<TLINK_Element>(page, u"b"_s).GetFavIconURI(address));
  EXPECT_EQ(address, u"b.ico"_s);
  EXPECT_FALSE(As<TLINK_Element>(page, u"c"_s).GetFavIconURI(address));
}

TEST(HeadElements, RefreshContents) {
  // The delay stands before the semicolon and the address after URL=, in any case. With a space
  // before the equals sign the prefix is not recognised, so the whole rest becomes the address;
  // quotes stay in it. A semicolon with no address behind it fails the whole content, delay
  // included. A fraction such as 2.5 is read, an exponent such as 1e3 is not.
  const struct {
    const char16_t* Content;
    bool Result;
    float Delay;
    const char16_t* Address;
  } cases[] = {
      {u"5", true, 5.0f, u""},
      {u"5; URL=next.html", true, 5.0f, u"next.html"},
      {u"5;url =next.html", true, 5.0f, u"url =next.html"},
      {u"5; url='next.html'", true, 5.0f, u"'next.html'"},
      {u"5;", false, 0, u""},
      {u"5;url=", false, 0, u""},
      {u"1e3", false, 0, u""},
      {u"2.5", true, 2.5f, u""},
      {u"", false, 0, u""},
      {u"soon; url=x", false, 0, u""},
  };
  for (const auto& row : cases) {
    const QString content = QString::fromUtf16(row.Content);
    SCOPED_TRACE(content.toStdString());
    // The spaces and the capital in the attribute show that its name is trimmed and compared
    // without regard to case.
    const TStyledPage page =
        StylePage(u"<head><meta http-equiv=\" Refresh \" content=\""_s + content + u"\"></head>"_s);
    const TMETA_Element& meta = Nth<TMETA_Element>(page, u"meta"_s);
    // This depends on http-equiv alone, so it holds even for rows whose content cannot be read.
    EXPECT_TRUE(meta.HasRefreshInfo());
    EXPECT_FALSE(meta.HasContentTypeInfo());
    // No row yields these start values, so they prove that a failed call leaves both outputs
    // alone.
    float delay = -1.0f;
    QString address = u"untouched"_s;
    EXPECT_EQ(meta.GetRefreshInfo(delay, address), row.Result);
    EXPECT_EQ(delay, row.Result ? row.Delay : -1.0f);
    EXPECT_EQ(address, row.Result ? QString::fromUtf16(row.Address) : u"untouched"_s);
  }
}

TEST(HeadElements, ContentTypeAndCodePage) {
  // 65535 is the result where no code page is found. A charset in the content wins, even an
  // unknown one: nowhere-7 gives 65535 although the attribute says utf-8. It has to follow the
  // type directly; with level=1 in between it is not seen, and the charset attribute decides,
  // giving 65001 for utf-8.
  const struct {
    const char16_t* HttpEquiv;
    const char16_t* Content;
    const char16_t* Charset;
    qint32 CodePage;
  } cases[] = {
      {u"Content-Type", u"text/html; charset=windows-1252", u"", 1252},
      {u"content-type", u"text/html; CHARSET = Windows-1252 ", u"", 1252},
      {u"content-type", u"text/html; level=1; charset=windows-1252", u"utf-8", 65001},
      {u"content-type", u"text/html; level=1; charset=windows-1252", u"", 65535},
      {u"content-type", u"text/html; charset=\"windows-1252\"", u"", 65535},
      {u"content-type", u"text/html; charset=nowhere-7", u"utf-8", 65535},
      {u"content-type", u"text/html", u"iso-8859-2", 28592},
      {u"", u"", u" UTF-8 ", 65001},
      {u"", u"", u"", 65535},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(QString::fromUtf16(row.Content).toStdString());
    const TStyledPage page = StylePage(u"<head><meta http-equiv=\""_s + QString::fromUtf16(row.HttpEquiv) +
                                       u"\" content=\""_s + QString::fromUtf16(row.Content) + u"\" charset=\""_s +
                                       QString::fromUtf16(row.Charset) + u"\"></head>"_s);
    EXPECT_EQ(Nth<TMETA_Element>(page, u"meta"_s).CodePage(), row.CodePage);
  }
  const TStyledPage page = StylePage(
      u"<head><meta http-equiv=content-type content=\"text/html; charset=utf-8\">"
      u"<meta content=text/plain><meta content=\" ; charset=x\"><meta></head>"_s);
  QString type;
  QString charset;
  EXPECT_TRUE(Nth<TMETA_Element>(page, u"meta"_s, 0).GetContentTypeInfo(type, charset));
  EXPECT_EQ(type, u"text/html"_s);
  // The parameter comes back whole, with its charset= in front.
  EXPECT_EQ(charset, u"charset=utf-8"_s);
  // The content is enough here; this META has no http-equiv.
  EXPECT_TRUE(Nth<TMETA_Element>(page, u"meta"_s, 1).GetContentTypeInfo(type, charset));
  EXPECT_EQ(type, u"text/plain"_s);
  // A missing parameter empties the output, which still held the value of the call before.
  EXPECT_EQ(charset, QString());
  // With nothing before the semicolon there is no type, so the call fails just as it does for a
  // META without content.
  EXPECT_FALSE(Nth<TMETA_Element>(page, u"meta"_s, 2).GetContentTypeInfo(type, charset));
  EXPECT_FALSE(Nth<TMETA_Element>(page, u"meta"_s, 3).GetContentTypeInfo(type, charset));
}

TEST(HeadElements, FeedLinks) {
  const TStyledPage page = StylePage(
      u"<head><link rel=alternate type=application/rss+xml href=feed.rss title=\" News \">"
      u"<link rel=alternate type=application/atom+xml href=/atom.xml>"
      u"<link rel=alternate type=text/html href=other.html><link rel=feed type=application/rss+xml href=no.rss>"
      u"<noscript><link rel=alternate type=application/rss+xml href=deep.rss></noscript></head>"_s);
  EXPECT_TRUE(HeadOf(page).HasFeedLinks());
  QStringList titles;
  QStringList addresses;
  // A feed needs both rel=alternate and a feed type, so the HTML link and rel=feed drop out. The
  // link inside NOSCRIPT is not listed either, as it is no direct child of HEAD.
  HeadOf(page).GetFeedInfo(&titles, &addresses);
  // A title is trimmed; a feed without one is listed under its resolved address.
  EXPECT_EQ(titles, (QStringList{u"News"_s, u"http://quill.test/atom.xml"_s}));
  EXPECT_EQ(addresses, (QStringList{u"http://quill.test/sheets/feed.rss"_s, u"http://quill.test/atom.xml"_s}));
  HeadOf(page).GetFeedInfo(nullptr, &addresses);
  // Still 2 after a second call into the same list: it is filled anew, not added to.
  EXPECT_EQ(addresses.size(), 2);

  const TStyledPage without = StylePage(u"<head><link rel=alternate type=text/html href=a.html></head>"_s);
  EXPECT_FALSE(HeadOf(without).HasFeedLinks());
}

TEST(HeadElements, LinkStyleSheetRequests) {
  const TStyledPage page = StylePage(
      u"<head><link id=s rel=stylesheet href=link-sheet.css media=\"print, screen\">"
      u"<link id=t rel=stylesheet type=text/plain href=plain.css><link id=c type=text/css href=typed.css>"
      u"<link id=e rel=stylesheet href=\"\"><link id=i rel=\"shortcut icon\" rev=made href=x.ico></head>"_s);
  // Either rel=stylesheet or type=text/css is enough for a request. A different type, an empty
  // href or an icon link makes none.
  EXPECT_EQ(page.Server->Requests,
            (QStringList{u"http://quill.test/sheets/link-sheet.css"_s, u"http://quill.test/sheets/typed.css"_s}));
  EXPECT_FALSE(page.Document->CanChangeCodePage());
  const TLINK_Element& sheet = As<TLINK_Element>(page, u"s"_s);
  // One bit for each medium: 0x08 for print and 0x20 for screen give 0x28.
  EXPECT_EQ(sheet.media, 0x28u);
  QStringList names;
  QStringList values;
  As<TLINK_Element>(page, u"i"_s).GetAllPropertiesAsText(names, values);
  // LINK's own properties come last, so they are counted from the back, which needs at least five
  // names.
  ASSERT_GE(names.size(), 5);
  EXPECT_EQ(names.mid(names.size() - 5),
            (QStringList{u"ContentType"_s, u"rel"_s, u"rev"_s, u"media"_s, u"href"_s}));
  EXPECT_EQ(values.last(), u"'x.ico'"_s);
  // A missing text attribute is written as an empty pair of quotes, a missing media as the bare
  // word initial.
  EXPECT_EQ(values[values.size() - 5], u"''"_s);
  EXPECT_EQ(values[values.size() - 2], u"initial"_s);
  // Every LINK, META and HEAD is hidden by its fixed rule.
  EXPECT_TRUE(sheet.Style->FSp_Ignore);
  EXPECT_TRUE(page.Document->HEADNode()->Style->FSp_Ignore);
}

TEST(HeadElements, BaseAddressAndTarget) {
  const TStyledPage page = StylePage(
      u"<head><base href=\"../docs/\" target=\" main \"><base href=http://other.test/ "
      u"target=other></head><body></body>"_s);
  ASSERT_NE(page.Document->GetBaseURI(), nullptr);
  // Resolved against the page's own address; the second BASE has no effect.
  EXPECT_EQ(page.Document->GetBaseURI()->URI(), u"http://quill.test/docs/"_s);
  EXPECT_EQ(page.Document->BASENode(), FindElement(*page.Document, u"base"_s));
  EXPECT_EQ(page.Document->BASENode()->GetTargetName(), u"main"_s);
  // The second BASE still resolves and keeps its own address, though the document does not use it.
  EXPECT_EQ(Nth<TBASE_Element>(page, u"base"_s, 1).href()->URI(), u"http://other.test/"_s);

  const TStyledPage targetOnly =
      StylePage(u"<head><base target=side><base href=http://other.test/></head>"_s);
  // The first BASE counts even without an href: it supplies the target, the base stays the page's
  // own address, and the href of the second one is not taken instead.
  EXPECT_EQ(Nth<TBASE_Element>(targetOnly, u"base"_s).href(), nullptr);
  EXPECT_EQ(targetOnly.Document->GetBaseURI()->URI(), u"http://quill.test/sheets/page.html"_s);
  EXPECT_EQ(targetOnly.Document->BASENode()->GetTargetName(), u"side"_s);
}

TEST(HeadElements, StyleTypesAndMedia) {
  // The type alone decides whether the text is read; the media mask is merely recorded. No media
  // attribute gives 4096 and an unknown name 8192.
  const struct {
    const char16_t* Attributes;
    bool Read;
    quint32 Media;
  } cases[] = {
      {u"type=TEXT/CSS", true, 4096},     {u"type=text/x-other", false, 4096}, {u"", true, 4096},
      {u"media=print", true, 8},          {u"media=\"screen, print\"", true, 0x28},
      {u"media=unknown", true, 8192},
  };
  for (const auto& row : cases) {
    const QString attributes = QString::fromUtf16(row.Attributes);
    SCOPED_TRACE(attributes.toStdString());
    const TStyledPage page = StylePage(u"<head><style "_s + attributes + u">p { color: red }</style></head>"_s);
    const TSTYLE_Element& style = Nth<TSTYLE_Element>(page, u"style"_s);
    EXPECT_EQ(style.media, row.Media);
    const std::vector<const TParentRuleSearchNode*> sources = Sources(*page.Document);
    // A STYLE of another type leaves no source at all, not one with an error status.
    ASSERT_EQ(sources.size(), row.Read ? 1u : 0u);
    if (row.Read) {
      EXPECT_EQ(sources[0]->Status(), kSourceOK);
    }
  }
  const TStyledPage blank = StylePage(u"<head><style>\n  \n</style><style></style></head>"_s);
  const std::vector<const TParentRuleSearchNode*> sources = Sources(*blank.Document);
  // Two STYLE elements without a rule give one source between them, and its status is an error.
  ASSERT_EQ(sources.size(), 1u);
  EXPECT_EQ(sources[0]->Status(), kSourceError);

  const TStyledPage lines = StylePage(u"<head><style type=\"text/css'\">a {}\nb {}</style></head>"_s);
  const TSTYLE_Element& style = Nth<TSTYLE_Element>(lines, u"style"_s);
  // The line break between the two rules survives in the text child.
  EXPECT_EQ(style.firstChild()->nodeValue(), u"a {}\nb {}"_s);
  QStringList names;
  QStringList values;
  style.GetAllPropertiesAsText(names, values);
  EXPECT_EQ(names.mid(names.size() - 2), (QStringList{u"media"_s, u"StyleType"_s}));
  // The value itself ends in a quote, which is doubled inside the quoted text: text/css' becomes
  // 'text/css'''.
  EXPECT_EQ(values.mid(values.size() - 2), (QStringList{u"initial"_s, u"'text/css'''"_s}));
}

TEST(HeadElements, ScriptIsKeptAndNoscriptShown) {
  const TStyledPage page = StylePage(
      u"<head><style>body script { display: block }</style><title dir=rtl>T</title><script defer language=\"Java&amp;Script\" src=\" a.js \">"
      u"var x = 1;\n</script></head><body><noscript id=n>shown</noscript>"
      u"<script>never laid out</script></body>"_s);
  const TSCRIPT_Element& script = Nth<TSCRIPT_Element>(page, u"script"_s);
  // DEFER counts by its presence, without a value. The source below loses its spaces, and the
  // entity in the language is decoded.
  EXPECT_TRUE(script.GetAttrib_DEFER());
  EXPECT_EQ(script.GetAttrib_SRC(), u"a.js"_s);
  EXPECT_EQ(script.GetAttrib_LANGUAGE(), u"Java&Script"_s);
  // The page's rule matches scripts inside BODY, so this one in the head stays hidden.
  EXPECT_TRUE(script.Style->FSp_Ignore);
  const TElement& title = Nth<TElement>(page, u"title"_s);
  EXPECT_TRUE(title.Style->FSp_Ignore);
  // The direction rule and the fixed rule; the hidden head computes no values.
  const TFastList<TSelectedRule>& titleRules = title.SelectionInfo->SelectedNodeRules;
  // The count comes first because the next line reads entries 0 and 1.
  ASSERT_GE(titleRules.Count(), 2);
  EXPECT_TRUE(titleRules[0]->IsUARule() && titleRules[1]->IsUARule());
  EXPECT_FALSE(page.ById(u"n"_s)->Style->FSp_Ignore);
  EXPECT_EQ(page.Computed(u"n"_s).display, kDisplayInline);
  // A displayed SCRIPT lays out none of its text.
  const TElement& displayed = Nth<TElement>(page, u"script"_s, 1);
  // The page's own rule, body script, overrides the default that hides SCRIPT.
  EXPECT_FALSE(displayed.Style->FSp_Ignore);
  EXPECT_FALSE(displayed.HandledChildren());
}
