/*
 * Writes small .url files into a temporary folder and checks that the URL is found in the right
 * section, that rewriting it leaves the rest of the file alone, and that bad input is refused.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "foundation/uInternetShortcut.h"

namespace {

TEST(InternetShortcutTest, ReadsAndWritesTheShortcutsValueAsItStands) {
  QTemporaryDir Folder;
  const QString Path = Folder.filePath(QStringLiteral("a.url"));
  {
    // The inner scope closes the file, so its buffered bytes are on disk before the reader opens
    // it.
    QFile File(Path);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(
        "[Other]\r\nURL=https://wrong.example/"
        "\r\n[internetshortcut]\r\nIconIndex=0\r\n"
        "url=https://a.example/?q=a%20b;c\r\n");
  }
  QString URL;
  ASSERT_TRUE(ReadInternetShortcut(Path, URL));
  EXPECT_EQ(URL, QStringLiteral("https://a.example/?q=a%20b;c"));
  // Backslash and semicolon must come back unescaped and uncut.
  ASSERT_TRUE(WriteInternetShortcut(Path, QStringLiteral("https://b.example/\\x;y")));
  ASSERT_TRUE(ReadInternetShortcut(Path, URL));
  EXPECT_EQ(URL, QStringLiteral("https://b.example/\\x;y"));
  QFile File(Path);
  ASSERT_TRUE(File.open(QIODevice::ReadOnly));
  const QByteArray Bytes = File.readAll();
  EXPECT_TRUE(Bytes.contains("IconIndex=0\r\n"));
  EXPECT_TRUE(Bytes.contains("URL=https://wrong.example/\r\n"));
  // A line break in the value would start a new line in the file, here a forged section header, so
  // the write must fail.
  EXPECT_FALSE(WriteInternetShortcut(Path, QStringLiteral("https://c.example/\r\n[Evil]")));
  EXPECT_FALSE(WriteInternetShortcut(QString(), QStringLiteral("https://c.example/")));
  const QString Fresh = Folder.filePath(QStringLiteral("new.url"));
  ASSERT_TRUE(WriteInternetShortcut(Fresh, QStringLiteral("https://new.example/")));
  QFile New(Fresh);
  ASSERT_TRUE(New.open(QIODevice::ReadOnly));
  EXPECT_EQ(New.readAll(), QByteArray("[InternetShortcut]\r\nURL=https://new.example/\r\n"));
  EXPECT_FALSE(ReadInternetShortcut(Folder.filePath(QStringLiteral("missing.url")), URL));
}

}  // namespace
