#include "tests/soak/Footprint.h"

#include "tests/support/GdiObjects.h"
#include "tests/support/HeapBytes.h"

#include <vector>

namespace zelvan::test
{
namespace
{

bool IsOurs(HWND window)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process == GetCurrentProcessId();
}

BOOL CALLBACK CountOne(HWND, LPARAM counter)
{
    ++*reinterpret_cast<int*>(counter);
    return TRUE;
}

BOOL CALLBACK Collect(HWND window, LPARAM found)
{
    reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
    return TRUE;
}

int CountWithDescendants(HWND window)
{
    int count = 1;
    EnumChildWindows(window, CountOne, reinterpret_cast<LPARAM>(&count));
    return count;
}

int CountWindows()
{
    std::vector<HWND> tops;
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&tops));
    // Message-only windows are not top-level windows of the desktop.
    for (HWND window = nullptr; (window = FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr));)
        tops.push_back(window);

    int count = 0;
    for (const HWND window : tops)
        count += IsOurs(window) ? CountWithDescendants(window) : 0;
    return count;
}

class NoGrowth : public testing::MatcherInterface<const Footprint&>
{
public:
    NoGrowth(const Footprint& before, int rounds) : m_before{before}, m_rounds{rounds} {}

    bool MatchAndExplain(const Footprint& after, testing::MatchResultListener* listener) const override
    {
        const auto grown = [&](const char* what, std::ptrdiff_t before, std::ptrdiff_t now) {
            if (now > before)
                *listener << what << " grew by " << now - before << " (" << double(now - before) / m_rounds
                          << " a round); ";
        };
        grown("windows", m_before.windows, after.windows);
        grown("GDI objects", m_before.gdiObjects, after.gdiObjects);
        grown("heap bytes", m_before.heapBytes, after.heapBytes);
        grown("DTM references", m_before.dtmReferences, after.dtmReferences);
        return after.windows <= m_before.windows && after.gdiObjects <= m_before.gdiObjects &&
               after.heapBytes - m_before.heapBytes <= HeapNoise && after.dtmReferences <= m_before.dtmReferences;
    }

    void DescribeTo(std::ostream* out) const override
    {
        *out << "holds no more than " << testing::PrintToString(m_before) << " (heap within " << HeapNoise
             << " bytes) after " << m_rounds << " rounds";
    }

private:
    Footprint m_before;
    int m_rounds;
};

} // namespace

Footprint Footprint::Measure(standins::StandInDtm* dtm)
{
    return {.windows = CountWindows(),
            .gdiObjects = CountGdiObjects(),
            .heapBytes = HeapBytes(),
            .dtmReferences = dtm ? dtm->References() : 0};
}

void PrintTo(const Footprint& footprint, std::ostream* out)
{
    *out << "{windows " << footprint.windows << ", GDI objects " << footprint.gdiObjects << ", heap bytes "
         << footprint.heapBytes << ", DTM references " << footprint.dtmReferences << "}";
}

testing::Matcher<const Footprint&> HoldsNoMoreThan(const Footprint& before, int rounds)
{
    return testing::MakeMatcher(new NoGrowth{before, rounds});
}

} // namespace zelvan::test
