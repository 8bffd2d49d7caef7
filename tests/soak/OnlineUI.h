// ZelvanOnline in a frame, with pages that hold one control of every kind the layout can name, or of a few kinds that
// own handles of their own. Only the first page is in the layout; the control asks the DTM for the others when they
// are shown, and again after it has unloaded them.
#pragma once

#include "tests/support/FramedControl.h"

namespace zelvan::test
{

class OnlineUI : public FramedControl
{
public:
    // The parameter that a page's text field shows, whose tag is that of the page's first control.
    static long FieldParameter(int page) { return page * 100 + 1; }

    enum class Kinds
    {
        All,
        Few,
    };

    explicit OnlineUI(int pages = 2, Kinds kinds = Kinds::Few,
                      ComPtr<standins::StandInDtm> standIn = MakeComObject<standins::StandInDtm>());

    // Counted from 1, through the tree as its arrow keys would.
    void SelectPage(int page) const;
    // The text field of the page shown.
    HWND Field() const;
    HWND CloseButton() const;
    // The DTM lays the page out anew; a variant holds a subset of the controls.
    void SetPageVariant(int page, int variant);
    // What the DTM answers for every page; the round makes the values differ.
    void SetValues(int round);

    const int pages;

private:
    std::wstring PageXml(int page, int variant) const;

    const Kinds m_kinds;
};

} // namespace zelvan::test
