#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "foundation/uGlobalVarInitialization.h"
#include "platform/win/Registry.h"
#include "support/DesktopAssociations.h"
#include "support/URLProtocolRegistrations.h"
#include "web/common/uExternalProtocol.h"

namespace {

class ExternalProtocol : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FRoot.isValid());
    // The scheme is read through the address parser, which needs the scheme table.
    FOwnsLists = GlobalSchemeList == nullptr;
    // Lists that already exist are used as they are; FOwnsLists makes TearDown free only those
    // created here.
    if (FOwnsLists) CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
    win::SetRegistryRoot(FRoot.filePath(QStringLiteral("registry")));
    FOther = MakeProgram(QStringLiteral("other client"));
    FOwn = MakeProgram(QStringLiteral("quillmere"));
    // The quotes hold a path with a space, such as "other client", together as one program name.
    RegisterURLProtocol(QStringLiteral("other"), u'"' + FOther + QStringLiteral("\" \"%1\""), QString());
    RegisterURLProtocol(QStringLiteral("ddeonly"), QString(), QStringLiteral("[open(\"%1\")]"));
    RegisterURLProtocol(QStringLiteral("own"), u'"' + FOwn + QStringLiteral("\" \"%1\""), QString());
    RegisterURLProtocol(QStringLiteral("gone"), QStringLiteral("\"/no/such/program\" \"%1\""), QString());
  }
  void TearDown() override {
    win::SetRegistryRoot(QString());
    if (FOwnsLists) FreeGlobalLookupLists();
  }

  // Opening for writing creates an empty file, which is enough because only its path is used.
  QString MakeProgram(const QString& aName) {
    const QString Path = FRoot.filePath(aName);
    QFile Program(Path);
    EXPECT_TRUE(Program.open(QIODevice::WriteOnly));
    return Path;
  }

  QTemporaryDir FRoot;
  TTempDesktopAssociations FDesktop;
  // Starts false because googletest calls TearDown even after a failed assertion in SetUp, when no
  // lists may have been made.
  bool FOwnsLists = false;
  QString FOther;
  QString FOwn;
};

}  // namespace

TEST_F(ExternalProtocol, AnswersByTheSchemesRegistration) {
  constexpr auto NewTab = TExternalProtocolAnswer::OpenInNewTab;
  constexpr auto Other = TExternalProtocolAnswer::OtherProgram;
  const struct {
    const char* URI;
    bool StartedWithParameters;
    bool OwnPathInUpperCase;
    TExternalProtocolAnswer Expected;
  } Rows[] = {
      {"unknown:thing", false, false, NewTab},     // nothing registered
      {"gone:thing", false, false, NewTab},        // its program is missing
      {"other:thing", false, false, Other},        // another program
      {"other:thing", true, false, Other},
      {"ddeonly:thing", false, false, Other},      // no program, a DDE command
      {"own:thing", false, false, Other},          // ourselves, started without parameters
      {"own:thing", true, false, NewTab},          // ourselves, started for an address
      {"own:thing", true, true, NewTab},           // the path compared without regard to case
      {"not a scheme\\other:thing", false, false, NewTab},
  };
  for (const auto& Row : Rows) {
    // Upper-cases the whole path, directories included, so it differs from the registered one in
    // case only.
    const QString Own = Row.OwnPathInUpperCase ? FOwn.toUpper() : FOwn;
    EXPECT_EQ(ExternalProtocolAnswer(QString::fromUtf8(Row.URI), Row.StartedWithParameters, Own), Row.Expected)
        << Row.URI << " started with parameters " << Row.StartedWithParameters;
  }
}
