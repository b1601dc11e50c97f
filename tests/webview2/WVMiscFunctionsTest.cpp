#include "webview2/uWVMiscFunctions.h"

#include "platform/runtimes/com/uTaskAllocator.h"
#include "platform/runtimes/webview2/WebView2Browsers.h"
#include "webview2/WVFakeLoader.h"

#include <QDir>
#include <cstring>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using webview2test::TFakeGlobalLoader;

TEST(WVMiscFunctions, VersionTextsJoinTheFourNumbers) {
  EXPECT_EQ(ExpectedRuntimeVersionText(), QStringLiteral("103.0.1264.42"));
  EXPECT_EQ(ExpectedLoaderVersionText(), QStringLiteral("1.0.1264.42"));
}

TEST(WVMiscFunctions, EscapeJsonText) {
  struct TCase {
    QString text;
    QString escaped;
  } const cases[] = {
      {QString::fromUtf16(u"a\"/\\\t\r\n\u00E9\u007F"), QStringLiteral(R"(a\"\/\\\t\r\n\u00E9\u007F)")},
      {QString(), QString()},
      {QStringLiteral("Plain09azAZ"), QStringLiteral("Plain09azAZ")},
      {QString::fromUtf16(u"\b\f\u0001 ~"), QStringLiteral(R"(\b\f\u0001 ~)")},
      // Outside the basic plane: each half of the pair is its own escape.
      {QString::fromUtf16(u"\U0001F600"), QStringLiteral(R"(\uD83D\uDE00)")},
  };
  for (const TCase& test : cases) EXPECT_EQ(EscapeJsonText(test.text), test.escaped) << test.text.toStdString();
}

TEST(WVMiscFunctions, EditingCommandNames) {
  struct TCase {
    int ordinal;
    const char* name;
  } const cases[] = {{0, "AlignCenter"}, {106, "Print"},      {127, "ToggleBold"}, {128, "ToggleItalic"},
                     {130, "Transpose"}, {131, "Underline"}, {138, "YankAndSelect"}, {139, ""}, {255, ""}};
  for (const TCase& test : cases) {
    EXPECT_EQ(EditingCommandName(static_cast<TWV2EditingCommand>(test.ordinal)), QString::fromUtf8(test.name))
        << test.ordinal;
  }
  EXPECT_EQ(EditingCommandName(ecPrint), QStringLiteral("Print"));
  // The whole list: 139 distinct names in ascending order.
  EXPECT_EQ(kEditingCommandCount, 139);
  for (int ordinal = 1; ordinal < kEditingCommandCount; ++ordinal) {
    const QString before = EditingCommandName(static_cast<TWV2EditingCommand>(ordinal - 1));
    const QString name = EditingCommandName(static_cast<TWV2EditingCommand>(ordinal));
    EXPECT_FALSE(name.isEmpty()) << ordinal;
    EXPECT_LT(QString::compare(before, name, Qt::CaseInsensitive), 0) << ordinal;
  }
}

TEST(WVMiscFunctions, ErrorTexts) {
  const QString unexpected = QStringLiteral("Unexpected error result.");
  struct TCase {
    std::uint32_t code;
    const char* text;
  } const environment[] = {
      {0x80004005u, "Edge runtime unable to start."},
      {0x80010106u, "CoInitializeEx was previously called with COINIT_MULTITHREADED."},
      {0x800401F0u, "CoInitializeEx was not called."},
      {0x80070002u, "Could not find Edge installation."},
      {0x80070005u, "Unable to create user data folder, Access Denied."},
      {0x80070032u, "\\Edge\\Application path used in browserExecutableFolder."},
      {0x80070050u, "User data folder cannot be created because a file with the same name already exists."},
      {0x80070070u, "There are too many previous WebView2 Runtime versions."},
      {0x8007064Eu, "Webview depends upon an installed WebView2 Runtime version and it is uninstalled."},
      {0x8007139Fu, "Specified options do not match the options of the WebViews that are currently running in the "
                    "shared browser process."},
      {0x80004004u, "Unexpected error result."},
      {0x00000000u, "Unexpected error result."},
  };
  for (const TCase& test : environment) {
    EXPECT_EQ(EnvironmentErrorText(static_cast<com::HRESULT>(test.code)), QString::fromUtf8(test.text)) << test.code;
  }
  EXPECT_NE(EnvironmentErrorText(com::kInvalidState), ControllerErrorText(com::kInvalidState));
  EXPECT_EQ(ControllerErrorText(com::kInvalidState), QStringLiteral("Another browser is using the same user data folder."));
  EXPECT_EQ(ControllerErrorText(com::E_ABORT),
            QStringLiteral("The parent window was destroyed before the controller creation was finished."));
  EXPECT_EQ(CompositionControllerErrorText(com::E_ABORT),
            QStringLiteral("The parent window was destroyed before the composition controller creation was finished."));
  EXPECT_EQ(CompositionControllerErrorText(com::kInvalidState), ControllerErrorText(com::kInvalidState));
  EXPECT_EQ(ControllerErrorText(com::E_FAIL), unexpected);
  EXPECT_EQ(CompositionControllerErrorText(com::E_FAIL), unexpected);
}

