// The end of a control, and of its DLL.
#include "framework/core/util/XmlNode.h"
#include "platform/com/Bstr.h"
#include "tests/servers/ServerTest.h"
#include "tests/support/HeapBytes.h"

namespace zelvan::test
{
namespace
{

using namespace testing;

// A process has only about a thousand of these.
int FreeTlsSlots()
{
    std::vector<DWORD> slots;
    for (DWORD slot; (slot = TlsAlloc()) != TLS_OUT_OF_INDEXES;)
        slots.push_back(slot);
    std::ranges::for_each(slots, TlsFree);
    return static_cast<int>(slots.size());
}

TEST_P(ServerTest, ObjectsFactoriesAndLocksKeepItLoaded)
{
    const CLSID classId = GuidOf(ClassInfo());
    const auto factory = [&] {
        ComPtr<IClassFactory> object;
        ThrowIfFailed(CoGetClassObject(classId, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory, object.PutVoid()));
        return object;
    };
    for (const auto& create :
         std::initializer_list<std::function<ComPtr<IUnknown>()>>{factory, [&] { return Create(); }})
    {
        ComPtr<IUnknown> object = create();
        EXPECT_FALSE(CanUnload());
        object.Reset();
        EXPECT_TRUE(CanUnload());
    }
    factory()->LockServer(TRUE);
    EXPECT_FALSE(CanUnload());
    factory()->LockServer(FALSE);

    ComPtr<IUnknown> none;
    EXPECT_EQ(factory()->CreateInstance(Create().Get(), IID_IUnknown, none.PutVoid()), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(factory()->CreateInstance(nullptr, IID_IStream, none.PutVoid()), E_NOINTERFACE);
    EXPECT_TRUE(CanUnload());
}

TEST_P(ServerTest, ReleasedWithoutCloseItStillShutsDown)
{
    const TopWindow top;
    const auto site = MakeComObject<ContainerSite>(top.Hwnd());
    const auto dtm = MakeComObject<standins::StandInDtm>();
    {
        const auto control = Create().Query<IOleObject>();
        ASSERT_EQ(control->DoVerb(OLEIVERB_SHOW, nullptr, site.Get(), 0, nullptr, nullptr), S_OK);
        VARIANT_BOOL result = VARIANT_FALSE;
        control.Query<IDtmActiveXControl>()->Init(nullptr, Bstr{standins::FunctionCall(1)}.Get(), dtm->Unknown(),
                                                  &result);
        ASSERT_EQ(result, VARIANT_TRUE);
        dtm->controls.clear();
    }
    EXPECT_THAT(FindWindows(top.Hwnd()), IsEmpty());
    EXPECT_EQ(dtm->References(), 1u);
    EXPECT_TRUE(CanUnload());
}

// A way in through which the frame closes the control from inside the DTM operation named, and everybody lets go of
// it there: the caller holds no reference of its own, as a DTM that calls through the pointer that it has just
// unregistered, or the system that calls a window procedure.
struct WayIn
{
    std::string name;
    standins::DtmOperation closing;
    std::function<void(FramedControl& ui)> call;
    // The call is the start, Init; the others come after it.
    bool starts = false;
    // Empty where every server is concerned.
    std::wstring_view server = {};
};

IUpdateUI* RegisteredControl(const FramedControl& ui)
{
    return ui.dtm->controls.at(std::wstring{FramedControl::InvokeId}).Get();
}

std::vector<WayIn> WaysIn()
{
    const auto start = [](FramedControl& ui) { ui.Start(); };
    const auto notify = [](long id, std::wstring_view text = {}) {
        return [=](FramedControl& ui) { RegisteredControl(ui)->UpdateUI(id, Variant{text}.Get()); };
    };
    // The status area asks for the text of a new state.
    constexpr std::wstring_view newState = L"<DTMInfo state='Offline'/>";
    return {
        {"Init", "GetDtmInfo", start, true},
        {"Init", "GetText", start, true},
        {"UpdateUI", "GetText", notify(NOTIFY_DTM_INFO, newState)},
        {"UpdateUI, late bound", "GetText",
         [=](FramedControl& ui) {
             CallByName(RegisteredControl(ui), L"UpdateUI",
                        {Variant{NOTIFY_DTM_INFO + 0L}.Get(), Variant{newState}.Get()});
         }},
        {"PrepareToRelease", "UnregisterUI",
         [](FramedControl& ui) {
             VARIANT_BOOL released = VARIANT_FALSE;
             IDtmActiveXControl* control = ui.Control().Get();
             control->PrepareToRelease(&released);
         }},
        {"a click on Close", "CloseUI",
         [](FramedControl& ui) {
             // ZelvanDPV0Config closes with Cancel.
             const HWND close = FindText(ui.ControlWindow(), L"##BUTTON_LABEL_CLOSE");
             Click(close ? close : FindText(ui.ControlWindow(), L"##BUTTON_LABEL_CANCEL"));
         }},
        {"a new layout", "GetViewValues", notify(NOTIFY_LAYOUT_CHANGED), false, L"ZelvanOnline"},
        {"a changed parameter", "GetParameterDescription", notify(NOTIFY_PARAMETER_CHANGED, L"17"), false,
         L"ZelvanOnline"},
        {"a notification held back", "GetViewValues",
         [](FramedControl& ui) {
             ui.dtm->Notify(NOTIFY_VIEW_DATA_CHANGED);
             EXPECT_TRUE(PumpUntil([&] { return !ui.Hwnd(); }));
         },
         false, L"ZelvanOnline"},
    };
}

TEST_P(ServerTest, SurvivesBeingDestroyedFromInsideACall)
{
    for (const Container container : {Container::Ours, Container::Wine})
    {
        for (const WayIn& way : WaysIn())
        {
            if (!way.server.empty() && way.server != name)
                continue;
            const std::wstring closing = way.closing.Name();
            const std::string trace = way.name + " closing in " + std::string(closing.begin(), closing.end());
            SCOPED_TRACE(container == Container::Wine ? trace + ", in Wine's container" : trace);
            FramedControl ui{name, container};
            if (!way.starts)
            {
                ASSERT_TRUE(ui.Start());
            }
            ui.dtm->Once(way.closing, [&] {
                EXPECT_TRUE(ui.Close());
                EXPECT_FALSE(CanUnload()) << "while its code is on the stack";
            });
            IgnoreFailure([&] { way.call(ui); });
            EXPECT_FALSE(ui.Hwnd());
            EXPECT_EQ(ui.dtm->References(), 1u);
            EXPECT_TRUE(CanUnload());
            EXPECT_TRUE(HeapsAreValid()) << "after a write to freed memory";
        }
    }
}

TEST_P(ServerTest, UnloadsWithoutATraceAndLoadsAgain)
{
    // Keeps MSXML loaded, whose own loading is not under test.
    const XmlNode document = XmlNode::Parse(L"<a/>");
    const auto runAndUnload = [&] {
        {
            FramedControl ui{name};
            ASSERT_TRUE(ui.Start());
            // An exception inside the DLL, because the first one makes the C++ runtime allocate.
            VARIANT noText{};
            noText.vt = VT_NULL;
            ui.dtm->Notify(NOTIFY_DTM_INFO, noText);
        }
        const HMODULE module = GetModuleHandleW(path.c_str());
        WNDCLASSEXW windowClass{sizeof windowClass};
        ASSERT_TRUE(GetClassInfoExW(module, L"Zelvan.Window", &windowClass));
        CoFreeUnusedLibrariesEx(0, 0);
        ASSERT_FALSE(GetModuleHandleW(path.c_str()));
        EXPECT_FALSE(GetClassInfoExW(module, L"Zelvan.Window", &windowClass));
        // A hook or a timer that was left would now call into nothing.
        PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
        PumpMessages();
    };
    runAndUnload();
    runAndUnload();

    constexpr int loads = 2;
    const int slots = FreeTlsSlots();
    const std::ptrdiff_t bytes = HeapBytes();
    for (int load = 0; load < loads; ++load)
        runAndUnload();
    // The C++ runtime keeps about 1.5 KB of records of its threads and locks, and has no way to free them.
    EXPECT_LT((HeapBytes() - bytes) / loads, 2048);
    EXPECT_EQ(FreeTlsSlots(), slots);
}

} // namespace
} // namespace zelvan::test
