/*
 * Hosts the browser control in a window and passes calls through to it. SetParent drives the
 * lifetime: it tears the control down, moves to the new parent and, when there is one, runs
 * CreateWnd, which creates the control, connects its automation interface and loads the remembered
 * address. FOleObject holds the created control and FIntf the interface that operations and
 * property calls go through; while FIntf is null they do nothing or return a neutral value.
 * Property accessors share ReadProperty and WriteProperty, which address the control by dispatch
 * id. Painting asks the control to draw into an image and falls back to the base window.
 */
#include "web/trident/uCustomWebBrowser.h"

#include <QImage>
#include <QPainter>

#include "platform/gfx/GdiObjects.h"
#include "platform/vcl/ScrollBar.h"
#include "platform/vcl/WinContainer.h"
#include "platform/win/RuntimeWindows.h"
#include "web/trident/uWebBrowserRuntime.h"
#include "web/trident/uWebBrowserSite.h"
#include "web/trident/uWindowTimer.h"

using namespace webbrowser;

namespace {

// The result points into the string's own buffer, so the string must outlive the call that uses it
// and stay unchanged meanwhile.
LPCWSTR Wide(const QString& aText) { return reinterpret_cast<LPCWSTR>(aText.utf16()); }

}  // namespace

// Makes just the two objects the control will later be given. The control itself waits for
// SetParent with a non-null parent.
TCustomWebBrowser::TCustomWebBrowser(TComponent* AOwner)
    : TWinControl(AOwner),
      FSite(com::MakeComObject<trident::TWebBrowserSite>(*this)),
      FSink(com::MakeComObject<trident::TWebBrowserEventSink>(*this)) {
  SetTabStop(true);
  SetColor(clWindow);
}

// DestroyWnd comes first because it still needs FIntf, the sink's cookie and the window handle.
TCustomWebBrowser::~TCustomWebBrowser() {
  DestroyWnd();
  // What the control may still deliver (queued events, late host calls) meets
  // objects that no longer know this host.
  FSite->Detach();
  // The timer goes next, ahead of the bars, so that no tick can find a bar already freed.
  FSink->Detach();
  FScrollBarTimer.reset();
  // The bars' change events call this browser: they go while it is whole.
  for (TComponent* part : std::initializer_list<TComponent*>{FVScrollBar, FHScrollBar, FVScrollBarContainer,
                                                             FHScrollBarContainer, FScrollCornerContainer})
    if (part) (void)FreeComponent(part);
}

// --- Window creation -------------------------------------------------------------

void TCustomWebBrowser::SetParent(TWinControl* aParent) {
  // Setting the same parent again must stop here: going on would destroy the control and load its
  // page anew.
  if (aParent == Parent() || aParent == this) return;
  // The old control goes while the window still has its old parent; DestroyControl looks up the
  // control's child windows through Handle().
  DestroyWnd();
  TWinControl::SetParent(aParent);
  // The bar containers are siblings of this window, not children, so they have to be moved along
  // by hand.
  FScrollParent = aParent;
  for (TWinContainer* container : {FHScrollBarContainer, FVScrollBarContainer, FScrollCornerContainer})
    if (container) container->SetParent(aParent);
  if (aParent) CreateWnd();
}

void TCustomWebBrowser::CreateWnd() {
  // The flag makes repeated calls harmless. It records that creation was begun, not that it
  // succeeded: whether a control exists is told by FOleObject and FIntf.
  if (FWindowCreated) return;
  FWindowCreated = true;
  CreateControl();
  SetupScrollBars();
  // Must precede Navigate, which does nothing while FIntf is null.
  Connect();
  // Also the first creation's empty address: the control refuses it quietly.
  Navigate(FLastUrl);
}

void TCustomWebBrowser::DestroyWnd() {
  // Clearing the flag before the teardown turns a nested call into a no-op and lets a later
  // CreateWnd start afresh.
  if (!FWindowCreated) return;
  FWindowCreated = false;
  // The address is read through FIntf, hence before the reset. Without a connection the address
  // remembered earlier is kept for the next CreateWnd.
  if (FIntf) FLastUrl = LocationURL();
  FIntf.Reset();
  DestroyControl();
}

