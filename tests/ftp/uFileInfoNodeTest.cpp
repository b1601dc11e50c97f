// The file information node: attribute mappings, tree shape and child sorting.
#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

#include "ftp/uFileInfoNode.h"

namespace {

TFileInfoNode* AddChild(TFileInfoNode& aParent, const QString& aName, qint64 aSize = 0, double aDate = 0) {
  auto* Node = new TFileInfoNode(static_cast<quint32>(aParent.ChildNodes().Count() + 1), &aParent);
  Node->Name = aName;
  Node->Size = aSize;
  Node->Date = aDate;
  aParent.ChildNodes().Add(Node);
  return Node;
}

QStringList Names(const TFileInfoNode& aNode) {
  QStringList Result;
  for (int I = 0; I < aNode.ChildNodes().Count(); ++I) Result << aNode.ChildNodes()[I]->Name;
  return Result;
}

TEST(FileInfoNode, LocalAttributesMapOntoNodeBits) {
  const struct {
    qint32 Local;
    quint32 Expected;
  } kCases[] = {
      {0x1, 0x0001},     {0x2, 0x0002},     {0x4, 0x0004},     {0x8, 0x0008},     {0x10, 0x0010},
      {0x20, 0x0020},    {0x80, 0x0040},    {0x100, 0x0080},   {0x400, 0x0100},   {0x800, 0x0200},
      {0x4000, 0x0400},  {0x10000, 0x0800},
      // Device, sparse file, offline and not content indexed have no node bit.
      {0x40, 0},         {0x200, 0},        {0x1000, 0},       {0x2000, 0},
      {0x11, 0x0011},
  };
  for (const auto& Case : kCases) {
    TFileInfoNode Node(0, nullptr);
    Node.SetLocalAttributes(Case.Local);
    EXPECT_EQ(Node.Attr, Case.Expected) << "local 0x" << std::hex << Case.Local;
  }
}

TEST(FileInfoNode, RemoteItemTypesMapOntoNodeBits) {
  const struct {
    int Type;
    quint32 Expected;
    bool Folder;
  } kCases[] = {
      {ditDirectory, 0x0010, true},       {ditFile, 0x0020, false},   {ditSymbolicLink, 0x0100, false},
      {ditSymbolicLinkDir, 0x0110, true}, {ditBlockDev, 0x1000, false}, {ditCharDev, 0x2000, false},
      {ditFIFO, 0x4000, false},           {ditSocket, 0x8000, false},   {99, 0, false},
      {-1, 0, false},
  };
  for (const auto& Case : kCases) {
    TFileInfoNode Node(0, nullptr);
    Node.SetRemoteAttributes(Case.Type);
    EXPECT_EQ(Node.Attr, Case.Expected) << "type " << Case.Type;
    EXPECT_EQ(Node.IsFolder(), Case.Folder) << "type " << Case.Type;
  }
}

TEST(FileInfoNode, SettersAddBitsAndOnlyFolderFalseClears) {
  TFileInfoNode Node(0, nullptr);
  Node.SetLocalAttributes(0x1);
  Node.SetLocalAttributes(0x20);
  EXPECT_EQ(Node.Attr, 0x0021u);
  Node.SetRemoteAttributes(ditSymbolicLinkDir);
  EXPECT_EQ(Node.Attr, 0x0131u);
  Node.SetLocalAttributes(0);
  EXPECT_EQ(Node.Attr, 0x0131u);
  Node.SetIsFolder(true);
  EXPECT_EQ(Node.Attr, 0x0131u);
  Node.SetIsFolder(false);
  EXPECT_EQ(Node.Attr, 0x0121u);
  EXPECT_FALSE(Node.IsFolder());
}

TEST(FileInfoNode, TreeShapeAndDerivedProperties) {
  TFileInfoNode Root(0, nullptr);
  EXPECT_TRUE(Root.IsRoot());
  EXPECT_FALSE(Root.IsDrive());
  EXPECT_FALSE(Root.IsFile());
  EXPECT_EQ(Root.ChildDirCount(), 0);
  EXPECT_EQ(Root.ChildFileCount(), 0);

  // Made with a parent, it is not yet the parent's child, yet no root either.
  auto Orphan = std::make_unique<TFileInfoNode>(7, &Root);
  EXPECT_EQ(Root.ChildNodes().Count(), 0);
  EXPECT_FALSE(Root.HasChildren());
  EXPECT_FALSE(Orphan->IsRoot());
  EXPECT_EQ(Orphan->ParentNode(), &Root);
  EXPECT_EQ(Orphan->ID(), 7u);
  EXPECT_EQ(Orphan->Attr, 0u);
  EXPECT_EQ(Orphan->Size, 0);
  EXPECT_FALSE(Orphan->Updated);

  // A plain file directly under the root still counts as a drive.
  TFileInfoNode* File = AddChild(Root, QStringLiteral("plain"));
  File->SetRemoteAttributes(ditFile);
  EXPECT_TRUE(File->IsDrive());
  EXPECT_FALSE(File->IsFile());
  TFileInfoNode* Drive = AddChild(Root, QStringLiteral("drive"));
  Drive->SetIsFolder(true);
  TFileInfoNode* Folder = AddChild(*Drive, QStringLiteral("folder"));
  Folder->SetIsFolder(true);
  TFileInfoNode* Inner = AddChild(*Drive, QStringLiteral("file"));
  EXPECT_TRUE(Inner->IsFile());
  EXPECT_FALSE(Folder->IsFile());
  EXPECT_FALSE(Folder->IsDrive());
  EXPECT_EQ(Drive->ChildDirCount(), 1);
  EXPECT_EQ(Drive->ChildFileCount(), 1);
  EXPECT_EQ(Root.ChildDirCount(), 1);
  EXPECT_EQ(Root.ChildFileCount(), 1);
  AddChild(*Folder, QStringLiteral("deep"));

  Drive->DestroyChildren();
  EXPECT_FALSE(Drive->HasChildren());
  Drive->DestroyChildren();
  EXPECT_EQ(Root.ChildNodes().Count(), 2);
}

TEST(FileInfoNode, SortChildrenChoosesTheFirstOrderGiven) {
  const struct {
    const char* What;
    THeaderOrder Name, Size, Date;
    QStringList Expected;
  } kCases[] = {
      {"name up", THeaderOrder::hoUp, THeaderOrder::hoNone, THeaderOrder::hoNone, {"B", "ab", "b"}},
      {"name down", THeaderOrder::hoDown, THeaderOrder::hoUp, THeaderOrder::hoUp, {"b", "ab", "B"}},
      // The size decides, largest first; the date order is ignored.
      {"size down", THeaderOrder::hoNone, THeaderOrder::hoDown, THeaderOrder::hoUp, {"B", "b", "ab"}},
      {"size up", THeaderOrder::hoNone, THeaderOrder::hoUp, THeaderOrder::hoDown, {"ab", "b", "B"}},
      {"date up", THeaderOrder::hoNone, THeaderOrder::hoNone, THeaderOrder::hoUp, {"ab", "B", "b"}},
      {"none", THeaderOrder::hoNone, THeaderOrder::hoNone, THeaderOrder::hoNone, {"b", "B", "ab"}},
  };
  for (const auto& Case : kCases) {
    TFileInfoNode Root(0, nullptr);
    AddChild(Root, QStringLiteral("b"), 20, 3);
    AddChild(Root, QStringLiteral("B"), 300, 2);
    AddChild(Root, QStringLiteral("ab"), 1, 1);
    Root.SortChildren(Case.Name, Case.Size, Case.Date);
    EXPECT_EQ(Names(Root), Case.Expected) << Case.What;
  }
}

TEST(FileInfoNode, SortComparesNamesByCodeUnitsWithPrefixesFirst) {
  TFileInfoNode Root(0, nullptr);
  for (const char* Name : {"abc", "ab", "\xc3\xa9", "Z", "a"}) AddChild(Root, QString::fromUtf8(Name));
  Root.SortChildren(THeaderOrder::hoUp, THeaderOrder::hoNone, THeaderOrder::hoNone);
  EXPECT_EQ(Names(Root), (QStringList{"Z", "a", "ab", "abc", QString::fromUtf8("\xc3\xa9")}));
  // One child, or none: nothing to do.
  TFileInfoNode Single(0, nullptr);
  AddChild(Single, QStringLiteral("x"));
  Single.SortChildren(THeaderOrder::hoUp, THeaderOrder::hoNone, THeaderOrder::hoNone);
  EXPECT_EQ(Names(Single), QStringList{"x"});
}

}  // namespace
