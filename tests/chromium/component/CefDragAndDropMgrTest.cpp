// The browser's drag manager against the runtime's drag data and the fake system
// hook: the formats an outgoing drag offers, the drag data an incoming one gives,
// a dragged file's contents byte for byte, and the drop and the cancel.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>

#include "chromium/component/uCEFDragAndDropMgr.h"
#include "chromium/component/uCEFDragAndDropMgrHtml.h"
#include "chromium/wrappers/CefBindingFixture.h"
#include "chromium/wrappers/uCEFDragData.h"
#include "chromium/wrappers/uCEFInputFunctions.h"
#include "platform/ole/ClipboardFormats.h"
#include "platform/ole/DropFiles.h"
#include "platform/ole/OleDragDrop.h"
#include "support/ole/FakeOleDragDropHook.h"

namespace {

// Runs the drag manager in both directions without a real desktop drag. Outgoing, drag data is
// turned into format and medium arrays, or is cloned into the manager and dragged by
// StartDragging, which the fake hook plays from scripted steps. Incoming, a data object is built
// from raw memory blocks and read back into drag data, directly or through a registered drop
// target that raises the manager's events. The fixture installs the hook before each test and
// removes it afterwards; CloneDragData has to come before StartDragging, which uses the copy up.
class CefDragAndDropMgr : public TCefBindingFixture {
 protected:
  void SetUp() override {
    TCefBindingFixture::SetUp();
    ole::SetDragDropHook(FHook);
  }
  void TearDown() override {
    ole::SetDragDropHook(nullptr);
    // The hook is a fixture member and lives on past this method, so the data object it kept from
    // the last drag is let go here, before the base class tears down.
    FHook->FLastData.Reset();
    TCefBindingFixture::TearDown();
  }
  // Both texts are set even when the HTML is left out, so a plain selection carries an empty HTML
  // fragment, for which the manager offers no HTML format.
  [[nodiscard]] static TRefPtr<ICefDragData> Fragment(const QString& aText, const QString& aHtml = {}) {
    TRefPtr<ICefDragData> data = TCefDragDataRef::New();
    data->SetFragmentText(aText);
    data->SetFragmentHtml(aHtml);
    return data;
  }