// Works in stages: class object, factory, instance, embedding interface. A failure at one of them
// returns with FOleObject still null, so Connect finds nothing and later operations do nothing.
void TCustomWebBrowser::CreateControl() {
  const TDllGetClassObject getClassObject = trident::WebBrowserClassObjects();
  if (!getClassObject) return;
  com::TComPtr<IClassFactory> factory;
  if (com::Failed(getClassObject(&kWebBrowserClsid, &IClassFactory::kIid, reinterpret_cast<void**>(factory.Put()))) ||
      !factory)
    return;
  // A local until the embedding interface is known to exist; an object that cannot be embedded is
  // released on return and does not reach FOleObject.
  com::TComPtr<IUnknown> control;
  if (com::Failed(factory->CreateInstance(nullptr, IUnknown::kIid, reinterpret_cast<void**>(control.Put()))) ||
      !control)
    return;
  const auto embedding = control.As<IWebBrowserEmbedding>();
  if (!embedding) return;
  // Stored before the calls below, whose results are ignored, so DestroyControl can take down even
  // a half-activated control. The site and the event sink are in place before activation, so what
  // the control asks or reports while activating already reaches the host.
  FOleObject = control;
  (void)embedding->SetClientSite(static_cast<IDocHostUIHandler*>(FSite.Get()));
  (void)embedding->Advise(FSink.Get(), &FCookie);
  (void)embedding->InPlaceActivate(Handle());
}

// Ends the event connection before closing, then drops the reference, then removes the windows
// left behind.
void TCustomWebBrowser::DestroyControl() {
  if (!FOleObject) return;
  if (const auto embedding = FOleObject.As<IWebBrowserEmbedding>()) {
    (void)embedding->Unadvise(FCookie);
    (void)embedding->Close();
  }
  FOleObject.Reset();
  FCookie = 0;
  // The control's windows stay registered after it closed: they go with the host's window.
  const win::HWND embedding = win::FindChildWindow(Handle(), 0, QLatin1String(kShellEmbeddingClass));
  // Each window is looked for inside the one found before it, so a missing level yields 0 for the
  // levels below and the loop skips them.
  const win::HWND view = embedding ? win::FindChildWindow(embedding, 0, QLatin1String(kShellDocObjectViewClass)) : 0;
  const win::HWND server = view ? win::FindChildWindow(view, 0, QLatin1String(kInternetExplorerServerClass)) : 0;
  // Innermost first: destroying a parent takes its children with it, which would leave the later
  // handles stale.
  for (const win::HWND window : {server, view, embedding})
    if (window) (void)win::DestroyWindow(window);
}

// Does nothing when already connected or when there is no control, so it can be called at will. If
// the control lacks the interface, FIntf stays null and the next call tries again.
void TCustomWebBrowser::Connect() {
  if (FIntf || !FOleObject) return;
  FIntf = FOleObject.As<IWebBrowser2>();
}

com::TComPtr<IWebBrowser2> TCustomWebBrowser::ControlInterface() {
  Connect();
  return FIntf;
}

// Unlike ControlInterface this does not connect first. The method's name hides the type inside the
// class, hence the qualified type names.
win::HWND TCustomWebBrowser::HWND() {
  webbrowser::HWND window = 0;
  if (!FIntf || com::Failed(FIntf->get_HWND(&window))) return 0;
  return window;
}

// --- Operations -----------------------------------------------------------------

void TCustomWebBrowser::GoBack() {
  if (FIntf) (void)FIntf->GoBack();
}

void TCustomWebBrowser::GoForward() {
  if (FIntf) (void)FIntf->GoForward();
}

void TCustomWebBrowser::GoHome() {
  if (FIntf) (void)FIntf->GoHome();
}

void TCustomWebBrowser::GoSearch() {
  if (FIntf) (void)FIntf->GoSearch();
}

// The shorter overloads fill the missing arguments with NotGiven and end in the five-argument one.
// A second argument that is a QString means headers, whereas a TVariant there means flags.
void TCustomWebBrowser::Navigate(const QString& URL) {
  Navigate(URL, TVariant::NotGiven(), TVariant::NotGiven(), TVariant::NotGiven(), TVariant::NotGiven());
}

