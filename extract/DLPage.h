#pragma once

#include "framework/core/views/ApplicationViewBase.h"

namespace zelvan::extract
{

// A page whose items stand in its dialog template. It needs its controller and its texts before it is created.
class CDLPage : public CApplicationViewBase
{
public:
    using CApplicationViewBase::CApplicationViewBase;

    // Asks the DTM for the texts of the items again, as after a change of language.
    virtual void SetTexts() const = 0;

protected:
    MessageResult OnMessage(const Message& message) override;
    void OnInitDialog() override;
    virtual void OnButtonClicked(int id) = 0;

    // Null while the page has no window.
    HWND Item(int id) const { return GetDlgItem(Hwnd(), id); }
    // Shows the DTM's text for the key.
    void SetItemText(int id, std::wstring_view key) const;
};

} // namespace zelvan::extract
