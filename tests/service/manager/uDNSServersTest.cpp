/*
 * Checks how name servers are parsed from resolver text, read from a file into a list, and copied
 * for use with a default to fall back on. The parser is tested on text alone, then through a real
 * temporary file, and the copying on lists made by hand.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "service/manager/uDNSServers.h"

namespace {

struct TResolverRow {
  const char* Name;
  const char* Text;
  QStringList Expected;
};

TEST(DNSServers, ResolverLinesGiveEachIPv4ServerOnce) {
  const TResolverRow Rows[] = {
      {"one server", "nameserver 192.168.1.1\n", {"192.168.1.1"}},
      {"search and options lines ignored", "search example.org\noptions edns0\nnameserver 10.0.0.2\n", {"10.0.0.2"}},
      {"IPv6 servers left out", "nameserver ::1\nnameserver 2001:db8::53\nnameserver 9.9.9.9\n", {"9.9.9.9"}},
      {"duplicates once, in file order",
       "nameserver 8.8.8.8\nnameserver 1.1.1.1\nnameserver 8.8.8.8\n",
       {"8.8.8.8", "1.1.1.1"}},
      {"tabs, blanks and CR LF trimmed", "\tnameserver\t 127.0.0.53  \r\n", {"127.0.0.53"}},
      {"comments dropped", "# nameserver 1.2.3.4\n; nameserver 5.6.7.8\nnameserver 4.4.4.4 # primary\n", {"4.4.4.4"}},
      {"no address or garbage", "nameserver\nnameserver resolver.example\nnameserver 300.1.1.1\n", {}},
      {"other keywords", "Nameserver 1.2.3.4\nnameservers 1.2.3.5\n", {}},
      {"empty file", "", {}},
  };
  for (const TResolverRow& Row : Rows) {
    QStringList List;
    AddResolverConfigServers(List, QByteArray(Row.Text));
    EXPECT_EQ(List, Row.Expected) << Row.Name;
  }
}

TEST(DNSServers, FileIsReadIntoAListCreatedOnDemand) {
  QTemporaryDir Folder;
  const QString Path = Folder.filePath(QStringLiteral("resolv.conf"));
  {
    // The enclosing block destroys the file object, which closes it and writes its contents out
    // before they are read back.
    QFile File(Path);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write("nameserver 10.1.1.1\nnameserver 10.1.1.2\n");
  }
  // Starts as null to show that the call creates the list.
  std::unique_ptr<QStringList> List;
  EXPECT_TRUE(GetDNSServerAddresses(List, Path));
  ASSERT_TRUE(List);
  EXPECT_EQ(*List, QStringList({"10.1.1.1", "10.1.1.2"}));
  // A second adapter naming the same server adds nothing.
  EXPECT_TRUE(GetDNSServerAddresses(List, Path));
  EXPECT_EQ(List->size(), 2);

  std::unique_ptr<QStringList> Missing;
  // A missing file gives false, yet the list is still created and empty.
  EXPECT_FALSE(GetDNSServerAddresses(Missing, Folder.filePath(QStringLiteral("none"))));
  ASSERT_TRUE(Missing);
  EXPECT_TRUE(Missing->isEmpty());
  // A folder cannot be read as a file, so this fails as well.
  EXPECT_FALSE(GetDNSServerAddresses(Missing, Folder.path()));
}

TEST(DNSServers, ToolsGetTheMachinesServersOrThePublicResolver) {
  // The old entry shows whether the target was touched: a null source leaves it, an empty one
  // replaces it with the default server.
  QStringList Servers{QStringLiteral("stale")};
  EXPECT_FALSE(CopyDNSServerList(nullptr, Servers));
  EXPECT_EQ(Servers, QStringList{QStringLiteral("stale")});
  const QStringList None;
  ASSERT_TRUE(CopyDNSServerList(&None, Servers));
  EXPECT_EQ(Servers, QStringList{QString::fromLatin1(kDefaultDNSServer)});
  const QStringList Two{QStringLiteral("10.0.0.2"), QStringLiteral("10.0.0.3")};
  // The default server from the previous call must be gone, so the target is replaced and not
  // extended.
  ASSERT_TRUE(CopyDNSServerList(&Two, Servers));
  EXPECT_EQ(Servers, Two);
}

}  // namespace