void TCustomWebBrowser::Navigate(const QString& URL, const QString& Headers) {
  Navigate(URL, TVariant::NotGiven(), TVariant::NotGiven(), TVariant::NotGiven(), TVariant::Text(Headers));
}

void TCustomWebBrowser::Navigate(const QString& URL, const TVariant& Flags, const TVariant& TargetFrameName,
                                 const TVariant& PostData, const TVariant& Headers) {
  // The control gets pointers to the caller's variants, and the address pointer lives as long as
  // URL does; both hold for the length of this call.
  if (FIntf) (void)FIntf->Navigate(Wide(URL), &Flags, &TargetFrameName, &PostData, &Headers);
}

void TCustomWebBrowser::Navigate2(const TVariant& URL, const TVariant& Flags, const TVariant& TargetFrameName,
                                  const TVariant& PostData, const TVariant& Headers) {
  if (FIntf) (void)FIntf->Navigate2(&URL, &Flags, &TargetFrameName, &PostData, &Headers);
}

void TCustomWebBrowser::Refresh() {
  if (FIntf) (void)FIntf->Refresh();
}

void TCustomWebBrowser::Refresh2(const TVariant& Level) {
  if (FIntf) (void)FIntf->Refresh2(&Level);
}

void TCustomWebBrowser::NormalRefresh() { Refresh2(TVariant::I4(REFRESH_NORMAL)); }

void TCustomWebBrowser::Stop() {
  if (FIntf) (void)FIntf->Stop();
}

void TCustomWebBrowser::Quit() {
  if (FIntf) (void)FIntf->Quit();
}

void TCustomWebBrowser::ClientToWindow(int& pcx, int& pcy) {
  if (!FIntf) return;
  // Works on copies so that the caller's coordinates stay as they were when the control fails,
  // even if it has written something by then.
  std::int32_t cx = pcx, cy = pcy;
  if (com::Succeeded(FIntf->ClientToWindow(&cx, &cy))) {
    pcx = cx;
    pcy = cy;
  }
}

void TCustomWebBrowser::PutProperty(const QString& Property_, const TVariant& vtValue) {
  if (FIntf) (void)FIntf->PutProperty(Wide(Property_), &vtValue);
}

// Answers Null on failure, not the default-constructed variant that ReadProperty gives, and
// discards whatever a failed call left in value.
TVariant TCustomWebBrowser::GetProperty(const QString& Property_) {
  TVariant value;
  if (!FIntf || com::Failed(FIntf->GetProperty(Wide(Property_), &value))) return TVariant::Null();
  return value;
}

// The result is a set of OLECMDF bits: 1 is supported, 2 is enabled, so 3 means both. The 0 given
// on failure therefore reads as a command that is not supported.
int TCustomWebBrowser::QueryStatusWB(int cmdID) {
  std::int32_t flags = 0;
  if (!FIntf || com::Failed(FIntf->QueryStatusWB(cmdID, &flags))) return 0;
  return flags;
}

// The short forms pass a default variant as input and drop both output and result. A caller who
// must know whether the command was accepted needs the four-argument form.
void TCustomWebBrowser::ExecWB(int cmdID, int cmdexecopt) { ExecWB(cmdID, cmdexecopt, TVariant()); }

void TCustomWebBrowser::ExecWB(int cmdID, int cmdexecopt, const TVariant& pvaIn) {
  TVariant out;
  (void)ExecWB(cmdID, cmdexecopt, pvaIn, out);
}

bool TCustomWebBrowser::ExecWB(int cmdID, int cmdexecopt, const TVariant& pvaIn, TVariant& pvaOut) {
  // While not connected the control is not called and pvaOut keeps what the caller put there.
  return FIntf && com::Succeeded(FIntf->ExecWB(cmdID, cmdexecopt, &pvaIn, &pvaOut));
}

