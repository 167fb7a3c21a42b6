// The system's WebBrowser control in a minimal OLE in-place site, its DWebBrowserEvents2 reaching the pane's
// callbacks. Without a page renderer (mshtml's HTMLDocument cannot be created) the pane says so in text.
#include <windows.h>
#include <exdisp.h>
#include <exdispid.h>
#include <ole2.h>

#include "media/MediaTexts.h"
#include "media/web/WebView.h"

namespace media {
namespace {

// mshtml's HTMLDocument, the page renderer the browser needs.
constexpr CLSID kHtmlDocument = {0x25336920, 0x03f9, 0x11cf, {0x8f, 0xd0, 0x00, 0xaa, 0x00, 0x68, 0x6f, 0x13}};

// One object serves the browser as its client site, in-place site and frame, and receives its events.
class BrowserSite : public IOleClientSite, public IOleInPlaceSite, public IOleInPlaceFrame, public IDispatch {
 public:
  // Keeps a reference to the view that owns it, so the site must not be used once that view is
  // gone.
  BrowserSite(HWND window, WebView& view) : window_(window), view_(view) {}

  // IUnknown. The site lives as long as its pane; the counts only serve COM's rules.
  STDMETHODIMP QueryInterface(REFIID id, void** out) override {
    // Each base has its own IUnknown part, so the casts pick the right table for the interface
    // asked for. IID_IUnknown gets the same pointer every time, which COM needs to tell whether
    // two interfaces belong to one object.
    if (id == IID_IUnknown || id == IID_IOleClientSite) {
      *out = static_cast<IOleClientSite*>(this);
    } else if (id == IID_IOleInPlaceSite || id == IID_IOleWindow) {
      *out = static_cast<IOleInPlaceSite*>(this);
    } else if (id == IID_IOleInPlaceFrame || id == IID_IOleInPlaceUIWindow) {
      *out = static_cast<IOleInPlaceFrame*>(this);
    } else if (id == IID_IDispatch || id == DIID_DWebBrowserEvents2) {
      *out = static_cast<IDispatch*>(this);
    } else {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }
  // Release never deletes: the site belongs to the unique_ptr in SystemWebView, and a count of 0
  // has no effect.
  STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
  STDMETHODIMP_(ULONG) Release() override { return --references_; }

  // IOleClientSite.
  STDMETHODIMP SaveObject() override { return E_NOTIMPL; }
  STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
  // The pane offers no container of embedded objects; the out pointer is still cleared, as COM
  // asks of a failing call.
  STDMETHODIMP GetContainer(IOleContainer** container) override {
    *container = nullptr;
    return E_NOINTERFACE;
  }
  STDMETHODIMP ShowObject() override { return S_OK; }
  STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
  STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }

  // IOleWindow (shared by the in-place site and the frame).
  STDMETHODIMP GetWindow(HWND* window) override {
    *window = window_;
    return S_OK;
  }
  STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

  // IOleInPlaceSite.
  STDMETHODIMP CanInPlaceActivate() override { return S_OK; }
  STDMETHODIMP OnInPlaceActivate() override { return S_OK; }
  STDMETHODIMP OnUIActivate() override { return S_OK; }
  // Tells the browser where it may draw while it is being activated: position and clip are both
  // the pane's whole client area, and the pane's window doubles as the frame window.
  STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, LPRECT position,
                                LPRECT clip, LPOLEINPLACEFRAMEINFO info) override {
    *frame = static_cast<IOleInPlaceFrame*>(this);
    // The frame pointer handed out counts as a reference that the caller releases. A null document
    // window means that it is the same as the frame's.
    AddRef();
    *document = nullptr;
    GetClientRect(window_, position);
    GetClientRect(window_, clip);
    info->fMDIApp = FALSE;
    info->hwndFrame = window_;
    // No accelerator table, so the count below is 0 too.
    info->haccel = nullptr;
    info->cAccelEntries = 0;
    return S_OK;
  }
  STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
  STDMETHODIMP OnUIDeactivate(BOOL) override { return S_OK; }
  STDMETHODIMP OnInPlaceDeactivate() override { return S_OK; }
  STDMETHODIMP DiscardUndoState() override { return E_NOTIMPL; }
  STDMETHODIMP DeactivateAndUndo() override { return E_NOTIMPL; }
  // Accepted without moving anything; the browser's size is set in Embed.
  STDMETHODIMP OnPosRectChange(LPCRECT) override { return S_OK; }

