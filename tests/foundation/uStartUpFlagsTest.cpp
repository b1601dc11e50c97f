/*
 * Checks that portable mode follows from a settings.cfg file beside the executable and that the
 * second flag tells whether data can be written. PortableMode() and DataFolderWritable() give the
 * flags last stored by SetStartUpFlags or InitStartUpFlags, whereas IsPortableMode() looks at the
 * disk when called.
 */
#include "foundation/uStartUpFlags.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "foundation/ReadOnlyFolder.h"
#include "foundation/TestHost.h"

namespace {

TEST(StartUpFlagsTest, TheFlagsFollowTheSettingsFileBesideTheExecutable) {
  TTestHost Host;
  // Seeds both flags with the opposite of what is expected, so the checks pass only if
  // InitStartUpFlags overwrites them.
  SetStartUpFlags(true, false);
  InitStartUpFlags();
  EXPECT_FALSE(PortableMode());
  EXPECT_TRUE(DataFolderWritable());
  EXPECT_EQ(PortableSettingsFileName(), Host.ProgramFolder() + QStringLiteral("settings.cfg"));

  // A folder of that name is no settings file.
  ASSERT_TRUE(QDir().mkdir(Host.ProgramFolder() + QStringLiteral("settings.cfg")));
  EXPECT_FALSE(IsPortableMode());
  ASSERT_TRUE(QDir().rmdir(Host.ProgramFolder() + QStringLiteral("settings.cfg")));

  // An empty file is enough: its presence decides, not its content.
  ASSERT_TRUE(Host.WriteSettingsFile(QByteArray()));
  InitStartUpFlags();
  EXPECT_TRUE(PortableMode());
  EXPECT_TRUE(DataFolderWritable());
  // InitStartUpFlags must leave no other file behind, not even a hidden one.
  EXPECT_EQ(QDir(Host.ProgramFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("settings.cfg")});

  Host.Folders().ExecutablePath.clear();
  EXPECT_FALSE(IsPortableMode());
  EXPECT_TRUE(PortableSettingsFileName().isEmpty());
}

TEST(StartUpFlagsTest, APortableProgramOnAReadOnlyFolderKeepsItsDataInMemory) {
  QTemporaryDir Dir;
  QFile Settings(Dir.filePath(QStringLiteral("settings.cfg")));
  ASSERT_TRUE(Settings.open(QIODevice::WriteOnly));
  Settings.write("CEFEnableGPU=False\r\n");
  Settings.close();
  const QStringList Report = ProbeReadOnlyFolder(Dir.path());
  ASSERT_FALSE(Report.isEmpty());
  ASSERT_FALSE(Report.first().startsWith(QStringLiteral("error:"))) << Report.first().toStdString();
  EXPECT_EQ(Report, (QStringList{QStringLiteral("writable=0"), QStringLiteral("portable=1 data-writable=0")}));
}

}  // namespace
