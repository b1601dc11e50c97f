/*
 * Reads the control's document object back against one page described as JSON, so a changed value
 * in Fixture() has to be changed in the assertions too. The test makes the control, navigates,
 * pumps the loop, and then goes from the document to its elements, window, error event, frame,
 * command target and stream. Its steps share one document and their order counts: InitNew empties
 * the title, so it comes after the reads of the served page. The drawing check at the end works on
 * the control itself and not on the document.
 */
#include "platform/runtimes/webbrowser/WebBrowserFixture.h"

#include "platform/runtimes/com/uTaskAllocator.h"
#include "platform/runtimes/webbrowser/api/uWebBrowserDocument.h"

#include <vector>

namespace webbrowsertest {
namespace {

// The check is an EXPECT because gtest's ASSERT macros can only return from a void function. The
// pointer starts as null, so a getter that fails without writing does not pass on a stray address.
QString TextOf(const std::function<HRESULT(LPWSTR*)>& aGetter) {
  LPWSTR text = nullptr;
  EXPECT_TRUE(com::Succeeded(aGetter(&text)));
  return com::TakeTaskMemText(text);
}

QJsonObject Fixture() {
  // A "parent" is an index into this same array: the image's 1 is the link and the link's 0 is the
  // body. The body has no parent, which is what ends the walk up the chain.
  const QJsonArray elements{
      QJsonObject{{QStringLiteral("tag"), QStringLiteral("body")}, {QStringLiteral("rect"), QJsonArray{0, 0, 800, 600}},
                  {QStringLiteral("backgroundImage"), QStringLiteral("url(http://top.test/bg.png)")}},
      QJsonObject{{QStringLiteral("tag"), QStringLiteral("a")}, {QStringLiteral("parent"), 0},
                  {QStringLiteral("href"), QStringLiteral("next.html")}, {QStringLiteral("rect"), QJsonArray{10, 10, 100, 40}}},
      QJsonObject{{QStringLiteral("tag"), QStringLiteral("img")}, {QStringLiteral("parent"), 1},
                  {QStringLiteral("src"), QStringLiteral("logo.png")}, {QStringLiteral("rect"), QJsonArray{20, 15, 30, 30}}},
  };
  // The base address differs from the page's own address, so a mix-up between get_URL and
  // get_baseUrl would show.
  return QJsonObject{
      {QStringLiteral("baseUrl"), QStringLiteral("http://top.test/base/")},
      {QStringLiteral("source"), QStringLiteral("<html><body>Hello</body></html>")},
      {QStringLiteral("bodyText"), QStringLiteral("Hello there")},
      {QStringLiteral("selection"), QJsonObject{{QStringLiteral("type"), QStringLiteral("Text")},
                                                {QStringLiteral("text"), QStringLiteral("there")}}},
      {QStringLiteral("metrics"), QJsonObject{{QStringLiteral("clientWidth"), 0}, {QStringLiteral("scrollWidth"), 900}}},
      {QStringLiteral("bodyAttributes"), QJsonObject{{QStringLiteral("ScrollHeight"), 2400}}},
      {QStringLiteral("elements"), elements},
      {QStringLiteral("event"), QJsonObject{{QStringLiteral("errorLine"), 12}, {QStringLiteral("errorCharacter"), 4},
                                            {QStringLiteral("errorMessage"), QStringLiteral("x is undefined")},
                                            {QStringLiteral("errorCode"), 0},
                                            {QStringLiteral("errorUrl"), QStringLiteral("http://top.test/")}}},
  };
}

TEST_F(WebBrowserTest, TheDocumentAnswersFromThePagesFixture) {
  ServePages(QJsonArray{
      QJsonObject{{QStringLiteral("url"), QStringLiteral("http://top.test/")}, {QStringLiteral("title"), QStringLiteral("Top")},
                  {QStringLiteral("frames"), QJsonArray{QStringLiteral("http://top.test/side")}},
                  {QStringLiteral("document"), Fixture()}},
      QJsonObject{{QStringLiteral("url"), QStringLiteral("http://top.test/side")}, {QStringLiteral("title"), QStringLiteral("Side")}}});
  MakeControl();
  TVariant none;
  // Before the first navigation the property read succeeds and yields a null dispatch; having no
  // document is not an error.
  ASSERT_EQ(fControl->Invoke(DISPID_DOCUMENT, DISPATCH_PROPERTYGET, nullptr, 0, &none), com::S_OK);
  EXPECT_EQ(none.AsDispatch(), nullptr);
  ASSERT_EQ(fControl->Navigate(Wide(QStringLiteral("http://top.test/")), nullptr, nullptr, nullptr, nullptr), com::S_OK);
  // Runs the work queued on the fixture's loops before the document is asked for.
  Pump();
  TVariant value;
  ASSERT_EQ(fControl->Invoke(DISPID_DOCUMENT, DISPATCH_PROPERTYGET, nullptr, 0, &value), com::S_OK);
  ASSERT_NE(value.AsDispatch(), nullptr);
  const auto document = com::TComPtr<IDispatch>::Retain(value.AsDispatch()).As<IHTMLDocument>();
  ASSERT_TRUE(document);
  EXPECT_EQ(TextOf([&](LPWSTR* a) { return document->get_title(a); }), QStringLiteral("Top"));
  EXPECT_EQ(TextOf([&](LPWSTR* a) { return document->get_URL(a); }), QStringLiteral("http://top.test/"));
  EXPECT_EQ(TextOf([&](LPWSTR* a) { return document->get_baseUrl(a); }), QStringLiteral("http://top.test/base/"));
  EXPECT_EQ(TextOf([&](LPWSTR* a) { return document->get_selectionType(a); }), QStringLiteral("Text"));
  EXPECT_EQ(TextOf([&](LPWSTR* a) { return document->get_selectionText(a); }), QStringLiteral("there"));
  EXPECT_EQ(TextOf([&](LPWSTR* a) { return document->get_bodyText(a); }), QStringLiteral("Hello there"));

  // The image inside the link, and its chain up to the body.
  com::TComPtr<IHTMLElement> element;
  // The point (25, 20) lies inside the rectangles of all three elements, so the hit test has to
  // pick the innermost one, the image.
  ASSERT_EQ(document->elementFromPoint(25, 20, element.Put()), com::S_OK);
  QStringList chain;
  while (element) {
    // Address and source are joined without a separator, as no element here has both. The image
    // gives "IMG", a space, "" + "logo.png", a space and "none". The body has neither, hence the
    // two spaces after "BODY" in the expected list. Tags are expected in upper case although the
    // fixture has them in lower case.
    chain.append(TextOf([&](LPWSTR* a) { return element->get_tagName(a); }) + QLatin1Char(' ') +
                 TextOf([&](LPWSTR* a) { return element->get_href(a); }) +
                 TextOf([&](LPWSTR* a) { return element->get_src(a); }) + QLatin1Char(' ') +
                 TextOf([&](LPWSTR* a) { return element->get_backgroundImage(a); }));
    // A fresh pointer for each turn keeps the current element alive while it is being asked. At
    // the top of the chain it stays empty, and assigning it ends the loop, so the call's result is
    // not needed.
    com::TComPtr<IHTMLElement> parent;
    (void)element->get_parentElement(parent.Put());
    element = parent;
  }
  EXPECT_EQ(chain, (QStringList{"IMG logo.png none", "A next.html none", "BODY  url(http://top.test/bg.png)"}));
  // A miss is S_FALSE, which counts as success in COM, so a plain success check could not tell it
  // from a hit.
  EXPECT_EQ(document->elementFromPoint(900, 900, element.Put()), com::S_FALSE);

  // Starting at -1 shows that the 0 expected for clientWidth was really written by the call.
  std::int32_t metric = -1;
  ASSERT_EQ(document->get_documentElementMetric(DOCUMENT_CLIENTWIDTH, &metric), com::S_OK);
  EXPECT_EQ(metric, 0);
  ASSERT_EQ(document->get_documentElementMetric(DOCUMENT_SCROLLWIDTH, &metric), com::S_OK);
  EXPECT_EQ(metric, 900);
  TVariant attribute;
  ASSERT_EQ(document->getBodyAttribute(Wide(QStringLiteral("ScrollHeight")), &attribute), com::S_OK);
  EXPECT_EQ(attribute.AsInt(), 2400);

  com::TComPtr<IHTMLWindow> window;
  ASSERT_EQ(document->get_parentWindow(window.Put()), com::S_OK);
  // The two offsets differ, so reading 300 as the scroll top also proves that the axes are not
  // swapped. The metric last held 900, so a stale value would fail as well.
  ASSERT_EQ(window->scrollTo(5, 300), com::S_OK);
  ASSERT_EQ(document->get_documentElementMetric(DOCUMENT_SCROLLTOP, &metric), com::S_OK);
  EXPECT_EQ(metric, 300);
  com::TComPtr<IHTMLEventObj> event;
  ASSERT_EQ(window->get_event(event.Put()), com::S_OK);
  QStringList errors;
  for (const QString& name : {QStringLiteral("errorLine"), QStringLiteral("errorCharacter"),
                              QStringLiteral("errorMessage"), QStringLiteral("errorCode"), QStringLiteral("errorUrl")}) {
    // Each field is read in two steps, name to id and then id to value, as a late-bound script
    // caller would do it.
    DISPID id = 0;
    ASSERT_EQ(event->GetIDOfName(Wide(name), &id), com::S_OK);
    TVariant read;
    ASSERT_EQ(event->Invoke(id, DISPATCH_PROPERTYGET, nullptr, 0, &read), com::S_OK);
    errors.append(read.Type() == VT_I4 ? QString::number(read.AsInt()) : read.AsText());
  }
  EXPECT_EQ(errors, (QStringList{"12", "4", "x is undefined", "0", "http://top.test/"}));
  DISPID unknown = 0;
  EXPECT_EQ(event->GetIDOfName(Wide(QStringLiteral("errorColour")), &unknown), DISP_E_UNKNOWNNAME);

  std::int32_t frames = 0;
  ASSERT_EQ(window->get_frameCount(&frames), com::S_OK);
  // An ASSERT, because the frame reads below rely on exactly one frame: index 0 is valid and index
  // 1 is the first one past the end.
  ASSERT_EQ(frames, 1);
  com::TComPtr<IHTMLDocument> frame;
  ASSERT_EQ(window->get_frameDocument(0, frame.Put()), com::S_OK);
  EXPECT_EQ(TextOf([&](LPWSTR* a) { return frame->get_URL(a); }), QStringLiteral("http://top.test/side"));
  EXPECT_EQ(window->get_frameDocument(1, frame.Put()), com::E_INVALIDARG);

  const auto target = document.As<IOleCommandTarget>();
  ASSERT_TRUE(target);
  // The same command number is sent with the group and then without it. The second call is
  // refused, and the log must hold one Exec, so a refused command leaves no entry.
  EXPECT_EQ(target->Exec(&kCgidIWebBrowser, 23, OLECMDEXECOPT_DODEFAULT, nullptr, nullptr), com::S_OK);
  EXPECT_EQ(target->Exec(nullptr, 23, OLECMDEXECOPT_DODEFAULT, nullptr, nullptr), OLECMDERR_E_UNKNOWNGROUP);
  EXPECT_EQ(Calls(QStringLiteral("Document"), QStringLiteral("Exec")).size(), 1);

  const auto persist = document.As<IPersistStreamInit>();
  ASSERT_TRUE(persist);
  const auto saved = com::CreateStreamOnBytes({});
  ASSERT_EQ(persist->Save(saved.Get(), com::kTrue), com::S_OK);
  QByteArray source;
  // Saving moves the stream's position past the written bytes, so it is set back to the start
  // before the source is read.
  ASSERT_EQ(saved->Seek(0, com::STREAM_SEEK_SET, nullptr), com::S_OK);
  ASSERT_TRUE(com::ReadAllFromStream(*saved, source));
  EXPECT_EQ(source, QByteArray("<html><body>Hello</body></html>"));
  // The title was "Top" until here; an empty one shows that InitNew dropped the served page.
  ASSERT_EQ(persist->InitNew(), com::S_OK);
  EXPECT_EQ(TextOf([&](LPWSTR* a) { return document->get_title(a); }), QString());
  // The temporary stream pointer lasts until the end of this statement, so it stays valid
  // throughout the call.
  ASSERT_EQ(persist->Load(com::CreateStreamOnBytes("<p>new</p>").Get()), com::S_OK);

  const auto view = fControl.As<IViewObject>();
  ASSERT_TRUE(view);
  // Room for 4 by 3 pixels, 12 values of 32 bits, all zero at first. Finding the first and the
  // last one white shows that Draw filled the buffer from end to end.
  std::vector<std::uint32_t> pixels(4 * 3, 0);
  ASSERT_EQ(view->Draw(DVASPECT_CONTENT, 4, 3, pixels.data()), com::S_OK);
  EXPECT_EQ(pixels.front(), 0xFFFFFFFFu);
  EXPECT_EQ(pixels.back(), 0xFFFFFFFFu);
  // A width of zero is refused as an invalid argument, even with a usable buffer.
  EXPECT_EQ(view->Draw(DVASPECT_CONTENT, 0, 3, pixels.data()), com::E_INVALIDARG);
}

}  // namespace
}  // namespace webbrowsertest
