// The address book in the real program on a virtual X screen: started with an
// .eml file on its command line, the program shows the message in a message
// viewer (with the sender's card attachment in its card page); the viewer's
// "add sender to contacts" opens the contacts manager with a new contact named
// after the sender in the root folder; a photo, a telephone number and a
// birthday are edited and OK pressed. contacts.db (read with the sqlite3
// command) and an exported .vcf (read with python3-vobject) then hold them.
// With a folder argument it leaves the screenshots contacts-manager.png and
// vcard-attachment-page.png there.
// Run under xvfb-run; exit code 0 when everything held.
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <functional>

#include "XvfbProgram.h"
#include "app/uMainDataModule.h"
#include "app/uMainDataModuleForm.h"
#include "app/uTabbedForm.h"
#include "contacts/uVCardPropertyList.h"
#include "contacts/ui/uContactsManager.h"
#include "contacts/ui/uVCardDateRows.h"
#include "contacts/ui/uVCardEditor.h"
#include "contacts/ui/uVCardPanelManager.h"
#include "contacts/ui/uVCardURIRows.h"
#include "contacts/ui/uVCardViewer.h"
#include "foundation/TestDialogService.h"
#include "mail/ui/uMessageViewer.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"
#include "service/manager/uContactsDatabaseCalls.h"
#include "service/manager/uManagerThreads.h"
#include "service/manager/uThreadFactories.h"
#include "storage/messages/uMessageDBMessages.h"
#include "support/ExternalTool.h"
#include "support/ReplyWindow.h"

namespace {

// Printed in front of the success lines and passed to XvfbFail, so both kinds of output name the
// same test.
constexpr const char* kName = "contacts-e2e-xvfb";
// In milliseconds, because WaitFor compares it with QElapsedTimer::elapsed(): one minute for each
// single wait, not for the whole run.
constexpr int kPatience = 60000;

// The telephone number ends in 0199 here and the test later types one ending in 0100, so finding
// 0100 in the database proves that the edit was saved and not just the attached card.
const char kMessage[] =
    "From: Ann Example <ann@example.org>\r\n"
    "To: me@example.org\r\n"
    "Subject: My card\r\n"
    "Date: Sat, 19 Dec 2026 10:00:00 +0000\r\n"
    "Message-ID: <card@example.org>\r\n"
    "MIME-Version: 1.0\r\n"
    "Content-Type: multipart/mixed; boundary=\"b1\"\r\n"
    "\r\n"
    "--b1\r\n"
    "Content-Type: text/plain; charset=utf-8\r\n"
    "\r\n"
    "Here is my card.\r\n"
    "--b1\r\n"
    "Content-Type: text/vcard; charset=utf-8; name=\"ann.vcf\"\r\n"
    "Content-Disposition: attachment; filename=\"ann.vcf\"\r\n"
    "\r\n"
    "BEGIN:VCARD\r\n"
    "VERSION:4.0\r\n"
    "FN:Ann Example\r\n"
    "EMAIL:ann@example.org\r\n"
    "TEL;TYPE=work:+1 555 0199\r\n"
    "END:VCARD\r\n"
    "--b1--\r\n";

// Polls aDone until it holds or aMs milliseconds have passed. A condition that already holds
// returns at once without pumping, and after the last pump it is asked once more before the wait
// is given up. aDone runs many times, so it must bear being repeated.
bool WaitFor(const std::function<bool()>& aDone, int aMs = kPatience) {
  QElapsedTimer Waited;
  Waited.start();
  while (!aDone()) {
    if (Waited.elapsed() > aMs) return false;
    // The program works in this same thread, so a loop that only asked aDone would leave its
    // events unhandled.
    XvfbPump(30);
  }
  return true;
}

// The first control of class T at or under aControl, depth first.
template <class T>
T* FindControl(TWinControl* aControl) {
  if (aControl == nullptr) return nullptr;
  // The control itself is tested before its children, so a match hides further matches nested
  // inside it.
  if (auto* Found = dynamic_cast<T*>(aControl)) return Found;
  for (int I = 0; I < aControl->ControlCount(); ++I)
    if (T* Found = FindControl<T>(aControl->Controls(I))) return Found;
  return nullptr;
}

// Saves what the X screen shows of the window, so the window must be visible and painted by then.
// An empty folder counts as success, which lets the test run without screenshots.
bool Grab(TWinControl& aWindow, const QString& aFolder, const char* aName) {
  if (aFolder.isEmpty()) return true;
  QScreen* Screen = aWindow.Widget()->screen();
  // A window without a screen gives a null pixmap, which the check below reports in the same way
  // as a failed grab.
  const QPixmap Shot = Screen != nullptr ? Screen->grabWindow(aWindow.Widget()->winId()) : QPixmap();
  const QString Path = aFolder + u'/' + QLatin1String(aName);
  if (Shot.isNull() || !Shot.save(Path)) return false;
  std::printf("%s: %s\n", kName, qPrintable(Path));
  return true;
}

// Gives the tool's output, or an empty string when it did not finish or ended with a code other
// than 0. The callers need no separate error path, since their searches for expected text fail on
// an empty string.
QString Run(const QString& aProgram, const QStringList& aArguments) {
  const TToolResult Tool = RunTool(aProgram, aArguments);
  if (!Tool.finished || Tool.exitCode != 0) return QString();
  return QString::fromUtf8(Tool.output);
}

// Finds the group of rows for a property code on one editor page and takes its first row. The
// result is null when the page has no such group or when the row is of another class than TRow, so
// callers must test it.
template <class TRow>
TRow* RowOf(TVCardEditor& aEditor, int aPage, qint32 aCode) {
  TVCardPanelManager* Group = nullptr;
  if (!aEditor.Page(aPage)->SearchPageManager(aCode, Group)) return nullptr;
  return dynamic_cast<TRow*>(Group->GetChildPanel(0));
}

// The picture's content does not matter, as the database check only asks for a photo longer than 0
// bytes. It is encoded in memory and written to a file by main.
QByteArray SmallPng() {
  QImage Image(16, 16, QImage::Format_RGB32);
  Image.fill(QColor(230, 140, 20));
  QByteArray Bytes;
  QBuffer Buffer(&Bytes);
  Buffer.open(QIODevice::WriteOnly);
  Image.save(&Buffer, "PNG");
  return Bytes;
}

}  // namespace

