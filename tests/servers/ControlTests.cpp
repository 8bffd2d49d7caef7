// The control of each server, as containers and other COM clients use it.
#include "platform/activex/Himetric.h"
#include "platform/com/Bstr.h"
#include "tests/servers/ServerTest.h"

#include <future>

namespace zelvan::test
{
namespace
{

using namespace testing;

// Stands in for the container's site and notes the control's calls in the order they arrive, so
// that tests can check the sequence and not just the outcome.
class RecordingSite : public ContainerSite
{
public:
    using ContainerSite::ContainerSite;

    STDMETHODIMP SaveObject() noexcept override { return Record("Save"); }
    STDMETHODIMP OnInPlaceActivate() noexcept override { return Record("InPlace"); }
    STDMETHODIMP OnUIActivate() noexcept override { return Record("UI"); }
    STDMETHODIMP OnUIDeactivate(BOOL) noexcept override { return Record("-UI"); }
    STDMETHODIMP OnInPlaceDeactivate() noexcept override { return Record("-InPlace"); }
    STDMETHODIMP TranslateAccelerator(MSG*, DWORD) noexcept override { return Record("Key"); }

    // Empties the list as it returns it, so each check sees just the calls made since the previous
    // one.
    std::vector<std::string> TakeCalls() { return std::exchange(m_calls, {}); }

private:
    HRESULT Record(const char* call)
    {
        // The pointer is to a string literal in each caller. S_OK also tells the control, in the
        // case of a key, that the container has dealt with it.
        m_calls.push_back(call);
        return S_OK;
    }

    std::vector<std::string> m_calls;
};

// Counts the two notifications the tests look at; the interface requires the other methods, which
// do nothing.
class CountingSink : public ComObject<IAdviseSink>
{
public:
    STDMETHODIMP_(void) OnViewChange(DWORD, LONG) override { ++viewChanges; }
    STDMETHODIMP_(void) OnClose() override { ++closes; }
    STDMETHODIMP_(void) OnDataChange(FORMATETC*, STGMEDIUM*) override {}
    STDMETHODIMP_(void) OnRename(IMoniker*) override {}
    STDMETHODIMP_(void) OnSave() override {}

