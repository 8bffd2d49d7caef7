#pragma once

#include "extract/Resources.h"
#include "tests/support/Desktop.h"
#include "tests/support/FramedControl.h"

#include <gmock/gmock.h>

namespace zelvan::test
{

inline constexpr long UploadFunction = 1002;
inline constexpr long ViewFunction = 1003;

// ZelvanLogExtract in a frame. Its DTM answers every key with the key itself.
class ExtractUI : public FramedControl
{
public:
    static constexpr std::wstring_view Path = L"C:\\logs\\valve.dfg";

    explicit ExtractUI(Container container = Container::Ours);

    // An item of either page, shown or not.
    HWND Item(int id) const;
    std::wstring Text(int id) const { return GetText(Item(id)); }
    bool Shows(int id) const { return IsWindowVisible(Item(id)); }
    HWND CloseButton() const { return FindText(ControlWindow(), L"BUTTON_LABEL_CLOSE"); }

    // These three are of the extraction page. The buttons read as in "Browse Reset".
    std::string EnabledButtons() const;
    int Progress() const;
    // Fails the test unless the status bar says the same.
    std::wstring Status() const;

    // Puts Path into the field, as Browse would, and clicks Upload.
    void Upload() const;
    // Through the hidden tree, as its arrow keys do.
    void ShowFileView() const;
    // NOTIFY_DTM_INFO with these attributes.
    void Inform(const std::wstring& attributes) const;
};

} // namespace zelvan::test
