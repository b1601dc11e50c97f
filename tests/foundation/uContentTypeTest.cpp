#include <gtest/gtest.h>

#include <QSet>
#include <utility>

#include "foundation/uContentType.h"
#include "foundation/GlobalLookupListsForTests.h"
#include "i18n/uTranslations.h"

namespace {
class ContentTypeTest : public testing::Test {
 protected:
  void SetUp() override { EnsureGlobalLookupLists(); }
};

QString Q(const char* aText) { return QString::fromUtf8(aText); }

struct TPredicate {
  const char* name;
  bool (TContentType::*test)() const;
};

const TPredicate kPredicates[] = {
    {"None", &TContentType::NoneMIMEType},
    {"Application", &TContentType::ApplicationMIMEType},
    {"Audio", &TContentType::AudioMIMEType},
    {"Example", &TContentType::ExampleMIMEType},
    {"Message", &TContentType::MessageMIMEType},
    {"Model", &TContentType::ModelMIMEType},
    {"Multipart", &TContentType::MultipartMIMEType},
    {"Text", &TContentType::TextMIMEType},
    {"Video", &TContentType::VideoMIMEType},
    {"JPEG", &TContentType::JPEGMIMEType},
    {"PNG", &TContentType::PNGMIMEType},
    {"GIF", &TContentType::GIFMIMEType},
    {"WEBP", &TContentType::WEBPMIMEType},
    {"BMP", &TContentType::BMPMIMEType},
    {"ICO", &TContentType::ICOMIMEType},
    {"Image", &TContentType::ImageMIMEType},
    {"vCard", &TContentType::vCardMIMEType},
    {"RFC822", &TContentType::RFC822MIMEType},
    {"DeliveryStatus", &TContentType::DeliveryStatusMIMEType},
    {"OctetStream", &TContentType::OctetStreamMIMEType},
    {"RSSFeed", &TContentType::RSSFeedMIMEType},
    {"RDFFeed", &TContentType::RDFFeedMIMEType},
    {"AtomFeed", &TContentType::AtomFeedMIMEType},
    {"Feed", &TContentType::FeedMIMEType},
    {"JSON", &TContentType::JSONMIMEType},
    {"PDF", &TContentType::PDFMIMEType},
    {"URL", &TContentType::URLMIMEType},
    {"HTML", &TContentType::HTMLMIMEType},
    {"XHTML", &TContentType::XHTMLMIMEType},
    {"XML", &TContentType::XMLMIMEType},
    {"Style", &TContentType::StyleMIMEType},
    {"PlainText", &TContentType::PlainTextMIMEType},
    {"Javascript", &TContentType::JavascriptMIMEType},
    {"RichTextFormat", &TContentType::RichTextFormatMIMEType},
    {"M3UPlaylist", &TContentType::M3UPlaylistMIMEType},
    {"PLSPlaylist", &TContentType::PLSPlaylistMIMEType},
    {"XSPFPlaylist", &TContentType::XSPFPlaylistMIMEType},
    {"WPLPlaylist", &TContentType::WPLPlaylistMIMEType},
    {"Playlist", &TContentType::PlaylistMIMEType},
};

// The names of every predicate that holds, in table order.
QString TruePredicates(const TContentType& aValue) {
  QStringList names;
  for (const TPredicate& predicate : kPredicates) {
    if ((aValue.*predicate.test)()) names << QLatin1String(predicate.name);
  }
  return names.join(u' ');
}
}  // namespace

TEST_F(ContentTypeTest, ANewValueHasNoMediaType) {
  TContentType value;
  EXPECT_EQ(value.AsString(), QString());
  EXPECT_EQ(value.MimeType(), kMimeIdNone);
  EXPECT_EQ(value.MimeSubType(), kMimeIdNone);
  EXPECT_EQ(TruePredicates(value), QStringLiteral("None XHTML XML"));
  EXPECT_EQ(std::size(kPredicates), 39u);
}