    int viewChanges = 0;
    int closes = 0;
};

HWND WindowOf(const ComPtr<IUnknown>& control)
{
    HWND window = nullptr;
    // The result code is left aside on purpose of the callers: a control without a window yields
    // null, which tests use to tell that it is not active.
    control.Query<IOleWindow>()->GetWindow(&window);
    return window;
}

// The extent is in HIMETRIC, hundredths of a millimetre, and not in pixels. A failure throws and
// so fails the test.
SIZE ExtentOf(const ComPtr<IUnknown>& control)
{
    SIZE extent{};
    ThrowIfFailed(control.Query<IOleObject>()->GetExtent(DVASPECT_CONTENT, &extent));
    return extent;
}

void SetExtent(const ComPtr<IUnknown>& control, SIZE extent)
{
    ThrowIfFailed(control.Query<IOleObject>()->SetExtent(DVASPECT_CONTENT, &extent));
}

TEST_P(ServerTest, AnswersEveryInterfaceAsOneObject)
{
    const ComPtr<IUnknown> control = Create();
    const IID defaultId = GuidOf(InterfaceInfo());
    for (const IID& id : {defaultId,
                          IID_IDispatch,
                          IID_IViewObjectEx,
                          IID_IViewObject2,
                          IID_IViewObject,
                          IID_IOleInPlaceObjectWindowless,
                          IID_IOleInPlaceObject,
                          IID_IOleWindow,
                          IID_IOleInPlaceActiveObject,
                          IID_IOleControl,
                          IID_IOleObject,
                          IID_IPersistStreamInit,
                          IID_IPersist,
                          IID_ISupportErrorInfo,
                          IID_ISpecifyPropertyPages,
                          IID_IQuickActivate,
                          IID_IPersistStorage,
                          IID_IDataObject,
                          IID_IProvideClassInfo,
                          IID_IProvideClassInfo2,
                          __uuidof(IUpdateUI),
                          __uuidof(IDtmActiveXControl)})
    {
        // By the rules of COM, asking any interface for IUnknown must give the same pointer; that
        // is how clients tell whether two pointers mean one object.
        EXPECT_EQ(control.TryQuery<IUnknown>(id).TryQuery<IUnknown>().Get(), control.Get()) << std::hex << id.Data1;
        // Rich error information is promised for the default interface alone.
        EXPECT_EQ(control.Query<ISupportErrorInfo>()->InterfaceSupportsErrorInfo(id), id == defaultId ? S_OK : S_FALSE);
    }
    // IPersistStreamInit does not derive from IPersistStream, so offering the one does not imply
    // the other.
    EXPECT_FALSE(control.TryQuery<IPersistStream>());
    // Late-bound callers get the dispatch interface that has the update method, which the test
    // with calls by name relies on.
    EXPECT_EQ(control.Query<IDispatch>().Get(), control.Query<IUpdateUI>().Get());
}

TEST_P(ServerTest, NaturalExtentIsThatOfItsDialog)
{
    const FramedControl ui{name};
    RECT dialog = RectAt(0, 0, GetParam().dialogUnits.cx, GetParam().dialogUnits.cy);
    // Dialog units depend on the dialog's font, so the conversion needs a live dialog window.
    ASSERT_TRUE(MapDialogRect(ui.ControlWindow(), &dialog));
    // Measures a fresh control that no container has sized yet.
    EXPECT_EQ(HimetricToPixels(ExtentOf(Create())), SizeOf(dialog));
}

TEST_P(ServerTest, RunsAndFollowsTheSizeOfEitherContainer)
{
    for (const Container container : {Container::Ours, Container::Wine})
    {
        FramedControl ui{name, container};
        const HWND window = ui.ControlWindow();
        ASSERT_TRUE(ui.Start());
        EXPECT_TRUE(IsWindowVisible(window));

        ui.Resize({500, 400});
        EXPECT_EQ(Bounds(window), RectAt(0, 0, 500, 400));
        // Wine's container miscalculates the extent.
        if (container == Container::Ours)
        {
            EXPECT_EQ(HimetricToPixels(ExtentOf(ui.Control())), (SIZE{500, 400}));
        }
        // The status bar must reach the new bottom edge, which shows that the contents were laid
        // out again and not just the outer window.
        EXPECT_EQ(Bounds(FindWindows(window, STATUSCLASSNAMEW).at(0)).bottom, 400);

        EXPECT_TRUE(ui.Close());
        EXPECT_FALSE(IsWindow(window));
        // The one reference left is the test's own, so the control has released the DTM.
        EXPECT_EQ(ui.dtm->References(), 1u);
        EXPECT_TRUE(CanUnload());
    }
}

TEST_P(ServerTest, QuickActivationAndVerbsKeepTheContainerInformed)
{
    const TopWindow top;
    const auto site = MakeComObject<RecordingSite>(top.Hwnd());
    const auto sink = MakeComObject<CountingSink>();
    const auto control = Create().Query<IOleObject>();
    const auto doVerb = [&](LONG verb) { return control->DoVerb(verb, nullptr, nullptr, 0, nullptr, nullptr); };
    // In-place activation needs a site to supply the parent window, so it must fail before
    // QuickActivate sets one.
    EXPECT_HRESULT_FAILED(doVerb(OLEIVERB_INPLACEACTIVATE)) << "without a site";

    QACONTAINER container{.cbSize = sizeof container, .pClientSite = site.Get()};
    QACONTROL answer{.cbSize = sizeof answer};
    ASSERT_EQ(control.Query<IQuickActivate>()->QuickActivate(&container, &answer), S_OK);
    EXPECT_EQ(answer.dwMiscStatus, 131473u);
    DWORD connection = 0;
    ASSERT_EQ(control->Advise(sink.Get(), &connection), S_OK);

    EXPECT_EQ(doVerb(OLEIVERB_UIACTIVATE), S_OK);
    const HWND window = WindowOf(control);
    // The site hears of the in-place activation before that of the user interface.
    EXPECT_THAT(site->TakeCalls(), ElementsAre("InPlace", "UI"));
    EXPECT_TRUE(GetFocus() == window || IsChild(window, GetFocus()));

    // The key is addressed to the tree inside the control, which uses the arrows itself. F5 means
    // nothing to it and must be offered to the container.
    MSG key{.hwnd = FindWindows(window, WC_TREEVIEWW).at(0), .message = WM_KEYDOWN, .wParam = VK_DOWN};
    EXPECT_EQ(control.Query<IOleInPlaceActiveObject>()->TranslateAccelerator(&key), S_OK);
    EXPECT_THAT(site->TakeCalls(), IsEmpty()) << "an arrow key is the control's";
    key.wParam = VK_F5;
    control.Query<IOleInPlaceActiveObject>()->TranslateAccelerator(&key);
    EXPECT_THAT(site->TakeCalls(), ElementsAre("Key"));

    const RECT position{10, 10, 300, 200}, clip{0, 0, 100, 100};
    RECT visible{};
    // The position and the clip rectangle overlap from (10, 10) to (100, 100). In the window's own
    // coordinates that is (0, 0) to (90, 90), which the window region must match.
    control.Query<IOleInPlaceObject>()->SetObjectRects(&position, &clip);
    GetWindowRgnBox(window, &visible);
    EXPECT_EQ(visible, RectAt(0, 0, 90, 90));

    EXPECT_EQ(doVerb(OLEIVERB_HIDE), S_OK);
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_EQ(doVerb(OLEIVERB_SHOW), S_OK);
    EXPECT_TRUE(IsWindowVisible(window));
    // Hiding ends just the UI activation and showing restores it. The control stays in-place
    // active throughout, so neither of those calls appears.
    EXPECT_THAT(site->TakeCalls(), ElementsAre("-UI", "UI"));

    // Changing the extent makes the control dirty; otherwise closing with OLECLOSE_SAVEIFDIRTY
    // would have nothing to save.
    SetExtent(control, {1, 1});
    EXPECT_EQ(control->Close(OLECLOSE_SAVEIFDIRTY), S_OK);
    // Deactivation runs in the reverse order of activation, and saving comes after it.
    EXPECT_THAT(site->TakeCalls(), ElementsAre("-UI", "-InPlace", "Save"));
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(sink->closes, 1);
}

// A container may leave the activation until its window is shown, and a frame may call Init before that.
TEST_P(ServerTest, InitActivatesAControlThatItsContainerHasNotActivatedYet)
{
    const TopWindow top;
    const auto site = MakeComObject<RecordingSite>(top.Hwnd());
    // Declared outside the block, so that its references can be counted after the control is gone.
    const auto dtm = MakeComObject<standins::StandInDtm>();
    {
        const auto control = Create().Query<IOleObject>();
        VARIANT_BOOL result = VARIANT_FALSE;
        const auto init = [&] {
            return control.Query<IDtmActiveXControl>()->Init(nullptr, Bstr{standins::FunctionCall(1)}.Get(),
                                                             dtm->Unknown(), &result);
        };
        // The failed attempt must leave no trace: no window was made and the DTM was not called.
        EXPECT_EQ(init(), E_FAIL) << "without a site";
        EXPECT_FALSE(WindowOf(control));
        EXPECT_THAT(dtm->calls, IsEmpty());

        ASSERT_EQ(control->SetClientSite(site.Get()), S_OK);
        ASSERT_EQ(init(), S_OK);
        EXPECT_EQ(result, VARIANT_TRUE);
        const HWND window = WindowOf(control);
        ASSERT_TRUE(window);
        EXPECT_EQ(GetParent(window), top.Hwnd());
        // Reads the style bit, because IsWindowVisible would also depend on the parent windows.
        EXPECT_TRUE(GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE);
        EXPECT_EQ(Bounds(window), ClientRect(top.Hwnd()));
        EXPECT_THAT(FindWindows(window, STATUSCLASSNAMEW), SizeIs(1));
        // Init activates in place but does not take the UI activation, which is left to the
        // container.
        EXPECT_THAT(site->TakeCalls(), ElementsAre("InPlace"));

        // The container's own activation, when it comes, finds the control active.
        EXPECT_EQ(control->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, site.Get(), 0, nullptr, nullptr), S_OK);
        EXPECT_EQ(WindowOf(control), window);
        EXPECT_THAT(site->TakeCalls(), IsEmpty());
        EXPECT_EQ(control->Close(OLECLOSE_NOSAVE), S_OK);
        EXPECT_FALSE(IsWindow(window));
        dtm->controls.clear();
    }
    EXPECT_EQ(dtm->References(), 1u);
    EXPECT_TRUE(CanUnload());
}

// Until its first layout the areas sit where they were made, the action area over the identification.
TEST_P(ServerTest, TheFirstPictureIsTheLaidOutControl)
{
    FramedControl ui{name};
    // The picture of the frame before Init, to which every later one is compared.
    const std::vector<COLORREF> before = DrawnPicture(ui.Hwnd());
    size_t drawnBeforeLayout = 0;
    // Each call the DTM receives is a moment at which the user could see a half-built control. The
    // count goes up when the picture at that moment differs from the one before Init.
    ui.dtm->onCall = [&](const standins::DtmCall&) { drawnBeforeLayout += DrawnPicture(ui.Hwnd()) != before; };
    ASSERT_TRUE(ui.Init(FramedControl::InvokeId, standins::FunctionCall(1), ui.dtm->Unknown()));
    ui.dtm->onCall = nullptr;
    EXPECT_EQ(drawnBeforeLayout, 0u) << "calls to the DTM that found something drawn";

    // The layout and the first painting come with the pending messages, so the picture may change
    // from here on.
    PumpMessages();
    EXPECT_NE(DrawnPicture(ui.Hwnd()), before);
}

// A frame of tabs may hide the control while a slow DTM answers inside Init. The frame's last word holds once Init is
// over: hidden at any call, in either way, the control stays hidden, and shown again there, it is shown.
TEST_P(ServerTest, TheFramesLastWordOnShowingTheControlHoldsAfterInit)
{
    const FrameDesk desk;
    // Runs one Init and returns how many calls the DTM received. A null argument means that the
    // frame does not interfere.
    const auto init = [&](const ShowingAtCall* showing) {
        FramedControl ui{name};
        if (showing)
            showing->Arrange(ui);
        EXPECT_TRUE(ui.Init(FramedControl::InvokeId, standins::FunctionCall(1), ui.dtm->Unknown()));
        // Counted before pumping, so that calls caused by later messages are left out.
        const size_t calls = ui.dtm->calls.size();
        PumpMessages();
        // The control is visible if the frame never touched it or if it showed it again after
        // hiding it.
        EXPECT_EQ(IsWindowVisible(ui.ControlWindow()), !showing || showing->showsAgain);
        return calls;
    };
    // The undisturbed run finds out how many calls there are, and the loop then lets the frame
    // step in at each of them.
    const size_t calls = init(nullptr);
    // With fewer calls the loop would cover too few moments inside Init to prove much.
    ASSERT_GT(calls, 2u);
    for (const ShowingAtCall& showing : ShowingsAtEachCall(calls))
    {
        SCOPED_TRACE(PrintToString(showing));
        init(&showing);
    }
}

TEST_P(ServerTest, PersistsItsExtent)
{
    // The two numbers differ, so swapped axes would be noticed.
    constexpr SIZE extent{1234, 5678};
    const auto original = Create().Query<IPersistStreamInit>();
    SetExtent(original, extent);
    EXPECT_EQ(original->IsDirty(), S_OK);

    ComPtr<IStream> stream;
    ThrowIfFailed(CreateStreamOnHGlobal(nullptr, TRUE, stream.Put()));
    // TRUE asks for the dirty flag to be cleared, which the next check confirms.
    ASSERT_EQ(original->Save(stream.Get(), TRUE), S_OK);
    EXPECT_EQ(original->IsDirty(), S_FALSE);
    const auto fromStream = Create().Query<IPersistStreamInit>();
    // Saving left the stream at its end, so it has to be rewound before loading.
    stream->Seek({}, STREAM_SEEK_SET, nullptr);
    EXPECT_EQ(fromStream->Load(stream.Get()), S_OK);
    // The first load used up the data. This one must fail and leave the extent already loaded as
    // it was.
    EXPECT_HRESULT_FAILED(fromStream->Load(stream.Get())) << "at the end of the stream";
    EXPECT_EQ(ExtentOf(fromStream), extent);

    ComPtr<IStorage> storage;
    // The storage has no name and lives in a temporary file, which is deleted on release.
    constexpr DWORD mode = STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE | STGM_DELETEONRELEASE;
    ThrowIfFailed(StgCreateDocfile(nullptr, mode, 0, storage.Put()));
    // OleSave writes the class id next to the data, and OleLoad uses it to create the new control,
    // so this also goes through the server's registration.
    ASSERT_EQ(OleSave(original.Query<IPersistStorage>().Get(), storage.Get(), FALSE), S_OK);
    ComPtr<IUnknown> fromStorage;
    ASSERT_EQ(OleLoad(storage.Get(), IID_IUnknown, nullptr, fromStorage.PutVoid()), S_OK);
    EXPECT_EQ(ExtentOf(fromStorage), extent);
}

TEST_P(ServerTest, GivesAPictureWhileInactive)
{
    const ComPtr<IUnknown> control = Create();
    const auto sink = MakeComObject<CountingSink>();
    control.Query<IViewObject>()->SetAdvise(DVASPECT_CONTENT, 0, sink.Get());
    // One change of the extent must cause exactly one notification, although no window exists.
    SetExtent(control, {1000, 500});
    EXPECT_EQ(sink->viewChanges, 1);

    FORMATETC format{CF_METAFILEPICT, nullptr, DVASPECT_CONTENT, -1, TYMED_MFPICT};
    STGMEDIUM medium{};
    ASSERT_EQ(control.Query<IDataObject>()->GetData(&format, &medium), S_OK);
    // Copies the structure while the memory is locked. The metafile it refers to stays valid until
    // the medium is released below.
    const METAFILEPICT picture = *static_cast<METAFILEPICT*>(GlobalLock(medium.hMetaFilePict));
    GlobalUnlock(medium.hMetaFilePict);
    EXPECT_EQ((SIZE{picture.xExt, picture.yExt}), (SIZE{1000, 500}));
    EXPECT_EQ(GetObjectType(picture.hMF), DWORD{OBJ_METAFILE});
    ReleaseStgMedium(&medium);
    // The control renders a metafile but no text, and has to refuse with the code for an
    // unsupported format.
    format.cfFormat = CF_TEXT;
    EXPECT_EQ(control.Query<IDataObject>()->GetData(&format, &medium), DV_E_FORMATETC);
}

TEST_P(ServerTest, ServesLateBoundCallers)
{
    const FramedControl ui{name};
    VARIANT dtm{};
    dtm.vt = VT_DISPATCH;
    // The VARIANT borrows the pointer without adding a reference, so it is never cleared. The cast
    // settles which base of the DTM the conversion to IDispatch goes through.
    dtm.pdispVal = static_cast<IDtmUIContext2*>(ui.dtm.Get());

    const Variant invokeId{L"late"}, call{standins::FunctionCall(1)};
    EXPECT_EQ(CallByName(ui.Control().Get(), L"Init", {invokeId.Get(), call.Get(), dtm}).ToLong(), VARIANT_TRUE);
    EXPECT_TRUE(ui.dtm->controls.contains(L"late"));

    // The status area asks for the text of a new state.
    ui.dtm->calls.clear();
    // Adding 0L turns the constant into a long before the Variant is made.
    const Variant id{NOTIFY_DTM_INFO + 0L}, info{L"<DTMInfo state='Offline'/>"};
    // The name is in lower case on purpose of the check: automation names are matched without
    // regard to case.
    CallByName(ui.Control().Query<IDispatch>().Get(), L"updateui", {id.Get(), info.Get()});
    EXPECT_GT(ui.dtm->Count("GetText"), 0u);

    // After this the DTM must no longer list the control that Init registered as "late".
    EXPECT_EQ(CallByName(ui.Control().Get(), L"PrepareToRelease").ToLong(), VARIANT_TRUE);
    EXPECT_THAT(ui.dtm->controls, IsEmpty());
}

TEST_P(ServerTest, ItsProxyCarriesCallsFromAnotherApartment)
{
    const IID id = GuidOf(InterfaceInfo());
    IStream* stream = nullptr;
    // The temporary control is released at the end of this statement, and from then on the
    // marshalled reference in the stream keeps it alive.
    ASSERT_EQ(CoMarshalInterThreadInterfaceInStream(id, Create().Get(), &stream), S_OK);

    auto count = std::async(std::launch::async, [&] {
        UINT answer = 0;
        // The worker joins the multithreaded apartment, so it gets a proxy to the control and not
        // the control itself.
        CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        // The call releases the stream as well. The proxy's scope ends with the if statement, so
        // it is released before CoUninitialize.
        if (ComPtr<IDispatch> proxy; SUCCEEDED(CoGetInterfaceAndReleaseStream(stream, id, proxy.PutVoid())))
            proxy->GetTypeInfoCount(&answer);
        CoUninitialize();
        return answer;
    });
    // The worker's call reaches this apartment as a window message. Waiting on the future without
    // pumping would block both threads for good.
    ASSERT_TRUE(PumpUntil([&] { return count.wait_for(std::chrono::seconds{0}) == std::future_status::ready; }));
    EXPECT_EQ(count.get(), 1u);
    // Pumps here too, since the release of the control may still be on its way from the other
    // apartment.
    EXPECT_TRUE(PumpUntil([&] { return CanUnload(); }));
}

TEST(ControlWindow, ToolbarHasABackgroundAlthoughTheControlPaintsNone)
{
    const FramedControl ui{OnlineServer};
    EXPECT_EQ(PixelAt(FindWindows(ui.ControlWindow(), TOOLBARCLASSNAMEW).at(0), {300, 10}), GetSysColor(COLOR_BTNFACE));
}

TEST(UIName, IsFixedOrFollowsTheFunction)
{
    // A well-formed function call that names no function.
    const std::wstring withoutId = L"<FDT xmlns='x-schema:DTMFunctionCallSchema.xml'/>";
    const std::tuple<std::wstring_view, std::wstring, std::wstring_view> cases[] = {
        {OnlineServer, standins::FunctionCall(1002), L"ZelvanOnline.UICtrl"},
        {DPV0ConfigServer, standins::FunctionCall(1002), L"ZelvanDPV0Config.UICtrl"},
        {ExtractServer, standins::FunctionCall(1002), L"ZelvanLogExtract.UICtrl.Upload"},
        {ExtractServer, standins::FunctionCall(-1), L"ZelvanLogExtract.UICtrl.View"},
        {ExtractServer, withoutId, L"ZelvanLogExtract.UICtrl.Upload"},
        {ExtractServer, withoutId + L"<", L"ZelvanLogExtract.UICtrl.Upload"},
    };
    // Two servers use a fixed name whatever the call says. The extracting one chooses by the
    // function: -1 gives the view, while 1002, a missing id and XML broken by a stray bracket give
    // the upload.
    for (const auto& [server, call, uiName] : cases)
    {
        FramedControl ui{server};
        ASSERT_TRUE(ui.Start(call));
        // The name is the first argument of the first registration that the DTM received.
        EXPECT_EQ(ui.dtm->CallsOf("RegisterUI").at(0).arguments.at(0), uiName) << PrintToString(call);
    }
}

} // namespace
} // namespace zelvan::test
