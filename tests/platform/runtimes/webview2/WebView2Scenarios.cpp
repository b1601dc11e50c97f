/*
 * Drives a runtime's scenario mode through its exported test functions, looking up an export each
 * time it is needed. UseScenario writes the steps to a JSON file and hands over its path, Play
 * starts a view's steps, and the record of what they gave comes back as JSON. Steps are delivered
 * while the message loop runs, so WaitForRecords pumps and reads the record again until enough is
 * there. TearDown withdraws the scenario, so that it does not carry over into the next test.
 */
#include "platform/runtimes/webview2/WebView2Scenarios.h"

#include "platform/win/Messages.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace webview2test {

QJsonObject Step(const char* aFamily, const char* aMember, const QJsonObject& aArguments, const char* aBrowser) {
  return {{QStringLiteral("browser"), QLatin1String(aBrowser)},
          {QStringLiteral("family"), QLatin1String(aFamily)},
          {QStringLiteral("member"), QLatin1String(aMember)},
          {QStringLiteral("arguments"), aArguments}};
}

void WebView2Scenarios::TearDown() {
  // A null path ends the scenario. A missing export is passed over here, while UseScenario and
  // Play fail on it.
  if (const auto use = RuntimeExport<TQuillWebView2TestUseScenario>(kQuillWebView2TestUseScenarioName)) {
    EXPECT_EQ(use(nullptr), com::S_OK);
  }
  if (const auto forget = RuntimeExport<TQuillWebView2TestForgetFailures>(kQuillWebView2TestForgetFailuresName))
    forget();
  WebView2Browsers::TearDown();
}

void WebView2Scenarios::UseScenario(const QJsonArray& aSteps, const QJsonArray& aPages, int aBrowsers) {
  static const char* const kNames[] = {"first", "second", "third", "fourth"};
  QJsonArray browsers;
  // Stops at the four names there are: asking for six browsers gives four.
  for (int i = 0; i < aBrowsers && i < 4; ++i) browsers.append(QJsonObject{{QStringLiteral("name"), kNames[i]}});
  const QString path = fFolder.filePath(QStringLiteral("steps.json"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(QJsonDocument(QJsonObject{{QStringLiteral("browsers"), browsers},
                                       {QStringLiteral("steps"), aSteps},
                                       {QStringLiteral("pages"), aPages}})
                 .toJson());
  // Closed before the export is given the path, so the whole text is on disk when it is read.
  file.close();
  const auto use = RuntimeExport<TQuillWebView2TestUseScenario>(kQuillWebView2TestUseScenarioName);
  ASSERT_TRUE(use);
  ASSERT_EQ(use(Wide(path)), com::S_OK);
}

void WebView2Scenarios::Play(const com::TComPtr<ICoreWebView2>& aWebView) {
  const auto play = RuntimeExport<TQuillWebView2TestPlaySteps>(kQuillWebView2TestPlayStepsName);
  ASSERT_TRUE(play);
  ASSERT_EQ(play(aWebView.Get()), com::S_OK);
}

QJsonArray WebView2Scenarios::Record() const {
  const auto record = RuntimeExport<TQuillWebView2TestScenarioRecord>(kQuillWebView2TestScenarioRecordName);
  LPWSTR json = nullptr;
  EXPECT_EQ(record ? record(&json) : com::E_FAIL, com::S_OK);
  return QJsonDocument::fromJson(com::TakeTaskMemText(json).toUtf8()).array();
}

QJsonArray WebView2Scenarios::WaitForRecords(qsizetype aCount, bool aLater) const {
  QJsonArray records;
  const bool done = win::RunUntil(
      [&] {
        // Kept outside the lambda, so after a timeout the caller still gets the last record read.
        // The size is tested before the index: for 5 steps the later note is looked for at index
        // 4.
        records = Record();
        return records.size() >= aCount &&
               (!aLater || !records.at(aCount - 1).toObject().value(QStringLiteral("later")).toArray().isEmpty());
      },
      kPumpMs);
  EXPECT_TRUE(done) << "steps recorded: " << records.size() << " of " << aCount;
  return records;
}

std::int32_t WebView2Scenarios::ScenarioBrowser(const com::TComPtr<ICoreWebView2>& aWebView) const {
  const auto browser = RuntimeExport<TQuillWebView2TestScenarioBrowser>(kQuillWebView2TestScenarioBrowserName);
  // Stays -1 when the export is missing, in which case the EXPECT fails too.
  std::int32_t number = -1;
  EXPECT_EQ(browser ? browser(aWebView.Get(), &number) : com::E_FAIL, com::S_OK);
  return number;
}

QJsonArray WebView2Scenarios::CallsTo(const QString& aMember) const {
  QJsonArray calls;
  for (const QJsonValue& call : CallLog())
    if (call.toObject().value(QStringLiteral("member")).toString() == aMember) calls.append(call);
  return calls;
}

}  // namespace webview2test