int main(int argc, char** argv) {
  // Holds the message, the photo and the program's own data. Its destructor removes the folder on
  // each return from main.
  QTemporaryDir Root;
  if (!PrepareXvfbProgram(Root)) return XvfbFail(kName, "no X display (run it under xvfb-run)");
  InstallXvfbAreaPanels();
  const QString Shots = argc > 1 ? QDir(QString::fromLocal8Bit(argv[1])).absolutePath() : QString();
  const QString Eml = Root.filePath(QStringLiteral("card.eml"));
  const QString Photo = Root.filePath(QStringLiteral("photo.png"));
  {
    // The inner block closes the file, which flushes the message to disk before the program is
    // started on it.
    QFile File(Eml);
    if (!File.open(QIODevice::WriteOnly) || File.write(kMessage) < 0) return XvfbFail(kName, "no .eml");
  }
  // As the user starts it: quillmere -e card.eml
  QByteArray Switch("-e");
  // Arguments holds bare pointers into these byte arrays. They are named variables declared before
  // App so that they outlive it; a temporary would leave a dangling pointer.
  QByteArray EmlArgument = Eml.toLocal8Bit();
  char* Arguments[] = {argv[0], Switch.data(), EmlArgument.data(), nullptr};
  // Counts the program name, the switch and the path, but not the closing null pointer.
  int ArgumentCount = 3;
  TApplication App(ArgumentCount, Arguments);
  {
    QFile File(Photo);
    if (!File.open(QIODevice::WriteOnly) || File.write(SmallPng()) < 0) return XvfbFail(kName, "no photo");
  }

  auto MainForm = TComponent::Create<TMainDataModuleForm>();
  App.SetMainForm(MainForm.get());
  TMainDataModule* Module = nullptr;
  TTabbedForm* Window = StartXvfbProgram(*MainForm, Module);
  TDownloadManager* Manager = Module != nullptr ? Module->DownloadManager() : nullptr;
  if (Window == nullptr || Manager == nullptr) return XvfbFail(kName, "the program did not start");
  // InitializedThreads gives one bit for each thread that is ready. Just the contacts database's
  // bit is tested, so other threads may still be starting.
  const unsigned Ready = ManagedThreadRow(TManagedThread::ContactsDB).ReadyBit;
  if (!WaitFor([&] { return (InitializedThreads(Manager) & Ready) != 0; }))
    return XvfbFail(kName, "contacts.db did not open");

  TMessageViewer* Viewer = nullptr;
  TVCardViewer* Card = nullptr;
  // Both controls are searched anew on each round, because they appear only once the message has
  // been opened. The name is asked for too, since the card page can exist before its card is
  // loaded.
  if (!WaitFor([&] {
        Viewer = FindControl<TMessageViewer>(Window);
        Card = Viewer != nullptr ? FindControl<TVCardViewer>(Viewer) : nullptr;
        return Card != nullptr && !Card->UserFullName().isEmpty();
      }))
    return XvfbFail(kName, "the message viewer did not show the card attachment");
  // From here on a failure is stored instead of returned, so that the orderly shutdown at the end
  // of main is still reached.
  int Result = 0;
  if (Card->UserTelephone() != QStringLiteral("+1 555 0199") || !Card->VisibleButtons())
    Result = XvfbFail(kName, "the card page does not show the attached card");

  // The card page as the attachment's tab shows it.
  {
    // A second viewer in a window of its own gets a copy of the card by way of Attached. The
    // viewer is owned by Page, so both are gone at the end of this block, before the contacts
    // manager opens.
    auto Page = TComponent::Create<TCustomForm>();
    Page->SetBounds(60, 60, 560, 170);
    Page->SetCaption(QStringLiteral("ann.vcf"));
    auto* Shown = TComponent::CreateOwned<TVCardViewer>(*Page);
    Shown->SetParent(Page.get());
    Shown->SetAlign(alClient);
    Shown->SetDownloadManager(Manager);
    Shown->AfterCreation();
    Shown->SetVisibleButtons(true);
    TVCard Attached;
    (void)Card->CopyToVCard(&Attached);
    (void)Shown->LoadFromVCard(&Attached);
    Page->Show();
    // The grab reads pixels from the screen, so the new window needs time to be painted first.
    XvfbPump(500);
    if (!Grab(*Page, Shots, "vcard-attachment-page.png")) Result = XvfbFail(kName, "no card page screenshot");
  }

  // File dialogs and boxes answer by script from here on.
  TInstalledDialogService Dialogs;
  // One answer for the one file dialog of this run, which the photo row's open button brings up
  // below.
  Dialogs->FileAnswers = {Photo};
  bool Edited = false;
  // Plays the user while the contacts manager is open as a modal form. Each early return leaves
  // Edited false, which main reports as a contact that was not saved.
  SetModalRunner([&](TCustomForm& aForm) {
    auto* Contacts = dynamic_cast<TContactsManagerFrm*>(&aForm);
    // Typing may start only when the manager has loaded its contacts and its status is back at 0;
    // earlier the editor need not hold the new contact yet.
    if (Contacts == nullptr || !WaitFor([&] { return Contacts->Updated() && Contacts->Status() == 0; })) return;
    TVCardEditor& Editor = *Contacts->VCardEditor();
    if (Contacts->SelectedFolderLevel() != 0 || Editor.Viewer()->UserFullName() != QStringLiteral("Ann Example") ||
        Editor.Viewer()->UserEmail() != QStringLiteral("ann@example.org")) {
      XvfbFail(kName, "the manager did not open with the sender as a new contact in the root folder");
      return;
    }
    // The photo and birthday rows are on page 0 and the telephone rows on page 3. A property moved
    // to another page makes RowOf return null here.
    auto* PhotoRow = RowOf<TVCardChildPanel_PHOTO>(Editor, 0, VCARD_PROP_PHOTO);
    auto* Telephone = RowOf<TEditVCardChildPanel>(Editor, 3, VCARD_PROP_TEL);
    auto* Birthday = RowOf<TVCardChildPanel_BDAY>(Editor, 0, VCARD_PROP_BDAY);
    if (PhotoRow == nullptr || Telephone == nullptr || Birthday == nullptr) {
      XvfbFail(kName, "the editor lacks the photo, telephone or birthday row");
      return;
    }
    PhotoRow->OpenFileBtnClick();
    Telephone->TextEdit()->SetText(QStringLiteral("+1 555 0100"));
    // 12 April 1985.
    Birthday->DatePicker()->SetDateTime(31149.0);
    // Two folders beside the contact for the picture; the contact stays selected.
    Contacts->AddFolderBtnClick();
    Contacts->AddFolderBtnClick();
    XvfbPump(500);
    if (!Grab(aForm, Shots, "contacts-manager.png")) XvfbFail(kName, "no manager screenshot");
    Contacts->OkBtnClick();
    // OK does not close the form at once, so the runner waits for a modal result. Any result but
    // mrNone ends the wait; whether the contact was really stored is left to the database query.
    Edited = WaitFor([&] { return aForm.ModalResult() != mrNone; });
  });
  // The comma operator runs the click first and reads Edited afterwards, when the runner has set
  // it. Without a sender row the click is skipped and the result is false.
  const bool Confirmed = Viewer->FromRow() != nullptr && (Viewer->AddContactBtnClick(), Edited);
  // The runner captures locals of main by reference, so it must not stay installed beyond them.
  SetModalRunner(nullptr);
  if (!Confirmed) Result = XvfbFail(kName, "the contacts manager did not save the new contact");

  // The stored data is worth reading only when every step before it held; otherwise a second
  // message would hide the first cause.
  if (Result == 0) {
    // The program's data folder is somewhere under the private XDG folders.
    QDirIterator Files(Root.path(), QStringList{QStringLiteral("contacts.db")}, QDir::Files,
                       QDirIterator::Subdirectories);
    const QString Db = Files.hasNext() ? Files.next() : QString();
    const QString Rows =
        Db.isEmpty() ? QString()
                     : Run(QStringLiteral("/usr/bin/sqlite3"),
                           {Db, QStringLiteral("SELECT con_name, length(con_photo) > 0, con_vcard FROM contacts;")});
    // sqlite3 parts columns with a bar and prints a true comparison as 1, so a contact with a
    // photo starts its row with "Ann Example|1|" and the card text follows.
    if (!Rows.contains(QStringLiteral("Ann Example|1|")) || !Rows.contains(QStringLiteral("+1 555 0100")) ||
        !Rows.contains(QStringLiteral("BDAY")) || !Rows.contains(QStringLiteral("PHOTO")))
      Result = XvfbFail(kName, "contacts.db does not hold the edited contact");
    else
      std::printf("%s: contacts.db holds %s\n", kName, qPrintable(Rows.section(u'|', 0, 0)));

    QTemporaryDir Exported;
    TReplyWindow Reply;
    // The call alone does not prove an export: the reply window must also receive the done message
    // with result 1 within the minute.
    if (!ContactsDatabaseCalls(Manager)->Contacts_Export(Reply.Handle(), Exported.path(), true) ||
        Reply.Await(CONTACTSDB_EXPORT_DONE_MSG, kPatience) != 1) {
      Result = XvfbFail(kName, "the address book was not exported");
    } else {
      // The script comes first and each exported card file follows as an argument of its own.
      QStringList Arguments{QStringLiteral(QUILL_SOURCE_DIR "/tests/contacts/data/vobject_read.py")};
      for (const QString& Name : QDir(Exported.path()).entryList(QStringList{QStringLiteral("*.vcf")}, QDir::Files))
        Arguments << Exported.filePath(Name);
      const QString Read = Run(QStringLiteral("/usr/bin/python3"), Arguments);
      QString Line;
      // The name must be followed by a tab, so a longer name with the same beginning does not
      // match. If no line matches, Line stays empty and the checks below fail.
      for (const QString& Each : Read.split(u'\n'))
        if (Each.startsWith(QStringLiteral("Ann Example\t"))) Line = Each;
      if (!Line.contains(QStringLiteral("TEL")) || !Line.contains(QStringLiteral("BDAY")) ||
          !Line.contains(QStringLiteral("PHOTO")))
        Result = XvfbFail(kName, "python3-vobject does not read the contact's photo, telephone and birthday");
      else
        std::printf("%s: python3-vobject reads %s\n", kName, qPrintable(Line));
    }
  }
  Module->CloseQuery(true);
  // The application was given a plain pointer to the form, so it is taken back before the form is
  // destroyed.
  App.SetMainForm(nullptr);
  MainForm.reset();
  return Result;
}