  // Shared between the fixture and the hook registration. The tests keep this pointer to script
  // the steps and to look at the last drag.
  std::shared_ptr<TFakeOleDragDropHook> FHook = std::make_shared<TFakeOleDragDropHook>();
  TCEFDragAndDropMgr FManager;
};

// One offered block: its clipboard format and a private copy of its bytes, usable after the medium
// it came from has been released.
struct TOffered {
  win::CLIPFORMAT FFormat;
  QByteArray FBytes;
};

// Uses the media up: each block is copied while it is locked, then unlocked and released, so the
// caller must not touch the first aCount entries of aMedia afterwards. The sizes come from
// GlobalSize, so a block allocated larger than its contents would show up as extra bytes.
QList<TOffered> Offered(const TOLEFormatArray& aFormats, TOLEMediumArray& aMedia, std::size_t aCount) {
  QList<TOffered> offered;
  for (std::size_t i = 0; i < aCount; ++i) {
    const auto* bytes = static_cast<const char*>(ole::GlobalLock(aMedia[i].hGlobal));
    offered.append({aFormats[i].cfFormat,
                    QByteArray(bytes, static_cast<qsizetype>(ole::GlobalSize(aMedia[i].hGlobal)))});
    ole::GlobalUnlock(aMedia[i].hGlobal);
    ole::ReleaseStgMedium(&aMedia[i]);
  }
  return offered;
}

// The manager fills the two arrays side by side and returns how many entries are in use; only
// those are read and released.
QList<TOffered> Offers(const TCEFDragAndDropMgr& aManager, const TRefPtr<ICefDragData>& aData) {
  TOLEFormatArray formats{};
  TOLEMediumArray media{};
  const std::size_t count = aManager.DragDataToFormats(aData, formats, media);
  return Offered(formats, media, count);
}

// The size counts the terminator and two bytes for each UTF-16 unit: "abc" gives (3 + 1) * 2 = 8
// bytes.
QByteArray Utf16Block(const QString& aText) {
  return QByteArray(reinterpret_cast<const char*>(aText.utf16()), (aText.size() + 1) * 2);
}

// A data object over the given blocks, in that order.
com::TComPtr<TOLEDataObject> DataObject(const QList<TOffered>& aOffers) {
  TOLEFormatArray formats{};
  TOLEMediumArray media{};
  // The list must fit into the arrays, since nothing here checks its length. Its order is kept,
  // and the tests of incoming drops depend on that order.
  for (qsizetype i = 0; i < aOffers.size(); ++i) {
    formats[i] = OLEGlobalFormat(aOffers[i].FFormat);
    // The null last field names no other owner, so releasing the medium frees the memory block
    // itself.
    media[i] = {win::TYMED_HGLOBAL,
                ole::GlobalFromBytes(aOffers[i].FBytes.constData(), aOffers[i].FBytes.size()), nullptr};
  }
  return com::MakeComObject<TOLEDataObject>(formats.data(), media.data(), aOffers.size());
}

// The order of the offers is part of what is checked, because a receiver commonly takes the first
// format it can use: Unicode text, 8-bit text, link, HTML.
TEST_F(CefDragAndDropMgr, ASelectionOffersItsTextsThenItsLinkAndItsHtml) {
  const QList<TOffered> plain = Offers(FManager, Fragment(QStringLiteral("abc")));
  ASSERT_EQ(plain.size(), 2);
  EXPECT_EQ(plain[0].FFormat, ole::CF_UNICODETEXT);
  // The length is given because the literal holds null bytes. The 8 bytes are three little-endian
  // UTF-16 units and their terminator.
  EXPECT_EQ(plain[0].FBytes, QByteArray("a\0b\0c\0\0\0", 8));
  EXPECT_EQ(plain[1].FFormat, ole::CF_TEXT);
  EXPECT_EQ(plain[1].FBytes, QByteArray("abc\0", 4));

  TRefPtr<ICefDragData> rich = Fragment(QStringLiteral("abc"), QStringLiteral("<b>abc</b>"));
  rich->SetFragmentBaseUrl(QStringLiteral("https://example.org/"));
  rich->SetLinkUrl(QStringLiteral("https://example.org/a"));
  rich->SetLinkTitle(QStringLiteral("A"));
  const QList<TOffered> all = Offers(FManager, rich);
  ASSERT_EQ(all.size(), 4);
  EXPECT_EQ(all[2].FFormat, FManager.MozUrlFormat());
  // Address and title travel in one UTF-16 block with a carriage return between them, the same
  // form the reader splits in the test of incoming links.
  EXPECT_EQ(all[2].FBytes, Utf16Block(QStringLiteral("https://example.org/a\rA")));
  EXPECT_EQ(all[3].FFormat, FManager.HtmlFormat());
  // The header's offsets are computed without the closing null byte, which is added only to the
  // block.
  EXPECT_EQ(all[3].FBytes,
            MakeHtmlClipboardText(QStringLiteral("<b>abc</b>"), QStringLiteral("https://example.org/")) + '\0');
  EXPECT_EQ(ole::GetClipboardFormatName(FManager.HtmlFormat()), QStringLiteral("HTML Format"));
  EXPECT_EQ(ole::GetClipboardFormatName(FManager.MozUrlFormat()), QStringLiteral("text/x-moz-url"));
}

// Checks the two blocks a dragged file becomes, a descriptor with its name and the contents, and
// then fetches the contents again from the data object of a real StartDragging run.
TEST_F(CefDragAndDropMgr, ADraggedFileArrivesByteForByte) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QByteArray contents(1000, '\0');
  // The values run through all 256 bytes, since 7 is odd, and the null byte comes back at 256, 512
  // and 768. A copy that stopped at a null byte or lost part of the block would differ.
  for (int i = 0; i < contents.size(); ++i) contents[i] = static_cast<char>(i * 7);
  const QString longName = QString(300, QChar(u'n')) + QStringLiteral(".bin");
  struct TRow {
    const char* name;
    QString displayName;
    QString expectedName;
  };
  // The name field holds 260 UTF-16 units with the terminator, which leaves 259 for the name. In
  // the last row 258 letters are followed by a surrogate pair: it would need units 259 and 260 and
  // leave no room for the terminator, so the whole pair goes and 258 letters stay.
  const TRow rows[] = {{"a short name", QStringLiteral("report.pdf"), QStringLiteral("report.pdf")},
                       {"a name cut to its field", longName, QString(259, QChar(u'n'))},
                       {"a name cut before a character that would not fit whole",
                        QString(258, QChar(u'n')) + QStringLiteral("\U0001F600.bin"), QString(258, QChar(u'n'))}};
  const QString path = folder.filePath(QStringLiteral("file.bin"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(contents), contents.size());
  // Closed before the manager reads the file by its path, so that all the bytes have left the
  // write buffer.
  file.close();
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.name);
    TRefPtr<ICefDragData> data = TCefDragDataRef::New();
    data->AddFile(path, row.displayName);
    const QList<TOffered> offers = Offers(FManager, data);
    ASSERT_EQ(offers.size(), 2);
    EXPECT_EQ(offers[0].FFormat, FManager.FileDescFormat());
    // The fixed size is asserted first, because the copies and the name pointer below read at
    // offsets inside this block.
    ASSERT_EQ(offers[0].FBytes.size(), static_cast<qsizetype>(CFILEGROUPDESCRIPTORW_SIZE));
    std::uint32_t items = 0;
    std::uint32_t flags = 0;
    // The block starts with the item count, and the flags of its first descriptor follow at offset
    // 4. They are copied out because a byte array promises no integer alignment.
    std::memcpy(&items, offers[0].FBytes.constData(), 4);
    std::memcpy(&flags, offers[0].FBytes.constData() + 4, 4);
    EXPECT_EQ(items, 1u);
    EXPECT_EQ(flags, FD_LINKUI);
    const auto* name = reinterpret_cast<const char16_t*>(offers[0].FBytes.constData() + CFILEDESCRIPTORW_NAME_OFFSET);
    // Reads up to the terminator, so a cut name has to be terminated inside its field for this to
    // match.
    EXPECT_EQ(QString::fromUtf16(name), row.expectedName);
    EXPECT_EQ(offers[1].FFormat, FManager.FileContentsFormat());
    EXPECT_EQ(offers[1].FBytes, contents) << "the bytes written, not the bytes allocated";
  }
  // A file dragged out of the page: the drop gets its contents, while the page
  // would see the copy without them.
  TRefPtr<ICefDragData> dragged = TCefDragDataRef::New();
  dragged->AddFile(path, QStringLiteral("file.bin"));
  // A single step with Escape up and no button held, so the drag drops at once.
  FHook->FSteps = {{false, 0}};
  ASSERT_TRUE(FManager.CloneDragData(dragged, DRAG_OPERATION_COPY));
  EXPECT_EQ(FManager.StartDragging(), DRAG_OPERATION_COPY);
  ASSERT_TRUE(FHook->FLastData);
  const win::FORMATETC fileContents = OLEGlobalFormat(FManager.FileContentsFormat());
  ole::STGMEDIUM medium;
  // GetData hands the medium to the caller; Offered below copies it and releases it.
  ASSERT_EQ(FHook->FLastData->GetData(&fileContents, &medium), com::S_OK);
  TOLEFormatArray formats{};
  TOLEMediumArray media{medium};
  formats[0] = fileContents;
  EXPECT_EQ(Offered(formats, media, 1).value(0).FBytes, contents);
}