TEST_F(ContentTypeTest, AsStringSplitsAndLooksUp) {
  const struct {
    const char* input;
    qint32 type;
    const char* typeStr;
    qint32 subtype;
    const char* subtypeStr;
    const char* asString;
  } rows[] = {
      {"Text/HTML", 7, "text", 10, "html", "text/html"},
      {"text/html;charset=utf-8", 7, "text", 9999, "html;charset=utf-8", "text/html;charset=utf-8"},
      {"text", 7, "text", 9998, "", "text"},
      {"text/", 7, "text", 9998, "", "text"},
      {"/html", 9998, "", 9999, "html", "/html"},
      {"x-world/x-vrml", 9999, "x-world", 9999, "x-vrml", "x-world/x-vrml"},
      {"example/anything", 2, "example", 9999, "anything", "example/anything"},
      {"application/x-bmp", 0, "application", 9999, "x-bmp", "application/x-bmp"},
      {"image/svg+xml", 3, "image", 20, "svg+xml", "image/svg+xml"},
      {"IMAGE/JPEG", 3, "image", 10, "jpeg", "image/jpeg"},
      {"application/vnd.ms-excel", 0, "application", 519, "vnd.ms-excel", "application/vnd.ms-excel"},
      {"video/x-msvideo", 8, "video", 78, "x-msvideo", "video/x-msvideo"},
      {" text/html", 9999, " text", 9999, "html", " text/html"},
      {"text/html/x", 7, "text", 9999, "html/x", "text/html/x"},
      {"ÄPPLICATION/PDF", 9999, "Äpplication", 9999, "pdf", "Äpplication/pdf"},
      {"", 9998, "", 9998, "", ""},
      {"/", 9998, "", 9998, "", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.input);
    TContentType value;
    value.SetAsString(Q(row.input));
    EXPECT_EQ(value.MimeType(), row.type);
    EXPECT_EQ(value.MimeTypeStr(), Q(row.typeStr));
    EXPECT_EQ(value.MimeSubType(), row.subtype);
    EXPECT_EQ(value.MimeSubTypeStr(), Q(row.subtypeStr));
    EXPECT_EQ(value.AsString(), Q(row.asString));
  }
}

TEST_F(ContentTypeTest, ClassificationPredicates) {
  const struct {
    const char* mediaTypes;  // several, separated by spaces, with the same answer
    const char* holds;
  } rows[] = {
      {"text/html", "Text HTML"},
      {"application/xhtml+xml", "Application HTML XHTML"},
      {"application/xml", "Application XML"},
      {"text/xml", "Text XML"},
      {"image/jpeg image/jpg", "JPEG Image"},
      {"image/png", "PNG Image"},
      {"image/gif", "GIF Image"},
      {"image/webp", "WEBP Image"},
      {"image/bmp image/ms-bmp image/x-bitmap image/x-bmp image/x-ms-bmp image/x-win-bitmap image/x-windows-bmp "
       "image/x-xbitmap",
       "BMP Image"},
      {"application/bmp application/x-bmp application/x-win-bitmap", "Application BMP Image"},
      {"image/ico image/icon image/vnd.microsoft.icon image/x-icon", "ICO Image"},
      {"text/ico", "Text ICO Image"},
      {"application/ico", "Application ICO Image"},
      {"image/svg+xml image/tiff", ""},
      {"audio/mpeg", "Audio"},
      {"application/ogg", "Application Audio"},
      {"example/x", "Example"},
      {"message/rfc822", "Message RFC822"},
      {"message/delivery-status", "Message DeliveryStatus"},
      {"model/iges", "Model"},
      {"multipart/mixed", "Multipart"},
      {"video/mp4", "Video"},
      {"text/directory text/vcard text/x-vcard", "Text vCard"},
      {"application/octet-stream", "Application OctetStream"},
      {"application/rss+xml", "Application RSSFeed Feed"},
      {"application/rdf+xml", "Application RDFFeed Feed"},
      {"application/atom+xml", "Application AtomFeed Feed"},
      {"application/json", "Application JSON"},
      {"text/javascript", "Text JSON Javascript"},
      {"text/json", "Text JSON"},
      {"application/pdf", "Application PDF"},
      {"text/url", "Text URL"},
      {"text/css", "Text Style"},
      {"text/plain", "Text PlainText"},
      {"application/javascript application/x-javascript", "Application Javascript"},
      {"application/rtf", "Application RichTextFormat"},
      {"text/rtf", "Text RichTextFormat"},
      {"application/mpegurl application/vnd.apple.mpegurl application/x-mpegurl", "Application M3UPlaylist Playlist"},
      {"audio/mpegurl audio/x-mpegurl", "Audio M3UPlaylist Playlist"},
      {"audio/x-scpls", "Audio PLSPlaylist Playlist"},
      {"application/pls+xml", "Application PLSPlaylist Playlist"},
      {"application/xspf+xml", "Application XSPFPlaylist Playlist"},
      {"application/vnd.ms-wpl", "Application WPLPlaylist Playlist"},
      // Subtype ids count within their own type: 12 is text/javascript, not this.
      {"application/cals-1840", "Application"},
      {"x-world/x-vrml /html", ""},
  };
  for (const auto& row : rows) {
    for (const QString& mediaType : Q(row.mediaTypes).split(u' ')) {
      TContentType value;
      value.SetAsString(mediaType);
      EXPECT_EQ(TruePredicates(value), Q(row.holds)) << mediaType.toStdString();
    }
  }
}

