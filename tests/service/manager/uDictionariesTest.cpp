// Dictionaries from a dictionary server on loopback (nginx serving ZIP archives of
// Debian's Hunspell files): the archives asked for, their unpacking into the
// dictionary folder, and the requests that ask nothing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ArchiveFixtures.h"
#include "FetchManagerHarness.h"
#include "service/manager/uDownloadManager.h"
#include "storage/core/uJobRegistry.h"
#include "support/NginxServer.h"

namespace {

// Ends in a slash, since file names are appended to it directly.
const QString kHunspellFolder = QStringLiteral("/usr/share/hunspell/");

// An archive of the two files of a Debian dictionary under another base name.
QByteArray DictionaryArchive(const QString& aWork, const QString& aDebianName, const QString& aBaseName) {
  QDir(aWork).mkpath(QStringLiteral("stage"));
  for (const char* Extension : {".aff", ".dic"}) {
    const QString Target = aWork + QStringLiteral("/stage/") + aBaseName + QLatin1String(Extension);
    // QFile::copy() does not overwrite, so a file left at the target would make the copy fail.
    QFile::remove(Target);
    EXPECT_TRUE(QFile::copy(kHunspellFolder + aDebianName + QLatin1String(Extension), Target));
  }
  // The archive holds the new names: en_US packed as en_GB gives en_GB.aff and en_GB.dic.
  return ZipOf(aWork, {aBaseName + QStringLiteral(".aff"), aBaseName + QStringLiteral(".dic")});
}

class Dictionaries : public testing::Test {
 protected:
  // Stops the harness while the temporary folder still exists; the folder is removed later, with
  // the fixture's members.
  void TearDown() override { FHarness.Stop(); }
  QTemporaryDir FFolder;
  TFetchManagerHarness FHarness;
};

TEST_F(Dictionaries, TheMissingOnesAreFetchedAndUnpackedIntoTheDictionaryFolder) {
  TNginxServer Nginx(FFolder.path() + QStringLiteral("/nginx"));
  Nginx.EnableAccessLog();
  // British English reuses the American files, since only the names matter here. en_US is served
  // although it must not be asked for: a wrong request would then succeed and show in the log.
  const struct {
    QString Debian;
    QString Base;
  } Served[] = {{QStringLiteral("en_US"), QStringLiteral("en_GB")},
                {QStringLiteral("en_US"), QStringLiteral("en_US")},
                {QStringLiteral("es_ES"), QStringLiteral("es_ES")},
                {QStringLiteral("fr"), QStringLiteral("fr_FR")}};
  QDir(Nginx.DocumentRoot()).mkpath(QStringLiteral("spellchk"));
  for (const auto& Dictionary : Served) {
    // Archives are named with a hyphen and the files inside with an underscore: en_GB is served as
    // en-GB.zip.
    QFile Archive(Nginx.DocumentRoot() + QStringLiteral("/spellchk/") +
                  QString(Dictionary.Base).replace(QLatin1Char('_'), QLatin1Char('-')) + QStringLiteral(".zip"));
    ASSERT_TRUE(Archive.open(QIODevice::WriteOnly));
    // Each dictionary has its own work folder, so the staged files of one cannot end up in the
    // archive of another.
    Archive.write(DictionaryArchive(FFolder.path() + QStringLiteral("/work-") + Dictionary.Base, Dictionary.Debian,
                                    Dictionary.Base));
  }
  ASSERT_TRUE(Nginx.Start()) << Nginx.Error().toStdString();

  TDownloadManager& Manager = FHarness.Start();
  const QString Folder = TDownloadManager::GetDefaultDicPath();
  // Without a server nothing is asked, but the folder is made.
  Manager.CheckInstalledDictionaries();
  EXPECT_TRUE(QFileInfo::exists(Folder));
  // A direct request is turned down as well while no server is set.
  EXPECT_FALSE(Manager.DownloadDictionary(QStringLiteral("en-GB.zip"), 67));
  // American English is in place already.
  for (const char* Extension : {".aff", ".dic"})
    ASSERT_TRUE(QFile::copy(kHunspellFolder + QStringLiteral("en_US") + QLatin1String(Extension),
                            Folder + QStringLiteral("en_US") + QLatin1String(Extension)));
  Manager.SetDictionaryServerURI(QStringLiteral("http://127.0.0.1:%1").arg(Nginx.HttpPort()));
  // The same call as before, now with a server and with en_US in place, which leaves three of the
  // four served dictionaries to fetch.
  Manager.CheckInstalledDictionaries();

  std::vector<qint32> JobIDs;
  for (int I = 0; I < 3; ++I) {
    qint32 JobID = 0;
    const qint32 ID = FinishedJob(FHarness, JOB_TYPE_DICTIONARY, JobID, I);
    ASSERT_GT(ID, 0) << I;
    JobIDs.push_back(JobID);
    Manager.RemoveResourceFromPending(ID);
    Manager.RemoveDictResource(ID);
  }
  // The downloads may finish in any order, so the job numbers are sorted before they are compared.
  std::sort(JobIDs.begin(), JobIDs.end());
  // The job number is the language number: 67 is the one passed with en-GB.zip above.
  EXPECT_EQ(JobIDs, (std::vector<qint32>{67, 79, 197}));
  // nginx writes its log line when a request ends, which can be after the client has its data, so
  // the lines are awaited.
  EXPECT_TRUE(Nginx.AwaitAccessLog(
      [](const QStringList& aLog) { return aLog.filter(QStringLiteral("/spellchk/")).size() >= 3; }));
  QStringList Asked;
  for (const QString& Line : Nginx.AccessLogLines())
    if (Line.contains(QStringLiteral("/spellchk/"))) Asked.append(Line.section(QLatin1Char(' '), 3, 3));
  Asked.sort();
  // Comparing the whole list also rules out a request for en-US.zip and a second request for one
  // of the others.
  EXPECT_EQ(Asked, QStringList({"/spellchk/en-GB.zip", "/spellchk/es-ES.zip", "/spellchk/fr-FR.zip"}));
  for (const char* Name : {"en_GB.aff", "en_GB.dic", "es_ES.aff", "es_ES.dic", "fr_FR.aff", "fr_FR.dic"})
    EXPECT_TRUE(QFileInfo::exists(Folder + QLatin1String(Name))) << Name;
  EXPECT_TRUE(Nginx.Stop());
}

TEST_F(Dictionaries, RequestsThatAskNothing) {
  TDownloadManager& Manager = FHarness.Start();
  // A server is set, so the refusals below come from the arguments and not from a missing address.
  Manager.SetDictionaryServerURI(QStringLiteral("http://127.0.0.1:9"));
  EXPECT_FALSE(Manager.LoadDictionary(nullptr, QStringLiteral("No Such Language")));
  // Names with a path separator and the empty name are refused.
  for (const char* Archive : {"../en-GB.zip", "a/b.zip", ""})
    EXPECT_FALSE(Manager.DownloadDictionary(QLatin1String(Archive), 1)) << Archive;
  // The same null first argument with a description the manager itself supplies succeeds, so the
  // false above is due to the unknown language.
  EXPECT_TRUE(Manager.LoadDictionary(nullptr, Manager.GetLanguageDescription(67)));
}

}  // namespace
