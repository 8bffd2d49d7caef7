/*
 * Drives the extract control as a user would and reads back what it shows. Everything goes through
 * Item, which finds a window by its id on either page, so the calls work only while the control
 * has its window.
 */
#include "tests/extract/ExtractUI.h"

#include "framework/core/areas/StatusArea.h"

namespace zelvan::test
{

ExtractUI::ExtractUI(Container container) : FramedControl{ExtractServer, container}
{
    dtm->answers.getText = [](const std::wstring& key) { return key; };
}

HWND ExtractUI::Item(int id) const
{
    // Searches all windows below the control, since GetDlgItem would look only at its direct
    // children.
    for (const HWND window : FindWindows(ControlWindow()))
    {
        if (GetDlgCtrlID(window) == id)
            return window;
    }
    throw std::runtime_error{"There is no item " + std::to_string(id)};
}

std::string ExtractUI::EnabledButtons() const
{
    constexpr std::pair<int, const char*> buttons[] = {{IDC_EXTRACT_BROWSE, "Browse"},
                                                       {IDC_EXTRACT_UPLOAD, "Upload"},
                                                       {IDC_EXTRACT_CANCEL, "Cancel"},
                                                       {IDC_EXTRACT_RESET, "Reset"}};
    std::string names;
    for (const auto& [id, name] : buttons)
    {
        if (IsWindowEnabled(Item(id)))
            names.append(names.empty() ? "" : " ").append(name);
    }
    return names;
}

int ExtractUI::Progress() const
{
    return static_cast<int>(Send(Item(IDC_EXTRACT_PROGRESS), PBM_GETPOS));
}

std::wstring ExtractUI::Status() const
{
    // A hidden status field counts as empty, whatever text it still holds.
    const std::wstring status = Shows(IDC_EXTRACT_STATUS) ? Text(IDC_EXTRACT_STATUS) : L"";
    wchar_t message[256] = {};
    // The pane's text is copied into the buffer without a length, so the buffer must be larger
    // than any status.
    Send(FindWindows(ControlWindow(), STATUSCLASSNAMEW).at(0), SB_GETTEXTW, CStatusArea::MessagePane, message);
    EXPECT_EQ(message, status);
    return status;
}

void ExtractUI::Upload() const
{
    SetText(Item(IDC_EXTRACT_PATH), Path);
    Click(Item(IDC_EXTRACT_UPLOAD));
}

void ExtractUI::ShowFileView() const
{
    const HWND tree = FindWindows(ControlWindow(), WC_TREEVIEWW).at(0);
    // Home first, so that End is a real change of selection to the last entry, the file view.
    Send(tree, WM_KEYDOWN, VK_HOME);
    Send(tree, WM_KEYDOWN, VK_END);
    EXPECT_TRUE(Shows(IDC_VIEW_TEXT));
}

void ExtractUI::Inform(const std::wstring& attributes) const
{
    EXPECT_EQ(dtm->Notify(NOTIFY_DTM_INFO, L"<DTMInfo " + attributes + L"/>"), S_OK);
}

} // namespace zelvan::test