void TCustomWebBrowser::ShowBrowserBar(const TVariant& pvaClsid, const TVariant& pvarShow,
                                       const TVariant& pvarSize) {
  if (FIntf) (void)FIntf->ShowBrowserBar(&pvaClsid, &pvarShow, &pvarSize);
}

// --- Properties ------------------------------------------------------------------

TVariant TCustomWebBrowser::ReadProperty(DISPID aDispId) {
  // A property read is an Invoke without arguments. On failure a fresh variant is returned, from
  // which the typed readers below derive their false, 0 or empty text.
  TVariant value;
  if (!FIntf || com::Failed(FIntf->Invoke(aDispId, DISPATCH_PROPERTYGET, nullptr, 0, &value))) return TVariant();
  return value;
}

// A property write is an Invoke with one argument. Taking the value by copy gives that argument
// storage of its own. A refusal is not reported, so a caller who must know has to read the
// property back.
void TCustomWebBrowser::WriteProperty(DISPID aDispId, TVariant aValue) {
  if (FIntf) (void)FIntf->Invoke(aDispId, DISPATCH_PROPERTYPUT, &aValue, 1, nullptr);
}

bool TCustomWebBrowser::BoolProperty(DISPID aDispId) { return ReadProperty(aDispId).AsBool(); }

int TCustomWebBrowser::IntProperty(DISPID aDispId) { return ReadProperty(aDispId).AsInt(); }

QString TCustomWebBrowser::TextProperty(DISPID aDispId) { return ReadProperty(aDispId).AsText(); }

com::TComPtr<IDispatch> TCustomWebBrowser::DispatchProperty(DISPID aDispId) {
  // The variant is a temporary that ends with this statement, so the pointer needs a reference of
  // its own before it is handed out.
  return com::TComPtr<IDispatch>::Retain(ReadProperty(aDispId).AsDispatch());
}

