// A form submitted end to end: a page from nginx on loopback is shown in the panel,
// the user picks a file through the file field's button and clicks the submit
// button; the engine thread records the form's data, the panel hands it to the
// document it makes for the answer, and that document's fetch sends it. What nginx
// received is read back from its logs: the query of a GET, the body of a POST in
// the form's encoding.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "DocPanelTestSupport.h"
#include "DocumentFixture.h"
#include "FetchManagerHarness.h"
#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uURI.h"
#include "html/css/uStyleResourceElement.h"
#include "html/document/uDocument.h"
#include "html/document/uImageResourceElement.h"
#include "html/forms/uINPUT_Element.h"
#include "html/panel/uDocPanelCentralLink.h"
#include "platform/win/Messages.h"
#include "support/NginxServer.h"

namespace {

// The fields of every form page; the form's own attributes stand for @FORM@.
constexpr const char* kFormPage =
    "<html><body style=\"margin: 0\"><form @FORM@>"
    "<p><input name=q value=\"two words\"> <input type=password name=pw value=\"s&amp;cret\"></p>"
    "<p><input type=checkbox name=c checked> <input type=checkbox name=off></p>"
    "<p><input type=radio name=r value=a> <input type=radio name=r value=b checked></p>"
    "<p><input type=file name=f></p>"
    "<p><input type=submit name=go value=Go> <input type=submit name=other value=Other></p>"
    "</form></body></html>";

class DocPanelFormSubmit : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    sFolder = new QTemporaryDir;
    sServer = new TNginxServer(sFolder->path());
    sServer->EnableAccessLog();
    for (const auto& [name, form] :
         {std::pair{"get.html", "method=get action=/headers"}, std::pair{"post.html", "method=post action=/post"},
          std::pair{"multipart.html", "method=post action=/post enctype=\" Multipart/Form-Data\""}}) {
      QFile page(sServer->DocumentRoot() + u'/' + QLatin1StringView(name));
      ASSERT_TRUE(page.open(QIODevice::WriteOnly));
      page.write(QByteArray(kFormPage).replace("@FORM@", form));
    }
    QFile picked(sFolder->path() + QStringLiteral("/picked.txt"));
    ASSERT_TRUE(picked.open(QIODevice::WriteOnly));
    picked.write("PICKED-CONTENT");
    ASSERT_TRUE(sServer->Start()) << sServer->Error().toStdString();
  }
  static void TearDownTestSuite() {
    if (sServer != nullptr) {
      EXPECT_TRUE(sServer->Stop());
    }
    delete sServer;
    delete sFolder;
    sServer = nullptr;
    sFolder = nullptr;
  }
  void SetUp() override {
    FreeGlobalLookupLists();
    TDownloadManager& manager = FHarness.Start(false, false, true, [](TManagerFixture& aManager) {
      aManager.SetStyleResourceFactory(CreateStyleResourceElement);
      // The page's icon is asked for as a picture.
      aManager.SetImageResourceFactory([](quint32 aID, bool aUseGDIPlus) -> std::unique_ptr<TResourceElement> {
        return std::make_unique<TImageResourceElement>(aID, aUseGDIPlus);
      });
    });
    ASSERT_EQ(FHarness.Fixture().Status(), 0);
    Central = std::make_unique<TDocPanelCentralLink>(manager);
    Scene = std::make_unique<TDocPanelScene>(true, true, Central.get());
    Scene->Panel->OnDocProcessed = [this](TObject*) { ++Processed; };
    ASSERT_TRUE(Scene->Panel->AddPageID(Scene->FirstPageID, 0));
  }
  void TearDown() override {
    Scene.reset();
    Central.reset();
    FHarness.Stop();
    MakeLookupTables();
  }

  static QString PickedPath() { return sFolder->path() + QStringLiteral("/picked.txt"); }

  bool Load(const QString& aPath) {
    const int before = Processed;
    if (Scene->Panel->LoadFromURI(sServer->Url(aPath), kSchemeHttp, true).isEmpty()) return false;
    return win::RunUntil([&] { return Processed > before && Scene->Panel->Document()->DocStatus() == 0; }, 20000);
  }
  // The inputs of the shown page, in document order.
  std::vector<TINPUT_Element*> Inputs() const {
    std::vector<TINPUT_Element*> inputs;
    for (TNode* node = Scene->Panel->Document(); node != nullptr;) {
      if (auto* const input = dynamic_cast<TINPUT_Element*>(node)) inputs.push_back(input);
      if (node->firstChild() != nullptr) {
        node = node->firstChild();
        continue;
      }
      while (node != nullptr && node->nextSibling() == nullptr) node = node->parentNode();
      if (node != nullptr) node = node->nextSibling();
    }
    return inputs;
  }
  TINPUT_Element* Input(quint8 aType, int aIndex = 0) const {
    for (TINPUT_Element* input : Inputs()) {
      if (input->InputType() == aType && aIndex-- == 0) return input;
    }
    return nullptr;
  }
  // A click of the left button at aAt (the panel's client coordinates).
  void Click(const TPoint& aAt) {
    Scene->Screen->Cursor = Scene->Panel->ClientToScreen(aAt);
    (void)Scene->Panel->Perform(win::WM_MOUSEMOVE, 0, PackSignedPoint(aAt));
    (void)Scene->Panel->Perform(win::WM_LBUTTONDOWN, win::MK_LBUTTON, PackSignedPoint(aAt));
    (void)Scene->Panel->Perform(win::WM_LBUTTONUP, 0, PackSignedPoint(aAt));
  }
  static TPoint Centre(const TRect& aRect) { return {(aRect.Left + aRect.Right) / 2, (aRect.Top + aRect.Bottom) / 2}; }

  // Loads aPage, picks the file through the chooser button, presses the second
  // submit button and waits for the answer's document.
  void PickAndSubmit(const QString& aPage) {
    ASSERT_TRUE(Load(aPage)) << sServer->AccessLogLines().join(u'\n').toStdString();
    TINPUT_Element* const file = Input(kInputFile);
    ASSERT_NE(file, nullptr);
    Scene->Screen->FileAnswers.push_back(PickedPath());
    // The chooser button stands at the right end inside the field's border.
    const TRect field = file->GetFinalBorderRect();
    Click({field.Right - 5, (field.Top + field.Bottom) / 2});
    // The engine thread takes the pick before the next click, in the order of its
    // queue; the field is its own to read until then.
    TINPUT_Element* const other = Input(kInputSubmit, 1);
    ASSERT_NE(other, nullptr);
    TDocument* const form = Scene->Panel->Document();
    const int before = Processed;
    Click(Centre(other->GetFinalBorderRect()));
    ASSERT_TRUE(win::RunUntil(
        [&] {
          const TDocument* shown = Scene->Panel->Document();
          return Processed > before && shown != form && shown->DocStatus() == 0;
        },
        20000))
        << sServer->AccessLogLines().join(u'\n').toStdString();
  }

  static QTemporaryDir* sFolder;
  static TNginxServer* sServer;
  TFetchManagerHarness FHarness;
  std::unique_ptr<TDocPanelCentralLink> Central;
  std::unique_ptr<TDocPanelScene> Scene;
  int Processed = 0;
};