// Plays three ways a drag can end and checks the operation the page is told. The steps are pairs
// of whether Escape is down and which buttons are held.
TEST_F(CefDragAndDropMgr, ReleasingTheLeftButtonDropsAndEscapeCancels) {
  struct TRow {
    const char* name;
    QList<TFakeOleDragDropHook::TStep> steps;
    std::uint32_t operations;
  };
  // Only the first row reaches a step without the left button, which is the drop. The second stops
  // at Escape with the button still held, and the third runs out of steps; both give 0, meaning no
  // operation.
  const TRow rows[] = {
      {"the left button released", {{false, MK_LBUTTON}, {false, MK_LBUTTON}, {false, 0}},
       DRAG_OPERATION_COPY},
      {"Escape pressed", {{false, MK_LBUTTON}, {true, MK_LBUTTON}}, 0},
      {"the input ended without a drop", {{false, MK_LBUTTON}}, 0},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.name);
    FHook->FSteps = row.steps;
    // The copy is made anew for each row, since StartDragging does not leave one behind. Two
    // operations are allowed here, and both have to reach the hook as effects.
    ASSERT_TRUE(FManager.CloneDragData(Fragment(QStringLiteral("abc")), DRAG_OPERATION_COPY | DRAG_OPERATION_MOVE));
    EXPECT_EQ(FManager.StartDragging(), row.operations);
    EXPECT_EQ(FHook->FLastOkEffects, DROPEFFECT_COPY | DROPEFFECT_MOVE);
    ASSERT_TRUE(FHook->FLastData);
    const win::FORMATETC text = OLEGlobalFormat(ole::CF_UNICODETEXT);
    // The hook's data object is still usable after the drag, also after a cancelled one.
    EXPECT_EQ(FHook->FLastData->QueryGetData(&text), com::S_OK);
  }
  EXPECT_EQ(FManager.StartDragging(), 0u) << "the copy went with the drag";
  // Three rows, three drags: the call without a copy returned 0 before it reached the hook.
  EXPECT_EQ(FHook->FDragCount, 3);
  EXPECT_FALSE(FManager.CloneDragData(TCefDragDataRef::New(), DRAG_OPERATION_COPY)) << "nothing to drag";
  EXPECT_FALSE(FManager.CloneDragData({}, DRAG_OPERATION_COPY));
}

