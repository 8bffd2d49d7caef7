// Each control through its DLL, and what a user typically does with it, step by step. A step that an earlier failure
// has made impossible, such as a click on a button that is not shown, does nothing.
#pragma once

#include "tests/support/FramedControl.h"

#include <memory>

namespace zelvan::test
{

class TypicalRun
{
public:
    virtual ~TypicalRun() = default;

    virtual FramedControl& Ui() = 0;
    standins::StandInDtm& Dtm() { return *Ui().dtm.Get(); }
    // Starts the control and uses it; answers nothing, since a failure on the way may end any step.
    virtual void Play() = 0;
};

struct RunKind
{
    const char* name;
    std::unique_ptr<TypicalRun> (*make)();
};

std::unique_ptr<TypicalRun> ExtractRun();
std::unique_ptr<TypicalRun> OnlineRun();
std::unique_ptr<TypicalRun> DPV0ConfigRun();

inline void PrintTo(const RunKind& kind, std::ostream* out)
{
    *out << kind.name;
}

inline constexpr RunKind RunKinds[] = {
    {"ZelvanLogExtract", ExtractRun}, {"ZelvanOnline", OnlineRun}, {"ZelvanDPV0Config", DPV0ConfigRun}};

// The visible window with that text in the control, or null, also when the control is gone.
HWND Shown(FramedControl& ui, std::wstring_view text);
// The visible windows of that class in the control, in z-order.
std::vector<HWND> ShownOfClass(FramedControl& ui, std::wstring_view className);
// As a user types into a field and presses Enter; nothing without the field.
void Enter(HWND field, std::wstring_view text);

} // namespace zelvan::test
