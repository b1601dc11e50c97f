// The parts of a message ("cid:" addresses) a document asks its panel for: a
// message body and the frames it shows of its own parts ask, a web page, a local
// page and a web page framed in a message never do.
#include <gtest/gtest.h>

#include "DocumentFixture.h"
#include "html/document/uSubDocument.h"

using namespace Qt::StringLiterals;

namespace {

// A parsed document at aURI, with an inline frame to hang a frame's document on.
std::unique_ptr<TDocument> FramingDocument(TRecordingCentral& aCentral, TDocumentTestHost& aHost, const QString& aURI) {
  std::unique_ptr<TDocument> document = MakeDocument(&aCentral, &aHost, aURI, QString());
  document->Stages = document.get();
  EXPECT_TRUE(document->ParseAndSelectRules(u"<iframe></iframe>"_s));
  return document;
}

}  // namespace

TEST(DocumentMessageParts, OnlyAMessageAndItsOwnPartsAskThePanel) {
  const struct {
    const char* Parent;  // nullptr: a top-level document
    const char* Address;
    bool Asks;
  } rows[] = {
      {nullptr, "", true},
      {nullptr, "cid:body@mail.test", true},
      {nullptr, "CID:body@mail.test", true},
      {nullptr, "http://site.test/page.html", false},
      {nullptr, "file:///tmp/page.html", false},
      {nullptr, "data:text/html,x", false},
      {"", "cid:frame@mail.test", true},
      {"cid:body@mail.test", "cid:frame@mail.test", true},
      {"", "http://site.test/frame.html", false},
      {"http://site.test/page.html", "cid:frame@mail.test", false},
  };
  for (const auto& row : rows) {
    const QString address = QString::fromLatin1(row.Address);
    SCOPED_TRACE(std::string(row.Parent != nullptr ? row.Parent : "(top)") + " > " + row.Address);
    TRecordingCentral central;
    TDocumentTestHost host;
    host.MessageParts.Add(u"pic@mail.test"_s, "picture bytes", u"image/png"_s);
    std::unique_ptr<TDocument> parent;
    std::unique_ptr<TDocument> document;
    if (row.Parent == nullptr) {
      document = MakeDocument(&central, &host, address, QString());
    } else {
      parent = FramingDocument(central, host, QString::fromLatin1(row.Parent));
      TNodeExt* const frame = FindElement(*parent, u"iframe"_s);
      ASSERT_NE(frame, nullptr);
      document = std::make_unique<TSubDocument>(DefaultParameters(), &central, address, &host, 1, nullptr, QString(),
                                                0xFFFF, frame, nullptr);
    }
    QByteArray part;
    QString type;
    EXPECT_EQ(document->CopyCIDToStream(u"pic@mail.test"_s, part, type), row.Asks);
    EXPECT_EQ(part, row.Asks ? QByteArray("picture bytes") : QByteArray());
    EXPECT_EQ(type, row.Asks ? u"image/png"_s : QString());
    EXPECT_EQ(host.MessageParts.Asked().size(), row.Asks ? 1 : 0);
  }
}

TEST(DocumentMessageParts, AMissingPartOrNoPanelAnswersNothing) {
  TRecordingCentral central;
  TDocumentTestHost host;
  host.MessageParts.Add(u"pic@mail.test"_s, "picture bytes");
  std::unique_ptr<TDocument> message = MakeDocument(&central, &host, QString(), QString());
  QByteArray part;
  QString type;
  EXPECT_FALSE(message->CopyCIDToStream(u"other@mail.test"_s, part, type));
  EXPECT_TRUE(part.isEmpty());
  EXPECT_EQ(host.MessageParts.Asked(), QStringList{u"other@mail.test"_s});
  std::unique_ptr<TDocument> alone = MakeDocument(&central, nullptr, QString(), QString());
  EXPECT_FALSE(alone->CopyCIDToStream(u"pic@mail.test"_s, part, type));
  EXPECT_TRUE(part.isEmpty());
}