QTemporaryDir* DocPanelFormSubmit::sFolder = nullptr;
TNginxServer* DocPanelFormSubmit::sServer = nullptr;

// Fields in document order, the checked box (without a value attribute: an empty
// value) and radio button, the picked file by its name only, and the pressed
// button alone.
TEST_F(DocPanelFormSubmit, AGetFormSendsItsPairsAsTheQuery) {
  PickAndSubmit(QStringLiteral("/get.html"));
  if (HasFatalFailure()) return;
  const QStringList requests = sServer->AccessLogLines().filter(QStringLiteral(" /headers?"));
  ASSERT_EQ(requests.size(), 1) << sServer->AccessLogLines().join(u'\n').toStdString();
  EXPECT_TRUE(requests.first().contains(
      QStringLiteral(" GET /headers?q=two+words&pw=s%26cret&c=&r=b&f=picked.txt&other=Other HTTP/1.1 200")))
      << requests.first().toStdString();
}

// The default encoding sends the same pairs as an urlencoded body; multipart sends
// the file's contents under its base name (nginx's body log escapes control bytes
// and quotes as \xHH).
TEST_F(DocPanelFormSubmit, APostFormSendsItsPairsInItsEncoding) {
  struct TCase {
    const char* Page;
    const char* ContentType;
    std::vector<const char*> BodyParts;
  };
  const TCase cases[] = {
      {"/post.html", "POST application/x-www-form-urlencoded",
       {"q=two+words&pw=s%26cret&c=&r=b&f=picked.txt&other=Other"}},
      {"/multipart.html", "POST multipart/form-data; boundary=",
       {"name=\\x22q\\x22\\x0D\\x0A\\x0D\\x0Atwo words\\x0D\\x0A", "name=\\x22c\\x22\\x0D\\x0A\\x0D\\x0A\\x0D\\x0A",
        "name=\\x22r\\x22\\x0D\\x0A\\x0D\\x0Ab\\x0D\\x0A",
        "name=\\x22f\\x22; filename=\\x22picked.txt\\x22\\x0D\\x0A", "\\x0D\\x0A\\x0D\\x0APICKED-CONTENT\\x0D\\x0A",
        "name=\\x22other\\x22\\x0D\\x0A\\x0D\\x0AOther\\x0D\\x0A"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Page);
    const qsizetype before = sServer->RequestBodies(QStringLiteral("/post")).size();
    PickAndSubmit(QString::fromLatin1(c.Page));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(sServer->AwaitAccessLog(
        [&](const QStringList&) { return sServer->RequestContentTypes(QStringLiteral("/post")).size() > before; }));
    EXPECT_TRUE(sServer->RequestContentTypes(QStringLiteral("/post")).constLast().startsWith(
        QString::fromLatin1(c.ContentType)));
    const QString body = sServer->RequestBodies(QStringLiteral("/post")).constLast();
    if (c.BodyParts.size() == 1) {
      EXPECT_EQ(body.toStdString(), c.BodyParts.front());
    }
    for (const char* part : c.BodyParts) EXPECT_TRUE(body.contains(QString::fromLatin1(part))) << body.toStdString();
    // Only the pressed button, and no folder of the local path.
    EXPECT_FALSE(body.contains(QStringLiteral("Go"))) << body.toStdString();
    EXPECT_FALSE(body.contains(sFolder->path())) << body.toStdString();
  }
}

}  // namespace
