/*
 * Checks how a URL scheme is judged registered and which program or DDE entry answers for it,
 * using a registry and desktop associations made for the test. Each test gets a new fixture,
 * writes its keys or associations first, then runs a table of schemes through the lookup under
 * test. Expected paths are built from the fixture's program file, so the tables hold only while
 * that file exists under the temporary directory.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "foundation/uURLProtocols.h"
#include "platform/win/Registry.h"
#include "support/DesktopAssociations.h"

namespace {

class URLProtocols : public ::testing::Test {
 protected:
  // The directory must be valid first, because both the registry root and the program file are
  // placed in it. The root has to move before a test calls Register, which writes under
  // HKEY_CLASSES_ROOT.
  void SetUp() override {
    ASSERT_TRUE(FRoot.isValid());
    win::SetRegistryRoot(FRoot.filePath(QStringLiteral("registry")));
    // The space in the name makes quoting matter: a lookup that cut an unquoted command at its
    // first space would look for "mail" and fail the "bare" row.
    FProgram = FRoot.filePath(QStringLiteral("mail client"));
    // Opening for writing creates an empty file. Nothing marks it executable, so the rows that
    // expect it to be found rely on its existence alone.
    QFile Program(FProgram);
    ASSERT_TRUE(Program.open(QIODevice::WriteOnly));
  }
  // Runs before the fixture's members are destroyed, so the root is released while FRoot's
  // directory still exists.
  void TearDown() override { win::SetRegistryRoot(QString()); }

  // The scheme's key with its two values (each left out when null), and the
  // default values of its open command and DDE keys (left out when null).
  static void Register(const QString& aScheme, const QString& aDescription, const QString& aURLProtocol,
                       const QString& aCommand, const QString& aDdeExec) {
    {
      win::TRegistryKey Key;
      ASSERT_TRUE(Key.OpenKey(win::HKEY_CLASSES_ROOT, u'\\' + aScheme, true));
      if (!aDescription.isNull()) {
        ASSERT_TRUE(Key.WriteString(QString(), aDescription));
      }
      if (!aURLProtocol.isNull()) {
        ASSERT_TRUE(Key.WriteString(QStringLiteral("URL Protocol"), aURLProtocol));
      }
    }
    // ASSERT_TRUE returns from the enclosing function without a value, so the lambda has to return
    // void; a failure here ends only this one write.
    const auto Sub = [&](const char* aPath, const QString& aValue) {
      if (aValue.isNull()) return;
      win::TRegistryKey Key;
      ASSERT_TRUE(Key.OpenKey(win::HKEY_CLASSES_ROOT, u'\\' + aScheme + QString::fromLatin1(aPath), true));
      ASSERT_TRUE(Key.WriteString(QString(), aValue));
    };
    Sub("\\shell\\open\\command", aCommand);
    Sub("\\shell\\open\\ddeexec", aDdeExec);
  }

  QTemporaryDir FRoot;
  QString FProgram;
  TTempDesktopAssociations FDesktop;
};

}  // namespace

TEST_F(URLProtocols, RegisteredWhenMarkedAndDescribedAsURL) {
  // Null and empty differ here: None leaves a value out, while QString("") is empty but not null,
  // so the "URL Protocol" marker is written with no text.
  const QString None;
  Register(QStringLiteral("mailto"), QStringLiteral("URL:MailTo Protocol"), QString(""), None, None);
  Register(QStringLiteral("padded"), QStringLiteral("  URL:Padded"), QString(""), None, None);
  Register(QStringLiteral("lower"), QStringLiteral("url:lower"), QString(""), None, None);
  Register(QStringLiteral("unmarked"), QStringLiteral("URL:Unmarked"), None, None, None);
  Register(QStringLiteral("undescribed"), None, QString(""), None, None);
  // "MAILTO" finds the key written as "mailto", yet the "URL:" prefix in the description is
  // case-sensitive, as "lower" shows. Leading blanks before the prefix are accepted.
  const struct {
    const char* Scheme;
    bool Registered;
  } Rows[] = {
      {"mailto", true},       {"MAILTO", true},  {"padded", true}, {"lower", false},         {"unmarked", false},
      {"undescribed", false}, {"absent", false}, {"", false},      {"mailto\\shell", false},
  };
  for (const auto& R : Rows)
    EXPECT_EQ(IsURLProtocolRegistered(QString::fromLatin1(R.Scheme)), R.Registered) << R.Scheme;
}

TEST_F(URLProtocols, CommandProgramOrDdeAnswer) {
  const QString None;
  const QString Quoted = u'"' + FProgram + QStringLiteral("\" -compose \"%1\"");
  // With the leading blanks skipped, the path is what stands between the first pair of quotes;
  // -compose and "%1" are dropped.
  Register(QStringLiteral("quoted"), QStringLiteral("URL:q"), QString(""), QStringLiteral("  ") + Quoted, None);
  Register(QStringLiteral("bare"), QStringLiteral("URL:b"), QString(""), FProgram, None);
  Register(QStringLiteral("witharg"), QStringLiteral("URL:w"), QString(""), FProgram + QStringLiteral(" %1"),
           QStringLiteral(" [open(\"%1\")] "));
  // A DDE value of blanks alone does not count as an answer, so the result is false, though Path
  // still receives the quoted program.
  Register(QStringLiteral("missing"), QStringLiteral("URL:m"), QString(""), QStringLiteral("\"/nonexistent/app\" %1"),
           QStringLiteral("   "));
  Register(QStringLiteral("ddeonly"), QStringLiteral("URL:d"), QString(""), None, QStringLiteral("x"));
  // Same command as "quoted" but without the marker, so the command is never reported and Path
  // comes back empty.
  Register(QStringLiteral("unmarked"), QStringLiteral("URL:u"), None, Quoted, None);
  // "quoted\..\bare" would lead to a registered scheme if it were followed as a path; it must be
  // refused.
  const struct {
    const char* Scheme;
    bool Result;
    QString Path;
  } Rows[] = {
      {"quoted", true, FProgram},
      {"bare", true, FProgram},
      // An unquoted program with an argument is taken whole, is no file, and the
      // DDE key answers.
      {"witharg", true, FProgram + QStringLiteral(" %1")},
      {"missing", false, QStringLiteral("/nonexistent/app")},
      {"ddeonly", true, QString()},
      {"unmarked", false, QString()},
      {"absent", false, QString()},
      {"quoted\\..\\bare", false, QString()},
  };
  for (const auto& R : Rows) {
    // Starting from a non-empty string proves that Path is overwritten on failure too, not just
    // left alone.
    QString Path = QStringLiteral("left over");
    EXPECT_EQ(GetURLProtocolCommand(QString::fromLatin1(R.Scheme), Path), R.Result) << R.Scheme;
    EXPECT_EQ(Path, R.Path) << R.Scheme;
  }
}

TEST_F(URLProtocols, WithoutAKeyTheDesktopsAssociationAnswers) {
  ASSERT_TRUE(FDesktop.IsValid());
  ASSERT_TRUE(FDesktop.Associate(QStringLiteral("chat"), QStringLiteral("chat-client.desktop"), u'"' + FProgram + u'"'));
  ASSERT_TRUE(FDesktop.Associate(QStringLiteral("sh-run"), QStringLiteral("runner.desktop"), QStringLiteral("sh")));
  ASSERT_TRUE(FDesktop.Associate(QStringLiteral("nowhere"), QStringLiteral("gone.desktop"),
                                 QStringLiteral("no-such-program-anywhere")));
  // The hive's own answer comes first, even where the desktop has a handler.
  ASSERT_TRUE(FDesktop.Associate(QStringLiteral("missing"), QStringLiteral("m.desktop"), FProgram));
  // The desktop entry for this scheme names an existing program, so a fallback after the failed
  // command would return true and FProgram. Expecting false shows that an existing key settles the
  // answer.
  Register(QStringLiteral("missing"), QStringLiteral("URL:m"), QString(""), QStringLiteral("\"/nonexistent/app\" %1"),
           QString());
  const struct {
    const char* Scheme;
    bool Result;
    QString Path;
  } Rows[] = {
      {"chat", true, FProgram},
      {"CHAT", true, FProgram},                  // schemes ignore case
      {"sh-run", true, QStandardPaths::findExecutable(QStringLiteral("sh"))},  // found on the path
      {"nowhere", true, QString()},              // a handler whose program cannot be told
      {"missing", false, QStringLiteral("/nonexistent/app")},
      {"unassociated", false, QString()},
  };
  for (const auto& R : Rows) {
    QString Path = QStringLiteral("left over");
    EXPECT_EQ(GetURLProtocolCommand(QString::fromLatin1(R.Scheme), Path), R.Result) << R.Scheme;
    EXPECT_EQ(Path, R.Path) << R.Scheme;
  }
}