// Formats are tried in the order the object lists them. The first that can be read fills its own
// fields and the rest stay empty, which is why each row also checks the fields it expects to be
// empty.
TEST_F(CefDragAndDropMgr, TheFirstReadableFormatOfADropWins) {
  const win::CLIPFORMAT html = FManager.HtmlFormat();
  const win::CLIPFORMAT mozUrl = FManager.MozUrlFormat();
  const QByteArray golden = MakeHtmlClipboardText(QStringLiteral("<i>h</i>"), QStringLiteral("https://s/")) + '\0';
  // Only the version number changes and its length stays the same, so the offsets still fit and
  // the version alone makes the reader refuse the block.
  QByteArray version10 = golden;
  version10.replace("Version:0.9", "Version:1.0");
  struct TRow {
    const char* name;
    QList<TOffered> offers;
    QString text, html, baseUrl, linkUrl, linkTitle;
  };
  const TRow rows[] = {
      {"Unicode text before HTML", {{ole::CF_UNICODETEXT, Utf16Block(QStringLiteral("t\u00e9"))}, {html, golden}},
       QStringLiteral("t\u00e9"), {}, {}, {}, {}},
      {"HTML first", {{html, golden}, {ole::CF_UNICODETEXT, Utf16Block(QStringLiteral("t"))}},
       {}, QStringLiteral("\r\n<i>h</i>\r\n"), QStringLiteral("https://s/"), {}, {}},
      {"an HTML header of version 1.0 leaves the text after it",
       {{html, version10}, {ole::CF_UNICODETEXT, Utf16Block(QStringLiteral("t"))}}, QStringLiteral("t"), {}, {}, {},
       {}},
      {"8-bit text as UTF-8", {{ole::CF_TEXT, QByteArray("\xc3\xa9t\0junk", 8)}}, QStringLiteral("\u00e9t"), {}, {},
       {}, {}},
      {"an unknown format is passed over", {{0xC3FF, "x"}, {ole::CF_TEXT, QByteArray("y\0", 2)}},
       QStringLiteral("y"), {}, {}, {}, {}},
      {"a link with its title", {{mozUrl, Utf16Block(QStringLiteral("https://a/\nb\rTitle"))}}, {}, {}, {},
       QStringLiteral("https://a/\nb"), QStringLiteral("Title")},
      {"a link split at its line feed", {{mozUrl, Utf16Block(QStringLiteral("https://a/\nT"))}}, {}, {}, {},
       QStringLiteral("https://a/"), QStringLiteral("T")},
      {"a link without a title", {{mozUrl, Utf16Block(QStringLiteral("https://a/"))}}, {}, {}, {},
       QStringLiteral("https://a/"), QStringLiteral("https://a/")},
      {"an empty block reads nothing", {{ole::CF_UNICODETEXT, QByteArray()}}, {}, {}, {}, {}, {}},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.name);
    const auto data = DataObject(row.offers);
    const TRefPtr<ICefDragData> dragData = FManager.DataObjectToDragData(data.Get());
    // Drag data comes back also when no block could be read, as in the last row, so callers tell
    // an empty drop by its fields and not by a null.
    ASSERT_TRUE(dragData);
    EXPECT_EQ(dragData->GetFragmentText(), row.text);
    EXPECT_EQ(dragData->GetFragmentHtml(), row.html);
    EXPECT_EQ(dragData->GetFragmentBaseUrl(), row.baseUrl);
    EXPECT_EQ(dragData->GetLinkUrl(), row.linkUrl);
    EXPECT_EQ(dragData->GetLinkTitle(), row.linkTitle);
  }
  EXPECT_TRUE(FManager.DataObjectToDragData(nullptr)) << "a missing object gives empty drag data";
}

