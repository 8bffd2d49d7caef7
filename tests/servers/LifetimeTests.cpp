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

TEST_P(ServerTest, SurvivesBeingDestroyedFromInsideACall)
{
    for (const Container container : {Container::Ours, Container::Wine})
    {
        for (const auto operation : std::initializer_list<standins::DtmOperation>{"GetDtmInfo", "GetText"})
        {
            FramedControl ui{name, container};
            ui.dtm->Once(operation, [&] {
                EXPECT_TRUE(ui.Close());
                EXPECT_FALSE(CanUnload()) << "while its code is on the stack";
            });
            IgnoreFailure([&] { ui.Start(); });
            EXPECT_FALSE(ui.Hwnd());
            EXPECT_EQ(ui.dtm->References(), 1u);
            EXPECT_TRUE(CanUnload());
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