  // IOleInPlaceUIWindow and IOleInPlaceFrame: the pane has no menus, tool space or status line.
  STDMETHODIMP GetBorder(LPRECT) override { return INPLACE_E_NOTOOLSPACE; }
  STDMETHODIMP RequestBorderSpace(LPCBORDERWIDTHS) override { return INPLACE_E_NOTOOLSPACE; }
  STDMETHODIMP SetBorderSpace(LPCBORDERWIDTHS) override { return S_OK; }
  STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override { return S_OK; }
  STDMETHODIMP InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) override { return E_NOTIMPL; }
  STDMETHODIMP SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
  STDMETHODIMP RemoveMenus(HMENU) override { return E_NOTIMPL; }
  STDMETHODIMP SetStatusText(LPCOLESTR) override { return S_OK; }
  STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }
  // S_FALSE says the key was not used here, so the browser goes on handling it.
  STDMETHODIMP TranslateAccelerator(LPMSG, WORD) override { return S_FALSE; }

  // IDispatch: the browser's events.
  STDMETHODIMP GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }
  STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  // Events are told apart by their id alone and those not listed are accepted and ignored. A
  // callback that has not been set is skipped.
  STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*, EXCEPINFO*, UINT*) override {
    // Arguments arrive last first: ProgressChange(Progress, ProgressMax) has ProgressMax at 0.
    if (id == DISPID_PROGRESSCHANGE && params && params->cArgs == 2 && view_.onProgress)
      view_.onProgress(params->rgvarg[1].lVal, params->rgvarg[0].lVal);
    // The event's arguments are not looked at, so a page with frames can bring this call more than
    // once.
    if (id == DISPID_DOCUMENTCOMPLETE && view_.onDocumentComplete) view_.onDocumentComplete();
    return S_OK;
  }

 private:
  HWND window_;
  WebView& view_;
  // Starts at 1 for the owning view.
  ULONG references_ = 1;
};

