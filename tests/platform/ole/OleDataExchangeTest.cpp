// OLE drag and drop's system side: global blocks, clipboard formats by name, the
// dropped-files list read within its block, media release and the hook's absence.
#include <gtest/gtest.h>

#include <QByteArray>
#include <cstring>

#include "platform/ole/ClipboardFormats.h"
#include "platform/ole/DropFiles.h"
#include "platform/ole/OleDragDrop.h"
#include "platform/runtimes/com/uComObject.h"

namespace {

TEST(OleMemory, BlocksComeZeroedAndKeepTheirSize) {
  ole::HGLOBAL block = ole::GlobalAlloc(ole::GMEM_MOVEABLE, 16);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(ole::GlobalSize(block), 16u);
  const auto* bytes = static_cast<const char*>(ole::GlobalLock(block));
  ASSERT_NE(bytes, nullptr);
  // Only GMEM_MOVEABLE was passed, with no flag asking for zeroed memory, yet the 16 bytes must
  // read as zeros.
  EXPECT_EQ(QByteArray(bytes, 16), QByteArray(16, '\0'));
  EXPECT_FALSE(ole::GlobalUnlock(block)) << "the last unlock answers false";
  EXPECT_EQ(ole::GlobalFree(block), nullptr);
  ole::HGLOBAL empty = ole::GlobalAlloc(ole::GHND, 0);
  EXPECT_EQ(ole::GlobalLock(empty), nullptr) << "an empty block has nothing to lock";
  EXPECT_EQ(ole::GlobalSize(nullptr), 0u);
  ole::GlobalFree(empty);
}

TEST(OleClipboardFormats, OneNameOneNumberInAnyCase) {
  const win::CLIPFORMAT html = ole::RegisterClipboardFormatW(QStringLiteral("HTML Format"));
  // Names registered at run time get numbers from 0xC000 up, which keeps them apart from the
  // predefined formats.
  EXPECT_GE(html, 0xC000);
  EXPECT_EQ(ole::RegisterClipboardFormatW(QStringLiteral("html format")), html);
  const win::CLIPFORMAT other = ole::RegisterClipboardFormatW(QStringLiteral("FileContents"));
  EXPECT_NE(other, html);
  EXPECT_EQ(ole::GetClipboardFormatName(html), QStringLiteral("HTML Format")) << "the first spelling is kept";
  // An empty name is refused with 0, and a number that no name was registered for gives back an
  // empty name.
  EXPECT_EQ(ole::RegisterClipboardFormatW(QString()), 0);
  EXPECT_EQ(ole::GetClipboardFormatName(13), QString());
}

TEST(OleDropFiles, PathsComeBackWholeOrCutToTheBuffer) {
  const QStringList paths{QStringLiteral("/tmp/a.txt"), QStringLiteral("/home/u/\u00e9t\u00e9.png")};
  ole::HDROP drop = ole::MakeDropFiles(paths);
  ASSERT_NE(drop, nullptr);
  // The index 0xFFFFFFFF asks for the number of paths instead of a path.
  EXPECT_EQ(ole::DragQueryFileW(drop, 0xFFFFFFFFu, nullptr, 0), 2u);
  char16_t buffer[261] = {};
  for (int i = 0; i < paths.size(); ++i) {
    const std::uint32_t length = ole::DragQueryFileW(drop, static_cast<std::uint32_t>(i), buffer, 261);
    EXPECT_EQ(QString::fromUtf16(buffer, length), paths.at(i));
  }
  // Without a buffer the call answers the length needed, in UTF-16 units and without the
  // terminator: 15 for the second path, where UTF-8 would take 17 bytes.
  EXPECT_EQ(ole::DragQueryFileW(drop, 1, nullptr, 0), static_cast<std::uint32_t>(paths.at(1).size()));
  // A buffer of 4 holds 3 characters and the terminator. The terminator matters because the buffer
  // still holds the longer path from the loop, and the next line reads up to the first zero.
  EXPECT_EQ(ole::DragQueryFileW(drop, 0, buffer, 4), 3u);
  EXPECT_EQ(QString::fromUtf16(buffer), QStringLiteral("/tm"));
  EXPECT_EQ(ole::DragQueryFileW(drop, 2, buffer, 261), 0u);
  ole::DragFinish(drop);
}

TEST(OleDropFiles, ADamagedListReadsNothingBeyondItsBlock) {
  struct TRow {
    const char* name;
    QByteArray block;
    std::uint32_t count;
  };
  QByteArray header(20, '\0');
  // Byte 0 is the low byte of the list's offset, here 20, right behind the header. Byte 16 says
  // that the paths are UTF-16.
  header[0] = 20;
  header[16] = 1;
  // Holds "/a" as two UTF-16 units and then ends, so a reader looking for the terminator would run
  // past byte 24.
  QByteArray unterminated = header + QByteArray("/\0a\0", 4);
  QByteArray farOffset = header;
  farOffset[0] = 100;
  // A well-formed list of one 8-bit path; with the wide flag cleared it is still expected to count
  // as none.
  QByteArray narrow = header + QByteArray("/a\0\0", 4);
  narrow[16] = 0;
  const TRow rows[] = {{"shorter than its header", QByteArray(10, '\0'), 0},
                       {"a path without its terminator", unterminated, 0},
                       {"a list offset past the block", farOffset, 0},
                       {"8-bit paths", narrow, 0},
                       {"no paths at all", header + QByteArray(2, '\0'), 0}};
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.name);
    ole::HDROP drop = ole::GlobalFromBytes(row.block.constData(), static_cast<std::size_t>(row.block.size()));
    EXPECT_EQ(ole::DragQueryFileW(drop, 0xFFFFFFFFu, nullptr, 0), row.count);
    ole::DragFinish(drop);
  }
}

// Adds nothing to its base: the test only needs an object whose reference count can be read.
class TReleaseCounter final : public com::TComObject<TReleaseCounter, com::IUnknown> {};

TEST(OleMedia, ReleasingFreesTheBlockOrHandsItToItsReleaser) {
  ole::STGMEDIUM medium{win::TYMED_HGLOBAL, ole::GlobalAlloc(ole::GHND, 8), nullptr};
  ole::ReleaseStgMedium(&medium);
  EXPECT_EQ(medium.hGlobal, nullptr);
  EXPECT_EQ(medium.tymed, ole::TYMED_NULL);
  auto releaser = com::MakeComObject<TReleaseCounter>();
  // This second reference stands for the one the medium owns. ReleaseStgMedium gives it back,
  // taking the count from 2 to 1, while the smart pointer keeps its own.
  releaser->AddRef();
  ole::STGMEDIUM held{win::TYMED_HGLOBAL, nullptr, releaser.Get()};
  ole::ReleaseStgMedium(&held);
  EXPECT_EQ(releaser->References(), 1u) << "the releaser's reference was given back";
  // A null medium must be accepted without effect.
  ole::ReleaseStgMedium(nullptr);
}

TEST(OleDragDropHook, WithoutAHookNothingRegistersAndNoDragStarts) {
  ole::SetDragDropHook(nullptr);
  win::DWORD effect = 7;
  EXPECT_EQ(ole::RevokeDragDrop(1), ole::E_UNEXPECTED);
  // Bad arguments are answered with E_INVALIDARG even though no hook is set, while the revoke
  // above, with a nonzero window, gets E_UNEXPECTED.
  EXPECT_EQ(ole::DoDragDrop(nullptr, nullptr, 1, &effect), com::E_INVALIDARG);
  EXPECT_EQ(ole::RegisterDragDrop(0, nullptr), com::E_INVALIDARG);
}

}  // namespace