TEST_F(ContentTypeTest, IdSettersLookTheTextsUpAgain) {
  TContentType value;
  value.SetAsString(QStringLiteral("text/html"));
  value.SetMimeType(3);
  EXPECT_EQ(value.AsString(), QStringLiteral("image/html"));
  EXPECT_EQ(value.MimeSubType(), kMimeIdUnknown);
  value.SetMimeType(7);
  EXPECT_EQ(value.MimeSubType(), 10);
  value.SetMimeType(kMimeIdUnknown);
  EXPECT_EQ(value.MimeTypeStr(), QString());
  EXPECT_EQ(value.AsString(), QStringLiteral("/html"));

  value.SetAsString(QStringLiteral("text/html"));
  value.SetMimeSubType(kMimeIdUnknown);
  EXPECT_EQ(value.MimeSubTypeStr(), QStringLiteral("html"));
  value.SetMimeSubType(14);
  EXPECT_EQ(value.AsString(), QStringLiteral("text/plain"));
  value.SetMimeSubType(5000);
  EXPECT_EQ(value.MimeSubTypeStr(), QString());
  value.SetMimeSubType(kMimeIdNone);
  EXPECT_EQ(value.AsString(), QStringLiteral("text"));

  // Under a type without a subtype table the text stays as it is.
  value.SetAsString(QStringLiteral("example/foo"));
  value.SetMimeSubType(3);
  EXPECT_EQ(value.AsString(), QStringLiteral("example/foo"));
  EXPECT_EQ(value.MimeSubType(), 3);

  // The type text alone does not look the subtype up again.
  value.SetAsString(QStringLiteral("text/html"));
  value.SetMimeTypeStr(QStringLiteral("IMAGE"));
  EXPECT_EQ(value.MimeType(), 3);
  EXPECT_EQ(value.MimeSubType(), 10);
  value.SetMimeSubTypeStr(QStringLiteral("PNG"));
  EXPECT_EQ(value.MimeSubType(), 17);
}

