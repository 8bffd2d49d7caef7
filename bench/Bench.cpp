// Times ZelvanOnline with a view of many text fields, through the built DLL and the stand-in DTM, beside bare Win32
// loops that make and fill the same windows in the same process. Prints the medians and their ratios.
//
//     online-bench [REPETITIONS]
#include "framework/core/dtm/DtmCodes.h"
#include "tests/support/Desktop.h"
#include "tests/support/FramedControl.h"
#include "tests/support/HostedUI.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>

namespace zelvan::bench
{
namespace
{

using test::FramedControl;
using test::PumpMessages;

// Both the control's frame and the bare loop's window get this size, so that the two sides paint
// into windows of equal extent.
constexpr SIZE FrameSize{620, 760};
// Where the single-column layout puts its rows.
constexpr int LeftMargin = 22;
constexpr int FirstRow = 20;
// Field 1 is at y 20, field 3 at 20 + 2 * 40 = 100. Field 20 would be at 780, past the bottom of a
// 760 high window, so most rows of a long page are made but not seen.
constexpr int RowPitch = 40;

double Milliseconds(LONGLONG ticks)
{
    // The counter's frequency is fixed while the system runs, so one query serves every call. At
    // 10,000,000 ticks a second, 25,000 ticks give 2.5 ms.
    static const LONGLONG frequency = [] {
        LARGE_INTEGER value{};
        QueryPerformanceFrequency(&value);
        return value.QuadPart;
    }();
    return 1000.0 * static_cast<double>(ticks) / static_cast<double>(frequency);
}

// A count of ticks from an arbitrary origin: only the difference of two calls means anything.
LONGLONG Now()
{
    LARGE_INTEGER value{};
    QueryPerformanceCounter(&value);
    return value.QuadPart;
}

// The work and then every message that it left behind, painting included.
double Time(const std::function<void()>& work)
{
    // Messages that earlier work left in the queue are handled before the clock starts, or this
    // run would be charged for them.
    PumpMessages();
    const LONGLONG start = Now();
    work();
    PumpMessages();
    return Milliseconds(Now() - start);
}

// Takes its own copy, since it sorts. {4, 1, 9, 2} gives (2 + 4) / 2 = 3, and {5, 1, 9} gives 5.
// There must be at least one sample, because an empty vector has no middle to read.
double Median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    const size_t middle = samples.size() / 2;
    return samples.size() % 2 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
}

// Field 3 shows "30.5" in even rounds and "31.5" in odd ones. Successive rounds thus differ in
// every field while the length of each text stays the same, and no two fields ever share a value,
// so a mix-up of fields would show.
std::wstring Value(int field, int round)
{
    return std::to_wstring(field * 10 + round % 2) + L".5";
}

// The tags run from 1 to the number of fields, as in FieldsXml; that is what ties a value to its
// control.
std::wstring ValuesXml(int fields, int round)
{
    std::wstring xml = L"<Values>";
    for (int i = 1; i <= fields; ++i)
    {
        const std::wstring id = std::to_wstring(i);
        xml += L"<ControlData tag='" + id + L"' parameterID='" + id + L"' value='" + Value(i, round) + L"'/>";
    }
    return xml + L"</Values>";
}

std::wstring Label(int field)
{
    return L"Parameter " + std::to_wstring(field);
}

std::wstring FieldsXml(int fields)
{
    std::wstring xml;
    for (int i = 1; i <= fields; ++i)
        xml += L"<FdtTextControl tag='" + std::to_wstring(i) + L"' label='" + Label(i) + L"'/>";
    return xml;
}

// Where the time of one run went: the DTM calls that the control makes on its way divide it into sections.
struct Sections
{
    // Milliseconds from the start of the run to the first call of each operation that was watched, and to the end.
    std::map<std::wstring, double> marks;
    double total = 0;
};

// The control in its frame, showing one view of text fields.
class Product
{
public:
    explicit Product(int fields) : m_fields{fields}
    {
        standins::StandInDtm& dtm = *m_ui.dtm.Get();
        dtm.recording = false;
        dtm.properties[L"IsIdentityCheckNeeded"] = Variant{L"0"};
        dtm.properties[L"IsConsistencyUploadNeeded"] = Variant{L"0"};
        // The same view goes into the whole layout and into the layout of view 1 alone, so a
        // replaced view comes back with the same fields.
        const std::wstring view = test::ViewXml(1, FieldsXml(fields));
        dtm.layout = test::LayoutXml(test::EntryXml(1, L"Parameters"), view);
        dtm.viewLayouts[1] =
            L"<UILayoutDescription><ApplicationArea>" + view + L"</ApplicationArea></UILayoutDescription>";
        dtm.values = ValuesXml(fields, m_round);
        SetWindowPos(m_ui.Hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE);
        m_ui.Resize(FrameSize);
        if (!m_ui.Start())
            throw std::runtime_error{"The control did not start."};
        // What the start left in the queue is worked off here, before any run is timed.
        PumpMessages();
        dtm.onCall = [this](const standins::DtmCall& call) { Mark(call.operation.Name()); };
    }

