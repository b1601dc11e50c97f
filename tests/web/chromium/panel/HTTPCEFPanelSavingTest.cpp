// The Chromium tab saving its page: the four forms of the save command with the
// names they get and the bytes the scripted runtime's answers become, the PNG
// and MHTML captures of which only the last asked for is written, the picture's
// proposed name, and printing to PDF over an existing file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/wrappers/CefScriptedBrowser.h"
#include "chromium/wrappers/uCEFDictionaryValue.h"
#include "chromium/wrappers/uCEFValue.h"
#include "i18n/uTranslations.h"
#include "web/chromium/panel/HTTPCEFPanelFixture.h"

namespace {

using namespace Qt::StringLiterals;

// A one-pixel PNG, as the runtime's screenshot answers it (Base64).
const QString kPixelPNG =
    u"iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGP4z8AAAAMBAQDJ/pLvAAAAAElFTkSuQmCC"_s;

class HTTPCEFPanelSaving : public HTTPCEFPanelFixture {
 protected:
  void SetUp() override {
    HTTPCEFPanelFixture::SetUp();
    (*Boxes)->BoxAnswer = TMessageBoxResult::No;
  }
  QString In(const QString& aName) const { return QDir(Folder.path()).filePath(aName); }
  static QByteArray Read(const QString& aPath) {
    QFile File(aPath);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
  }
  QTemporaryDir Folder;
};

}  // namespace

TEST_F(HTTPCEFPanelSaving, EachFormGetsItsExtensionAndThePagesTextStaysWhole) {
  ASSERT_TRUE(LoadComponentScenario("page-saving.json"));
  THTTPCEFPanel& Tab = MakePanel();
  ASSERT_TRUE(CreateBrowserAndWait(Tab));
  ASSERT_TRUE(WaitScenarioPlayed(3)) << "the page's answers are in place";
  Tab.SetCurrentURI(u"https://www.example.test/page"_s);
  // The runtime's answers as the scenario gives them; every line ends with CR LF in UTF-8.
  const QByteArray Source = u"<html>\r\n<p>Привет, 世界 — ça va?</p>\r\n</html>\r\n"_s.toUtf8();
  const QByteArray Text = u"Привет\r\n世界\r\nça va?\r\n"_s.toUtf8();
  const struct {
    int Filter;
    const char* Asked;
    const char* Written;
    QByteArray Bytes;  // empty: only that the file is there
  } kRows[] = {
      {1, "upper.HTML", "upper.HTML", Source},
      {1, "bare", "bare.htm", Source},
      {1, "notes.txt", "notes.txt.htm", Source},
      {4, "words.TXT", "words.TXT", Text},
      {4, "words", "words.txt", Text},
      {3, "snapshot", "snapshot.mht", u"MIME-Version: 1.0\r\nContent-Type: multipart/related;\r\n\r\nПривет\r\n"_s.toUtf8()},
      {2, "link", "link.url", {}},
  };
  for (const auto& Row : kRows) {
    SCOPED_TRACE(Row.Asked);
    Tab.ButtonBarSaveFile(nullptr, In(QString::fromUtf8(Row.Asked)), Row.Filter);
    const QString Written = In(QString::fromUtf8(Row.Written));
    ASSERT_TRUE(PumpUntil([&] { return QFile::exists(Written); }));
    if (!Row.Bytes.isEmpty()) ASSERT_TRUE(PumpUntil([&] { return Read(Written) == Row.Bytes; })) << Read(Written).toHex().toStdString();
  }
  EXPECT_TRUE(Read(In(u"link.url"_s)).contains("URL=https://www.example.test/page"));
  EXPECT_FALSE(QFile::exists(In(u"bare"_s)));
  Tab.ButtonBarSaveFile(nullptr, In(u"other"_s), 5);
  Pump();
  EXPECT_FALSE(QFile::exists(In(u"other"_s))) << "an unknown filter saves nothing";
}

TEST_F(HTTPCEFPanelSaving, OnlyTheLastCaptureAskedForIsWritten) {
  THTTPCEFPanel& Tab = MakePanel();
  ASSERT_TRUE(CreateBrowserAndWait(Tab));
  // This page's runtime knows no capture method: its own answers fail and write nothing.
  ForgetScriptedRecordedCalls();
  Tab.RequestScreenshot(In(u"first.png"_s));
  const int First = Tab.DevToolsMethodID();
  Tab.RequestScreenshot(In(u"second.png"_s));
  const int Second = Tab.DevToolsMethodID();
  EXPECT_EQ(Second, THTTPCEFPanel::NextDevToolsMethodID(First));
  const QJsonArray Call = ScriptedRecordedCall(u"execute_dev_tools_method"_s).value("arguments").toArray();
  EXPECT_EQ(Call.at(1).toString(), u"Page.captureScreenshot"_s);
  Tab.WriteDevToolsMethodResult(First, true, kPixelPNG);
  EXPECT_FALSE(QFile::exists(In(u"first.png"_s))) << "a stale answer";
  Tab.WriteDevToolsMethodResult(Second, false, kPixelPNG);
  EXPECT_FALSE(QFile::exists(In(u"second.png"_s))) << "a failed answer";
  Tab.WriteDevToolsMethodResult(Second, true, kPixelPNG);
  EXPECT_EQ(QImage(In(u"second.png"_s)).size(), QSize(1, 1));

  // A snapshot whose answer never came does not take the screenshot's answer.
  Tab.RequestMHTMLSnapshot(In(u"lost.mht"_s));
  Tab.RequestScreenshot(In(u"third.png"_s));
  Tab.WriteDevToolsMethodResult(Tab.DevToolsMethodID(), true, kPixelPNG);
  EXPECT_EQ(QImage(In(u"third.png"_s)).size(), QSize(1, 1)) << "decoded as a picture";
  EXPECT_FALSE(QFile::exists(In(u"lost.mht"_s)));
  Tab.WriteDevToolsMethodResult(Tab.DevToolsMethodID(), true, kPixelPNG);
  EXPECT_EQ(QImage(In(u"third.png"_s)).size(), QSize(1, 1)) << "an answer already taken is not written twice";

  // The ids run 1, 2, ... 2147483646 and then 0 again.
  EXPECT_EQ(THTTPCEFPanel::NextDevToolsMethodID(2147483645), 2147483646);
  EXPECT_EQ(THTTPCEFPanel::NextDevToolsMethodID(2147483646), 0);
  EXPECT_EQ(THTTPCEFPanel::NextDevToolsMethodID(0), 1);
}