TEST_F(ContentTypeTest, SetAllInfoTrustsItsCaller) {
  TContentType value;
  value.SetAllInfo(QString(), QString(), 0, 5);
  EXPECT_EQ(value.AsString(), QStringLiteral("application/atom+xml"));
  EXPECT_TRUE(value.AtomFeedMIMEType());

  value.SetAllInfo(QStringLiteral("X-WORLD"), QStringLiteral("X-VRML"), kMimeIdUnknown, kMimeIdUnknown);
  EXPECT_EQ(value.AsString(), QStringLiteral("X-WORLD/X-VRML"));

  value.SetAllInfo(QStringLiteral("application"), QStringLiteral("X-BMP"), 0, kMimeIdUnknown);
  EXPECT_FALSE(value.BMPMIMEType());

  // No subtype table: the subtype text stays what it was.
  value.SetAllInfo(QString(), QString(), 2, 7);
  EXPECT_EQ(value.MimeTypeStr(), QStringLiteral("example"));
  EXPECT_EQ(value.MimeSubTypeStr(), QStringLiteral("X-BMP"));

  // Ids outside the tables give empty texts; texts are never checked against ids.
  value.SetAllInfo(QString(), QString(), 12, 3);
  EXPECT_EQ(value.AsString(), QStringLiteral("/X-BMP"));
  value.SetAllInfo(QStringLiteral("text"), QString(), 7, 999);
  EXPECT_EQ(value.AsString(), QStringLiteral("text/"));
  value.SetAllInfo(QStringLiteral("image"), QStringLiteral("gif"), 7, 10);
  EXPECT_TRUE(value.HTMLMIMEType());
}

TEST_F(ContentTypeTest, CopyFromContentType) {
  TContentType plain;
  plain.SetAsString(QStringLiteral("image/png"));
  TContentTypeAction action;
  action.SetAction(kContentTypeActionSave);
  EXPECT_FALSE(action.CopyFromContentType(&plain));
  EXPECT_EQ(action.AsString(), QStringLiteral("image/png"));
  EXPECT_EQ(action.Action(), kContentTypeActionSave);

  TContentTypeAction source;
  source.SetAsString(QStringLiteral("text/css"));
  source.SetAction(kContentTypeActionMediaPlayer);
  EXPECT_TRUE(action.CopyFromContentType(&source));
  EXPECT_EQ(action.Action(), kContentTypeActionMediaPlayer);
  EXPECT_EQ(action.MimeSubType(), 2);

  EXPECT_TRUE(plain.CopyFromContentType(&source));
  EXPECT_EQ(plain.AsString(), QStringLiteral("text/css"));
  EXPECT_FALSE(plain.CopyFromContentType(nullptr));
  EXPECT_FALSE(action.CopyFromContentType(nullptr));
}

TEST_F(ContentTypeTest, ActionStrFollowsTheLanguage) {
  const struct {
    qint32 action;
    int slot;
    const char* english;
  } rows[] = {
      {kContentTypeActionDefault, 588, "Default"}, {kContentTypeActionSave, 585, "Save"},
      {kContentTypeActionOpen, 586, "Open"},       {kContentTypeActionMediaPlayer, 587, "Media Player"},
      {7, 588, "Default"},                         {-1, 588, "Default"},
  };
  TContentTypeAction value;
  for (const auto& row : rows) {
    value.SetAction(row.action);
    EXPECT_EQ(value.ActionStr(), Q(row.english)) << row.action;
  }
  GlobalTranslations().DefaultSpanishValues();
  for (const auto& row : rows) {
    value.SetAction(row.action);
    EXPECT_EQ(value.ActionStr(), GlobalTranslations().GetItem(row.slot)) << row.action;
  }
  value.SetAction(kContentTypeActionSave);
  const QString spanish = value.ActionStr();
  GlobalTranslations().DefaultEnglishValues();
  EXPECT_NE(spanish, QStringLiteral("Save"));
}

TEST_F(ContentTypeTest, WithoutTablesTextsAreUnknown) {
  TMimeTypeList* const types = std::exchange(GlobalMimeTypeList, nullptr);
  TContentType value;
  value.SetAsString(QStringLiteral("text/html"));
  EXPECT_EQ(value.MimeType(), kMimeIdUnknown);
  EXPECT_EQ(value.MimeSubType(), kMimeIdUnknown);
  GlobalMimeTypeList = types;
}