    // The round stays as it is, so the rebuilt view must show the same values as the one before
    // it.
    Sections ReplaceView() { return Run(NOTIFY_VIEW_CHANGED); }

    Sections RefreshChanged()
    {
        // The new XML is built before Run starts the clock. The next round changes the last digit
        // before the point, so no field can keep its text.
        m_ui.dtm->values = ValuesXml(m_fields, ++m_round);
        return Run(NOTIFY_VIEW_DATA_CHANGED);
    }

    Sections RefreshUnchanged() { return Run(NOTIFY_VIEW_DATA_CHANGED); }

    // The texts that one refresh without changes sets. Counted apart from the timed runs, which the hook would slow.
    int TextsSetByUnchangedRefresh()
    {
        s_textsSet = 0;
        // Watches only this thread's windows, and sees the WM_SETTEXT that SetWindowText sends to
        // a window of the same process. A hook procedure has no object to work on, which is why
        // the count is static.
        const HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, CountTexts, nullptr, GetCurrentThreadId());
        RefreshUnchanged();
        UnhookWindowsHookEx(hook);
        return s_textsSet;
    }

    // Whether every field shows the value of the last refresh.
    bool ShowsValues() const
    {
        std::vector<std::wstring> shown;
        for (const HWND field : test::FindWindows(m_ui.ControlWindow(), WC_EDITW))
        {
            // Fields whose parent is hidden, directly or through one of its own ancestors, do not
            // count as shown.
            if (IsWindowVisible(GetParent(field)))
                shown.push_back(GetText(field));
        }
        // The loop below indexes by field number, so the count must match first. It also relies on
        // the windows being found in the order of the fields.
        if (std::ssize(shown) != m_fields)
            return false;
        for (int i = 1; i <= m_fields; ++i)
        {
            if (shown[i - 1] != Value(i, m_round))
                return false;
        }
        return true;
    }

private:
    static LRESULT CALLBACK CountTexts(int code, WPARAM wParam, LPARAM lParam)
    {
        // Only with HC_ACTION does lParam point to a message, so the code has to be tested before
        // the pointer is read.
        if (code == HC_ACTION && reinterpret_cast<const CWPSTRUCT*>(lParam)->message == WM_SETTEXT)
            ++s_textsSet;
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    Sections Run(long notification)
    {
        m_run = Sections{};
        m_run->total = Time([&] {
            // Set inside the timed work, after Time has emptied the queue, so that the marks and
            // the total count from practically the same moment.
            m_start = Now();
            if (FAILED(m_ui.dtm->Notify(notification)))
                throw std::runtime_error{"A notification failed."};
        });
        // Leaves m_run empty again, so that Mark ignores the calls the control makes between runs.
        return *std::exchange(m_run, std::nullopt);
    }

    void Mark(const std::wstring& operation)
    {
        // A repeated operation keeps the time of its first call; try_emplace does not overwrite
        // it.
        if (m_run)
            m_run->marks.try_emplace(operation, Milliseconds(Now() - m_start));
    }

    FramedControl m_ui{test::OnlineServer};
    const int m_fields;
    int m_round = 0;
    std::optional<Sections> m_run;
    LONGLONG m_start = 0;
    static inline int s_textsSet = 0;
};

// The same windows made and filled with nothing but Win32 calls: a page of label, icon, edit field and unit per field.
class Bare
{
public:
    explicit Bare(int fields) : m_fields{fields}
    {
        // Placed 20 pixels to the right of the control's frame, at x 640, so that neither window
        // covers the other and both have something to paint.
        SetWindowPos(m_top.Hwnd(), HWND_TOP, FrameSize.cx + 20, 0, FrameSize.cx, FrameSize.cy, SWP_NOACTIVATE);
        // A shared icon belongs to the system and must not be destroyed here.
        m_icon = static_cast<HICON>(LoadImageW(nullptr, IDI_INFORMATION, IMAGE_ICON, 16, 16, LR_SHARED));
    }