TEST_F(HTTPCEFPanelSaving, ACaptureAnswerWhoseDataIsNoTextWritesNothing) {
  THTTPCEFPanel& Tab = MakePanel();
  ASSERT_TRUE(CreateBrowserAndWait(Tab));
  // The runtime's answer as its event brings it: a dictionary with "data".
  const auto Answer = [&](const char* aName, auto aSet) {
    Tab.RequestScreenshot(In(QString::fromLatin1(aName)));
    TRefPtr<ICefDictionaryValue> Result = TCefDictionaryValueRef::New();
    ASSERT_TRUE(aSet(*Result));
    TRefPtr<ICefValue> Value = TCefValueRef::New();
    ASSERT_TRUE(Value->SetDictionary(Result));
    TChromium& Browser = *Tab.WebBrowser();
    Browser.OnDevToolsMethodResult(Browser, nullptr, Tab.DevToolsMethodID(), true, Value);
  };
  Answer("number.png", [](ICefDictionaryValue& aResult) { return aResult.SetInt(u"data"_s, 7); });
  Answer("null.png", [](ICefDictionaryValue& aResult) { return aResult.SetNull(u"data"_s); });
  Answer("text.png", [](ICefDictionaryValue& aResult) { return aResult.SetString(u"data"_s, kPixelPNG); });
  EXPECT_FALSE(QFile::exists(In(u"number.png"_s)));
  EXPECT_FALSE(QFile::exists(In(u"null.png"_s)));
  EXPECT_EQ(QImage(In(u"text.png"_s)).size(), QSize(1, 1)) << "the same answer with its bytes as text";
}

TEST_F(HTTPCEFPanelSaving, ThePicturesNameComesFromTheTitleAndAnExistingFileIsReplacedOnlyOnYes) {
  ASSERT_TRUE(LoadComponentScenario("page-saving.json"));
  THTTPCEFPanel& Tab = MakePanel();
  ASSERT_TRUE(CreateBrowserAndWait(Tab));
  TTestDialogService& Screen = **Boxes;
  const struct {
    QString Title;
    QString Proposed;
  } kRows[] = {{QString(), Tr(204) + u".png"_s}, {u"Q: why?"_s, u"Q why.png"_s}};
  for (const auto& Row : kRows) {
    SCOPED_TRACE(Row.Title.toStdString());
    Tab.SetCurrentTitle(Row.Title);
    Screen.FileAnswers.push_back(In(u"page.png"_s));
    Tab.SaveAsImage();
    ASSERT_FALSE(Screen.FileDialogs.empty());
    EXPECT_EQ(Screen.FileDialogs.back().Options.FileName, Row.Proposed);
    ASSERT_TRUE(PumpUntil([&] { return QImage(In(u"page.png"_s)).size() == QSize(1, 1); }));
  }
  // Now the file is there: answered No, nothing is asked of the runtime.
  const std::size_t Asked = Screen.Boxes.size();
  ForgetScriptedRecordedCalls();
  Screen.FileAnswers.push_back(In(u"page.png"_s));
  Tab.SaveAsImage();
  EXPECT_EQ(Screen.Boxes.size(), Asked + 1);
  EXPECT_TRUE(ScriptedRecordedCall(u"execute_dev_tools_method"_s).isEmpty());

  // Printing to PDF over an existing file answered No prints nothing; a new name prints.
  QFile Existing(In(u"page.pdf"_s));
  ASSERT_TRUE(Existing.open(QIODevice::WriteOnly));
  Existing.close();
  Tab.SetCurrentTitle(u"Page: one"_s);
  Screen.FileAnswers.push_back(In(u"page.pdf"_s));
  Tab.ButtonBarPrintToPDF(nullptr);
  EXPECT_EQ(Screen.FileDialogs.back().Options.FileName, u"Page one.pdf"_s);
  EXPECT_TRUE(ScriptedRecordedCall(u"print_to_pdf"_s).isEmpty());
  Screen.FileAnswers.push_back(In(u"new.pdf"_s));
  Tab.ButtonBarPrintToPDF(nullptr);
  EXPECT_EQ(ScriptedRecordedCall(u"print_to_pdf"_s).value("arguments").toArray().first().toString(), In(u"new.pdf"_s));
}