// Nothing is cached from here on: each getter asks the control again, so two reads in a row may
// differ.
com::TComPtr<IDispatch> TCustomWebBrowser::Application() { return DispatchProperty(DISPID_APPLICATION); }
com::TComPtr<IDispatch> TCustomWebBrowser::Parent_() { return DispatchProperty(DISPID_PARENT); }
com::TComPtr<IDispatch> TCustomWebBrowser::Container() { return DispatchProperty(DISPID_CONTAINER); }
com::TComPtr<IDispatch> TCustomWebBrowser::Document() { return DispatchProperty(DISPID_DOCUMENT); }
bool TCustomWebBrowser::TopLevelContainer() { return BoolProperty(DISPID_TOPLEVELCONTAINER); }
QString TCustomWebBrowser::type_() { return TextProperty(DISPID_TYPE); }
QString TCustomWebBrowser::LocationName() { return TextProperty(DISPID_LOCATIONNAME); }
QString TCustomWebBrowser::LocationURL() { return TextProperty(DISPID_LOCATIONURL); }
bool TCustomWebBrowser::Busy() { return BoolProperty(DISPID_BUSY); }
QString TCustomWebBrowser::Name_() { return TextProperty(DISPID_NAME); }
QString TCustomWebBrowser::FullName() { return TextProperty(DISPID_FULLNAME); }
QString TCustomWebBrowser::Path() { return TextProperty(DISPID_PATH); }
// While not connected this is the state of value 0, which is the control's uninitialized state.
TReadyState TCustomWebBrowser::ReadyState() { return static_cast<TReadyState>(IntProperty(DISPID_READYSTATE)); }
bool TCustomWebBrowser::Visible_() { return BoolProperty(DISPID_VISIBLE); }
// Writes the control's own property and leaves this window's visibility alone; that is
// SetVisible's business.
void TCustomWebBrowser::SetVisible_(bool aValue) { WriteProperty(DISPID_VISIBLE, TVariant::Bool(aValue)); }
bool TCustomWebBrowser::StatusBar() { return BoolProperty(DISPID_STATUSBAR); }
void TCustomWebBrowser::SetStatusBar(bool aValue) { WriteProperty(DISPID_STATUSBAR, TVariant::Bool(aValue)); }
QString TCustomWebBrowser::StatusText() { return TextProperty(DISPID_STATUSTEXT); }
void TCustomWebBrowser::SetStatusText(const QString& aValue) { WriteProperty(DISPID_STATUSTEXT, TVariant::Text(aValue)); }
// The property is a number, not a flag like its neighbours, so it travels as a 32-bit integer.
int TCustomWebBrowser::ToolBar() { return IntProperty(DISPID_TOOLBAR); }
void TCustomWebBrowser::SetToolBar(int aValue) { WriteProperty(DISPID_TOOLBAR, TVariant::I4(aValue)); }
bool TCustomWebBrowser::MenuBar() { return BoolProperty(DISPID_MENUBAR); }
void TCustomWebBrowser::SetMenuBar(bool aValue) { WriteProperty(DISPID_MENUBAR, TVariant::Bool(aValue)); }
bool TCustomWebBrowser::FullScreen() { return BoolProperty(DISPID_FULLSCREEN); }
void TCustomWebBrowser::SetFullScreen(bool aValue) { WriteProperty(DISPID_FULLSCREEN, TVariant::Bool(aValue)); }
bool TCustomWebBrowser::Offline() { return BoolProperty(DISPID_OFFLINE); }
void TCustomWebBrowser::SetOffline(bool aValue) { WriteProperty(DISPID_OFFLINE, TVariant::Bool(aValue)); }
bool TCustomWebBrowser::Silent() { return BoolProperty(DISPID_SILENT); }
void TCustomWebBrowser::SetSilent(bool aValue) { WriteProperty(DISPID_SILENT, TVariant::Bool(aValue)); }
bool TCustomWebBrowser::RegisterAsBrowser() { return BoolProperty(DISPID_REGISTERASBROWSER); }
void TCustomWebBrowser::SetRegisterAsBrowser(bool aValue) {
  WriteProperty(DISPID_REGISTERASBROWSER, TVariant::Bool(aValue));
}
bool TCustomWebBrowser::RegisterAsDropTarget() { return BoolProperty(DISPID_REGISTERASDROPTARGET); }
void TCustomWebBrowser::SetRegisterAsDropTarget(bool aValue) {
  WriteProperty(DISPID_REGISTERASDROPTARGET, TVariant::Bool(aValue));
}
bool TCustomWebBrowser::TheaterMode() { return BoolProperty(DISPID_THEATERMODE); }
void TCustomWebBrowser::SetTheaterMode(bool aValue) { WriteProperty(DISPID_THEATERMODE, TVariant::Bool(aValue)); }
bool TCustomWebBrowser::AddressBar() { return BoolProperty(DISPID_ADDRESSBAR); }
void TCustomWebBrowser::SetAddressBar(bool aValue) { WriteProperty(DISPID_ADDRESSBAR, TVariant::Bool(aValue)); }
bool TCustomWebBrowser::Resizable() { return BoolProperty(DISPID_RESIZABLE); }
void TCustomWebBrowser::SetResizable(bool aValue) { WriteProperty(DISPID_RESIZABLE, TVariant::Bool(aValue)); }

// --- The window -----------------------------------------------------------------

void TCustomWebBrowser::PaintWindow(gfx::HDC aDC) {
  // The page as the control draws it; the window's colour where it cannot.
  const auto view = FOleObject.As<IViewObject>();
  // A zero-sized QImage has no pixel buffer, so an empty client area must not reach Draw.
  const int width = ClientWidth(), height = ClientHeight();
  if (view && width > 0 && height > 0) {
    // At 32 bits a pixel the rows carry no padding: a width of 300 gives 1200 bytes a row, and
    // Draw can fill the buffer as one run of width times height pixels.
    QImage page(width, height, QImage::Format_ARGB32);
    // The image starts with undefined pixels, so it is painted only after Draw has succeeded;
    // otherwise the base class paints below.
    if (com::Succeeded(view->Draw(DVASPECT_CONTENT, width, height, reinterpret_cast<std::uint32_t*>(page.bits())))) {
      (void)aDC->PaintWithQPainter([&](QPainter& aPainter) { aPainter.drawImage(0, 0, page); });
      return;
    }
  }
  TWinControl::PaintWindow(aDC);
}
