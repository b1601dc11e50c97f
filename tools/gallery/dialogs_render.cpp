// Renders the dialogs and list controls of the toolkit as the program builds
// them, offscreen: the two-field input box, the time-zone dialog and picker,
// the colour combo with its list, the category panels, a virtual list with its
// header, the stacked scroll box of a message header, and the language
// manager with the add-language dialog over a settings database of their own
// (docs/controls/double-input-box.png, time-zones.png, colour-combo.png,
// category-panels.png, enumerator.png, stacked-scroll-box.png,
// language-manager.png, add-language.png). Everything the render writes stays
// in a temporary folder.
// Usage: dialogs-render [output folder], default docs/controls.
#include <QCoreApplication>
#include <QEventLoop>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "TempDataFolders.h"
#include "i18n/ui/uAddLanguageFrm.h"
#include "i18n/ui/uLanguageManager.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/QtDialogService.h"
#include "support/manager/ManagerFixture.h"
#include "storage/core/uDatabaseOwner.h"
#include "storage/core/uSQLite3Lib.h"
#include "storage/settings/uSettingsDBThread.h"
#include "ui/controls/uCategoryPanelGroupEx.h"
#include "ui/controls/uColorComboBox.h"
#include "ui/controls/uCommonEnumerator.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uScrollBoxEx.h"
#include "ui/controls/uSimpleChildPanel.h"
#include "ui/dialogs/uDoubleInputBox.h"
#include "ui/dialogs/uTimeZonePicker.h"
#include "ui/dialogs/uTimeZonesDlgViewer.h"

