// What a form of lists and text areas sends, as a real server receives it: the pairs
// the controls give are posted as multipart form data to nginx on loopback, which
// answers with the body it got.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>

#include "RenderedPage.h"
#include "foundation/uFormDataSet.h"
#include "html/forms/uOPTION_Element.h"
#include "html/forms/uSELECT_Element.h"
#include "html/forms/uTEXTAREA_Element.h"
#include "platform/net/HttpClient.h"
#include "resources/elements/uMultipartFormData.h"
#include "support/NginxServer.h"

namespace {
const char* const kForm =
    "<form id=f>"
    "<select id=drop name=drop><option value=a>A<option value=b>B</select>"
    "<select name=four size=4><option value=1>1<option value=2 selected>2<option>3</select>"
    "<select name=multi multiple><optgroup label=G><option value=g1 selected>g1<option value=g2>g2</optgroup>"
    "<option value=o1 selected>o1</select>"
    "<textarea name=off wrap=off cols=4>abc def\nline</textarea>"
    "<textarea name=soft cols=4>abc def</textarea>"
    "<textarea name=hard cols=4 wrap=hard>abc def</textarea>"
    "<textarea name=odd cols=4 wrap=odd>abc def</textarea>"
    "<textarea>unnamed</textarea><select name=none disabled><option selected>x</select>"
    "</form>";

// name=value for each part of a multipart body, in order.
QStringList Parts(const QByteArray& aBody, const QByteArray& aBoundary) {
  QStringList pairs;
  const QByteArray joined = aBody;
  qsizetype at = 0;
  const QByteArray delimiter = "--" + aBoundary;
  while ((at = joined.indexOf(delimiter, at)) >= 0) {
    at += delimiter.size();
    const qsizetype nameAt = joined.indexOf("name=\"", at);
    const qsizetype next = joined.indexOf(delimiter, at);
    if (nameAt < 0 || next < 0 || nameAt > next) break;
    const qsizetype nameEnd = joined.indexOf('"', nameAt + 6);
    const qsizetype valueAt = joined.indexOf("\r\n\r\n", nameEnd) + 4;
    const QByteArray name = joined.mid(nameAt + 6, nameEnd - nameAt - 6);
    // The value ends with the CR LF before the next delimiter.
    const QByteArray value = joined.mid(valueAt, next - 2 - valueAt);
    pairs << QString::fromUtf8(name) + u'=' + QString::fromUtf8(value);
  }
  return pairs;
}
}  // namespace

TEST(ListFormSubmission, NginxReceivesTheListsAndTextsByWrapMode) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  TNginxServer server(folder.path());
  ASSERT_TRUE(server.Start()) << server.Error().toStdString();

  const TRenderedPage page(QString::fromLatin1(kForm));
  // The drop-down's second option is chosen as from its pop-up.
  auto* const drop = dynamic_cast<TSELECT_Element*>(page.ById(QStringLiteral("drop")));
  ASSERT_NE(drop, nullptr);
  drop->OnKeyDown(0x28, 1, {});
  TFormDataSetList list;
  page.ById(QStringLiteral("f"))->firstChild()->CollectFormDataSet(list, -1);
  TMultiPartFormDataStream stream;
  ASSERT_TRUE(BuildMultipartFormData(list, [](const QString&) { return false; }, stream));

  net::THttpClient client;
  net::THttpRequest request;
  request.Url = QUrl(server.Url(QStringLiteral("/post")));
  request.Method = "POST";
  request.Body = stream.Body();
  request.ContentType = stream.RequestContentType().toLatin1();
  QBuffer received;
  ASSERT_TRUE(received.open(QIODevice::WriteOnly));
  net::THttpResponse response;
  const net::TNetResult result = client.Execute(request, &received, response);
  ASSERT_TRUE(result.Ok()) << result.Message.toStdString();
  EXPECT_EQ(Parts(received.data(), stream.Boundary()),
            (QStringList{"drop=b", "four=2", "multi=g1", "multi=o1", "off=abc def\r\nline", "soft=abc def",
                         "hard=abc \r\ndef", "odd=abc def"}));
}
