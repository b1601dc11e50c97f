#include <gtest/gtest.h>

#include "news/feeds/uFeedXmlDocument.h"

TEST(FeedXmlDocument, NamesTextsAndAttributes) {
  TFeedXmlDocument Document;
  ASSERT_TRUE(Document.LoadFromText(QStringLiteral(
      "<?xml version=\"1.0\"?>\n<r:RDF xmlns:r=\"urn:r\" xmlns=\"urn:d\">\n  <Item r:about=\"A1\" plain=\"p\">\n"
      "    <title>  x &amp; y </title>\n    <body><![CDATA[<b>raw</b>]]> tail</body>\n  </Item>\n</r:RDF>")));
  const TFeedXmlNode& Root = *Document.DocumentElement();
  EXPECT_EQ(Root.NodeName, QStringLiteral("r:RDF"));
  EXPECT_EQ(Root.LocalName, QStringLiteral("RDF"));
  EXPECT_EQ(Root.NamespaceURI, QStringLiteral("urn:r"));
  // White space between elements is gone; only the item is left.
  ASSERT_EQ(Root.Children.size(), 1u);
  const TFeedXmlNode* Item = Root.FindChildNode(QStringLiteral("ITEM"));
  ASSERT_NE(Item, nullptr);
  EXPECT_EQ(Item->NamespaceURI, QStringLiteral("urn:d"));
  EXPECT_EQ(Item->Attribute(QStringLiteral("plain")), QStringLiteral("p"));
  EXPECT_EQ(Item->Attribute(QStringLiteral("missing")), QString());
  EXPECT_EQ(Item->AttributeNS(QStringLiteral("urn:r"), QStringLiteral("about")), QStringLiteral("A1"));
  EXPECT_EQ(Item->AttributeNS(QStringLiteral("urn:x"), QStringLiteral("about")), QString());
  ASSERT_EQ(Item->Children.size(), 2u);
  const TFeedXmlNode& Title = *Item->Children[0];
  ASSERT_EQ(Title.Children.size(), 1u);
  EXPECT_EQ(Title.Children[0]->Kind, TFeedXmlNodeKind::Text);
  EXPECT_EQ(Title.Children[0]->Value, QStringLiteral("  x & y "));
  const TFeedXmlNode& Body = *Item->Children[1];
  ASSERT_EQ(Body.Children.size(), 2u);
  EXPECT_EQ(Body.Children[0]->Kind, TFeedXmlNodeKind::CData);
  EXPECT_EQ(Body.Children[0]->Value, QStringLiteral("<b>raw</b>"));
  EXPECT_EQ(Item->ChildrenXML(),
            QStringLiteral("<title>  x &amp; y </title><body><![CDATA[<b>raw</b>]]> tail</body>"));
}

TEST(FeedXmlDocument, RefusesWhatIsNotASafeDocument) {
  const struct {
    const char* Name;
    QString Text;
  } Cases[] = {
      {"not XML", QStringLiteral("<html><p>unclosed</html>")},
      {"no element", QStringLiteral("<?xml version=\"1.0\"?>")},
      {"too deep", QString(QStringLiteral("<a>")).repeated(kMaxFeedXmlDepth + 1) +
                       QString(QStringLiteral("</a>")).repeated(kMaxFeedXmlDepth + 1)},
      {"billion laughs",
       QStringLiteral("<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                      "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
                      "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\"><!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">]>"
                      "<r>&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;</r>")},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TFeedXmlDocument Document;
    EXPECT_FALSE(Document.LoadFromText(Case.Text));
    EXPECT_EQ(Document.DocumentElement(), nullptr);
    EXPECT_FALSE(Document.ErrorText().isEmpty());
  }
  TFeedXmlDocument Deep;
  EXPECT_TRUE(Deep.LoadFromText(QString(QStringLiteral("<a>")).repeated(kMaxFeedXmlDepth) +
                                QString(QStringLiteral("</a>")).repeated(kMaxFeedXmlDepth)));
}

TEST(FeedXmlDocument, ExternalEntitiesAreNeverRead) {
  TFeedXmlDocument Document;
  const bool Loaded = Document.LoadFromText(QStringLiteral(
      "<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><r><t>before &x; after</t></r>"));
  if (Loaded) {
    const QString Text = Document.DocumentElement()->ChildrenXML();
    EXPECT_FALSE(Text.contains(QStringLiteral("root:"))) << Text.toStdString();
  }
}