namespace {

const QColor kPaper(236, 236, 236);
const QColor kInk(60, 60, 60);

// Works in two passes: the first measures, the second draws. The width is the widest shot plus 12
// pixels of margin on either side, at least 420; each shot takes a caption strip of 22, its own
// height and a gap of 12. A single shot of 200x40 gives a sheet of 420x86 (12 + 22 + 40 + 12). The
// steps of both loops must stay equal, or shots run off the sheet.
QImage Sheet(const std::vector<std::pair<QString, QImage>>& aShots) {
  int Width = 420;
  int Height = 12;
  for (const auto& Shot : aShots) {
    // Captions are not measured, so beside a narrow shot the minimum of 420 is what gives them
    // room.
    Width = std::max(Width, Shot.second.width() + 24);
    Height += 22 + Shot.second.height() + 12;
  }
  QImage Result(Width, Height, QImage::Format_RGB32);
  Result.fill(kPaper);
  QPainter Painter(&Result);
  QFont Caption(QStringLiteral("DejaVu Sans"));
  Caption.setPixelSize(12);
  Painter.setFont(Caption);
  int Y = 12;
  for (const auto& Shot : aShots) {
    Painter.setPen(kInk);
    // With a point, drawText takes the baseline, not the top: Y + 13 puts the 12-pixel text inside
    // the 22-pixel strip above the shot.
    Painter.drawText(12, Y + 13, Shot.first);
    Y += 22;
    Painter.drawImage(12, Y, Shot.second);
    Y += Shot.second.height() + 12;
  }
  return Result;
}

// Paints the control and its children into a new image, so the result stays valid after the
// control is gone.
QImage Grab(TWinControl& aControl) { return aControl.Widget()->grab().toImage(); }

// Polls aDone and handles pending events between the polls, which lets answers queued from other
// threads arrive. A condition that already holds returns true at once without handling an event.
// The time is checked only between rounds, so one slow handler can stretch the wait beyond
// aTimeoutMs.
bool RunUntil(const std::function<bool()>& aDone, int aTimeoutMs) {
  QElapsedTimer Timer;
  Timer.start();
  while (!aDone()) {
    if (Timer.elapsed() > aTimeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

// A modal run that takes a picture of the dialog, after aPrepare, and closes it.
QImage ShotOfModal(const std::function<bool()>& aExecute, const std::function<void(TCustomForm&)>& aPrepare) {
  // Stays a null image of size 0x0 if aExecute never reaches the runner; the result of aExecute is
  // not looked at.
  QImage Shot;
  // The order inside the runner matters: prepare the form, let the events this caused run, take
  // the picture, and only then close. An empty aPrepare is allowed and has to be tested, since
  // calling an empty std::function throws.
  SetModalRunner([&](TCustomForm& aForm) {
    if (aPrepare) aPrepare(aForm);
    QCoreApplication::processEvents();
    Shot = Grab(aForm);
    aForm.Close();
  });
  aExecute();
  // The runner holds references to this function's locals, so it must be removed before they go
  // out of scope.
  SetModalRunner(nullptr);
  return Shot;
}

// What the settings database thread asks of its owner, answered with nothing
// stored: the render needs only its languages.
class TRenderSettingsOwner final : public ISettingsValues, public ISettingsLists, public IJobRegistry {
 public:
  int UILangID() override { return -1; }
  // The setters drop their value, so the getters give the same answers through the whole run.
  void SetUILangID(int) override {}
  double LastTLDCheck() override { return 0; }
  void SetLastTLDCheck(double) override {}
  double LastVersionCheck() override { return 0; }
  void SetLastVersionCheck(double) override {}
  bool UsePhishTank() override { return false; }
  // The copy calls report success and leave the lists they are given untouched, so a caller goes
  // on with whatever its list held before.
  bool CopyAdBlockNewHostsToList(QStringList&) override { return true; }
  // The domains arrive by value in a unique_ptr, so they are destroyed with the parameter although
  // nothing reads them.
  bool CopyAdBlockHostsFromList(std::unique_ptr<TAdBlockerDomains>) override { return true; }
  bool CopyAdBlockHostsToList(QStringList&) override { return true; }
  bool CopyCookieAllowNewHostsToList(QStringList&) override { return true; }
  bool CopyCookieAllowHostsFromList(const QStringList&) override { return true; }
  bool CopyCookieAllowHostsToList(QStringList&) override { return true; }
  bool CopyUserAgentsFromList(TUserAgentList&) override { return true; }
  bool CopyUserAgentsToList(TUserAgentList&) override { return true; }
  bool CopyTabInfoFromList(const TTabInfoList&) override { return true; }
  bool CopyStartupPagesFromList(const QStringList&) override { return true; }
  bool CopyStartupPagesToList(QStringList&) override { return true; }
  // A job is accepted and dropped: the question below still answers that no such type exists.
  bool JobSched_AddJobSchedulerItem(int, quint32, quint8) override { return true; }
  bool JobSched_JobSchedulerItemTypeExists(quint8) override { return false; }
};

// A message list as the mail client's derives from the base.
class TMessageList final : public TCommonEnumerator {
 public:
  using TCommonEnumerator::TCommonEnumerator;

 protected:
  // The order here fixes the section numbers, 0 From, 1 Subject and 2 Date, which
  // HeaderDrawSection and DrawListItem use as plain numbers. A new or moved column needs changes
  // in all three.
  void CreateColumns() override {
    // std::pair turns each literal into const char*, which gives the braced list one element type
    // although the texts differ in length.
    for (const auto& [Caption, Width] : {std::pair{"From", 150}, std::pair{"Subject", 230}, std::pair{"Date", 120}}) {
      THeaderSection* Section = Header()->AddSection(QString::fromLatin1(Caption), Width);
      // An owner-drawn section is what brings the header to HeaderDrawSection.
      Section->SetStyle(hsOwnerDraw);
    }
  }
  void HeaderDrawSection(THeaderControl*, THeaderSection* Section, const TRect& Rect, bool Pressed) override {
    // The sort mark is tied to section 1; nothing in this class puts the rows in order.
    const bool Sorted = Section->Index() == 1;
    DrawHeaderSection(Rect, Sorted ? 1 : 0, Pressed);
    DrawHeaderSectionText(Section, Rect, Sorted, Section->Index() == 2);
  }
  // Makes each row from its index alone, so no row is stored. Index 2 gives Bob Sample, "Re:
  // holiday photos" and 2024-03-03 09:02; index 9999 gives Carla Test (9999 % 4 = 3) and
  // 2024-03-04 09:39.
  void DrawListItem(int Index, const TRect& Rect, TOwnerDrawState State, unsigned) override {
    static const char* const kFrom[] = {"Ann Example", "news@example.org", "Bob Sample", "Carla Test"};
    static const char* const kSubject[] = {"Minutes of the meeting", "Weekly digest", "Re: holiday photos",
                                           "Invoice 2024-117"};
    TColor Text = clNone;
    TColor Secondary = clNone;
    // Has to come before the cells: it paints the background they write on, and they use the two
    // colours that went through it.
    DrawItemBkg(Rect, (State & odSelected) != 0, Text, Secondary);
    TCanvas& Canvas = List()->Canvas();
    gfx::HDC DC = Canvas.Handle();
    DC->SelectObject(List()->Font().Handle());
    // Transparent mode keeps the text from painting boxes over the row's background.
    DC->SetBkMode(gfx::TRANSPARENT);
    const auto Cell = [&](int aSection, const QString& aText, TColor aColor) {
      const THeaderSection* Section = Header()->Section(aSection);
      // The cell's sides come from the header section, so the text follows the column widths, 6
      // pixels in from either edge. A text too long for its cell ends in an ellipsis, and
      // DT_NOPREFIX keeps an ampersand as a plain character.
      TRect Area{Section->Left() + 6, Rect.Top, Section->Right() - 6, Rect.Bottom};
      DC->SetTextColor(ColorToRGB(aColor));
      DC->DrawTextW(aText, Area, gfx::DT_SINGLELINE | gfx::DT_VCENTER | gfx::DT_END_ELLIPSIS | gfx::DT_NOPREFIX);
    };
    Cell(0, QString::fromLatin1(kFrom[Index % 4]), Text);
    Cell(1, QString::fromLatin1(kSubject[Index % 4]), Text);
    // Both numbers are padded with zeros to two digits; 1 + Index % 28 keeps the day between 1 and
    // 28.
    Cell(2, QStringLiteral("2024-03-%1 09:%2").arg(1 + Index % 28, 2, 10, QChar(u'0')).arg(Index % 60, 2, 10, QChar(u'0')),
         Secondary);
  }
};

// An attachment that has only a name: the content ID is empty and SaveToStream writes nothing and
// returns false, so it serves for display alone.
class TRenderPart final : public IAttachmentPart {
 public:
  explicit TRenderPart(QString aName) : FName(std::move(aName)) {}
  QString FileName() const override { return FName; }
  QString ContentID() const override { return QString(); }
  bool SaveToStream(QIODevice&) override { return false; }

 private:
  QString FName;
};

}  // namespace

int main(int argc, char** argv) {
  // Nothing of the render may reach the user's own settings or data.
  QTemporaryDir Root;
  if (!Root.isValid()) return 1;
  // Both variables are set before the application object exists, so that whatever reads them from
  // its start onwards finds the temporary folder. Values from the user's environment are
  // overwritten.
  qputenv("XDG_DATA_HOME", (Root.path() + QStringLiteral("/xdg-data")).toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", (Root.path() + QStringLiteral("/xdg-config")).toLocal8Bit());
  TApplication App(argc, argv);
  // A fixed density, set before the first form is created, keeps the pictures from depending on
  // the display of the machine.
  App.DialogService().SetPixelsPerInch(96);
  const QString Out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/controls");
  QDir().mkpath(Out);
  // Installed before the image library and the database are started, and taken out again at the
  // end of main while Root, the first object declared, still exists.
  win::SetSystemFolders(std::make_shared<TTempDataFolders>(Root.path()));
  QDir().mkpath(Root.path() + QStringLiteral("/data/Quillmere"));
  CreateGlobalImgLibrary();
  // No format is passed to save, so QImage takes it from the suffix of aName.
  const auto Save = [&](const QImage& aImage, const char* aName) {
    const QString Path = Out + u'/' + QString::fromLatin1(aName);
    if (!aImage.save(Path)) std::fprintf(stderr, "dialogs-render: could not write %s\n", qPrintable(Path));
    std::printf("dialogs-render: wrote %s (%dx%d)\n", qPrintable(Path), aImage.width(), aImage.height());
  };

  {
    TDoubleInputBoxViewer Viewer;
    Viewer.SetFormCaption(QStringLiteral("Add a mail server"));
    Viewer.SetLabel1(QStringLiteral("Host name"));
    Viewer.SetLabel2(QStringLiteral("Port"));
    Viewer.SetText1(QStringLiteral("imap.example.org"));
    Viewer.SetText2(QStringLiteral("993"));
    const QImage Two = ShotOfModal([&] { return Viewer.Execute(nullptr); }, nullptr);
    TDoubleInputBoxViewer Single;
    Single.SetFormCaption(QStringLiteral("New folder"));
    Single.SetLabel1(QStringLiteral("Name of the new bookmark folder"));
    Single.SetText1(QStringLiteral("Travel"));
    // The second label and text are left unset, since this run shows the first field only.
    Single.SetShowSecondInput(false);
    const QImage One = ShotOfModal([&] { return Single.Execute(nullptr); }, nullptr);
    Save(Sheet({{QStringLiteral("TDoubleInputBox: two fields"), Two},
                {QStringLiteral("TDoubleInputBox: one field, a long label widens the form"), One}}),
         "double-input-box.png");
  }
  {
    TTimeZonesDlgViewer Viewer;
    const QImage Dialog = ShotOfModal([&] { return Viewer.Execute(nullptr); }, [](TCustomForm& aForm) {
      // The cast is to a reference, so another kind of form would throw std::bad_cast instead of
      // giving a null pointer.
      auto& Zones = dynamic_cast<TTimeZonesDlg&>(aForm);
      const int Row = static_cast<int>(Zones.TimeZonesLb->Items().indexOf(QStringLiteral("(UTC+05:30) India Time")));
      // indexOf gives -1 when the list lacks this zone; max turns that into row 0, so a row is
      // selected either way.
      Zones.TimeZonesLb->SetItemIndex(std::max(Row, 0));
    });
    auto Form = TComponent::Create<TCustomForm>();
    Form->SetBounds(0, 0, 160, 40);
    // Owner and parent are separate links: the form as owner frees the picker, the form as parent
    // shows it. The raw pointer must not be deleted here. The later blocks build their controls
    // the same way.
    auto* Picker = TComponent::CreateOwned<TTimeZonePicker>(*Form);
    Picker->SetParent(Form.get());
    Picker->SetBounds(8, 8, 140, 24);
    Picker->AfterCreation();
    // The offset is in minutes: 5 * 60 + 30 = 330 is the +05:30 of the caption.
    Picker->SetOffset(330);
    Form->Show();
    Save(Sheet({{QStringLiteral("TTimeZonesDlg: the zones ICU maps, eastern first"), Dialog},
                {QStringLiteral("TTimeZonePicker: +05:30"), Grab(*Form)}}),
         "time-zones.png");
  }
  {
    auto Form = TComponent::Create<TCustomForm>();
    Form->SetBounds(0, 0, 200, 40);
    auto* Box = TComponent::CreateOwned<TColorComboBox>(*Form);
    Box->SetParent(Form.get());
    Box->SetBounds(8, 8, 184, 22);
    // A TColor keeps red in its lowest byte, so 0x0000FF is red, not blue.
    Box->SetSelected(0x0000FF);
    Form->Show();
    // The drop-down is not opened; its rows are painted into this image instead. The 2 extra
    // pixels leave a white line of 1 above and below the rows.
    QImage List(184, Box->ItemCount() * Box->ItemHeight() + 2, QImage::Format_RGB32);
    List.fill(Qt::white);
    gfx::TDeviceContext DC(List);
    // Rows follow each other without a gap: with an item height of 16, row 9 would run from 145 to
    // 161. Row 9 gets the selected state, so it must remain Red for the caption to be true.
    for (int Index = 0; Index < Box->ItemCount(); ++Index)
      Box->PaintItem(&DC, Index, TRect{1, 1 + Index * Box->ItemHeight(), 183, 1 + (Index + 1) * Box->ItemHeight()},
                     Index == 9 ? odSelected : 0);
    Save(Sheet({{QStringLiteral("TColorComboBox: Red chosen"), Grab(*Form)},
                {QStringLiteral("TColorComboBox: the list, Red under the mouse"), List}}),
         "colour-combo.png");
  }
  {
    auto Form = TComponent::Create<TCustomForm>();
    Form->SetBounds(0, 0, 260, 300);
    auto* Group = TComponent::CreateOwned<TCategoryPanelGroupEx>(*Form);
    Group->SetParent(Form.get());
    Group->SetBounds(0, 0, 260, 300);
    const char* const Captions[] = {"Subscribed groups", "New groups", "Search results"};
    for (int Index = 0; Index < 3; ++Index) {
      auto* Panel = TComponent::CreateOwned<TCategoryPanelEx>(*Group);
      Panel->SetCaption(QString::fromLatin1(Captions[Index]));
      Panel->SetExpandedHeight(Index == 0 ? 150 : 90);
      // The panel joins the group through this call, not through SetParent; the group is already
      // its owner.
      Panel->SetPanelGroup(Group);
      auto* Line = TComponent::CreateOwned<TLabel>(*Panel);
      Line->SetParent(Panel);
      // The label is placed from the top of the panel, header included, so the header's height is
      // added to keep it clear.
      Line->SetBounds(12, Panel->HeaderHeight() + 8, 200, 17);
      Line->SetCaption(Index == 0 ? QStringLiteral("comp.lang.c++ (12 new)") : QStringLiteral("(none)"));
      if (Index == 1) Panel->Collapse();
    }
    Form->Show();
    Save(Sheet({{QStringLiteral("TCategoryPanelGroupEx: the middle panel collapsed to its header"), Grab(*Form)}}),
         "category-panels.png");
  }
  {
    auto Form = TComponent::Create<TCustomForm>();
    Form->SetBounds(0, 0, 520, 220);
    auto* List = TComponent::CreateOwned<TMessageList>(*Form);
    List->SetParent(Form.get());
    List->SetBounds(0, 0, 520, 220);
    List->AfterCreation();
    // Only the number of rows is handed over; their contents come from DrawListItem when a row is
    // painted. The count is set before the index below, so that row 2 exists when it is selected.
    List->SetListCount(10000);
    List->SetListItemIndex(2);
    Form->Show();
    Save(Sheet({{QStringLiteral("TCommonEnumerator: 10,000 rows, sorted by subject"), Grab(*Form)}}),
         "enumerator.png");
  }
  {
    auto Form = TComponent::Create<TCustomForm>();
    Form->SetBounds(0, 0, 480, 150);
    auto* Box = TComponent::CreateOwned<TScrollBoxEx>(*Form);
    Box->SetParent(Form.get());
    Box->SetBounds(0, 0, 480, 150);
    // A generic lambda, because the three panel classes are passed by their own types. Parent and
    // bounds come before AfterCreation, height and name after it. To is given 2 lines and then two
    // strings.
    const auto Row = [&](auto* aPanel, const char* aName, int aLines) {
      aPanel->SetParent(Box);
      aPanel->SetBounds(0, 0, Box->Width(), 25);
      aPanel->AfterCreation();
      aPanel->SetPanelHeight(aLines);
      aPanel->SetPanelName(QString::fromLatin1(aName));
    };
    auto* From = TComponent::CreateOwned<TEditChildPanel>(*Form);
    Row(From, "From:", 1);
    From->SetPanelValue(QStringLiteral("Ann Example <ann@example.org>"));
    auto* To = TComponent::CreateOwned<TMemoChildPanel>(*Form);
    Row(To, "To:", 2);
    To->SetStrings({QStringLiteral("Bob Sample <bob@example.org>, Carla Test <carla@example.org>,"),
                    QStringLiteral("team@example.org")});
    auto* Subject = TComponent::CreateOwned<TEditChildPanel>(*Form);
    Row(Subject, "Subject:", 1);
    Subject->SetPanelValue(QStringLiteral("Minutes of the meeting"));
    auto* Attachments = TComponent::CreateOwned<TListViewChildPanel>(*Form);
    Row(Attachments, "Attachments:", 1);
    // The list view gets pointers to these parts. Being static, they outlive the form and its
    // panels.
    static TRenderPart Parts[] = {TRenderPart(QStringLiteral("minutes.pdf")), TRenderPart(QStringLiteral("budget.ods")),
                                  TRenderPart(QStringLiteral("photo.jpg"))};
    for (TRenderPart& Part : Parts) {
      const QString Name = Part.FileName();
      // Takes what follows the last dot: "minutes.pdf" has it at 7, so mid(8) gives "pdf". A name
      // without a dot would give -1 + 1 = 0 and so the whole name.
      Attachments->AddAttachmentItem(&Part, Name, Name.mid(Name.lastIndexOf(u'.') + 1));
    }
    // Row gives every panel the top 0, so the stacking is left to this call, made once the last
    // row has its height and contents.
    Box->SetChildPanelsTop();
    Form->Show();
    Save(Sheet({{QStringLiteral("TScrollBoxEx: the header block of a message"), Grab(*Form)}}),
         "stacked-scroll-box.png");
  }
  {
    // The language manager renders over a real settings database.
    if (!LoadSQLiteLibrary() && !SQLiteLibraryLoaded()) return 1;
    // The database thread keeps pointers to this object, so it is declared before Manager and
    // outlives it.
    TRenderSettingsOwner Settings;
    auto Manager = std::make_unique<TManagerFixture>(nullptr);
    // The factory must be registered before StartThread asks for the thread. The same object is
    // passed three times because it implements all three interfaces.
    Manager->SetThreadFactory(TManagedThread::SettingsDB, [&](TDownloadManager& aManager) -> std::unique_ptr<win::TThread> {
      auto Thread = CreateDatabaseThread<TSettingsDBThread>(DatabaseOwner(&aManager), &Settings, &Settings, &Settings);
      Thread->SetUILanguage([] { return 9; });
      return Thread;
    });
    Manager->StartThread(TManagedThread::SettingsDB);
    // The start is asynchronous. The ready bit is tested with a mask, since the value can carry
    // the bits of other threads as well.
    RunUntil([&] { return (Manager->InitializedThreads() & DM_STATUS_SETTINGSDB_READY) != 0; }, 20000);
    TLanguageManagerFrmViewer Viewer;
    const QImage Languages = ShotOfModal([&] { return Viewer.Execute(Manager->Get()); }, [](TCustomForm& aForm) {
      auto& Dialog = dynamic_cast<TLanguageManagerFrm&>(aForm);
      // The dialog fills its lists from the database thread, so the lines below wait for status 0,
      // for at most 20 seconds, while RunUntil handles the events that bring the data.
      RunUntil([&] { return Dialog.Status() == 0; }, 20000);
      Dialog.LanguagesLbx->SetItemIndex(2);
      // Scrolls before the editor opens: with 581 on top, the edited row 583 is the third visible
      // one.
      Dialog.TranslationsLbx->SetTopIndex(581);
      Dialog.ShowEditor(583);
    });
    Save(Sheet({{QStringLiteral("TLanguageManagerFrm: the stored languages, one text being edited"), Languages}}),
         "language-manager.png");
    // The dialog gets the address of this list, so it has to live until the modal run is over.
    const QStringList Names = {QStringLiteral("English"), QStringLiteral("French"), QStringLiteral("Spanish")};
    TAddLanguageFrmViewer Add;
    const QImage AddShot = ShotOfModal([&] { return Add.Execute(nullptr, &Names); }, [](TCustomForm& aForm) {
      auto& Dialog = dynamic_cast<TAddLanguageFrm&>(aForm);
      // Here a missing entry is passed on as -1, which stands for no selection.
      Dialog.LanguageCbx->SetItemIndex(static_cast<int>(Dialog.LanguageCbx->Items().indexOf(QStringLiteral("German (Germany)"))));
    });
    Save(Sheet({{QStringLiteral("TAddLanguageFrm: a new language copied from English"), AddShot}}), "add-language.png");
    // Ends the manager and its thread while Settings, the image library and the temporary folders
    // are still there.
    Manager.reset();
  }
  // Comes after the blocks above have destroyed their forms, so no control is left that could
  // still draw from the library.
  DestroyGlobalImgLibrary();
  win::SetSystemFolders(nullptr);
  return 0;
}
