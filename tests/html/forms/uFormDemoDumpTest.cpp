// The form demo's dumps: a page, a script of input steps, and what the page's tab
// order, focus, pressed controls and link action are afterwards, compared with the
// expected dump beside the page. QUILL_REWRITE_EXPECTED=1 writes the dumps anew;
// read them then.
#include <gtest/gtest.h>

#include <QFile>

#include "BoxFont.h"
#include "foundation/uGlobalVarInitialization.h"
#include "uFormDemo.h"

namespace {

// Runs each demo case as its own parameterized test: it loads a page, plays a script of input
// steps on it and compares the text dump of the resulting state with a stored file. A case ties
// together the page to load, the steps to play and the name that picks the dump file. Several
// cases can share one page, but two with the same name would also share a dump.
struct TDemoCase {
  const char* Name;
  const char* Page;
  const char* Script;
};

QString Folder() { return QStringLiteral(QUILL_TEST_DATA_DIR "/html/forms/formdemo/"); }

class FormDemoDump : public testing::TestWithParam<TDemoCase> {};

TEST_P(FormDemoDump, MatchesTheExpectedDump) {
  const TDemoCase& demoCase = GetParam();
  EnsureBoxFont();
  CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  QFile page(Folder() + QString::fromLatin1(demoCase.Page));
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  TFormDemo demo(QString::fromUtf8(page.readAll()));
  QString error;
  ASSERT_TRUE(demo.RunScript(QString::fromLatin1(demoCase.Script), error)) << error.toStdString();
  // The script heads the dump, so changing a case's steps without rewriting its dump fails the
  // comparison even when the end state stays the same.
  const QString dump = QStringLiteral("script: %1\n").arg(QLatin1String(demoCase.Script)) + demo.Dump();
  QFile expected(Folder() + QString::fromLatin1(demoCase.Name) + QStringLiteral(".dump"));
  // Only the number 1 rewrites; an unset or non-numeric variable reads as 0. The return below ends
  // a rewrite run before any comparison.
  if (qEnvironmentVariableIntValue("QUILL_REWRITE_EXPECTED") == 1) {
    ASSERT_TRUE(expected.open(QIODevice::WriteOnly | QIODevice::Truncate));
    expected.write(dump.toUtf8());
    return;
  }
  ASSERT_TRUE(expected.open(QIODevice::ReadOnly)) << "missing " << expected.fileName().toStdString();
  EXPECT_EQ(dump.toStdString(), QString::fromUtf8(expected.readAll()).toStdString());
}

const TDemoCase kCases[] = {
    {"tabindex-mix-tab-order", "tabindex-mix.html", "key Tab; key Tab; key Tab"},
    {"tabindex-mix-space-on-a-button", "tabindex-mix.html", "key Tab; key Space"},
    {"tabindex-mix-past-the-end", "tabindex-mix.html", "key Tab; key Tab; key Tab; key Tab; key Tab"},
    {"links-and-buttons-second-button", "links-and-buttons.html", "click #two"},
    {"links-and-buttons-enter-on-a-link", "links-and-buttons.html", "key Tab; key Tab; key Enter"},
    {"links-and-buttons-ctrl-click", "links-and-buttons.html", "ctrlclick #next"},
    {"links-and-buttons-disabled", "links-and-buttons.html", "click #off; key Space"},
};

INSTANTIATE_TEST_SUITE_P(Pages, FormDemoDump, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<TDemoCase>& aInfo) {
                           std::string name = aInfo.param.Name;
                           // GoogleTest wants letters, digits and underscores in these names, so
                           // tabindex-mix-tab-order becomes tabindex_mix_tab_order here, while the
                           // dump file keeps its dashes.
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

}  // namespace