TEST(WVMiscFunctions, ColourRotations) {
  EXPECT_EQ(ColorToRuntimeColor(0x00FF0000u), 0xFF000000u);
  EXPECT_EQ(RuntimeColorToColor(0x0000FFFFu), 0xFF0000FFu);
  for (const std::uint32_t colour : {0x12345678u, 0u, 0xFFFFFFFFu, 0x80000001u}) {
    EXPECT_EQ(RuntimeColorToColor(ColorToRuntimeColor(colour)), colour);
  }
}

TEST(WVMiscFunctions, CopyToTaskMemText) {
  EXPECT_EQ(CopyToTaskMemText(QString()), nullptr);
  webview2::LPWSTR copy = CopyToTaskMemText(QStringLiteral("ab"));
  ASSERT_NE(copy, nullptr);
  const char16_t expected[3] = {u'a', u'b', 0};
  EXPECT_EQ(std::memcmp(copy, expected, sizeof expected), 0);
  EXPECT_EQ(sizeof expected, 6u);
  com::CoTaskMemFree(copy);
}

TEST(WVMiscFunctions, SystemErrorResults) {
  struct TCase {
    std::int32_t error;
    std::uint32_t result;
  } const cases[] = {{0, 0x80070000u},  {5, 0x80070005u}, {2, 0x80070002u},
                     {5023, 0x8007139Fu}, {static_cast<std::int32_t>(0x80004005u), 0x80004005u}};
  for (const TCase& test : cases) {
    EXPECT_EQ(static_cast<std::uint32_t>(com::HResultFromSystemError(test.error)), test.result) << test.error;
  }
}

TEST(WVMiscFunctions, ReportExceptionAsksToRaiseOnlyWhenTheLoaderSaysSo) {
  const std::runtime_error failure("broken");
  EXPECT_FALSE(ReportException(QStringLiteral("TWVLoader.GetFileVersion"), failure));
  TFakeGlobalLoader loader;
  EXPECT_FALSE(ReportException(QStringLiteral("TWVLoader.GetFileVersion"), failure));
  loader.reRaise = true;
  EXPECT_TRUE(ReportException(QStringLiteral("TWVLoader.GetFileVersion"), failure));
  EXPECT_TRUE(loader.errorLog.isEmpty());
}

TEST(WVMiscFunctions, ModuleFolderAndScreenScale) {
  const QString folder = ModuleFolder();
  EXPECT_TRUE(folder.endsWith(u'/'));
  EXPECT_TRUE(QDir(folder).exists());
  EXPECT_GT(ScreenPixelsPerInch(), 0);
  EXPECT_FLOAT_EQ(ScreenScaleFactor(), static_cast<float>(ScreenPixelsPerInch()) / 96.0f);
}

class WVQueryInterfaceLogged : public webview2test::WebView2Browsers {};

TEST_F(WVQueryInterfaceLogged, ARefusalAddsOneLineWithTheIdAndTheCode) {
  const auto environment = Environment();
  ASSERT_TRUE(environment);
  void* raw = nullptr;
  // Without a loader a refusal is only the false result.
  EXPECT_FALSE(QueryInterfaceLogged(environment.Get(), webview2::ICoreWebView2Controller::kIid, &raw));
  EXPECT_EQ(raw, nullptr);

  TFakeGlobalLoader loader;
  EXPECT_FALSE(QueryInterfaceLogged(environment.Get(), webview2::ICoreWebView2Controller::kIid, &raw));
  EXPECT_EQ(raw, nullptr);
  ASSERT_EQ(loader.errorLog.size(), 1);
  EXPECT_EQ(loader.errorLog.first(), QStringLiteral("The QueryInterface call for ") +
                                         com::GuidToString(webview2::ICoreWebView2Controller::kIid) +
                                         QStringLiteral(" failed. Error code : 0x80004002"));
  EXPECT_TRUE(loader.errorLog.first().contains(QStringLiteral("{3E7A9B40-5A1C-")));

  ASSERT_TRUE(QueryInterfaceLogged(environment.Get(), webview2::ICoreWebView2Environment2::kIid, &raw));
  ASSERT_NE(raw, nullptr);
  static_cast<webview2::ICoreWebView2Environment2*>(raw)->Release();
  EXPECT_EQ(loader.errorLog.size(), 1);
}

}  // namespace
