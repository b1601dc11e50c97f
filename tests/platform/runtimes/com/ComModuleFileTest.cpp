#include "platform/runtimes/com/uModuleFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// This test program carries a version note of its own to read back.
QUILL_MODULE_VERSION_NOTE(7, 8, 1264, 65535);

namespace {

using namespace com;

QString WriteFile(const QTemporaryDir& aDir, const QString& aName, const QByteArray& aBytes) {
  const QString path = aDir.filePath(aName);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(aBytes) != aBytes.size()) return {};
  return path;
}

QByteArray OwnProgram() {
  QFile file(QStringLiteral("/proc/self/exe"));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ComModuleFile, ReadsTheVersionNoteAndTheMachineOfAnElfFile) {
  const auto version = ReadModuleVersion(QStringLiteral("/proc/self/exe"));
  ASSERT_TRUE(version);
  EXPECT_EQ(version->ToString(), QStringLiteral("7.8.1264.65535"));
  EXPECT_EQ(*version, (TModuleVersion{7, 8, 1264, 65535}));
  EXPECT_LT((TModuleVersion{1, 0, 1264, 41}), (TModuleVersion{1, 0, 1264, 42}));
  EXPECT_LT((TModuleVersion{0, 9, 9999, 9999}), (TModuleVersion{1, 0, 0, 0}));
  const auto machine = ReadElfMachine(QStringLiteral("/proc/self/exe"));
  ASSERT_TRUE(machine);
  EXPECT_EQ(PeMachineFromElf(*machine), kPeMachineX64);
}

TEST(ComModuleFile, MachinesMapToTheirPeCounterparts) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // A 32-bit x86 ELF header: the loader's "wrong library" case.
  QByteArray header(52, '\0');
  header.replace(0, 4, "\x7f" "ELF");
  header[4] = 1;  // 32-bit
  header[5] = 1;  // little-endian
  header[18] = 3;  // EM_386
  const QString i386 = WriteFile(dir, QStringLiteral("i386.so"), header);
  ASSERT_EQ(ReadElfMachine(i386), std::optional<std::uint16_t>(3));
  EXPECT_EQ(PeMachineFromElf(3), kPeMachineX86);
  EXPECT_EQ(PeMachineFromElf(183), 0);  // AArch64: no counterpart the loader knows
  EXPECT_FALSE(ReadModuleVersion(i386));  // no sections at all
}

TEST(ComModuleFile, MissingForeignAndDamagedFilesGiveNothingAndNeverCrash) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  EXPECT_FALSE(ReadModuleVersion(dir.filePath(QStringLiteral("missing.so"))));
  EXPECT_FALSE(ReadElfMachine(dir.filePath(QStringLiteral("missing.so"))));
  const QString pe = WriteFile(dir, QStringLiteral("pe.dll"), QByteArray("MZ\x90\0", 4) + QByteArray(200, '\0'));
  EXPECT_FALSE(ReadModuleVersion(pe));
  EXPECT_FALSE(ReadElfMachine(pe));
  QByteArray bigEndian = OwnProgram().left(64);
  ASSERT_EQ(bigEndian.size(), 64);
  bigEndian[5] = 2;
  EXPECT_FALSE(ReadElfMachine(WriteFile(dir, QStringLiteral("big.so"), bigEndian)));

  // Cut short anywhere, the program's own file is read as far as it goes. The note
  // sits near the start, the section table at the end, so no cut keeps the version.
  const QByteArray program = OwnProgram();
  ASSERT_GT(program.size(), 4096);
  for (const qsizetype size : {qsizetype{0}, qsizetype{3}, qsizetype{19}, qsizetype{63}, qsizetype{4096},
                               program.size() / 2, program.size() - 1}) {
    const QString cut = WriteFile(dir, QStringLiteral("cut%1.so").arg(size), program.left(size));
    EXPECT_FALSE(ReadModuleVersion(cut)) << size;
    EXPECT_EQ(ReadElfMachine(cut).has_value(), size >= 20) << size;
  }
  // A section table whose offsets point past the end is refused, not followed.
  QByteArray wild = program;
  for (int i = 40; i < 48; ++i) wild[i] = '\xff';
  EXPECT_FALSE(ReadModuleVersion(WriteFile(dir, QStringLiteral("wild.so"), wild)));
}

}  // namespace