    double ReplaceView()
    {
        return Time([&] {
            // There is no page on the first call. Later, destroying the page takes its child
            // windows along, and the handles in m_edits are dead from then on.
            if (m_page)
                DestroyWindow(m_page);
            m_edits.clear();
            // Made without WS_VISIBLE: the children are created, filled and moved unseen, and the
            // page appears once, with the ShowWindow at the end.
            m_page = CreateChild({.parent = m_top.Hwnd(),
                                  .className = WC_STATICW,
                                  .style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                                  .exStyle = WS_EX_CONTROLPARENT,
                                  .bounds = ClientRect(m_top.Hwnd())});
            const HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
            for (int i = 1; i <= m_fields; ++i)
            {
                const std::wstring label = Label(i), value = Value(i, m_round);
                // Each window is made at its place within a row at the origin, and then moved by
                // the margin and the row's y. The edit field of field 3 goes from (186, 0) to
                // (208, 100).
                const HWND windows[] = {
                    Create(WC_STATICW, label, SS_NOTIFY, 0, 0, 160, 32),
                    Create(WC_STATICW, L"", SS_ICON | SS_NOTIFY, 160, 0, 16, 16),
                    Create(WC_EDITW, value, WS_TABSTOP | ES_AUTOHSCROLL, 186, 0, 150, 24, WS_EX_CLIENTEDGE),
                    Create(WC_STATICW, L"", 0, 346, 0, 40, 24),
                };
                SendMessageW(windows[1], STM_SETICON, reinterpret_cast<WPARAM>(m_icon), 0);
                const int y = FirstRow + (i - 1) * RowPitch;
                for (const HWND window : windows)
                {
                    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
                    const RECT bounds = Bounds(window);
                    SetWindowPos(window, nullptr, bounds.left + LeftMargin, bounds.top + y, 0, 0,
                                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
                }
                m_edits.push_back(windows[2]);
            }
            ShowWindow(m_page, SW_SHOW);
        });
    }

    double SetEveryValue()
    {
        // Outside the timing, and before it, so that each text set differs from the one on screen.
        // ReplaceView must have run first, since it fills m_edits.
        ++m_round;
        return Time([&] {
            for (int i = 1; i <= m_fields; ++i)
                SetWindowTextW(m_edits[i - 1], Value(i, m_round).c_str());
        });
    }

private:
    HWND Create(const wchar_t* className, const std::wstring& text, DWORD style, int x, int y, int width, int height,
                DWORD exStyle = 0) const
    {
        return CreateWindowExW(exStyle, className, text.c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, x, y,
                               width, height, m_page, nullptr, nullptr, nullptr);
    }

    test::TopWindow m_top{FrameSize};
    const int m_fields;
    int m_round = 0;
    HWND m_page = nullptr;
    HICON m_icon = nullptr;
    std::vector<HWND> m_edits;
};

struct Row
{
    const char* work;
    const char* bareWork;
    double product;
    double bare;
    // The largest ratio of product to bare that still counts as met.
    double limit;
};

// The sections of a run, each named by the call that ends it, in the order in which the control makes the calls.
struct Section
{
    // Null for the last section, which lasts until the end of the run.
    const wchar_t* endsAt;
    const char* what;
};

// PrintSections subtracts each end from the next, so the entries must stay in the order of the
// calls.
constexpr Section ReplaceSections[] = {
    {L"GetViewLayout", "the old view destroyed"},
    {L"CancelParameterRequests", "layout parsed; controls made, placed and shown"},
    {L"GetViewValues", "the list of controls written"},
    {L"SendCommand", "values adjusted by their handling and applied"},
    {nullptr, "reads requested, messages and painting"},
};
constexpr Section RefreshSections[] = {
    {L"GetViewValues", "the list of controls written"},
    {L"SendCommand", "values adjusted by their handling and applied"},
    {nullptr, "reads requested, messages and painting"},
};

// Medians of each section across the runs.
template <size_t Count>
void PrintSections(const char* work, const std::vector<Sections>& runs, const Section (&sections)[Count])
{
    std::printf("  where ZelvanOnline's time goes in \"%s\" (medians):\n", work);
    double previous = 0;
    for (const Section& section : sections)
    {
        std::vector<double> ends;
        for (const Sections& run : runs)
        {
            // A run in which the call never came counts its total as the end of the section.
            const auto mark = section.endsAt ? run.marks.find(section.endsAt) : run.marks.end();
            ends.push_back(mark != run.marks.end() ? mark->second : run.total);
        }
        // The medians are those of the end marks, and a section is the difference of two
        // neighbours: ends at 3, 11 and 12 ms print as 3, 8 and 1. The sections therefore add up
        // to the median total.
        const double end = Median(std::move(ends));
        std::printf("    %9.1f ms  %s\n", end - previous, section.what);
        previous = end;
    }
}

void Print(int fields, const std::vector<Row>& rows)
{
    std::printf("\n%-36s %14s %12s %8s %8s\n", (std::to_string(fields) + " text controls").c_str(), "ZelvanOnline",
                "bare loop", "ratio", "at most");
    for (const Row& row : rows)
    {
        // A missed limit is only printed; it does not change the exit code.
        const double ratio = row.product / row.bare;
        std::printf("%-36s %11.1f ms %9.1f ms %7.2fx %7.1fx  %s\n", row.work, row.product, row.bare, ratio, row.limit,
                    ratio <= row.limit ? "met" : "missed");
    }
    for (const Row& row : rows)
        std::printf("  bare loop of \"%s\": %s\n", row.work, row.bareWork);
}

// Runs the product and the bare loop by turns; the first run of each is left out, since it pays for loading code and
// growing heaps.
Row Compare(const char* work, const char* bareWork, double limit, int repetitions, std::vector<Sections>& runs,
            const std::function<Sections()>& product, const std::function<double()>& bare)
{
    product();
    bare();
    std::vector<double> bareTimes, productTimes;
    for (int i = 0; i < repetitions; ++i)
    {
        // The runs go to the caller's vector as well, which PrintSections later divides into
        // sections.
        runs.push_back(product());
        productTimes.push_back(runs.back().total);
        bareTimes.push_back(bare());
    }
    return {work, bareWork, Median(std::move(productTimes)), Median(std::move(bareTimes)), limit};
}

bool Measure(int fields, int repetitions)
{
    Product product{fields};
    Bare bare{fields};
    std::vector<Row> rows;
    std::vector<Sections> replaceRuns, changedRuns, unchangedRuns;

    // This comparison has to come first: its bare half creates the edit fields that the bare
    // halves of the other two fill.
    rows.push_back(Compare(
        "replace and show the view (120)", "destroy, create, font, fill, move, show", 2, repetitions, replaceRuns,
        [&] { return product.ReplaceView(); }, [&] { return bare.ReplaceView(); }));
    bool correct = product.ShowsValues();
    rows.push_back(Compare(
        "refresh, every value changed (502)", "SetWindowText on each field", 2.5, repetitions, changedRuns,
        [&] { return product.RefreshChanged(); }, [&] { return bare.SetEveryValue(); }));
    correct = correct && product.ShowsValues();
    // The bare loop still changes every value here, so the limit of 1 asks that a refresh with
    // nothing to do costs no more than setting all the texts.
    rows.push_back(Compare(
        "refresh, nothing changed (502)", "SetWindowText on each field", 1, repetitions, unchangedRuns,
        [&] { return product.RefreshUnchanged(); }, [&] { return bare.SetEveryValue(); }));
    correct = correct && product.ShowsValues();
    const int textsSet = product.TextsSetByUnchangedRefresh();

    Print(fields, rows);
    std::printf("  texts set by a refresh without changes: %d\n", textsSet);
    PrintSections(rows[0].work, replaceRuns, ReplaceSections);
    PrintSections(rows[1].work, changedRuns, RefreshSections);
    PrintSections(rows[2].work, unchangedRuns, RefreshSections);
    if (!correct)
        std::printf("The fields did not show the values of the last refresh.\n");
    return correct;
}

int Run(int argc, char** argv)
{
    // An argument that is no number reads as 0 and is raised to 1, because the medians need at
    // least one run.
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::printf("Medians of %d runs each after one to warm up, in milliseconds, on this machine and display.\n",
                repetitions);
    bool correct = true;
    // Measure stands before the && so that the larger size is still measured after the smaller one
    // has failed.
    for (const int fields : {100, 1000})
        correct = Measure(fields, repetitions) && correct;
    return correct ? 0 : 1;
}

} // namespace
} // namespace zelvan::bench

int main(int argc, char** argv)
{
    OleInitialize(nullptr);
    // Stays 1 when an exception ends the run, so a control that does not start also gives a
    // failing exit code.
    int result = 1;
    try
    {
        result = zelvan::bench::Run(argc, argv);
    }
    catch (const std::exception& error)
    {
        std::printf("%s\n", error.what());
    }
    OleUninitialize();
    std::fflush(stdout);
    return result;
}
