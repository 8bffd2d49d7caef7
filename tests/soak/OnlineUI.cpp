#include "tests/soak/OnlineUI.h"

#include "tests/support/Desktop.h"
#include "tests/support/HostedUI.h"

namespace zelvan::test
{
namespace
{

const std::wstring Choices = L"<Choice tag='1' caption='Open'/><Choice tag='2' caption='Closed'/>";
const std::wstring Bits = L"<BitEnumerator label='Fault' value='1'/><BitEnumerator label='Warning' value='2'/>";

struct ControlKind
{
    const wchar_t* element;
    const wchar_t* attributes;
    const std::wstring& children;
    // The ControlData of the kind, before the round's value.
    const wchar_t* data;
};

const std::wstring None;
const ControlKind AllKinds[] = {
    {L"FdtTextControl", L"label='Text'", None, L"semanticError='Too high' value='"},
    {L"FdtPackedAsciiControl", L"label='Packed'", None, L"value='V"},
    {L"FdtNumericControl", L"label='Numeric'", None, L"refreshing='1' value='"},
    {L"FdtComboBoxControl", L"label='Choice'", Choices, L"modified='1' value='"},
    {L"FdtCustomComboBoxControl", L"label='Custom'", Choices, L"value='"},
    {L"FdtDatePickerControl", L"label='Date'", None, L"value='2024-03-0"},
    {L"FdtBitEnumeratedControl", L"label='Bits'", Bits, L"inconsistentFlag='1' value='"},
    {L"FdtButtonControl", L"label='Calibrate' actionId='1000'", None, L"value='"},
    {L"FdtLabelButtonControl", L"label='Label' buttonText='Start'", None, L"value='"},
    {L"FdtImageControl", L"resourceId='7' width='40' height='30'", None, L"value='"},
    {L"FdtLEDControl", L"label='Lamp'", Bits, L"value='"},
    {L"FdtFloatBarControl", L"label='Travel' min='0' max='200'", None, L"value='"},
    {L"FdtStaticControl", L"label='Static'", None, L"value='"},
    {L"FdtCaptionControl", L"label='Caption'", None, L"value='"},
    {L"FdtStaticTextControl", L"label='Note'", None, L"value='"},
};

std::wstring Tag(int page, size_t kind)
{
    return std::to_wstring(page * 100 + 1 + static_cast<int>(kind));
}

// The text field, a list, a date picker, a button with bitmaps and an outside ActiveX control.
constexpr size_t FewKinds[] = {0, 3, 5, 8, 10};

} // namespace

// Variant 0 has every kind; the others leave some out, so that a new layout takes windows away and adds them back.
std::wstring OnlineUI::PageXml(int page, int variant) const
{
    std::wstring controls;
    for (size_t kind = 0; kind < std::size(AllKinds); ++kind)
    {
        if (m_kinds == Kinds::Few && std::ranges::find(FewKinds, kind) == std::end(FewKinds))
            continue;
        if (kind == 0 || variant == 0 || kind % (variant + 1) != 0)
            controls += L"<" + std::wstring{AllKinds[kind].element} + L" tag='" + Tag(page, kind) + L"' " +
                        AllKinds[kind].attributes + L">" + AllKinds[kind].children + L"</" + AllKinds[kind].element +
                        L">";
    }
    // The view refuses a second control with the same id.
    if (m_kinds == Kinds::All)
    {
        const std::wstring id = std::to_wstring(page * 1000);
        controls += L"<FdtStaticControl controlId='" + id + L"' label='First'/><FdtStaticControl controlId='" + id +
                    L"' label='Refused'/>";
    }
    return ViewXml(page, controls);
}

OnlineUI::OnlineUI(int pages, Kinds kinds, ComPtr<standins::StandInDtm> standIn)
    : FramedControl{OnlineServer, Container::Ours, std::move(standIn)}, pages{pages}, m_kinds{kinds}
{
    RegisterServer(LedServer);
    Resize({800, 600});
    dtm->properties[L"IsIdentityCheckNeeded"] = Variant{L"0"};
    dtm->properties[L"IsConsistencyUploadNeeded"] = Variant{L"0"};
    std::wstring entries;
    for (int page = 1; page <= pages; ++page)
    {
        entries += EntryXml(page, L"Page " + std::to_wstring(page));
        SetPageVariant(page, 0);
    }
    dtm->layout = LayoutXml(entries, PageXml(1, 0));
    SetValues(0);
}

void OnlineUI::SetPageVariant(int page, int variant)
{
    dtm->viewLayouts[page] = LayoutXml(L"", PageXml(page, variant));
}

void OnlineUI::SetValues(int round)
{
    std::wstring data;
    for (int page = 1; page <= pages; ++page)
    {
        for (size_t kind = 0; kind < std::size(AllKinds); ++kind)
            data += L"<ControlData tag='" + Tag(page, kind) + L"' parameterID='" + Tag(page, kind) + L"' " +
                    AllKinds[kind].data + std::to_wstring(1 + round % 2) + L"'/>";
    }
    dtm->values = L"<Values>" + data + L"</Values>";
}

void OnlineUI::SelectPage(int page) const
{
    const HWND tree = FindWindows(ControlWindow(), WC_TREEVIEWW).at(0);
    HTREEITEM item = TreeView_GetRoot(tree);
    for (int count = 1; count < page; ++count)
        item = TreeView_GetNextVisible(tree, item);
    TreeView_SelectItem(tree, item);
    PumpMessages();
}

HWND OnlineUI::Field() const
{
    for (const HWND window : FindWindows(ControlWindow(), WC_EDITW))
    {
        if (IsWindowVisible(window))
            return window;
    }
    throw std::runtime_error{"No text field is shown"};
}

HWND OnlineUI::CloseButton() const
{
    return FindText(ControlWindow(), L"##BUTTON_LABEL_CLOSE");
}

} // namespace zelvan::test
