// Renders the groups of the contact editor's Identification and Telephone pages
// for a full card, offscreen, at 96 and 144 dots per inch
// (docs/controls/contact-editor-identification-96.png and -144.png,
// docs/controls/contact-editor-telephone-96.png and -144.png), and the
// identification page in the default style
// (docs/controls/contact-editor-identification-onyx-blue.png).
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <memory>

#include "TempDataFolders.h"
#include "contacts/uVCard.h"
#include "contacts/uVCardProperty.h"
#include "contacts/ui/uVCardEditorService.h"
#include "contacts/ui/uVCardPanelManagers.h"
#include "foundation/uGlobalVarInitialization.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/QtDialogService.h"
#include "platform/vcl/StyleManager.h"
#include "platform/win/SpecialFolders.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uScrollBoxEx.h"

namespace {

// Parses a fixed vCard once and draws pages of editor groups from it, at two screen scales and
// then in a second style. RenderPage builds a fresh form for each picture, makes a group for each
// requested property kind, fills it with the card's matching properties and grabs the result. The
// groups get raw pointers to the card's properties and to the service, so both live in main and
// outlast each form. Scale and style are global and must be set before RenderPage is called.
const char* const kCard[] = {"BEGIN:VCARD",
                             "VERSION:4.0",
                             "FN;PREF=1:Dr. Jane Q. Doe",
                             "FN;LANGUAGE=fr:Jeanne Doe",
                             "N:Doe;Jane;Quinn;Dr.;PhD",
                             "NICKNAME;TYPE=home:JQ,Janie",
                             "BDAY:19850412",
                             "ANNIVERSARY;VALUE=text:spring 2010",
                             "GENDER:F;she/her",
                             "TEL;VALUE=uri;TYPE=home,voice;PREF=1:tel:+1-555-555-0100",
                             "TEL;TYPE=work,cell,text:+1 555 555 0199",
                             "END:VCARD"};

// The language names of the card model's own table.
class TLanguages final : public IVCardEditorService {
 public:
  // The table is reached through a card object, so an empty temporary one is made just to ask for
  // it. The result of that call is passed on.
  bool GetAllLanguageDescriptions(QStringList& aDescriptions) override {
    TVCard Table;
    return Table.GetAllLanguageDescriptions(&aDescriptions);
  }
  bool DefaultStyle() override { return true; }
  QString DownloadsDir() override { return QString(); }
  // Images are refused by returning false, here and in CopyImageResource. The sample card has no
  // PHOTO line, so no picture is lost by it.
  bool Contacts_LoadImage(const QString&, IResourceVCardRow*, qint64) override { return false; }
  bool CopyImageResource(qint32, TResourceElement*) override { return false; }
};

// The groups of the kinds, one under the other, filled from the card.
QImage RenderPage(TVCard& aCard, std::initializer_list<qint32> aKinds, IVCardEditorService& aService) {
  auto Form = TComponent::Create<TCustomForm>();
  Form->SetBounds(0, 0, ScaleToScreen(640), ScaleToScreen(1400));
  auto* Box = TComponent::CreateOwned<TScrollBoxEx>(*Form);
  Box->SetParent(Form.get());
  Box->SetBounds(0, 0, ScaleToScreen(620), ScaleToScreen(1400));
  // The top of the next group: groups 80 and 120 high are placed at 0 and 80 and leave 200 here.
  int Bottom = 0;
  for (const qint32 Code : aKinds) {
    TVCardPanelManager* Group = CreateVCardPanelManager(*Box, Code);
    // A kind without a group is left out and leaves no gap, since Bottom has not moved.
    if (Group == nullptr) continue;
    Group->SetParent(Box);
    // The height of 100 is only a start value. Bottom is advanced by the height read after the
    // properties are in.
    Group->SetBounds(0, Bottom, Box->ClientWidth(), 100);
    Group->SetDownloadManager(&aService);
    Group->AfterCreation();
    if (const TVCardPanelKind* Kind = FindVCardPanelKind(Code))
      Group->SetTitle(GlobalTranslations().GetItem(Kind->CaptionSlot));
    Group->SetAutoStretch(true);
    // Goes through the whole card for each kind, so properties keep their card order and repeated
    // ones share a group: both FN lines go into the FN group. A kind the card lacks, such as
    // PHOTO, gets no property but keeps its place.
    for (int I = 0; I < aCard.PropertyCount(); ++I)
      if (TVCardProperty* Property = aCard.PropertyItem(I); Property->NameCode() == Code) Group->AddProperty(Property);
    Bottom += Group->Height();
  }
  // Cuts the generous starting height down to the groups, so the picture has no empty space below
  // them.
  Box->SetHeight(Bottom);
  Form->SetHeight(Bottom);
  Form->Show();
  // Lets the pending layout and paint events run, so that the grab sees the final state.
  QCoreApplication::processEvents();
  // Grabs the box and not the form, so the picture is as wide as the box, without the form's strip
  // to its right.
  return Box->Widget()->grab().toImage();
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  TApplication App(argc, argv);
  const QString Folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/controls");
  QDir().mkpath(Folder);
  QTemporaryDir Data;
  win::SetSystemFolders(std::make_shared<TTempDataFolders>(Data.path()));
  // QTemporaryDir::path has no trailing slash, so one is added.
  CreateGlobalLookupLists(Data.path() + u'/');
  CreateGlobalImgLibrary();

  QString Text;
  // The card lines are stored without line ends. The vCard format ends each line with CR LF, so
  // both are added here.
  for (const char* Line : kCard) Text += QString::fromLatin1(Line) + QStringLiteral("\r\n");
  TVCard Card;
  if (!Card.LoadFromString(Text)) {
    std::fprintf(stderr, "contacts-render: the card does not read\n");
    return 1;
  }
  TLanguages Service;
  bool Ok = true;
  const auto Write = [&](const QImage& aImage, const QString& aPath) {
    if (!aImage.save(aPath)) {
      std::fprintf(stderr, "contacts-render: cannot write %s\n", qPrintable(aPath));
      Ok = false;
      return;
    }
    std::printf("contacts-render: wrote %s (%dx%d)\n", qPrintable(aPath), aImage.width(), aImage.height());
  };
  for (const int Dpi : {96, 144}) {
    App.DialogService().SetPixelsPerInch(Dpi);
    // The arrays behind the Kinds lists live as long as Pages, so the lists are valid throughout
    // the loop below.
    const struct {
      const char* Name;
      std::initializer_list<qint32> Kinds;
    } Pages[] = {
        {"identification",
         {VCARD_PROP_FN, VCARD_PROP_N, VCARD_PROP_NICKNAME, VCARD_PROP_PHOTO, VCARD_PROP_BDAY, VCARD_PROP_ANNIVERSARY,
          VCARD_PROP_GENDER}},
        {"telephone", {VCARD_PROP_TEL}},
    };
    // The page name fills %1 and the scale %2, as in contact-editor-telephone-144.png. Two pages
    // at two scales make four pictures.
    for (const auto& Page : Pages)
      Write(RenderPage(Card, Page.Kinds, Service),
            Folder + QStringLiteral("/contact-editor-%1-%2.png").arg(QLatin1String(Page.Name)).arg(Dpi));
  }
  // The identification page in the default style, as a first start shows it.
  App.DialogService().SetPixelsPerInch(96);
  // If the style cannot be set, this picture is skipped and Ok stays as it was.
  if (TrySetStyle(QStringLiteral("Onyx Blue"))) {
    Write(RenderPage(Card, {VCARD_PROP_FN, VCARD_PROP_N, VCARD_PROP_NICKNAME, VCARD_PROP_BDAY}, Service),
          Folder + QStringLiteral("/contact-editor-identification-onyx-blue.png"));
    // TrySetStyle stands on the left of the && so that the system style is restored even when an
    // earlier write has failed.
    Ok = TrySetStyle(QString::fromLatin1(kSystemStyleName)) && Ok;
  }
  DestroyGlobalImgLibrary();
  FreeGlobalLookupLists();
  return Ok ? 0 : 1;
}