// A plain STATIC child window that hosts the browser or, without one, shows a text. browser_
// decides between the two: it is set only when Embed has activated the control, and object_ is
// then set as well.
class SystemWebView : public WebView {
 public:
  SystemWebView(HWND parent, const tovimo::ui::Rect& bounds) {
    window_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | SS_CENTER, bounds.x,
                              bounds.y, bounds.width, bounds.height, parent, nullptr, GetModuleHandleW(nullptr),
                              nullptr);
    // Made before Embed, which hands it to the browser as client site and event receiver.
    site_ = std::make_unique<BrowserSite>(window_, *this);
    if (window_ && CanRenderPages()) Embed();
    // Does nothing when Embed has succeeded.
    ShowFallback();
  }
  // Takes the browser down in order: first the events are cut off so that none reaches a
  // half-destroyed view, then the control is closed and made to drop its site, and only then are
  // the references released. The site itself goes after this body, with the members.
  ~SystemWebView() override {
    if (browser_) {
      if (cookie_ && points_) points_->Unadvise(cookie_);
      if (points_) points_->Release();
      browser_->Stop();
      object_->Close(OLECLOSE_NOSAVE);
      object_->SetClientSite(nullptr);
      browser_->Release();
      object_->Release();
    }
    // The parent may already have destroyed its child window.
    if (IsWindow(window_)) DestroyWindow(window_);
  }

  HWND hwnd() const override { return window_; }
  std::wstring Address() const override { return address_; }
  void Navigate(const std::wstring& address) override {
    // Kept even without a browser, since the fallback text shows it.
    address_ = address;
    if (!browser_) return ShowFallback();
    BSTR url = SysAllocString(address.c_str());
    // An empty VARIANT stands for each optional argument: flags, target frame, post data and
    // headers.
    VARIANT empty;
    VariantInit(&empty);
    browser_->Navigate(url, &empty, &empty, &empty, &empty);
    // The caller owns the string it passes in and frees it after the call.
    SysFreeString(url);
  }

 private:
  // Without mshtml's document no page can render: the browser would stay blank.
  static bool CanRenderPages() {
    // In-place activation needs OLE on this thread. A thread already initialised gives S_FALSE,
    // which FAILED does not count as a failure.
    const HRESULT ole = OleInitialize(nullptr);
    if (FAILED(ole)) return false;
    IUnknown* document = nullptr;
    if (FAILED(CoCreateInstance(kHtmlDocument, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                                reinterpret_cast<void**>(&document))))
      return false;
    // Created only to find out whether it can be.
    document->Release();
    return true;
  }

  // Creates the control, gives it its site, activates it and fetches IWebBrowser2. browser_ stays
  // null if any of these steps fails, which leaves the pane to ShowFallback.
  void Embed() {
    if (FAILED(CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IOleObject,
                                reinterpret_cast<void**>(&object_))))
      return;
    RECT area{};
    GetClientRect(window_, &area);
    // The site comes before the activation, because the control asks it for its window and area
    // while DoVerb runs. The first failure skips the remaining steps.
    if (FAILED(object_->SetClientSite(site_.get())) ||
        FAILED(object_->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, site_.get(), 0, window_, &area)) ||
        FAILED(object_->QueryInterface(IID_IWebBrowser2, reinterpret_cast<void**>(&browser_)))) {
      // Undoes whatever was reached, so that the destructor and Navigate find either a complete
      // browser or none.
      object_->Close(OLECLOSE_NOSAVE);
      object_->SetClientSite(nullptr);
      object_->Release();
      object_ = nullptr;
      browser_ = nullptr;
      return;
    }
    browser_->put_Left(0);
    browser_->put_Top(0);
    // A client area starts at 0, 0, so its right and bottom edges are its width and height.
    browser_->put_Width(area.right);
    browser_->put_Height(area.bottom);
    // Events are an extra: if the connection fails the browser still shows pages, only without
    // progress or completion calls. points_ is kept for Unadvise, while the container is needed
    // only for the lookup.
    IConnectionPointContainer* container = nullptr;
    if (SUCCEEDED(browser_->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&container)))) {
      if (SUCCEEDED(container->FindConnectionPoint(DIID_DWebBrowserEvents2, &points_)))
        points_->Advise(static_cast<IDispatch*>(site_.get()), &cookie_);
      container->Release();
    }
  }

  void ShowFallback() {
    if (browser_ || !window_) return;
    // The address goes on a second line; it is still empty when the constructor calls this, and
    // Navigate writes the text again with the new one.
    const std::wstring text = std::wstring(kNoWebPagesText) + L"\r\n" + address_;
    SetWindowTextW(window_, text.c_str());
  }

  HWND window_ = nullptr;
  std::unique_ptr<BrowserSite> site_;
  IOleObject* object_ = nullptr;
  IWebBrowser2* browser_ = nullptr;
  IConnectionPoint* points_ = nullptr;
  // Zero while no event connection exists; the destructor then skips Unadvise.
  DWORD cookie_ = 0;
  std::wstring address_;
};

}  // namespace

// Callers see only the WebView interface. A pane is returned even when no browser could be
// embedded; it then shows the fallback text.
std::unique_ptr<WebView> CreateSystemWebView(HWND parent, const tovimo::ui::Rect& bounds) {
  return std::make_unique<SystemWebView>(parent, bounds);
}

}  // namespace media