// Checks how a dropped file list is cut into paths and which name each path shows.
TEST_F(CefDragAndDropMgr, DroppedFilesBecomeTheDragDatasFiles) {
  // A file list ends at an empty entry. The empty second path therefore hides "/srv/", and one
  // file is left of three.
  const ole::HDROP drop = ole::MakeDropFiles({QStringLiteral("/tmp/a.txt"), QString(), QStringLiteral("/srv/")});
  TOLEFormatArray formats{};
  TOLEMediumArray media{};
  formats[0] = OLEGlobalFormat(ole::CF_HDROP);
  media[0] = {win::TYMED_HGLOBAL, drop, nullptr};
  const auto data = com::MakeComObject<TOLEDataObject>(formats.data(), media.data(), 1);
  const TRefPtr<ICefDragData> dragData = FManager.DataObjectToDragData(data.Get());
  QStringList names;
  EXPECT_EQ(dragData->GetFileNames(&names), 1);
  EXPECT_EQ(names, (QStringList{QStringLiteral("a.txt")}))
      << "the empty path ended the list as its terminator does";
  // The shown name is what follows the last slash. "/b" gives "b", while "/srv/" has nothing after
  // it and is shown in full.
  const ole::HDROP folders = ole::MakeDropFiles({QStringLiteral("/srv/"), QStringLiteral("/b")});
  // The format entry from above is used again; only the medium is new, with a block of its own for
  // the second object.
  media[0] = {win::TYMED_HGLOBAL, folders, nullptr};
  const auto second = com::MakeComObject<TOLEDataObject>(formats.data(), media.data(), 1);
  names.clear();
  EXPECT_EQ(FManager.DataObjectToDragData(second.Get())->GetFileNames(&names), 2);
  EXPECT_EQ(names, (QStringList{QStringLiteral("/srv/"), QStringLiteral("b")})) << "a path without a name shows whole";
}

