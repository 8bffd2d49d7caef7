// Runs the tests in a single-threaded apartment, and makes a crash or a hang a failure that names the test.
#include <gtest/gtest.h>
#include <ole2.h>

#include <atomic>
#include <cstdio>

namespace
{

constexpr DWORD TimeLimitPerTest = sizeof(void*) == 4 ? 600'000 : 240'000; // 32-bit code may be emulated

std::atomic<const testing::TestInfo*> g_running;
std::atomic<DWORD> g_startedAt;

[[noreturn]] void Abort(const char* reason)
{
    const testing::TestInfo* test = g_running;
    std::fflush(stdout);
    std::fprintf(stderr, "\n[  FAILED  ] %s.%s: %s\n", test ? test->test_suite_name() : "(between tests)",
                 test ? test->name() : "", reason);
    std::fflush(stderr);
    TerminateProcess(GetCurrentProcess(), 3);
    std::abort();
}

// Sees a crash before any handler does: Wine would swallow one that happens inside a window procedure.
LONG CALLBACK OnException(EXCEPTION_POINTERS* exception)
{
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    switch (record.ExceptionCode)
    {
    case EXCEPTION_ACCESS_VIOLATION:
    case EXCEPTION_ILLEGAL_INSTRUCTION:
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
    case EXCEPTION_PRIV_INSTRUCTION:
    case EXCEPTION_STACK_OVERFLOW: break;
    default: return EXCEPTION_CONTINUE_SEARCH;
    }

    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, static_cast<LPCSTR>(record.ExceptionAddress), &module);
    char name[MAX_PATH] = "no module";
    if (module)
        GetModuleFileNameA(module, name, MAX_PATH);
    char reason[2 * MAX_PATH];
    std::snprintf(reason, sizeof reason, "crashed with %08lx in %s at offset %zx", record.ExceptionCode, name,
                  reinterpret_cast<size_t>(record.ExceptionAddress) - reinterpret_cast<size_t>(module));
    Abort(reason);
}

DWORD WINAPI WatchForHangs(void*)
{
    for (;;)
    {
        Sleep(1000);
        const DWORD startedAt = g_startedAt;
        if (GetTickCount() - startedAt > TimeLimitPerTest)
            Abort("hung");
    }
}

class Progress : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo& test) override
    {
        g_running = &test;
        g_startedAt = GetTickCount();
    }
    void OnTestEnd(const testing::TestInfo&) override { g_running = nullptr; }
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Progress);
    AddVectoredExceptionHandler(TRUE, OnException);
    std::set_terminate([] { Abort("terminated"); });
    g_startedAt = GetTickCount();
    CloseHandle(CreateThread(nullptr, 0, WatchForHangs, nullptr, 0, nullptr));

    OleInitialize(nullptr);
    const int result = RUN_ALL_TESTS();
    OleUninitialize();
    return result;
}
