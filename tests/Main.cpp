// Runs the tests in a single-threaded apartment, and makes a crash or a hang a failure that names the test.
#include "tests/support/CaseWatch.h"

#include <gtest/gtest.h>
#include <ole2.h>

#include <atomic>
#include <cstdio>
#include <string>

namespace
{

// A hang ends the run within these. The programs run side by side, so a long soak test on a machine of few cores may
// take minutes whichever code it is; 32-bit code may also be emulated.
constexpr DWORD TimeLimitPerTest = 600'000;
constexpr DWORD TimeLimitPerCase = sizeof(void*) == 4 ? 120'000 : 20'000;

std::atomic<const testing::TestInfo*> g_running;
std::atomic<DWORD> g_startedAt;
std::atomic<bool> g_stackOverflowed;

// Of a CaseWatch. The name is written only while g_inCase is false.
std::string g_case;
std::atomic<bool> g_inCase;
std::atomic<DWORD> g_caseStartedAt;

[[noreturn]] void Abort(const char* reason)
{
    const testing::TestInfo* test = g_running;
    std::fflush(stdout);
    const std::string inCase = g_inCase ? ", in " + g_case : "";
    std::fprintf(stderr, "\n[  FAILED  ] %s.%s%s: %s\n", test ? test->test_suite_name() : "(between tests)",
                 test ? test->name() : "", inCase.c_str(), reason);
    std::fflush(stderr);
    TerminateProcess(GetCurrentProcess(), 3);
    std::abort();
}

[[noreturn]] void AbortAfterCrash(const EXCEPTION_RECORD& record)
{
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

// Sees a crash before any handler does: Wine would swallow one that happens inside a window procedure.
LONG CALLBACK OnException(EXCEPTION_POINTERS* exception)
{
    switch (exception->ExceptionRecord->ExceptionCode)
    {
    case EXCEPTION_ACCESS_VIOLATION:
    case EXCEPTION_ILLEGAL_INSTRUCTION:
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
    case EXCEPTION_PRIV_INSTRUCTION: AbortAfterCrash(*exception->ExceptionRecord);
    case EXCEPTION_STACK_OVERFLOW:
        // No room is left to print from here, so the watching thread reports it.
        g_stackOverflowed = true;
        Sleep(INFINITE);
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

DWORD WINAPI WatchForHangs(HANDLE finished)
{
    while (WaitForSingleObject(finished, 1000) == WAIT_TIMEOUT)
    {
        if (g_stackOverflowed)
            Abort("overflowed the stack");
        const DWORD startedAt = g_startedAt;
        if (GetTickCount() - startedAt > TimeLimitPerTest)
            Abort("hung");
        if (g_inCase && GetTickCount() - g_caseStartedAt > TimeLimitPerCase)
            Abort("hung");
    }
    return 0;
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

// Test programs run side by side in one Wine prefix. On a desktop of its own, a program takes neither the foreground
// window, the focus, the keys nor the mouse from another, and no window of another covers its own.
bool UseOwnDesktop()
{
    const std::wstring name = L"tests-" + std::to_wstring(GetCurrentProcessId());
    const HDESK desktop = CreateDesktopW(name.c_str(), nullptr, nullptr, 0, GENERIC_ALL, nullptr);
    return desktop && SetThreadDesktop(desktop);
}

} // namespace

zelvan::test::CaseWatch::CaseWatch(const std::string& name)
{
    g_inCase = false;
    g_case = name;
    g_caseStartedAt = GetTickCount();
    g_inCase = true;
}

zelvan::test::CaseWatch::~CaseWatch()
{
    g_inCase = false;
}

int main(int argc, char** argv)
{
    // Before any window is made: a thread that has one cannot change its desktop.
    if (!UseOwnDesktop())
    {
        std::fprintf(stderr, "[  FAILED  ] The program has no desktop of its own: error %lu.\n", GetLastError());
        return 1;
    }
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Progress);
    AddVectoredExceptionHandler(TRUE, OnException);
    std::set_terminate([] { Abort("terminated"); });
    g_startedAt = GetTickCount();
    const HANDLE finished = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    const HANDLE watcher = CreateThread(nullptr, 0, WatchForHangs, finished, 0, nullptr);

    OleInitialize(nullptr);
    const int result = RUN_ALL_TESTS();
    OleUninitialize();

    // The emulator may crash when a process ends with a second thread still running.
    SetEvent(finished);
    WaitForSingleObject(watcher, INFINITE);

    // CTest goes by this line.
    if (result == 0)
        std::puts("The program ran to its end without a failure.");
    std::fflush(stdout);
    return result;
}