// Follows a drop from the registered window through the target to the manager's events, first
// without handlers, then with them, and last during a drag the browser started itself.
TEST_F(CefDragAndDropMgr, ADropReachesTheEventsThroughARegisteredTarget) {
  // The target is given a plain pointer, so the manager has to outlive it. It does as a fixture
  // member, since this local goes at the end of the test body.
  auto target = com::MakeComObject<TOLEDropTarget>(&FManager);
  ASSERT_EQ(ole::RegisterDragDrop(42, target.Get()), com::S_OK);
  const auto data = DataObject({{ole::CF_UNICODETEXT, Utf16Block(QStringLiteral("dropped"))}});
  EXPECT_EQ(FHook->DragOnto(42, data.Get(), {5, 6}, DROPEFFECT_COPY), -1) << "E_UNEXPECTED without the events";
  QStringList calls;
  // The handlers write to locals of this test by reference, so they must not be raised once the
  // body has ended.
  FManager.OnDragEnter = [&](TObject* aSender, const TRefPtr<ICefDragData>& aDragData, win::DWORD aKeyState,
                             ole::POINTL aPoint, win::DWORD& aEffect) {
    EXPECT_EQ(aSender, &FManager);
    calls.append(QStringLiteral("enter %1 %2 %3,%4").arg(aDragData->GetFragmentText()).arg(aKeyState).arg(aPoint.x)
                     .arg(aPoint.y));
    aEffect = DROPEFFECT_COPY;
  };
  FManager.OnDragOver = [&](TObject*, win::DWORD, ole::POINTL, win::DWORD& aEffect) {
    calls.append(QStringLiteral("over"));
    // Each handler answers a different effect, so the final result tells which one spoke last:
    // move from the drop, link from the drag over.
    aEffect = DROPEFFECT_LINK;
  };
  FManager.OnDrop = [&](TObject*, win::DWORD, ole::POINTL, win::DWORD& aEffect) {
    calls.append(QStringLiteral("drop"));
    aEffect = DROPEFFECT_MOVE;
  };
  FManager.OnDragLeave = [&](TObject*) { calls.append(QStringLiteral("leave")); };
  EXPECT_EQ(FHook->DragOnto(42, data.Get(), {5, 6}, DROPEFFECT_COPY), DROPEFFECT_MOVE);
  // With the last argument true the drag leaves instead of dropping. The result is then the effect
  // of the last drag over, and the calls end in "leave".
  EXPECT_EQ(FHook->DragOnto(42, data.Get(), {7, 8}, DROPEFFECT_COPY, true), DROPEFFECT_LINK);
  EXPECT_EQ(calls, (QStringList{QStringLiteral("enter dropped 1 5,6"), QStringLiteral("over"), QStringLiteral("drop"),
                                QStringLiteral("enter dropped 1 7,8"), QStringLiteral("over"),
                                QStringLiteral("leave")}));
  // During a drag of its own the browser sees its own copy, not the object.
  FHook->FSteps = {{false, 0}};
  // From here until StartDragging the manager holds a copy, and the enter event gets that copy's
  // text "own" although the object on offer says "dropped".
  ASSERT_TRUE(FManager.CloneDragData(Fragment(QStringLiteral("own")), DRAG_OPERATION_COPY));
  calls.clear();
  EXPECT_EQ(FHook->DragOnto(42, data.Get(), {0, 0}, DROPEFFECT_COPY), DROPEFFECT_MOVE);
  EXPECT_EQ(calls.value(0), QStringLiteral("enter own 1 0,0"));
  (void)FManager.StartDragging();
  // The first call ends the registration under 42; the second finds none, which shows that it is
  // really gone.
  EXPECT_EQ(ole::RevokeDragDrop(42), com::S_OK);
  EXPECT_EQ(ole::RevokeDragDrop(42), ole::DRAGDROP_E_NOTREGISTERED);
}

}  // namespace
